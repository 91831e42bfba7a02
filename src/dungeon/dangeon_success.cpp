// The short scenes that play when a dungeon puzzle is solved. The player watches with his input off: the puzzle's
// stones go one by one, the room shakes, and under a black-out the scenery that barred the way moves or breaks.
// The last step records the puzzle and gives the input back. Every change of a world object is stored by the
// object itself as it happens; positions and looks are made again by the room's set-up from the stored states.

#include <array>

#include "actors/character_main.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "platform/achievement_type.h"
#include "platform/game_center_manager.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_art.h"
#include "world/props_door.h"
#include "world/props_manager.h"

namespace game {
namespace {

using Type = PropsType;
using Category = PropsCategory;
using State = PropsState;

constexpr Region kRegion = Region::Dangeon;

// The scene's pace, in seconds of game time: a breath before it starts, the gap between two stones, and the pause
// before the scenery moves.
constexpr float kStartWait = 2;
constexpr float kStoneWait = 0.5f;
constexpr float kSettleWait = 1;
// Four swings of the camera per count, 0.05 s each: two seconds of quake.
constexpr int kShakeCount = 10;
// Hundredths of a step of the slide: about three seconds.
constexpr float kMoveResolution = 300;
// Steps of the black-out and of the fade back.
constexpr float kBlackOutSteps = 200;
constexpr float kFadeBackSteps = 50;

constexpr int kLabDoor = 4;

struct Scene {
  int section;
  engine::Routine (Dangeon::*play)();
};

constexpr std::array<Scene, 7> kScenes = {{
    {4, &Dangeon::PlayDestroyStone},
    {6, &Dangeon::PlayAppearanceTransfer},
    {9, &Dangeon::PlayMoveBridge},
    {11, &Dangeon::PlayMoveWall},
    {12, &Dangeon::PlayMoveStoneBridge},
    {17, &Dangeon::PlayWallBreak},
    {21, &Dangeon::PlayOpenLaboDoor},
}};

// The achievement of each puzzle that its scene records; room 11's lever sends its own.
AchievementType AchievementOf(DangeonGimmick g) {
  switch (g) {
    case DangeonGimmick::Section4: return AchievementType::Clear_Section4;
    case DangeonGimmick::Section6: return AchievementType::Clear_Section6;
    case DangeonGimmick::Section9: return AchievementType::Clear_Section9;
    case DangeonGimmick::Section11: return AchievementType::Clear_Section11;
    case DangeonGimmick::Section12: return AchievementType::Clear_Section12;
    case DangeonGimmick::Section21: return AchievementType::Clear_Section21;
    default: return AchievementType::Test;
  }
}

PKey Key(Type type, Category category, int id) { return PKey(type, category, id); }

Props* Look(Type type, Category category, int id) { return PropsManager::GetProps(kRegion, type, category, id, false); }

void Remove(Type type, Category category, int id, bool smoke) {
  PropsManager::RequestStateTransition(kRegion, Key(type, category, id), State::NotExist, smoke);
}

void Show(Type type, Category category, int id, bool smoke) {
  PropsManager::RequestStateTransition(kRegion, Key(type, category, id), State::Exist, smoke);
}

engine::WaitSeconds Wait(float seconds) { return engine::WaitSeconds{seconds}; }

// The quake, then the black-out; at full black `at_black` runs, the screen clears and `last` runs.
void ShakeThenBlackOut(const Dangeon::Action& at_black, const Dangeon::Action& last) {
  Manager::ShakeCamera(
      [at_black, last] {
        UI::SetFilmBlackOut(
            [at_black, last] {
              if (at_black) at_black();
              UI::ReverseFilmBlackOut(last, false, kFadeBackSteps);
            },
            kBlackOutSteps);
      },
      kShakeCount, true);
}

engine::Vec2 LocalXY(const engine::Object& obj) { return obj.local_position().xy(); }

}  // namespace

bool Dangeon::HasSuccessScene(int section) {
  for (const Scene& s : kScenes)
    if (s.section == section) return true;
  return false;
}

void Dangeon::StartSuccessScene(int section) {
  for (const Scene& s : kScenes) {
    if (s.section != section) continue;
    StartRoutine((this->*s.play)());
    return;
  }
}

void Dangeon::GiveBackSuccess(Gimmick solved) {
  if (solved != Gimmick::None && data) {
    data->dangeondata->SetGimmickAchievement(solved);
    GameCenterManager::SendAchievement(AchievementOf(solved), false);
    data->Save();
  }
  gimmick_success = false;
  if (CharacterMain* hero = Manager::Main()) hero->target_props.reset();
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* m = Manager::Instance()) {
    m->SetModeAll();
    m->SetChEnabled(true);
  }
}

void Dangeon::EndSlide(engine::Object* obj, engine::Vec2 goal) {
  // A slow frame rate can bring full black before the slide is done: the object is put on its goal all the same.
  StopRoutine(success_move);
  if (obj) Utils::SetPosition(obj, goal);
}

// Room 4: the five rocks across the river break, the big rock slides down into the riverbed and the water stops;
// the chests behind show.
engine::Routine Dangeon::PlayDestroyStone() {
  co_await Wait(kStartWait);
  for (int id = 2; id <= 6; ++id) {
    Remove(Type::Dangeon_Gimmick_0, Category::Art, id, true);
    co_await Wait(kStoneWait);
  }
  Props* rock = Look(Type::Dangeon_Gimmick_0, Category::Art, 0);
  if (!rock) co_return;
  engine::Handle<engine::Object> obj(&rock->object());
  const engine::Vec2 goal{LocalXY(*obj).x, river_big_rock_after_pos_y};
  engine::Handle<Dangeon> self(this);
  ShakeThenBlackOut(
      [self, obj, goal] {
        Dangeon* d = self.get();
        if (!d) return;
        d->EndSlide(obj.get(), goal);
        if (engine::Object* river = d->river_bg.get()) river->SetActive(false);
      },
      [self] {
        Dangeon* d = self.get();
        if (!d) return;
        Remove(Type::Dangeon_Gimmick_0, Category::Art, 1, false);
        for (int id = 6; id <= 9; ++id) Show(Type::Dangeon_Treasure_0, Category::Reuse, id, false);
        d->GiveBackSuccess(Gimmick::Section4);
      });
  co_await Wait(kSettleWait);
  if (!obj) co_return;
  success_move = StartRoutine(Utils::Move(obj, LocalXY(*obj), goal, nullptr, kMoveResolution));
}

// Room 6: the stones of the grid still standing go, and the room's book appears.
engine::Routine Dangeon::PlayAppearanceTransfer() {
  co_await Wait(kStartWait);
  for (int id = 25; id <= 49; ++id) {
    Props* stone = Look(Type::Dangeon_Gimmick_1, Category::Obstacle, id);
    if (!stone) co_return;
    if (stone->GetState() != State::Exist) continue;
    Remove(Type::Dangeon_Gimmick_1, Category::Obstacle, id, true);
    co_await Wait(kStoneWait);
  }
  co_await Wait(kSettleWait);
  Show(Type::Alchemy_Book, Category::Item, 6, true);
  // The room kept the book out of sight while its puzzle was open.
  if (Props* book = Look(Type::Alchemy_Book, Category::Item, 6)) book->object().SetActive(true);
  engine::Handle<Dangeon> self(this);
  StartRoutine(Utils::Delay(kSettleWait, [self] {
    if (Dangeon* d = self.get()) d->GiveBackSuccess(Gimmick::Section6);
  }));
}

// Room 9: the four pieces in the water go, the bridge shows and slides across under the quake.
engine::Routine Dangeon::PlayMoveBridge() {
  co_await Wait(kStartWait);
  for (int id = 7; id <= 10; ++id) {
    Remove(Type::Dangeon_Gimmick_0, Category::Art, id, true);
    co_await Wait(kStoneWait);
  }
  co_await Wait(kSettleWait);
  Show(Type::Dangeon_Gimmick_0, Category::Art, 12, true);
  Props* bridge = Look(Type::Dangeon_Gimmick_0, Category::Art, 12);
  if (!bridge) co_return;
  engine::Handle<engine::Object> obj(&bridge->object());
  const float y = LocalXY(*obj).y;
  const engine::Vec2 start{bridge_before_pos_x, y};
  const engine::Vec2 goal{bridge_after_pos_x, y};
  engine::Handle<Dangeon> self(this);
  ShakeThenBlackOut(
      [self, obj, goal] {
        if (Dangeon* d = self.get()) d->EndSlide(obj.get(), goal);
      },
      [self] {
        Dangeon* d = self.get();
        if (!d) return;
        Remove(Type::Dangeon_Gimmick_0, Category::Art, 11, false);
        d->GiveBackSuccess(Gimmick::Section9);
      });
  co_await Wait(kSettleWait);
  if (!obj) co_return;
  success_move = StartRoutine(Utils::Move(obj, start, goal, nullptr, kMoveResolution));
}

// Room 11: the gate goes and the two walls slide up and aside, together, in two legs each.
engine::Routine Dangeon::PlayMoveWall() {
  co_await Wait(kStartWait);
  Remove(Type::Dangeon_Anonymous, Category::Art, 13, false);
  Props* left = Look(Type::Dangeon_Wall, Category::Art, 27);
  Props* right = Look(Type::Dangeon_Wall, Category::Art, 28);
  if (!left || !right) co_return;
  engine::Handle<Dangeon> self(this);
  auto slide = [self](engine::Object& wall, engine::Vec2 goal, const Action& done) {
    Dangeon* d = self.get();
    if (!d) return;
    engine::Handle<engine::Object> obj(&wall);
    const engine::Vec2 from = LocalXY(wall);
    const engine::Vec2 relay{from.x, goal.y};
    d->StartRoutine(Utils::Move(
        obj, from, relay,
        [self, obj, relay, goal, done] {
          if (Dangeon* dd = self.get(); dd && obj)
            dd->StartRoutine(Utils::Move(obj, relay, goal, done, kMoveResolution));
        },
        kMoveResolution));
  };
  slide(left->object(), kWall27Pos, nullptr);
  slide(right->object(), kWall28Pos, [self] {
    if (Dangeon* d = self.get()) d->GiveBackSuccess(Gimmick::None);
  });
}

// Room 12: the stones still standing go, and under the quake the stone bridge comes down across the river.
engine::Routine Dangeon::PlayMoveStoneBridge() {
  co_await Wait(kStartWait);
  for (int id = 13; id <= 24; ++id) {
    Props* stone = Look(Type::Dangeon_Gimmick_1, Category::Obstacle, id);
    if (!stone) co_return;
    if (stone->GetState() != State::Exist) continue;
    Remove(Type::Dangeon_Gimmick_1, Category::Obstacle, id, true);
    co_await Wait(kStoneWait);
  }
  co_await Wait(kSettleWait);
  engine::Handle<engine::Object> obj = stone_bridge_bg;
  if (!obj) co_return;
  const float x = LocalXY(*obj).x;
  const engine::Vec2 start{x, stone_bridge_before_pos_y};
  const engine::Vec2 goal{x, stone_bridge_after_pos_y};
  engine::Handle<Dangeon> self(this);
  ShakeThenBlackOut(
      [self, obj, goal] {
        if (Dangeon* d = self.get()) d->EndSlide(obj.get(), goal);
      },
      [self] {
        Dangeon* d = self.get();
        if (!d) return;
        Remove(Type::Dangeon_Anonymous, Category::Art, 12, false);
        d->GiveBackSuccess(Gimmick::Section12);
      });
  co_await Wait(kSettleWait);
  if (!obj) co_return;
  success_move = StartRoutine(Utils::Move(obj, start, goal, nullptr, kMoveResolution));
}

// Room 17: the book is taken, the room quakes, and at full black the stands go and the walls lie broken.
engine::Routine Dangeon::PlayWallBreak() {
  co_await Wait(kStartWait);
  engine::Handle<Dangeon> self(this);
  ShakeThenBlackOut(
      [] {
        Remove(Type::Dangeon_Stand, Category::Art, 1, false);
        Remove(Type::Dangeon_Stand, Category::Art, 2, false);
        for (int id : {11, 13, 15, 18, 20}) {
          auto* wall = dynamic_cast<PropsArt*>(Look(Type::Dangeon_Wall, Category::Art, id));
          if (!wall) return;
          wall->SetDangeonWall(false);
        }
      },
      [self] {
        if (Dangeon* d = self.get()) d->GiveBackSuccess(Gimmick::None);
      });
}

// Room 21: the dishes show the right colours, and the laboratory door opens.
engine::Routine Dangeon::PlayOpenLaboDoor() {
  co_await Wait(kStartWait);
  auto* door = dynamic_cast<PropsDoor*>(Look(Type::Lab_Door, Category::Door, kLabDoor));
  if (!door) co_return;
  door->LabDoorAction(1);
  Remove(Type::Dangeon_Anonymous, Category::Art, kLabDoor + PropsDoor::kCollieryOffset, false);
  co_await Wait(kSettleWait);
  GiveBackSuccess(Gimmick::Section21);
}

}  // namespace game
