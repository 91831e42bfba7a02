/*
 * Finishes a path once: the work records Exist, saves, frees the nodes and stops further taps
 * before the registry is told, so dependent objects move after the path itself is done. Bridges
 * also keep a water shadow in step with their state, at set-up and on completion.
 */
#include "world/props_path.h"

#include <fmt/format.h>

#include "actors/touch_event.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "savedata/props_data_underground.h"
#include "world/props_fields.h"
#include "world/props_manager.h"

namespace game {

void PropsPath::Register(engine::Registry& r) { r.Add<PropsPath>("PropsPath", Props::FieldSpecs()); }

void PropsPath::Init(Area area_, Region region_, PropsManager* props_m_) {
  Props::Init(area_, region_, props_m_);
  if (type == Type::Bridge_0) SetBridgeShadowInit();
}

void PropsPath::SetBridgeShadowInit() {
  const Data* data = DataHolder::Get();
  if (data == nullptr || !data->props_underground) return;
  // Each bridge's Init refreshes all ten shadows, so the order of set-up does not matter. A bridge
  // with no saved cell counts as not built and its shadow is hidden.
  for (int i = 0; i < kBridges; ++i) {
    const auto& cell = data->props_underground->GetState(Type::Bridge_0, category, i);
    SetBridgeShadow(i, cell && cell->state == State::Exist);
  }
}

void PropsPath::SetBridgeShadow(int bridge_id, bool on_off) {
  Manager* manager = m.get();
  if (manager == nullptr) return;
  if (engine::Object* shadow = manager->object().Find(fmt::format("{}{}", kBridgeShadow, bridge_id))) {
    shadow->SetActive(on_off);
  }
}

void PropsPath::FinishedAction(CharacterState action, Character* ch) {
  // The base finish already moves a path being prepared to Exist with the full transition.
  Props::FinishedAction(action, ch);
  if (props_data != nullptr && state) props_data->SetState(*state, type, category, id, State::Exist);
  if (Data* data = DataHolder::Get()) data->Save();
  UnsetInvalidNodes();
  if (touch) touch->SetEnabled(false);
  SetVisibility(GetState());
  PropsManager::Notify(this, State::Exist);
  // Init set the shadows from the earlier state, so a bridge finished during play has to switch on
  // its own.
  if (type == Type::Bridge_0) SetBridgeShadow(id, true);
}

}  // namespace game
