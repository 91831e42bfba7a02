/*
 * Sends the hero to a tapped object and tells him what to do on reaching it. OnTouch picks an
 * event node for the object's current state and asks for a walk there; Arrived then answers with
 * the action for that state. The selector handle also serves as the mark that this object is the
 * current target, so Release must clear it before a new tap can start another walk.
 */
#include <limits>
#include <string>

#include "actors/character.h"
#include "actors/character_main.h"
#include "actors/selector.h"
#include "core/manager.h"
#include "core/utils.h"
#include "story/events.h"
#include "story/help_cursor.h"
#include "tables/props_data.h"
#include "ui/ui_heart.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/props.h"
#include "world/props_fields.h"

namespace game {
namespace {

engine::Vec2 PosOf(const Character& ch) { return Manager::ConvLocalPos(ch.object().position().xy()); }

}  // namespace

// ---- Touch --------------------------------------------------------------------------------------------------

void Props::OnTouch() {
  CharacterMain* hero = PropsFields::Hero();
  if (!hero) return;
  // A second tap on the current target calls the walk off.
  if (selector) {
    hero->CancelMove();
    Release(hero);
    return;
  }
  if (hero->state == CharacterState::Death || hero->state == CharacterState::Hurt) return;
  // The node is -1 when the current state offers none; the answer of RequestMove alone decides
  // whether the cursor appears.
  const int node = GetEventNodeId(PosOf(*hero), hero);
  if (hero->RequestMove(node, this)) {
    SetSelector();
    return;
  }
  hero->CancelMove();
  // The same release is then taken as a tap on the ground.
  if (Manager* manager = Manager::Instance()) manager->touch_m.SetError();
}

int Props::GetEventNodeId(engine::Vec2 p, const Character* ch) const {
  const State s = GetState();
  // None and Max have no node list, so they must be ruled out before the state is used as an
  // index.
  if (!meta || s == State::None || s == State::Max) return -1;
  const PropsMeta::NodeList& nodes = meta->event_nodes[engine::Index(s)];
  const CharacterCategory who = ch ? ch->category : CharacterCategory::None;
  int answer = -1;
  float best = std::numeric_limits<float>::max();
  for (int32_t node_id : nodes) {
    const ANode* node = astar ? astar->GetNode(node_id) : nullptr;
    if (!node) {
      Utils::Log("null id " + std::to_string(node_id));
      continue;
    }
    // With every node blocked the first one on the grid stands; the route search then decides.
    if (answer == -1) answer = node_id;
    if (node->IsRestrict(who)) continue;
    // Only a strictly shorter way replaces the choice: with open nodes at distances 30, 12 and 12
    // the second is returned.
    const float distance = (p - node->pos).Length();
    if (distance < best) {
      best = distance;
      answer = node_id;
    }
  }
  return answer;
}

// ---- Arrival and facing ---------------------------------------------------------------------------------------

CharacterState Props::Arrived(Character* ch) {
  HelpCursor::Arrived(help_cursor);
  // A story moment at this object takes over from the work.
  if (arrived_event != EventsTrigger::None && Events::Fire(arrived_event, area, region, this, false))
    return CharacterState::None;
  if (!UIHeart::IsValid()) return CharacterState::None;
  arrived_ch = ch;
  // Read only after arrived_ch is set, so the visitor is remembered even when no action results.
  const PropsArrivedAction* rule = GetArrivedAction();
  const State s = GetState();
  if (!rule || s == State::None || s == State::Max) return CharacterState::None;
  return rule->action[engine::Index(s)];
}

Props::Dir Props::GetDir(const Character* ch) const {
  if (meta && meta->event_dir != Dir::None) return meta->event_dir;
  if (!ch) return Dir::Right;
  return Utils::GetDir(ch->dir, PosOf(*ch), LocalPos());
}

void Props::Release(const Character* ch) {
  // Other characters finishing here must not take away the cursor that belongs to the hero's walk.
  if (!ch || ch->category != CharacterCategory::Main) return;
  if (Selector* s = selector.get()) {
    s->Hide();
    selector.reset();
  }
}

}  // namespace game
