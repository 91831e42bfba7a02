#pragma once

#include <array>

#include "core/utils.h"
#include "engine/math.h"

namespace game {

/// An axis-aligned rectangle (y up) with its corners: top-left, top-right, bottom-left, bottom-right.
class Utils::Corner {
 public:
  /// One candidate of the nearest-point search: the point of a segment nearest to the query point, and its
  /// distance x 1000 cut toward zero.
  class ShortestCoord {
   public:
    ShortestCoord(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);
    engine::Vec2 pos;
    int dis = 0;
  };

  /// Centre (0, 0) and size 0, with the pivot offset of (0.5, 0.5): every edge at 0.5.
  Corner();
  Corner(engine::Vec2 center, engine::Vec2 size);
  Corner(engine::Vec2 center, engine::Vec2 pivot, engine::Vec2 size);

  void Set(engine::Vec2 center, engine::Vec2 size);
  /// The pivot is an offset added to the centre; edges rounded to hundredths.
  void Set(engine::Vec2 center, engine::Vec2 pivot, engine::Vec2 size);
  /// Stored as given.
  void Set(float left_, float right_, float top_, float bottom_);
  void Clear();

  /// `other` inside, edges allowed to touch.
  bool FitIn(const Corner& other) const;
  bool FitIn(const Corner& other, float yield) const;
  /// The interiors overlap; a shared edge does not count.
  bool Overlap(const Corner& other) const;
  /// Edges count as inside.
  bool OverlapPoint(engine::Vec2 point) const;

  const std::array<engine::Vec2, 4>& GetVertex(bool reset);
  void SetVertex();
  const std::array<engine::Vec2, 4>& GetSurroundVertex(bool reset);
  void SetSurroundVertex();
  /// The point of the outline nearest to `point`, rounded to hundredths.
  engine::Vec2 Nearest(engine::Vec2 point);

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  std::array<engine::Vec2, 4> vertexs{};
  std::array<engine::Vec2, 4> surround_vertexs{};
  bool reset_vertexs = true;
  bool reset_surround_vertexs = true;
};

}  // namespace game
