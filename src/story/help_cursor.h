#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "story/help_type.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

/// The pointing hand of one hint, held by the thing it points at (a world object, the reward button, the
/// laboratory), at most one per holder. The holder reports what the player does there; the report that the hint
/// waits for completes the hint and takes the hand away.
struct HelpCursor {
  static constexpr const char* kTemplate = "Prefab/help_cursor";
  static constexpr const char* kSprite = "sr_0";

  HelpType type = HelpType::None;
  engine::Handle<engine::Object> root;

  /// Whether a hand is up.
  explicit operator bool() const { return static_cast<bool>(root); }

  /// A hand of hint `type` at local (x, y) of `pos` under `t`, under the manager object when `t` is null.
  static HelpCursor Set(HelpType type, engine::Vec2 pos, engine::Object* t);
  /// Takes the hand away, if there is one.
  static void Dispose(HelpCursor& cursor);
  // The holder's reports: each completes the hint and takes the hand away when it is what the hint waits for.
  static void Arrived(HelpCursor& cursor);
  static void FinishedAction(HelpCursor& cursor);
  static void PropsDispose(HelpCursor& cursor);
  static void OnTap(HelpCursor& cursor);
  /// Draws the hand inside the laboratory window.
  static void SetPopupLayer(HelpCursor& cursor);
};

}  // namespace game
