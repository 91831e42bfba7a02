// Setting a dungeon room up from the saved progress: when the hero walks or warps into it, and for every room once
// the scene has loaded. Unsolved puzzles start afresh, solved ones show their result, cleared laboratory doors
// stand open and the water moves. The two set-ups differ room by room, and neither runs the other.

#include <string>
#include <string_view>

#include "actors/character.h"
#include "actors/increasing_coins.h"
#include "core/data_holder.h"
#include "core/sorted_manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "world/props.h"
#include "world/props_art.h"
#include "world/props_door.h"
#include "world/props_item.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game {
namespace {

using Type = PropsType;
using Category = PropsCategory;
using State = PropsState;

constexpr Region kRegion = Region::Dangeon;

// The rooms' stones, by room: the puzzle stones of rooms 4, 9, 12 and 6.
constexpr int kRoom4StoneFirst = 0, kRoom4StoneLast = 4;
constexpr int kRoom9StoneFirst = 9, kRoom9StoneLast = 12;
constexpr int kRoom12StoneFirst = 13, kRoom12StoneLast = 24;
constexpr int kRoom6StoneFirst = 25, kRoom6StoneLast = 49;
// Room 4's rocks that its scene breaks, and the chests it then shows.
constexpr int kRoom4PieceFirst = 2, kRoom4PieceLast = 6;
constexpr int kRoom4ChestFirst = 6, kRoom4ChestLast = 9;
// Room 9's pieces that go when its bridge is laid, and the rock that must be broken before its stones show.
constexpr int kRoom9PieceFirst = 7, kRoom9PieceLast = 11;
constexpr int kRoom9Rock = 35;
constexpr int kRoom9Bridge = 12;
// The stand of room 12 that goes once four books are held, and the stand and walls of room 17.
constexpr int kRoom12Stand = 1;
constexpr int kRoom12StandBooks = 4;
constexpr int kRoom17Stand = 2;
constexpr int kRoom17Book = 3;
constexpr std::array<int, 5> kRoom17Walls = {11, 13, 15, 18, 20};
// Room 11's object that goes once the lever is pulled.
constexpr int kRoom11Gate = 13;
// The books hidden until their room gives them.
constexpr int kRoom6Book = 6;
constexpr int kRoom8Book = 1;
constexpr int kHoleRoom7 = 0;
constexpr int kHoleRoom18 = 1;
constexpr int kBigRock = 0;
constexpr int kWall27 = 27, kWall28 = 28;
// The six bridges of room 19.
constexpr int kRoom19BridgeCount = 6;
// The enemy level of a dungeon that has been completed once.
constexpr int kCompletedLevel = 1;
constexpr int kCultureMedia = 10;

constexpr std::string_view kS4River = "s4_river";
constexpr std::string_view kS11River = "s11_river";
constexpr std::string_view kS16River = "s16_river";
constexpr std::string_view kS19Wave = "s19_wave";
constexpr std::string_view kS24Wave = "s24_wave";
constexpr std::string_view kBattleMobClip = "props_battle_mob_0";
constexpr std::string_view kRiverPath = "bg/river";
constexpr std::string_view kWavePath = "bg/wave_1";
constexpr std::string_view kMachineLight = "sr_1";

PKey Key(Type type, Category category, int id) { return PKey(type, category, id); }

// A look-up that expects the object: a missing one is logged by the registry and ends the caller's step.
Props* Look(Type type, Category category, int id) { return PropsManager::GetProps(kRegion, type, category, id, false); }

// A look-up that passes over an object the scene lacks.
Props* Present(Type type, Category category, int id) {
  return PropsManager::GetProps(kRegion, type, category, id, true);
}

void Request(Type type, Category category, int id, State state) {
  PropsManager::RequestStateTransition(kRegion, Key(type, category, id), state, false);
}

bool IsState(const Props* p, State s) { return p && p->GetState() == s; }

// Brings an object that is gone back; one being built or standing is left as it is. False when it is missing.
bool BringToExist(Type type, Category category, int id) {
  Props* p = Look(type, category, id);
  if (!p) return false;
  if (IsState(p, State::NotExist)) Request(type, category, id, State::Exist);
  return true;
}

bool TakeAway(Type type, Category category, int id) {
  Props* p = Look(type, category, id);
  if (!p) return false;
  if (IsState(p, State::Exist)) Request(type, category, id, State::NotExist);
  return true;
}

void BringPresentToExist(Type type, Category category, int first, int last) {
  for (int id = first; id <= last; ++id) {
    Props* p = Present(type, category, id);
    if (IsState(p, State::NotExist)) Request(type, category, id, State::Exist);
  }
}

void TakePresentAway(Type type, Category category, int first, int last) {
  for (int id = first; id <= last; ++id) {
    Props* p = Present(type, category, id);
    if (IsState(p, State::Exist)) Request(type, category, id, State::NotExist);
  }
}

// Out of sight for this scene only: the stored state is not touched, so the object comes back on the next load
// unless something gives it for good.
bool HideInMemory(Type type, Category category, int id) {
  Props* p = Look(type, category, id);
  if (!p) return false;
  if (p->state) p->state->state = State::NotExist;
  p->object().SetActive(false);
  return true;
}

bool OpenDoor(int door) {
  auto* d = dynamic_cast<PropsDoor*>(Look(Type::Lab_Door, Category::Door, door));
  if (!d) return false;
  d->LabDoorAction(1);
  return true;
}

void Place(engine::Object* obj, engine::Vec2 pos) {
  if (obj) Utils::SetPosition(obj, pos);
}

void PlaceY(engine::Object* obj, float y) {
  if (obj) Utils::SetPosition(obj, engine::Vec2{obj->local_position().x, y});
}

void PlayOn(engine::Object* obj, std::string_view state) {
  engine::Animator* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
  if (animator) Utils::Play(animator, state, 1, 0, Utils::NonRebind);
}

bool Solved(int section) { return Dangeon::IsGimmicAchievement(section); }

bool Occurred(const Data& data, EventsTrigger trigger) { return data.events->IsOccured(trigger); }

// The child at `path` of the room's object: its river or its waves.
engine::Object* SectionChild(const Dangeon& d, int section, std::string_view path) {
  engine::Object* s = d.SectionObject(section);
  engine::Object* child = s ? Utils::GetChild<engine::Object>(s, path) : nullptr;
  if (!child) Utils::Warning("No " + std::string(path) + " in section " + std::to_string(section));
  return child;
}

void PlayRiver(const Dangeon& d, int section, std::string_view state) {
  PlayOn(SectionChild(d, section, kRiverPath), state);
}

void PlayWave(const Dangeon& d, int section, std::string_view state) {
  PlayOn(SectionChild(d, section, kWavePath), state);
}

void ResetStones(int first, int last, State after_state) {
  for (int id = first; id <= last; ++id)
    Dangeon::ResetProps(Type::Dangeon_Gimmick_1, Category::Obstacle, id, after_state);
}

void PoseSection11Lever() {
  // The puzzle's own lever shows the room's state. It is posed, not played, so that its end starts no scene and
  // the mine car's lever of room 1 keeps its own state.
  if (auto* lever = dynamic_cast<PropsSpot*>(Look(Type::Lever, Category::Spot, PropsSpot::kLeverSection11)))
    lever->PoseLever(Solved(Dangeon::kLeverSection));
}

void PlaceSection11Walls() {
  if (Props* w = Look(Type::Dangeon_Wall, Category::Art, kWall27)) Place(&w->object(), Dangeon::kWall27Pos);
  if (Props* w = Look(Type::Dangeon_Wall, Category::Art, kWall28)) Place(&w->object(), Dangeon::kWall28Pos);
  TakeAway(Type::Dangeon_Anonymous, Category::Art, kRoom11Gate);
}

// A laboratory door whose lock is gone; the lock of door k is the blocking object k + 6.
bool IsUnlocked(int door) {
  return IsState(Look(Type::Dangeon_Anonymous, Category::Art, door + PropsDoor::kCollieryOffset), State::NotExist);
}

void OpenClearedDoors(int section) {
  switch (section) {
    case 15:
      if (IsUnlocked(0)) OpenDoor(0);
      if (IsUnlocked(1)) OpenDoor(1);
      break;
    case 20:
      // Door 3 opens with door 2: the lock of door 2 holds both.
      if (IsUnlocked(2)) {
        OpenDoor(2);
        OpenDoor(3);
      }
      break;
    default: break;
  }
}

int EnemyLevel(const Data& data) { return data.enemy_managed[engine::Index(Area::Dangeon_0)]->level; }

}  // namespace

void Dangeon::ResetProps(Props::Type type, Props::Category category, int id, Props::State after_state) {
  Props* p = Look(type, category, id);
  if (!p) return;
  const State opposite = after_state == State::Exist ? State::NotExist : State::Exist;
  if (p->GetState() != opposite) return;
  Request(type, category, id, after_state);
  p->object().SetActive(true);
  p->SetVisibility(after_state);
  SortedManager::Add(kRegion, p->ground, p);
}

void Dangeon::SetMoveSection(int section) {
  temporary_hit_gimmick.clear();
  if (!data) return;
  switch (section) {
    case 1: {
      Props* car = Look(Type::Minecar, Category::Spot, static_cast<int>(MineCar::Side));
      if (!car) return;
      if (IsState(car, State::NotExist)) {
        Request(Type::Minecar, Category::Spot, car->id, State::Exist);
        Place(&car->object(), {MINECAR_SIDE_POS_X, MINECAR_SIDE_POS_Y});
      }
      auto* lever = dynamic_cast<PropsSpot*>(Look(Type::Lever, Category::Spot, PropsSpot::kLeverMinecar));
      if (!lever) return;
      lever->SetLeverAnimation(data->dangeondata->IsMineCarLeverOn());
      break;
    }
    case 4: {
      Props* rock = Look(Type::Dangeon_Gimmick_0, Category::Art, kBigRock);
      if (!rock) return;
      if (Solved(4)) {
        PlaceY(&rock->object(), river_big_rock_after_pos_y);
        BringPresentToExist(Type::Dangeon_Treasure_0, Category::Reuse, kRoom4ChestFirst, kRoom4ChestLast);
      } else {
        ResetStones(kRoom4StoneFirst, kRoom4StoneLast, State::Exist);
        PlayOn(river_bg.get(), kS4River);
      }
      break;
    }
    case 5: {
      Props* car = Look(Type::Minecar, Category::Spot, static_cast<int>(MineCar::Front));
      if (!car) return;
      if (!data->dangeondata->IsMineCarLeverOn()) {
        Request(Type::Minecar, Category::Spot, car->id, State::NotExist);
      } else if (IsState(car, State::NotExist)) {
        Request(Type::Minecar, Category::Spot, car->id, State::Exist);
        Place(&car->object(), {MINECAR_FRONT_POS_X, MINECAR_FRONT_POS_Y});
      }
      break;
    }
    case 6:
      if (Solved(6)) {
        ResetStones(kRoom6StoneFirst, kRoom6StoneLast, State::NotExist);
      } else {
        if (!HideInMemory(Type::Alchemy_Book, Category::Item, kRoom6Book)) return;
        ResetStones(kRoom6StoneFirst, kRoom6StoneLast, State::Exist);
      }
      break;
    case 7:
      if (!Occurred(*data, EventsTrigger::AppearanceHole))
        Request(Type::Transfer_Hole, Category::Spot, kHoleRoom7, State::NotExist);
      break;
    case 8:
      if (!Occurred(*data, EventsTrigger::AppearanceBook)) HideInMemory(Type::Alchemy_Book, Category::Item, kRoom8Book);
      break;
    case 9: {
      if (Solved(9)) break;
      Props* rock = Look(Type::Dangeon_Rock_0, Category::Obstacle, kRoom9Rock);
      if (!IsState(rock, State::NotExist)) break;
      ResetStones(kRoom9StoneFirst, kRoom9StoneLast, State::Exist);
      BringPresentToExist(Type::Dangeon_Gimmick_0, Category::Art, kRoom9PieceFirst, kRoom9PieceLast);
      break;
    }
    case 11:
      if (Solved(11)) PlaceSection11Walls();
      PoseSection11Lever();
      PlayRiver(*this, 11, kS11River);
      break;
    case 12: {
      if (Solved(12)) {
        Place(stone_bridge_bg.get(), {kStoneBridgeX, stone_bridge_after_pos_y});
      } else {
        Place(stone_bridge_bg.get(), {kStoneBridgeX, stone_bridge_before_pos_y});
        ResetStones(kRoom12StoneFirst, kRoom12StoneLast, State::Exist);
      }
      // The stand before the stair gives way to four books whether or not the field is solved: a field solved
      // first must not shut the stair up for good.
      Props* stand = Look(Type::Dangeon_Stand, Category::Art, kRoom12Stand);
      if (!stand) return;
      if (IsState(stand, State::Exist) && data->item->GetItemCount(ItemType::AlchemyBook) >= kRoom12StandBooks)
        Request(Type::Dangeon_Stand, Category::Art, kRoom12Stand, State::NotExist);
      PlayRiver(*this, 12, kS11River);
      break;
    }
    case 15: OpenClearedDoors(15); break;
    case 16: PlayRiver(*this, 16, kS16River); break;
    case 17: {
      auto* book = dynamic_cast<PropsItem*>(Look(Type::Alchemy_Book, Category::Item, kRoom17Book));
      if (!book) return;
      if (IsState(book, State::NotExist)) {
        if (!TakeAway(Type::Dangeon_Stand, Category::Art, kRoom17Stand)) return;
        for (int id : kRoom17Walls) {
          auto* wall = dynamic_cast<PropsArt*>(Look(Type::Dangeon_Wall, Category::Art, id));
          if (!wall) return;
          wall->SetDangeonWall(false);
        }
      }
      PlayRiver(*this, 17, kS16River);
      break;
    }
    case 18:
      if (!Occurred(*data, EventsTrigger::AppearanceHole))
        Request(Type::Transfer_Hole, Category::Spot, kHoleRoom18, State::NotExist);
      break;
    case 19: PlayWave(*this, 19, kS19Wave); break;
    case 20: OpenClearedDoors(20); break;
    case 21:
      if (Solved(21)) {
        OpenDoor(4);
      } else {
        for (int i = 0; i < kCultureMedia; ++i) {
          auto* medium = dynamic_cast<PropsSpot*>(Look(Type::Lab_Culturemedium, Category::Spot, i));
          if (!medium) return;
          medium->SetCultureMediumColor(
              static_cast<CultureMedium>(lab_culture_medeium_color[static_cast<std::size_t>(i)]));
        }
      }
      break;
    case 22:
      IncreasingCoins::CheckCreate();
      if (Occurred(*data, EventsTrigger::OpenLabDoorLast)) OpenDoor(5);
      break;
    case 24: PlayWave(*this, 24, kS24Wave); break;
    default: break;
  }
  if (EnemyLevel(*data) == kCompletedLevel) SetPropsCompleteDangeon(section);
}

void Dangeon::SetPropsCompleteDangeon(int section_id) {
  struct Reward {
    Type type;
    Category category;
    int id;
  };
  auto bring = [](std::initializer_list<Reward> rewards) {
    for (const Reward& r : rewards)
      if (!BringToExist(r.type, r.category, r.id)) return false;
    return true;
  };
  switch (section_id) {
    case 4:
      bring({{Type::Shell_Fossils, Category::Reuse, 4},
             {Type::Shell_Fossils, Category::Reuse, 5},
             {Type::White_Pearl, Category::Reuse, 4},
             {Type::White_Pearl, Category::Art, 4},
             {Type::Black_Pearl, Category::Reuse, 4},
             {Type::Black_Pearl, Category::Art, 4}});
      break;
    case 6:
      if (!bring({{Type::Battle_Mob, Category::Ch, 0}})) return;
      // The master of the ring greets the hero again, whether or not he was already there.
      if (Props* mob = Look(Type::Battle_Mob, Category::Ch, 0)) PlayOn(&mob->object(), kBattleMobClip);
      break;
    case 11:
      bring({{Type::Dangeon_Treasure_0, Category::Reuse, 28}, {Type::Dangeon_Treasure_0, Category::Reuse, 29}});
      break;
    case 12:
      bring({{Type::Dangeon_Treasure_0, Category::Reuse, 30},
             {Type::Dangeon_Treasure_0, Category::Reuse, 31},
             {Type::Monster_Fossil, Category::Reuse, 1},
             {Type::Monster_Fossil, Category::Reuse, 2},
             {Type::Dangeon_Stand, Category::Art, 3},
             {Type::Dangeon_Stand, Category::Art, 4}});
      break;
    case 15:
      bring({{Type::Dangeon_Treasure_0, Category::Reuse, 26}, {Type::Dangeon_Treasure_0, Category::Reuse, 27}});
      break;
    case 16:
      bring({{Type::Aquamarine, Category::Reuse, 2},
             {Type::Pillar_Ruby, Category::Reuse, 0},
             {Type::Pillar_Ruby, Category::Reuse, 1}});
      break;
    case 17:
      bring({{Type::Aquamarine, Category::Reuse, 3},
             {Type::Aquamarine, Category::Reuse, 4},
             {Type::Pillar_Ruby, Category::Reuse, 2},
             {Type::Pillar_Ruby, Category::Reuse, 3}});
      break;
    case 20: bring({{Type::Dangeon_Treasure_0, Category::Reuse, 25}}); break;
    case 21: bring({{Type::Dangeon_Treasure_0, Category::Reuse, 24}}); break;
    case 22: {
      if (!bring({{Type::Dangeon_Treasure_0, Category::Reuse, 22}, {Type::Dangeon_Treasure_0, Category::Reuse, 23}}))
        return;
      // The machine stands dark once the dungeon is done.
      Props* machine = Look(Type::Lab_Machine, Category::Art, 0);
      if (!machine) return;
      if (auto* light = Utils::GetComponent<engine::SpriteRenderer>(&machine->object(), kMachineLight))
        light->object().SetActive(false);
      break;
    }
    default: break;
  }
}

void Dangeon::PostSectionInit(int section) {
  temporary_hit_gimmick.clear();
  if (!data) return;
  const int current = data->dangeondata->GetCurrentSection();
  switch (section) {
    case 4:
      if (Solved(4)) {
        if (river_bg) river_bg->SetActive(false);
        Props* rock = Look(Type::Dangeon_Gimmick_0, Category::Art, kBigRock);
        if (!rock) return;
        PlaceY(&rock->object(), river_big_rock_after_pos_y);
        TakePresentAway(Type::Dangeon_Gimmick_1, Category::Obstacle, kRoom4StoneFirst, kRoom4StoneLast);
        TakePresentAway(Type::Dangeon_Gimmick_0, Category::Art, kRoom4PieceFirst, kRoom4PieceLast);
        if (current == 4)
          BringPresentToExist(Type::Dangeon_Treasure_0, Category::Reuse, kRoom4ChestFirst, kRoom4ChestLast);
      } else {
        if (current == 4) {
          // The rocks the scene breaks stand again, so the hero is put back on their near side.
          if (Character* hero = main.get()) hero->ForcedNode(kSection4ReturnNode);
          BringPresentToExist(Type::Dangeon_Gimmick_0, Category::Art, kRoom4PieceFirst, kRoom4PieceLast);
        }
        PlayOn(river_bg.get(), kS4River);
      }
      break;
    case 6:
      if (Solved(6)) {
        ResetStones(kRoom6StoneFirst, kRoom6StoneLast, State::NotExist);
      } else {
        if (!HideInMemory(Type::Alchemy_Book, Category::Item, kRoom6Book)) return;
        ResetStones(kRoom6StoneFirst, kRoom6StoneLast, State::Exist);
      }
      break;
    case 8:
      if (!Occurred(*data, EventsTrigger::AppearanceBook)) HideInMemory(Type::Alchemy_Book, Category::Item, kRoom8Book);
      break;
    case 9:
      if (Solved(9)) {
        Props* bridge = Look(Type::Dangeon_Gimmick_0, Category::Art, kRoom9Bridge);
        if (!bridge) return;
        Place(&bridge->object(), {bridge_after_pos_x, bridge->object().local_position().y});
      } else if (current == 9 && IsState(Look(Type::Dangeon_Rock_0, Category::Obstacle, kRoom9Rock), State::NotExist)) {
        ResetStones(kRoom9StoneFirst, kRoom9StoneLast, State::Exist);
        BringPresentToExist(Type::Dangeon_Gimmick_0, Category::Art, kRoom9PieceFirst, kRoom9PieceLast);
      }
      break;
    case 11:
      PlayRiver(*this, 11, kS11River);
      if (Solved(11)) {
        PlaceSection11Walls();
        PoseSection11Lever();
      }
      break;
    case 12:
      PlayRiver(*this, 12, kS11River);
      if (Solved(12)) {
        Place(stone_bridge_bg.get(), {kStoneBridgeX, stone_bridge_after_pos_y});
      } else {
        Place(stone_bridge_bg.get(), {kStoneBridgeX, stone_bridge_before_pos_y});
        ResetStones(kRoom12StoneFirst, kRoom12StoneLast, State::Exist);
      }
      break;
    case 15: OpenClearedDoors(15); break;
    case 16: PlayRiver(*this, 16, kS16River); break;
    case 17: PlayRiver(*this, 17, kS16River); break;
    case 19:
      for (int id = 0; id < kRoom19BridgeCount; ++id) {
        Props* bridge = Look(Type::Dangeon_Bridge, Category::Path, id);
        if (!bridge) return;
        if (IsState(bridge, State::NotExist))
          PropsManager::RequestStateTransition(data->property->region, Key(Type::Dangeon_Bridge, Category::Path, id),
                                               State::Prepare, false);
      }
      PlayWave(*this, 19, kS19Wave);
      break;
    case 20: OpenClearedDoors(20); break;
    case 21:
      if (IsUnlocked(4)) OpenDoor(4);
      break;
    case 22:
      if (IsUnlocked(5)) OpenDoor(5);
      if (EnemyLevel(*data) == kCompletedLevel && current == 22) IncreasingCoins::CheckCreate();
      break;
    case 24: PlayWave(*this, 24, kS24Wave); break;
    default: break;
  }
}

}  // namespace game
