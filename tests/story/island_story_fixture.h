#pragma once

// The island scene over the real content, from a new game whose opening is over, for the story's tests.

#include <gtest/gtest.h>

#include <optional>

#include "../content/game_runtime.h"
#include "actors/character_main.h"
#include "core/data_holder.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "story/events.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game::testing {

class IslandStory : public ::testing::Test {
 protected:
  IslandStory() {
    RegisterGameComponents();
    game_.emplace(nullptr);
    Data& data = Saved();
    data.property->SetDownState(Data::Off);
    data.property->SetOpening(Data::Off);
    data.Save();
    Start();
  }
  ~IslandStory() override { Data::DeterSaved(false); }

  void Start() {
    game_->runtime().LoadScene("map_0");
    game_->Run(1);
  }
  /// Starts the island scene again on the saved state, as a restart does.
  void Restart() {
    DataHolder::Clear();
    Start();
  }
  Data& Saved() { return game_->Saved(); }
  CharacterMain* Hero() { return Manager::Main(); }
  void Run(float seconds) { game_->Run(seconds); }
  bool Occured(EventsTrigger t) { return Saved().events->IsOccured(t); }
  bool Fire(EventsTrigger t, engine::Component* obj, bool force = false, Area area = Area::Island,
            Region region = Region::Field) {
    return Events::Fire(t, area, region, obj, force);
  }
  Props* Get(PropsType type, PropsCategory category, int id, Region region = Region::Field) {
    return PropsManager::GetProps(region, type, category, id, true);
  }
  PropsState StateOf(PropsType type, PropsCategory category, int id, Region region = Region::Field) {
    Props* p = PropsManager::GetProps(region, type, category, id, false);
    return p ? p->GetState() : PropsState::None;
  }
  /// The state cell the store keeps for the object.
  PropsState SavedState(PropsType type, PropsCategory category, int id, Region region = Region::Field) {
    return Data::PropsData::Get(Area::Island, region)->GetState(type, category, id)->state;
  }
  /// Writes a saved state straight into the store of the island, as an older game left it.
  void StoreState(PropsType type, PropsCategory category, int id, PropsState state, Region region = Region::Field) {
    Data::PropsData* store = Data::PropsData::Get(Area::Island, region);
    store->SetState(*store->GetState(type, category, id), type, category, id, state);
  }

  std::optional<GameRuntime> game_;
};

}  // namespace game::testing
