#pragma once

// Enemies from their template on a small grid, beside a hero who stands where the test puts him.

#include <memory>
#include <string>
#include <vector>

#include "actors/character_main.h"
#include "actors/enemy.h"
#include "character_fixture.h"
#include "savedata/enemy_data.h"

namespace game::testing {

class EnemyTest : public CharacterTest {
 protected:
  EnemyTest() {
    Enemy::InitMaterials();
    Enemy::InitEnemyID();
  }

  CharacterMain* Hero(int node) {
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("hero"), &manager_->object());
    o->set_name("main");
    CharacterMain* hero = o->GetComponent<CharacterMain>();
    data_->ch_main->node_id = node;
    hero->Init(manager_, data_->ch_main.get(), Area::Island, Region::Field);
    hero->Post();
    return hero;
  }

  /// An enemy of row `enemy_id` standing on `node`, with its own slot.
  Enemy* Spawn(int enemy_id, int node, EnemyPurpose purpose = EnemyPurpose::Chasing) {
    auto slot = std::make_unique<Data::EnemyData>();
    slot->Init(CharacterCategory::Enemy, static_cast<int>(slots_.size()), Data::CharacterData::kNoNode);
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("enemy"), &manager_->object());
    o->set_name("enemy_" + std::to_string(slots_.size()));
    Enemy* enemy = o->GetComponent<Enemy>();
    enemy->Init(manager_, slot.get(), Area::Island, Region::Field);
    slot->SetId(enemy_id);
    slot->SetPurpose(purpose);
    slot->node_id = node;
    enemy->SetParameter();
    enemy->Ready(Area::Island, Region::Field);
    enemy->Post();
    slots_.push_back(std::move(slot));
    return enemy;
  }

  std::vector<std::unique_ptr<Data::EnemyData>> slots_;
};

}  // namespace game::testing
