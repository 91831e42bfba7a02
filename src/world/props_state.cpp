/*
 * Changes the stored state of a world object and brings its surroundings into line: the save,
 * visibility, touch, dependent objects and blocked path nodes. FinishedAction leads here when an
 * object in Prepare is completed, after settling its price. The list invalid_nodes remembers what
 * the object has blocked, so that the same nodes can be freed later.
 */
#include <string>

#include "actors/touch_event.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "story/events.h"
#include "story/help_cursor.h"
#include "ui/ui.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game {
namespace {

constexpr float kMineTreasureDelay = 2;

}  // namespace

// ---- Blocked nodes ------------------------------------------------------------------------------------------

void Props::SetInvalidNodes() {
  if (!meta || meta->invalid_nodes.empty() || !cond || !cond->ChkInvalidNode(GetState())) return;
  if (!astar) return;
  for (int32_t node_id : meta->invalid_nodes) {
    ANode* node = astar->GetNode(node_id);
    if (!node) continue;
    node->SetRestrict();
    for (CharacterCategory c : meta->arrow_ch) node->AddArrow(c);
    // Only nodes that were found and restricted are recorded: with three ids of which one has no
    // node, two are kept, and UnsetInvalidNodes undoes exactly those.
    invalid_nodes.push_back(node_id);
  }
}

void Props::UnsetInvalidNodes() {
  if (!cond || cond->ChkInvalidNode(GetState())) return;
  for (int32_t node_id : invalid_nodes) {
    ANode* node = astar ? astar->GetNode(node_id) : nullptr;
    if (!node) continue;
    node->UnsetRestrict();
    if (meta)
      for (CharacterCategory c : meta->arrow_ch) node->RemoveArrow(c);
  }
  // An empty list is what allows a later StateTransition to block the nodes again.
  invalid_nodes.clear();
}

// ---- State changes --------------------------------------------------------------------------------------------

void Props::StateTransition(State activate, bool forced) {
  if (!state) SetStateRef();
  if (props_data)
    props_data->SetState(*state, type, category, id, activate);
  else
    state->state = activate;
  if (Data* data = DataHolder::Get()) data->Save();
  SetVisibility(activate);
  // Both node methods ask GetState(), so the new state has to be written first. The empty check
  // keeps nodes that are still blocked from being restricted a second time.
  if (invalid_nodes.empty()) SetInvalidNodes();
  if (TouchEvent* t = touch.get()) t->SetEnabled(cond && cond->ChkTouch(activate));
  // Dependent objects move before this one frees its nodes, so that nothing walks through a closing gap.
  PropsManager::Notify(this, activate);
  SetSmoke(activate, forced);
  UnsetInvalidNodes();
  // Every change of the mine brings the island's treasure box out a moment later; the UI root outlives the mine.
  if (type == Type::Mine)
    if (UI* ui = UI::Instance())
      ui->StartRoutine(Utils::Delay(kMineTreasureDelay, [] {
        Events::Fire(EventsTrigger::AppearTreasureBox, Area::Island, Region::Field, nullptr, false);
      }));
}

void Props::FinishedAction(CharacterState /*action*/, Character* ch) {
  HelpCursor::FinishedAction(help_cursor);
  is_use_lvup_item = false;
  arrived_ch.reset();
  Release(ch);
  // An object past Prepare only needed its character released; price and state stay untouched.
  if (GetState() != State::Prepare) return;
  if (price)
    if (Data* data = DataHolder::Get()) {
      if (price->made != ItemType::None) data->item->AddItem(price->made, 1);
      for (const auto& [item, count] : price->paid) data->item->DelItem(item, count);
    }
  price.reset();
  // The items change hands before this call because it saves the data, so the payment and the
  // finished state go into the same save.
  StateTransition(State::Exist, false);
}

}  // namespace game
