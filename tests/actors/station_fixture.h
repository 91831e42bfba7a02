#pragma once

// The hero on a small open grid with a station beside him: he arrives at it and the station's action runs, as
// when a walk ends there. What opens, what is said and whether play comes back are the tests' to check.

#include <string>

#include "actors/character_main.h"
#include "character_fixture.h"
#include "story/ui_serif.h"
#include "world/props.h"
#include "world/props_ch.h"

namespace game::testing {

class StationTest : public CharacterTest {
 protected:
  using State = Character::State;
  using Text = UISerif::TextType;
  static constexpr int kAt = 2 + 1 * kColumns;

  /// The hero set up in `hero_area`; the stations he meets belong to `station_area`.
  explicit StationTest(Area hero_area = Area::Island, Area station_area = Area::Island) : station_area_(station_area) {
    Grid({"......", "......", "......"});
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("hero"), &manager_->object());
    hero_ = o->GetComponent<CharacterMain>();
    data_->ch_main->node_id = kAt;
    hero_->Init(manager_, data_->ch_main.get(), hero_area, Region::Field);
    hero_->Post();
    game_.Step();
  }

  /// A station of `type` beside the hero, his target, and the action it asks for.
  void Meet(PropsType type, PropsCategory category, int id, State action, PropsState state = PropsState::Exist) {
    engine::Object* o = engine::Object::Create("station_" + std::to_string(id), &manager_->object());
    o->set_local_position({Node(kAt)->pos + engine::Vec2{8, 0}, 0});
    auto* p = o->AddComponent<PropsCh>();
    p->type = type;
    p->category = category;
    p->id = id;
    p->area = station_area_;
    p->region = Region::Field;
    p->SetStateRef();
    p->state->state = state;
    hero_->target_props = p;
    hero_->DoAction(action, ItemType::None);
    game_.Run(0.2f);
  }

  Text Said() const {
    const UISerif* serif = UISerif::Instance();
    return serif ? serif->text_type : Text::None;
  }
  bool BackInPlay() const { return hero_->state == State::Idle && !hero_->target_props; }

  CharacterMain* hero_ = nullptr;
  Area station_area_;
};

}  // namespace game::testing
