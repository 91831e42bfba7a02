/*
 * Creates, reports on and removes the pointing hand, with its state kept in the caller's
 * HelpCursor value. Set loads the hand; later one of the four reports reaches Report, which
 * compares it with Help::ActionOf and on a match stores the hint and disposes of the hand. A
 * cursor without a hand ignores reports.
 */
#include "story/help_cursor.h"

#include "content/layer.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/object.h"
#include "story/help.h"

namespace game {

HelpCursor HelpCursor::Set(HelpType type, engine::Vec2 pos, engine::Object* t) {
  HelpCursor cursor;
  cursor.type = type;
  if (!t) {
    Manager* m = Manager::Instance();
    if (!m) return cursor;
    t = &m->object();
  }
  engine::Object* hand = Utils::Load(kTemplate, t);
  if (!hand) {
    Utils::Warning("The hint hand template is missing.");
    return cursor;
  }
  // The template's own z is kept; only x and y come from the caller.
  const engine::Vec3 p = hand->local_position();
  Utils::SetPosition(hand, engine::Vec3{pos.x, pos.y, p.z});
  cursor.root = hand;
  return cursor;
}

void HelpCursor::Dispose(HelpCursor& cursor) {
  if (engine::Object* hand = cursor.root.get()) hand->Destroy();
  cursor = {};
}

namespace {

void Report(HelpCursor& cursor, HelpAction action) {
  if (!cursor || Help::ActionOf(cursor.type) != action) return;
  // The hint is stored first because Dispose resets the cursor, type included.
  Help::Completed(cursor.type);
  HelpCursor::Dispose(cursor);
}

}  // namespace

void HelpCursor::Arrived(HelpCursor& cursor) { Report(cursor, HelpAction::Arrived); }
void HelpCursor::FinishedAction(HelpCursor& cursor) { Report(cursor, HelpAction::FinishedAction); }
void HelpCursor::PropsDispose(HelpCursor& cursor) { Report(cursor, HelpAction::Dispose); }
void HelpCursor::OnTap(HelpCursor& cursor) { Report(cursor, HelpAction::OnTap); }

void HelpCursor::SetPopupLayer(HelpCursor& cursor) {
  if (!cursor) return;
  if (auto* sprite = Utils::GetComponent<engine::Object>(cursor.root.get(), kSprite))
    Utils::SetLayer(sprite, Layer::Popup);
}

}  // namespace game
