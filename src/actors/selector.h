#pragma once

#include <array>
#include <optional>

#include "actors/selector_cusor.h"
#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "world/props_type.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The four corner brackets that close in around what the player has chosen: the world object the hero walks
/// to, or the chosen slot of a list screen.
class Selector : public MyMono {
 public:
  using Cusor = SelectorCusor;
  /// Left x, right x, top y, bottom y, relative to the cursor object.
  struct Row {
    float left, right, top, bottom;
  };
  using Rows = std::array<std::optional<Row>, engine::kCount<PropsType>>;

  static constexpr Row CursorSmitherySelect{-3, 23, 12, -3};
  static constexpr Row CursorItemSelect{-2, 24, 17, -2};
  static constexpr Row CursorElevatorSelect{-4, 22, 6, -5};
  /// For a kind of object that has no row of its own: brackets around one cell and a little above it.
  static constexpr Row DefaultCursorPos{-8, 8, 8, -6};

  static const Rows& PropsCusorPos();
  static const Rows& PropsCusorPosReverse();
  /// The row a world object of that kind and id takes: mirrored, own, or the default.
  static Row RowFor(PropsType type, int id);
  static bool IsReverse(PropsType type, int id);
  /// Where each corner ends and where it starts, pushed outward.
  static engine::Vec2 Target(const Row& row, Cusor corner);
  static engine::Vec2 Outward(const Row& row, Cusor corner);

  static void Register(engine::Registry& registry);

  /// For a world object: closes in on `pos` with the object's row, on the world's sorting layer.
  void Show(engine::Vec2 pos, PropsType type, int id);
  /// For a list screen: closes in on `pos` with the screen's row, on the screen layers.
  void Show(engine::Vec2 pos, const Row& cursor_pos);
  void Hide();
  void SetBackOrder(int order);
  void SetFrontOrder(int order);

  void Configure(const engine::Fields& fields) override;

  std::array<engine::Handle<engine::SpriteRenderer>, engine::kCount<Cusor>> cursor;

 private:
  void show(engine::Vec2 pos, const Row& cursor_pos);
  engine::Routine Run(Row cursor_pos);
};

}  // namespace game
