#pragma once

// A scene manager over the baked content with a small walk grid drawn in the test, and plain characters that
// stand or walk where the test puts them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "actors/character.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game::testing {

/// A character that never looks for opponents, so that nothing but the grid stops its walks.
class Walker : public Character {
 public:
  bool ExistEnemy() override { return false; }
  void Arrived() override { ++arrivals; }
  int arrivals = 0;
};

/// The grid is drawn as rows of text, top row first, one character a cell from column 0: `.` a node, `#` no node.
/// The bottom row is grid row 0.
class CharacterTest : public ::testing::Test {
 protected:
  static constexpr int kColumns = 32;  // the field grid's width

  /// Over the baked content, or over other content where a test needs some of it left out.
  explicit CharacterTest(const engine::Assets* assets = nullptr) : game_(nullptr, assets) {
    RegisterGameComponents();
    data_ = &game_.Saved();
    data_->property->SetDownState(Data::Off);
    data_->property->SetOpening(Data::Off);
    engine::Object* root = game_.runtime().Instantiate(*game_.runtime().assets().templ("ui_root"), nullptr);
    root->set_name(std::string(UI::kObjectName));
    engine::Object* o = engine::Object::Create(std::string(Manager::kObjectName));
    o->AddComponent<SortedManager>();
    o->SetActive(false);
    manager_ = o->AddComponent<Manager>();
    manager_->area = Area::Island;
    manager_->region = Region::Field;
    map_ = o->AddComponent<Map>();
    o->SetActive(true);
    // The opening is over: the manager hands play over after the black film lifts.
    game_.Run(1);
  }

  static int Id(int column, int row) { return column + row * kColumns; }

  void Grid(const std::vector<std::string>& rows) {
    map_->astar = AStar::Init(Region::Field);
    const int top = static_cast<int>(rows.size()) - 1;
    for (int r = 0; r <= top; ++r)
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
        if (rows[r][c] != '#') map_->astar->AddNode(Id(c, top - r), ANode::Type::Ground);
  }

  /// A plain character of `category` on `node`; its record lives with the fixture.
  template <class T = Walker>
  T* Other(int node, Character::Category category = Character::Category::Enemy) {
    // A character of the hero's category keeps the hero's record, so that his node is stored.
    auto record = std::make_unique<Data::CharacterData>();
    record->category = category;
    record->node_id = node;
    Data::CharacterData* kept = record.get();
    if (category == Character::Category::Main) {
      kept = data_->ch_main.get();
      kept->node_id = node;
    }
    engine::Object* o = engine::Object::Create("other_" + std::to_string(records_.size()), &manager_->object());
    T* ch = o->AddComponent<T>();
    ch->category = category;
    ch->Init(manager_, kept, Area::Island, Region::Field);
    ch->Post();
    records_.push_back(std::move(record));
    return ch;
  }

  ANode* Node(int id) const { return map_->astar->GetNode(id); }
  /// Runs until the character stands still or the time is up.
  void RunUntilStill(const Character& ch, float seconds = 5) {
    for (float t = 0; t < seconds && ch.state == Character::State::Run; t += engine::Runtime::kStep) game_.Step();
  }

  GameRuntime game_;
  LogLines log_;
  Data* data_ = nullptr;
  Manager* manager_ = nullptr;
  Map* map_ = nullptr;
  std::vector<std::unique_ptr<Data::CharacterData>> records_;
};

}  // namespace game::testing
