#pragma once

// The base camp in miniature: the manager of the camp with its registry, the submarine from its template under
// it, the finished boat, the alchemist and the six pots as world objects, the UI root and a hero, set up as a
// scene start does with the build level the test asks for.

#include <gtest/gtest.h>

#include <string>

#include "../ui/ui_fixture.h"
#include "actors/character_main.h"
#include "content/layer.h"
#include "engine/animator.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "savedata/item_data.h"
#include "story/submarine.h"
#include "world/props_ch.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game::testing {

class SubmarineTest : public UITest {
 protected:
  using T = PropsType;
  using C = PropsCategory;

  /// The camp at build level `level`, with the finished boat saved in `boat`.
  void MakeCamp(int level, PropsState boat = PropsState::NotExist) {
    if (!assets_.tilemap("basecamp_0")) {
      engine::TileMapData map;
      map.name = "basecamp_0";
      map.columns = 32;
      map.rows = 50;
      map.cells.assign(32 * 50, ',');
      map.walkable.assign(32 * 50, 1);
      assets_.AddTileMap(std::move(map));
    }
    data_ = DataHolder::Init();
    data_->property->SetOpening(Data::Off);
    data_->property->area = Manager::Area::BaseCamp_0;
    data_->dangeondata->submarine_lv = level;
    Saved(T::Submarine, C::Spot, 0, boat);

    engine::Object* root = runtime_->Instantiate(*assets_.templ("ui_root"), nullptr);
    root->set_name(std::string(UI::kObjectName));
    engine::Object* o = engine::Object::Create(std::string(Manager::kObjectName));
    o->AddComponent<SortedManager>();
    Map* map = o->AddComponent<Map>();
    o->SetActive(false);
    manager_ = o->AddComponent<Manager>();
    manager_->area = Manager::Area::BaseCamp_0;
    manager_->region = Manager::Region::Field;
    PropsManager* pm = o->AddComponent<PropsManager>();
    engine::Object* spots = engine::Object::Create("props_spot", o);
    engine::Object* chs = engine::Object::Create("props_ch", o);
    pm->props_obj = {spots, chs};
    boat_ = Spot(spots, T::Submarine, 0);
    // The finished boat keeps its place on the background; the height sort leaves it alone.
    boat_->fix_order = true;
    if (auto* a = boat_->object().AddComponent<engine::Animator>()) a->AddState(assets_.clip("submarine"));
    for (int id = 0; id < 6; ++id) Spot(spots, T::AlchemyMachine, id);
    engine::Object* mob = engine::Object::Create("mob_23", chs);
    engine::Object::Create("sr_0", mob)->AddComponent<engine::SpriteRenderer>();
    alchemist_ = mob->AddComponent<PropsCh>();
    alchemist_->type = T::Mob;
    alchemist_->category = C::Ch;
    submarine_ = runtime_->Instantiate(*assets_.templ("submarine"), o)->GetComponent<Submarine>();
    map->submarine = submarine_;
    o->SetActive(true);
    Run(0.1f);
  }

  /// The saved state of a world object of the camp, as an earlier session left it.
  void Saved(T type, C category, int id, PropsState state) {
    data_ = DataHolder::Init();
    Data::PropsData& store = *Data::PropsData::Get(Manager::Area::BaseCamp_0, Manager::Region::Field);
    store.SetState(*store.GetState(type, category, id), type, category, id, state);
  }

  PropsSpot* Spot(engine::Object* root, T type, int id) {
    engine::Object* o = engine::Object::Create(PropsManager::SnakeName(type) + "_" + std::to_string(id), root);
    engine::Object::Create("sr_0", o)->AddComponent<engine::SpriteRenderer>();
    auto* p = o->AddComponent<PropsSpot>();
    p->type = type;
    p->category = C::Spot;
    return p;
  }

  static PropsState StateOf(T type, C category, int id) {
    const Props* p = PropsManager::GetProps(Manager::Region::Field, type, category, id, true);
    return p ? p->GetState() : PropsState::None;
  }
  int PartsShown() const {
    int n = 0;
    for (const auto& part : submarine_->parts) n += part && part->object().active_self();
    return n;
  }
  engine::Vec2 Hook() const { return submarine_->clane->local_position().xy(); }
  /// The world takes taps: the hero can be sent somewhere.
  bool WorldTakesTaps() const { return manager_->touch_m.mode == std::vector<TouchMode>{TouchMode::ITEM}; }

  Submarine* submarine_ = nullptr;
  PropsSpot* boat_ = nullptr;
  PropsCh* alchemist_ = nullptr;
};

}  // namespace game::testing
