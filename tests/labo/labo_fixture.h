#pragma once

// The island scene over the real content, with its laboratory window, for the laboratory's tests.

#include <gtest/gtest.h>

#include <optional>

#include "../content/game_runtime.h"
#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "labo/labo.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "story/events.h"
#include "world/anode.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game::testing {

class LaboScene : public ::testing::Test {
 protected:
  // Long enough for the frame to slide open or shut, or for the scene's opening to end.
  static constexpr float kFrameTime = 0.5f;
  static constexpr float kOpeningTime = 10.0f;

  LaboScene() { Start(); }

  void Start() {
    RegisterGameComponents();
    if (!game_) game_.emplace(nullptr);
    game_->runtime().LoadScene("map_0");
    game_->Run(kOpeningTime);
  }
  /// Starts the island scene again on the same save, as a restart does.
  void Restart() {
    Saved().Save();
    DataHolder::Clear();
    Start();
  }
  Data& Saved() { return game_->Saved(); }
  Labo& Window() { return *Labo::Instance(); }
  CharacterMain& Hero() { return *Manager::Main(); }
  int HeroNode() { return Hero().node ? Hero().node->id : -1; }
  /// Walks in from the island on the saved floor.
  void Enter(int floor) {
    Saved().labo->SetFloor(floor);
    Events::Fire(EventsTrigger::EnterLabo, Area::Island, Region::Field, &Hero(), false);
    game_->Run(kFrameTime);
  }
  void Run(float seconds) { game_->Run(seconds); }
  /// Fells every enemy of the window, mid-swing ones as soon as they stand again, and lets them fall.
  void BeatTheFloor() {
    for (float t = 0; t < kOpeningTime && !EnemyManager::IsDeathAll(Region::Popup); t += kFrameTime) {
      EnemyManager::DeathAll(Region::Popup);
      Run(kFrameTime);
    }
    ASSERT_TRUE(EnemyManager::IsDeathAll(Region::Popup));
  }
  PropsState StateOf(PropsType type, PropsCategory category, int id) {
    Props* p = PropsManager::GetProps(Region::Popup, type, category, id, true);
    return p ? p->GetState() : PropsState::None;
  }

  std::optional<GameRuntime> game_;
};

}  // namespace game::testing
