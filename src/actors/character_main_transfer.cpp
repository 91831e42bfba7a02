// The hero leaving the place he stands in: a node by force, the transfer points between areas, the dungeon's
// transfer character, its section moves, warps and transfer holes, the laboratory's elevator, the submarine and
// the mine car.

#include <string>
#include <utility>

#include "actors/character_main.h"
#include "content/layer.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/object.h"
#include "engine/render/raster.h"
#include "engine/render/sprite_renderer.h"
#include "labo/ui_labo_elevator.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/property.h"
#include "story/ui_escape.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "ui/ui_mini_map.h"
#include "ui/ui_transfer.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game {

namespace {

using PT = PropsType;
using PC = PropsCategory;

Manager* TheManager() { return Manager::Instance(); }

/// Where a rise out of `area` leads: the island and the underground lead to each other, the rest to the base camp.
Area TransferTarget(Area area) {
  switch (area) {
    case Area::Island: return Area::UnderGround;
    case Area::UnderGround: return Area::Island;
    default: return Area::BaseCamp_0;
  }
}

/// Whether an area move has written its target: a move to a scene the game does not hold writes nothing.
bool SavedAreaIs(Area area) {
  const Data* data = DataHolder::Get();
  return data && data->property->area == area;
}

}  // namespace

// ---- Placement by force -------------------------------------------------------------------------------------------

void CharacterMain::ForcedNode(int node_id) {
  // The node he leaves is his no longer, and no walk of his goes on from it.
  Release();
  routes.clear();
  if (Data* data = DataHolder::Get()) data->ch_main->SetNode(node_id);
  ANode* next = astar ? astar->GetNode(node_id) : nullptr;
  if (!next) {
    Utils::Warning("No node " + std::to_string(node_id) + " to put the hero on");
  } else {
    SetNode(nullptr, next);
  }
  // A drop through a transfer hole hid him; wherever he is put, he is seen again.
  SetVisibility(true);
  if (state != State::Idle) ChangeState(State::Idle);
  Occupy();
}

// ---- Transfer points and the transfer character ---------------------------------------------------------------------

void CharacterMain::DoTransfer() {
  UIMenu::DisabledAll();
  Manager* mgr = TheManager();
  if (mgr) {
    mgr->SetModeUIEvent(false);
    mgr->SetChEnabled(false);
  }
  Props* target = target_props.get();
  if (target && target->type == PT::Stair) {
    UI::SetTransferLabo();
    if (!SavedAreaIs(Area::Island) || DataHolder::Get()->property->region != Region::Popup) StayAfterFailedMove();
    return;
  }
  const bool mob = target && target->type == PT::Dangeon_Transfer_Mob;
  engine::Handle<CharacterMain> self(this);
  const auto ok = [self, mob] {
    CharacterMain* hero = self.get();
    if (!hero) return;
    UIMenu::EnabledAll();
    if (Manager* m = Manager::Instance()) m->SetChEnabled(true);
    if (mob) {
      hero->TransferMobOK(nullptr);
    } else {
      hero->TransferOK(nullptr);
    }
  };
  const auto cancel = [self] {
    if (CharacterMain* hero = self.get()) hero->CancelAction();
  };
  if (!UITransfer::Show(ok, cancel, mob ? UITransfer::Type::Dangeon : UITransfer::Type::Island)) CancelAction();
}

void CharacterMain::TransferOK(const std::function<void()>& endaction) {
  Props* target = target_props.get();
  if (!target) return;
  const int key = TransferKey(target->type, target->id);
  target->Release(this);
  target_props.reset();
  if (endaction) {
    UI::SetWarpSection(key, endaction);
    return;
  }
  RiseOut();
}

int CharacterMain::TransferKey(PropsType type, int id) {
  return type == PT::Transfer_Hole ? id + kTransferHoleKeyBase : id;
}

void CharacterMain::TransferMobOK(const std::function<void()>& /*endaction*/) {
  if (Data* data = DataHolder::Get()) data->dangeondata->SetMobTimer();
  CancelProps();
  RiseOut();
}

void CharacterMain::RiseOut() {
  SetTransferLayer();
  const engine::Vec2 from = object().local_position().xy();
  StartRoutine(Utils::Move(&object(), from, from + engine::Vec2{0, kTransferRise}, nullptr, kTransferRiseResolution));
  StartRoutine(Ontransfer());
}

void CharacterMain::SetTransferLayer() {
  engine::SpriteRenderer* parts[] = {body.get(), shadow.get()};
  for (std::size_t i = 0; i < before_transfer.size(); ++i) {
    engine::SpriteRenderer* sr = parts[i];
    if (!sr) continue;
    before_transfer[i] = {sr->sorting_layer(), sr->unlit()};
    // In front of everything, plainly drawn: no character light and no window's mask.
    sr->set_sorting_layer(Layer::SL_Foreground);
    sr->set_unlit(true);
    sr->set_mask(engine::MaskMode::None);
  }
}

engine::Routine CharacterMain::Ontransfer() {
  co_await engine::WaitSeconds{kTransferWait};
  const Data* data = DataHolder::Get();
  if (!data) co_return;
  const Area target = TransferTarget(data->property->area);
  UI::SetTransfer(target);
  if (!SavedAreaIs(target)) StayAfterFailedMove();
}

void CharacterMain::StayAfterFailedMove() {
  Utils::Warning("The hero stays: his move did not start");
  engine::SpriteRenderer* parts[] = {body.get(), shadow.get()};
  for (std::size_t i = 0; i < before_transfer.size(); ++i) {
    engine::SpriteRenderer* sr = parts[i];
    if (!sr || sr->sorting_layer() != Layer::SL_Foreground) continue;
    sr->set_sorting_layer(before_transfer[i].sorting_layer);
    sr->set_unlit(before_transfer[i].unlit);
  }
  SetMask(region == Region::Field ? engine::MaskMode::None : engine::MaskMode::Inside);
  SetVisibility(true);
  if (node) SetNode(nullptr, node);
  CancelAction();
}

// ---- The dungeon: into its scene, between its sections, its warps ---------------------------------------------------

void CharacterMain::DoSceneMovement() { EventSceneMovement(); }

void CharacterMain::EventSceneMovement() {
  UIMenu::DisabledAll();
  if (Manager* mgr = TheManager()) {
    mgr->SetModeUIEvent(false);
    mgr->SetChEnabled(false);
  }
  SetVisibility(false);
  UI::SetTransferDangeon();
  if (!SavedAreaIs(Area::Dangeon_0)) StayAfterFailedMove();
}

void CharacterMain::DoMoveDangeon() {
  UIMenu::DisabledAll();
  if (Manager* mgr = TheManager()) {
    mgr->DisabledMode();
    mgr->SetChEnabled(false);
  }
  Props* target = target_props.get();
  if (!target) {
    CancelAction();
    return;
  }
  engine::Handle<CharacterMain> self(this);
  UI::SetMovedangeon(target->id, [self] {
    if (CharacterMain* hero = self.get()) hero->FinishedAction(hero->state);
  });
  // The spot out of the dungeon leads to the base camp's scene; where that is missing he stays in play.
  if (target->id == kLeaveDangeonSpot && !SavedAreaIs(Area::BaseCamp_0)) StayAfterFailedMove();
}

void CharacterMain::EventMoveDangeon(int props_id) {
  // The move spot of the trigger node becomes his target without its cursor.
  target_props = PropsManager::GetProps(Region::Dangeon, PT::MoveSpot_0, PC::Spot, props_id, true);
  DoMoveDangeon();
}

void CharacterMain::DoWarpSection() {
  UIMenu::DisabledAll();
  if (Manager* mgr = TheManager()) {
    mgr->DisabledMode();
    mgr->SetChEnabled(false);
  }
  auto* spot = dynamic_cast<PropsSpot*>(target_props.get());
  if (spot && spot->type == PT::Dangeon_Transfer) {
    spot->OnTransfer();
  } else if (spot && spot->type == PT::Transfer_Hole) {
    spot->PlayTransfer();
  } else {
    // Nothing warps from any other object: play comes back at once.
    CancelAction();
  }
}

void CharacterMain::SetHide() {
  // Held on the first frame of the rest pose, and not drawn, while the screen goes black over the hole.
  Utils::Play(animator.get(), ClipName(State::Recover), 0, 0, true);
  SetVisibility(false);
}

void CharacterMain::FinishMapWarp() {
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* mgr = TheManager()) {
    mgr->SetModeAll();
    mgr->SetChEnabled(true);
  }
  if (Dangeon* dangeon = Dangeon::GetInstance()) dangeon->SetBgTouchInvalid(UIMiniMap::debug_warp_section);
}

// ---- The submarine and the laboratory's elevator ------------------------------------------------------------------

void CharacterMain::DoSubmarineRide() {
  UIMenu::DisabledAll();
  if (Manager* mgr = TheManager()) mgr->SetModeUIEvent(false);
  engine::Handle<CharacterMain> self(this);
  UIEscape::Show(
      [self] {
        if (CharacterMain* hero = self.get()) hero->target_props.reset();
      },
      [self] {
        if (CharacterMain* hero = self.get()) hero->CancelAction();
      });
}

void CharacterMain::DoElevator() {
  UIMenu::DisabledAll();
  Map::SetEnabled(false);
  if (Manager* mgr = TheManager()) {
    mgr->SetModeUIEvent(false);
    mgr->SetChEnabled(false);
  }
  const auto ok = [] {
    UIMenu::EnabledAll();
    Map::SetEnabled(true);
    if (Manager* m = Manager::Instance()) {
      m->SetModeAll();
      m->SetChEnabled(true);
    }
  };
  engine::Handle<CharacterMain> self(this);
  const auto cancel = [self] {
    if (CharacterMain* hero = self.get()) hero->CancelAction();
  };
  if (!UILaboElevator::Show(ok, cancel)) CancelAction();
}

// ---- The mine car -------------------------------------------------------------------------------------------------

engine::Vec2 CharacterMain::MinePos(MineCar car_dir, int index) {
  const auto at = static_cast<std::size_t>(index);
  if (car_dir == MineCar::Front) return at < MineCarSideFront.size() ? MineCarSideFront[at] : MineCarSideFront.back();
  return at < MineCarSidePos.size() ? MineCarSidePos[at] : MineCarSidePos.back();
}

CharacterMain::MineCar CharacterMain::CarFor(int section) {
  return section == kFrontCarSection ? MineCar::Front : MineCar::Side;
}

int CharacterMain::MinecarWarpKey(MineCar car) { return car == MineCar::Front ? kFrontCarWarp : kSideCarWarp; }

void CharacterMain::RideMinecar() {
  const Data* data = DataHolder::Get();
  const MineCar car = CarFor(data ? data->dangeondata->section_number : Data::DangeonData::kStartSection);
  if (Props* props = PropsManager::GetProps(Region::Dangeon, PT::Minecar, PC::Spot, engine::ToInt(car), true))
    props->Release(this);
  DoAction(State::Jump, ItemType::None);
  StartRoutine(RunMinecar(car));
}

engine::Routine CharacterMain::RunMinecar(MineCar car) {
  co_await engine::WaitSeconds{kMinecarStartWait};
  // He sits in the car now: the jump's timer must not end the ride.
  elapsed_time = 0;
  const bool front = car == MineCar::Front;
  const int points = static_cast<int>(front ? MineCarSideFront.size() : MineCarSidePos.size());
  Utils::SetPosition(&object(), MinePos(car, 0));
  PropsManager::RequestStateTransition(Region::Dangeon, PKey(PT::Minecar, PC::Spot, engine::ToInt(car)),
                                       Props::State::NotExist, false);
  // The legs turn the car between its side and its front view, the first leg in the car's own view.
  for (int leg = 0; leg + 1 < points; ++leg) {
    const bool side_view = (leg % 2 == 0) != front;
    if (side_view) {
      SetMinecarSide();
    } else {
      SetMinecarFront();
    }
    DoAction(state, ItemType::None);
    co_await Utils::Move(&object(), object().local_position().xy(), MinePos(car, leg + 1), nullptr,
                         kMinecarLegResolution);
  }
  const int key = MinecarWarpKey(car);
  UI::SetFilmBlackOut(
      [key] {
        UI::SetWarpSection(key, [] {
          UI::ReverseFilmBlackOut(
              [] {
                UIMenu::EnabledAll();
                if (Manager* m = Manager::Instance()) {
                  m->SetModeAll();
                  m->SetChEnabled(true);
                }
                Map::SetEnabled(true);
              },
              false, kMinecarFadeBack);
        });
      },
      kMinecarBlackOut);
}

}  // namespace game
