#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../savedata/save_fixture.h"
#include "actors/enemy_manager.h"
#include "core/cipher_settings.h"
#include "core/data_holder.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/store/store.h"
#include "ui/ui.h"
#include "world/map.h"

namespace game::testing {

/// A runtime with a hand-moved clock, an empty save in a fresh folder, the settings and the holder's template,
/// and the log lines written since the start of the test.
class FrameTest : public ::testing::Test {
 protected:
  // Noon on a fixed day, so the millisecond of the log stamp is known.
  static constexpr int64_t kStartTicks = 638'000'000'000'000'000;

  FrameTest() {
    Register();
    char pattern[] = "/tmp/frame_test_XXXXXX";
    folder_ = mkdtemp(pattern);
    engine::OpenReport report;
    store_ = engine::Store::Open(folder_, report);
    // The process keeps the first cipher texts it is given: the same test texts as every other test.
    assets_.SetSettings(Settings());
    InitCipher(assets_);
    AddContent(assets_);
    Boot();
    engine::SetLogHook([this](engine::LogLevel level, std::string_view line) {
      lines_.push_back({level, std::string(line)});
    });
  }
  ~FrameTest() override {
    engine::SetLogHook({});
    runtime_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  /// What a scene start reads: the holder's template, the registries with the two titles, the layers.
  static void AddContent(engine::Assets& assets, std::vector<engine::FieldValue> holder_fields = {}) {
    for (const char* title : {"title_0", "title_1"}) {
      engine::Sprite sprite;
      sprite.name = title;
      assets.AddSprite(std::move(sprite));
    }
    const auto add = [&assets](const std::string& name, std::vector<engine::FieldValue> fields) {
      engine::TemplateData data;
      data.name = name;
      data.root.name = name;
      data.root.components.push_back({name, engine::Fields{std::move(fields), nullptr}});
      assets.AddTemplate(std::move(data));
    };
    add("DataHolder", std::move(holder_fields));
    for (const char* service : {"WebMediator", "GameCenterManager", "GPGS", "DateManager"}) add(service, {});
    // The sound player: the music source first, then the effects source, which repeats its own clip.
    engine::TemplateData sound;
    sound.name = sound.root.name = "Sound";
    sound.root.components.push_back({"Sound", {}});
    for (const char* name : {"Bgm", "Se"}) {
      engine::NodeData source;
      source.name = name;
      source.components.push_back({"AudioSource", engine::Fields{{{"loop", {"true"}, "test"}}, nullptr}});
      sound.root.children.push_back(std::move(source));
    }
    assets.AddTemplate(std::move(sound));
    add("SpriteAsset", {{"title", {"title_0", "title_1"}, "test"}});
    add("PrefabAsset", {});
    add("AnimationAsset", {});
    // The pooled enemy: a bare figure of the enemy category.
    engine::TemplateData enemy;
    enemy.name = enemy.root.name = "enemy";
    enemy.root.components.push_back({"Enemy", engine::Fields{{{"category", {"Enemy"}, "test"}}, nullptr}});
    assets.AddTemplate(std::move(enemy));
    // Open ground over the whole field grid of each area with a field.
    for (const char* area_map : {"map_0", "underground", "basecamp_0"}) {
      engine::TileMapData map;
      map.name = area_map;
      map.columns = 32;
      map.rows = 50;
      map.cells.assign(32 * 50, ',');
      map.walkable.assign(32 * 50, 1);
      assets.AddTileMap(std::move(map));
    }
    assets.SetLayers({{"Default", "Main", "", "UI", "Item", "Scroll", "System", "Popup"},
                      {"Bg", "Ground", "Default", "Front", "Foreground", "UI", "UIFocus"}});
  }

  static std::map<std::string, std::string, std::less<>> Settings() {
    return {{"cipher_iv", std::string(test::kIv)}, {"cipher_key", std::string(test::kKey)}};
  }

  void Boot() {
    runtime_.reset();
    engine::Services services;
    auto clock = std::make_unique<engine::ManualClock>(kStartTicks);
    clock_ = clock.get();
    services.clock = std::move(clock);
    services.assets = &assets_;
    services.store = store_.get();
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
  }

  /// A scene manager on its object "Manager", with its sorter and walk map, and a bare UI root beside it, set up
  /// as a scene start does.
  Manager* MakeManager(Manager::Area area = Manager::Area::Island) {
    if (!runtime_->FindObject("UI")) engine::Object::Create("UI")->AddComponent<UI>();
    engine::Object* o = engine::Object::Create("Manager");
    o->AddComponent<SortedManager>();
    o->AddComponent<Map>();
    o->AddComponent<EnemyManager>();
    o->SetActive(false);
    Manager* m = o->AddComponent<Manager>();
    m->area = area;
    m->region = Manager::Region::Field;
    o->SetActive(true);
    return m;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime_->Step();
  }

  bool Logged(engine::LogLevel level, std::string_view text) const {
    for (const auto& [l, line] : lines_)
      if (l == level && line.find(text) != std::string::npos) return true;
    return false;
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  engine::Assets assets_;
  std::string folder_;
  std::unique_ptr<engine::Store> store_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
  std::vector<Line> lines_;

 private:
  static void Register() { RegisterGameComponents(); }
};

}  // namespace game::testing
