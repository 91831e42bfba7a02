#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "actors/effect.h"
#include "actors/selector.h"
#include "actors/touch_event.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/touch.h"
#include "savedata/data.h"
#include "savedata/props_data.h"
#include "ui/ui.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game::testing {

/// An island scene in miniature: the manager with its sorter and the Field registry, one root for the world
/// objects, the region's cursor, a strip of walk grid, and the saved state of a fresh save. The registry reads its
/// layout records from `metas`, which each test fills.
class PropsScene : public ::testing::Test {
 protected:
  using Type = PropsType;
  using Category = PropsCategory;
  using State = PropsState;

  PropsScene() : game_(nullptr) {
    RegisterGameComponents();
    game_.Saved();
    engine::Object::Create("UI")->AddComponent<UI>();
    engine::Object* o = engine::Object::Create(std::string(Manager::kObjectName));
    o->AddComponent<SortedManager>();
    o->AddComponent<Map>();
    o->SetActive(false);
    manager_ = o->AddComponent<Manager>();
    manager_->area = Area::Island;
    manager_->region = Region::Field;
    o->AddComponent<PropsManager>();
    o->SetActive(true);
    Manager::SetInstance(manager_);
    SortedManager::Init(manager_);
    Layer::Init();
    SpriteAsset::Init();
    PrefabAsset::Init();
    // A strip of grid in place of the island's, so that the tests can count on every node: the objects keep the
    // grid they are given when the map has none.
    Map::Instance()->astar.reset();
    grid_ = AStar::Init(Region::Field);
    for (int id = 0; id < kNodes; ++id) grid_->AddNode(id, ANode::Type::Ground);
    root_ = engine::Object::Create("props_root", o);
    pm_ = PropsManager::Init(Area::Island, Region::Field, o);
    pm_->props_obj = {root_};
    pm_->metas = &metas_;
    engine::Object* cursor = game_.runtime().Instantiate(*game_.runtime().assets().templ("selector"), o);
    pm_->selector = cursor->GetComponent<Selector>();
  }

  /// A world object under `parent` (the root by default) named for its key, with `renderers` numbered
  /// children and a touch child.
  Props* Make(Type type, Category category, int id, int renderers = 1, engine::Object* parent = nullptr) {
    const std::string name = PropsManager::SnakeName(type) + "_" + std::to_string(id);
    engine::Object* o = engine::Object::Create(name, parent ? parent : root_);
    for (int n = 0; n < renderers; ++n)
      engine::Object::Create("sr_" + std::to_string(n), o)->AddComponent<engine::SpriteRenderer>();
    engine::Object* t = engine::Object::Create("touch", o);
    t->AddComponent<engine::BoxCollider>();
    t->AddComponent<TouchEvent>();
    Props* p = o->AddComponent<Props>();
    p->type = type;
    p->category = category;
    p->astar = grid_.get();
    return p;
  }

  /// A layout record that blocks `invalid` and, for the owner, an optional rule.
  void AddMeta(const PKey& key, std::vector<int32_t> invalid, std::vector<CharacterCategory> arrow = {},
               std::optional<PropsDependent> exist_rule = {}, std::optional<PropsDependent> not_exist_rule = {},
               PropsMeta::EventNodes events = {}) {
    metas_.Add(
        key, std::make_shared<const PropsMeta>(std::move(invalid), std::move(events), Dir::None, std::move(exist_rule),
                                               std::move(not_exist_rule), std::move(arrow)));
  }

  Data::PropsData& Store() { return *Data::PropsData::Get(Area::Island, Region::Field); }
  /// Writes the saved state of a key the store keeps, as an earlier session would have.
  void Saved(Type type, Category category, int id, State state) {
    Store().SetState(*Store().GetState(type, category, id), type, category, id, state);
  }
  int StoredState(Type type, Category category, int id) const {
    return Data::GetInt(
        Prefix::PROPS_STATE, -1,
        {engine::ToInt(Area::Island), engine::ToInt(Region::Field), engine::ToInt(type), engine::ToInt(category), id});
  }
  int Restrict(int node) const { return grid_->GetNode(node)->restrict; }
  /// Whether the height sort numbers the object: it is given the next order on a forced pass.
  bool Sorted(Props* p) {
    p->back_order = -100;
    SortedManager::instance->Sort(true);
    return p->back_order != -100;
  }
  int Smokes() const {
    int n = 0;
    for (int i = 0; i < manager_->object().child_count(); ++i) {
      const engine::Object* c = manager_->object().child(i);
      if (const Effect* e = c->GetComponent<Effect>(); e && !c->destroyed() && e->type == EffectType::Smoke) ++n;
    }
    return n;
  }

  static constexpr int kNodes = 64;

  GameRuntime game_;
  Manager* manager_ = nullptr;
  PropsManager* pm_ = nullptr;
  engine::Object* root_ = nullptr;
  std::unique_ptr<AStar> grid_;
  PropsData::MetaMap metas_;
};

}  // namespace game::testing
