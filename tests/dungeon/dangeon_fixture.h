#pragma once

// The dungeon scene over the real content, started from a save that stands the hero in a given section and node,
// for the dungeon's tests.

#include <gtest/gtest.h>

#include <optional>

#include "../content/game_runtime.h"
#include "actors/character_main.h"
#include "core/data_holder.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "dungeon/dangeon.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game::testing {

class DangeonScene : public ::testing::Test {
 protected:
  /// The dungeon's entrance, where the stairs from the base camp come down.
  static constexpr int kEntrance = 2;

  DangeonScene() {
    RegisterGameComponents();
    game_.emplace(nullptr);
  }
  ~DangeonScene() override { Data::DeterSaved(false); }

  /// Writes a save that stands the hero on `node` of `section`, awake, and starts the dungeon scene on it.
  void Enter(int section, int node) {
    Save(section, node);
    Start();
  }
  /// The save of a hero in the dungeon, without starting anything.
  void Save(int section, int node) {
    Data& data = Saved();
    data.property->SetDownState(Data::Off);
    data.property->SetOpening(Data::Off);
    data.property->SetArea(Area::Dangeon_0);
    data.property->SetRegion(Region::Dangeon);
    data.dangeondata->SetCurrentSection(section);
    data.ch_main->SetNode(node);
    data.Save();
  }
  /// Loads the saved state again and starts the dungeon scene on it, as a restart does.
  void Start() {
    DataHolder::Clear();
    game_->runtime().LoadScene("dangeon_0");
    game_->Run(1);
  }

  Data& Saved() { return game_->Saved(); }
  Dangeon& D() { return *Dangeon::GetInstance(); }
  CharacterMain* Hero() { return Manager::Main(); }
  int Section() { return Saved().dangeondata->GetCurrentSection(); }
  int HeroNode() { return Saved().ch_main->node_id; }
  engine::Vec2 Camera() {
    const engine::Vec3 p = Manager::Instance()->world_camera->object().local_position();
    return {p.x, p.y};
  }
  engine::Object* SectionObject(int section) { return D().SectionObject(section); }
  /// The sections whose objects are shown, in order.
  std::vector<int> Shown() {
    std::vector<int> shown;
    for (int s = 0; s < Dangeon::NORMAL_STAGE_SECTION_MAX; ++s)
      if (SectionObject(s) && SectionObject(s)->active_self()) shown.push_back(s);
    return shown;
  }
  Props* Get(PropsType type, PropsCategory category, int id) {
    return PropsManager::GetProps(Region::Dangeon, type, category, id, true);
  }
  void Run(float seconds) { game_->Run(seconds); }

  std::optional<GameRuntime> game_;
};

}  // namespace game::testing
