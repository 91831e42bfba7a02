#pragma once

// The base camp in miniature for the alchemy tests: the world-object fixture in the camp, its pots under
// "props_spot" as the camp scene holds them, and the local clock run frame by frame with game time.

#include <gtest/gtest.h>

#include <string>

#include "../world/props_fixture.h"
#include "actors/scattered_item.h"
#include "core/utils.h"
#include "engine/object.h"
#include "savedata/alchemy_data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui/alchemy_timer.h"
#include "world/props_spot.h"

namespace game::testing {

class AlchemyScene : public PropsScene {
 protected:
  AlchemyScene() {
    data_ = &game_.Saved();
    data_->property->area = Area::BaseCamp_0;
    manager_->area = Area::BaseCamp_0;
    manager_->initialization = true;
    manager_->running = true;
    spots_ = engine::Object::Create("props_spot", &manager_->object());
    UI::Init();
  }

  /// The pot `id` of the camp as a scene start sets it up: a working one puts its badge up at once.
  PropsSpot* MakePot(int id, State state = State::Exist) {
    engine::Object* o = engine::Object::Create("alchemy_machine_" + std::to_string(id), spots_);
    engine::Object::Create("sr_0", o)->AddComponent<engine::SpriteRenderer>();
    engine::Object* t = engine::Object::Create("touch", o);
    t->AddComponent<engine::BoxCollider>();
    t->AddComponent<TouchEvent>();
    auto* pot = o->AddComponent<PropsSpot>();
    pot->type = Type::AlchemyMachine;
    pot->category = Category::Spot;
    pot->id = id;
    pot->astar = grid_.get();
    Data::PropsData& camp = *Data::PropsData::Get(Area::BaseCamp_0, Region::Field);
    camp.SetState(*camp.GetState(Type::AlchemyMachine, Category::Spot, id), Type::AlchemyMachine, Category::Spot, id,
                  state);
    PropsManager::AddProps(Region::Field, pot);
    pot->Init(Area::BaseCamp_0, Region::Field, pm_);
    return pot;
  }

  /// Lets game time and the local clock run together, frame by frame.
  void Pass(double seconds) {
    const int steps = static_cast<int>(seconds / engine::Runtime::kStep + 0.5);
    for (int i = 0; i < steps; ++i) {
      game_.clock().Advance(engine::Runtime::kStep);
      game_.Step();
    }
  }

  AlchemyTimer* Badge(int id) const {
    return Utils::GetComponent<AlchemyTimer>(spots_, "alchemy_machine_" + std::to_string(id) + "/alchemy_timer");
  }
  const Data::AlchemyData::Machine& Machine(int id) const { return data_->alchemy->machine[id]; }
  int Held(ItemType item) const { return data_->item->GetItemCount(item); }
  /// The bursts on their way to the hero.
  int Bursts() const {
    int n = 0;
    for (int i = 0; i < manager_->object().child_count(); ++i) {
      const engine::Object* c = manager_->object().child(i);
      if (!c->destroyed() && c->GetComponent<ScatteredItem>()) ++n;
    }
    return n;
  }
  /// The digits of a badge as shown: the first cell, then the second when two are drawn.
  static std::string Digits(const AlchemyTimer* badge) {
    std::string out;
    for (const auto& cell : badge->num)
      if (cell && cell->sprite()) out += cell->sprite()->name.back();
    return out;
  }

  Data* data_ = nullptr;
  engine::Object* spots_ = nullptr;
};

}  // namespace game::testing
