// The route's steps through the story: waiting for a moment of the story, fighting what comes, walking into the
// laboratory and down or up its stairs, breaking its vases, raising a tool at the anvil, selling goods and buying
// hearts in the village, going down to the underground and travelling between it and the island, fighting the
// Kraken, and sitting through an ending. Every tap lands where the player sees the thing he taps, as in the other
// steps.

#include "route_story.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/character_main.h"
#include "actors/enemy.h"
#include "actors/enemy_kraken.h"
#include "actors/enemy_manager.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "driver.h"
#include "dungeon/dangeon.h"
#include "engine/enum.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "labo/labo.h"
#include "labo/ui_labo_elevator.h"
#include "route_dungeon.h"
#include "route_escape.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "story/ui_serif.h"
#include "tables/manufact_conds.h"
#include "ui/ui_cash.h"
#include "ui/ui_heart.h"
#include "ui/ui_heart_store.h"
#include "ui/ui_manufact.h"
#include "ui/ui_timer.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"

namespace playtest {

namespace {

using game::Area;
using game::CharacterState;
using game::PropsState;
using game::PropsType;
using game::Region;
using Floor = game::Labo::Floor;

constexpr double kLook = 0.1;        // game seconds between two looks at the screen
constexpr double kStrike = 1.5;      // game seconds the player lets a walk at an enemy and its blows play
constexpr double kFloorChange = 30;  // game seconds the window may take to close and open on the next floor
constexpr double kScreenOpens = 10;  // game seconds a screen may take to open after its tap
constexpr int kTries = 6;            // taps that change nothing before a step gives up
constexpr double kNoEnemyFor = 3;    // game seconds with no enemy in sight before a fight counts as won
constexpr int kMisses = 24;          // walks at enemies in a row that strike nothing before a fight gives up
constexpr int kGroundRings = 2;      // rings of cells around an enemy where the player may tap the ground
constexpr int kChaserSteps = 8;  // nodes away a chaser may be for the castaway to meet it between the Kraken's rises
constexpr const char* kAnvilScreen = "UI/ui_manufact";
constexpr int kLastFloor = 21;  // the laboratory proper, whose stairs lead on down to the underground
constexpr int kVases = 9;       // the vases each cellar floor may set out
constexpr const char* kUndergroundScene = "underground";
constexpr const char* kBaseCampScene = "basecamp_0";
constexpr int kBaseCampWaking = game::Map::StartNodeId_BaseCamp0;  // where the collapse sets the castaway down
constexpr const char* kLaboDoor = "props_spot/labo_0";
constexpr const char* kBeachTent = "props_spot/tent_0_0";
constexpr int kBarrenFloors = 30;  // floors in a row that bring none of the item before the vases step gives up
constexpr int kElevatorStep = game::UILaboElevator::kFloorStep;
constexpr int kDeepestElevator = 20;
constexpr int kFallRocks = 3;     // the rocks that fall between the underground's pools during the countdown
constexpr int kFar = 99;          // steps counted for a walk the search does not find
constexpr int kMaxRoomHops = 60;  // rooms a walk through the dungeon may pass before it counts as lost

game::Data* Saved() { return game::DataHolder::Get(); }

Area HeroArea() {
  const game::Data* data = Saved();
  return data && data->property ? data->property->area : Area::None;
}

Region HeroRegion() {
  const game::Data* data = Saved();
  return data && data->property ? data->property->region : Region::None;
}

int CurrentFloor() {
  const game::Data* data = Saved();
  return data && data->labo ? data->labo->floor : -1;
}

// The room that holds the move spot of a walk: the one its partner walk leads back into.
int RoomOfWalk(int id) {
  const auto& walks = game::Dangeon::SectionMoveMap0;
  const auto found = walks.find(id);
  if (found == walks.end()) return -1;
  const auto back = walks.find(found->second.id);
  return back == walks.end() ? -1 : back->second.section;
}

// The next room on the fewest passages from `from` to `to`, leaving out the passages found `shut` (from room, to
// room); -1 when none leads there.
int NextRoomToward(int from, int to, const std::set<std::pair<int, int>>& shut) {
  constexpr int kRooms = game::Dangeon::NORMAL_STAGE_SECTION_MAX;
  if (from < 0 || from >= kRooms || to < 0 || to >= kRooms) return -1;
  const game::Data* data = Saved();
  const auto known = [&](int room) { return data && data->dangeondata && data->dangeondata->IsSectionArrival(room); };
  // The fewest rooms on the way, through rooms he has been in when such a way leads there (a passage into a room
  // he has never entered may still be shut), else through any.
  for (const bool only_known : {true, false}) {
    std::array<int, kRooms> first{};
    first.fill(-1);
    std::vector<int> queue{from};
    first[static_cast<std::size_t>(from)] = from;
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const int at = queue[i];
      if (at == to) break;
      for (const auto& [id, walk] : game::Dangeon::SectionMoveMap0) {
        if (RoomOfWalk(id) != at || first[static_cast<std::size_t>(walk.section)] >= 0) continue;
        if (only_known && walk.section != to && !known(walk.section)) continue;
        if (shut.count({at, walk.section})) continue;
        first[static_cast<std::size_t>(walk.section)] = at == from ? walk.section : first[static_cast<std::size_t>(at)];
        queue.push_back(walk.section);
      }
    }
    if (first[static_cast<std::size_t>(to)] >= 0) return first[static_cast<std::size_t>(to)];
  }
  return -1;
}

// Whether the elevator stop of `floor` takes riders: the cottage's always, each cellar's once its elevator is built.
bool ElevatorBuilt(int floor) {
  if (floor == 0) return true;
  const game::Data* data = Saved();
  if (!data || !data->labo || floor % kElevatorStep != 0) return false;
  const auto& cells = data->labo->under_elevator;
  const auto at = static_cast<std::size_t>(floor / kElevatorStep - 1);
  return at < cells.size() && cells[at] && cells[at]->state == PropsState::Exist;
}

// The elevator stop fewest stairs away from `floor`.
int NearestElevator(int floor) {
  int best = 0;
  for (int stop = kElevatorStep; stop <= kDeepestElevator; stop += kElevatorStep)
    if (ElevatorBuilt(stop) && std::abs(stop - floor) < std::abs(best - floor)) best = stop;
  return best;
}

// The stairs node of a layout that leads down or up; -1 where none leads that way.
int StairNode(Floor layout, bool down) {
  using L = game::Labo;
  constexpr std::array<int, L::kLayouts> kDown{L::_1F_Stair, L::_BF_Stair_1, L::_BF_Stair_0, L::_B20F_Pass,
                                               L::_LABO_Stair};
  constexpr std::array<int, L::kLayouts> kUp{-1, L::_BF_Stair_0, L::_BF_Stair_1, L::_BF_Stair_1, L::_B20FLabo_Pass};
  const auto i = static_cast<std::size_t>(engine::Index(layout));
  return i < kDown.size() ? (down ? kDown[i] : kUp[i]) : -1;
}

// The enemies that still fight where the castaway is, nearest him first.
std::vector<game::Enemy*> Opponents() {
  std::vector<std::pair<float, game::Enemy*>> near;
  const game::CharacterMain* hero = game::Manager::Main();
  if (!hero) return {};
  const engine::Vec2 at = hero->object().position().xy();
  for (const engine::Handle<game::Enemy>& e : game::EnemyManager::GetEnemies(HeroRegion())) {
    game::Enemy* enemy = e.get();
    if (!enemy || !enemy->object().active_in_hierarchy() || enemy->state == CharacterState::Death ||
        enemy->state == CharacterState::None)
      continue;
    const engine::Vec2 d = enemy->object().position().xy() - at;
    near.emplace_back(d.x * d.x + d.y * d.y, enemy);
  }
  std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<game::Enemy*> out;
  for (const auto& [distance, enemy] : near) out.push_back(enemy);
  return out;
}

// The stairs (or way mark) of the floor on show that lead down or up, by its path, if it stands there to tap.
std::string StairsPath(Driver& driver, bool down) {
  const int node = StairNode(game::Labo::GetFloor(CurrentFloor()), down);
  engine::Object* window = driver.Find("Manager/labo");
  if (node < 0 || !window) return {};
  std::string found;
  window->Walk([&](engine::Object& o) {
    const auto* p = o.GetComponent<game::Props>();
    if (!found.empty() || !p || !o.active_in_hierarchy() || p->GetState() != PropsState::Exist || !p->meta) return;
    if (p->type != PropsType::Stair && p->type != PropsType::Arrow) return;
    const auto& nodes = p->meta->event_nodes[engine::Index(PropsState::Exist)];
    if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) found = o.Path();
  });
  return found;
}

// The goods held when each sale step first began. A kill may come after the sale was paid and saved: the step
// played again then finds the goods gone and the sale done, rather than too few goods to sell.
std::map<const RouteStep*, int> goods_before_sale;

class StoryStep {
 public:
  StoryStep(RoutePlayer& player, const RouteStep& step, double limit)
      : player_(player), driver_(player.driver()), step_(step), limit_(limit), start_(player.played()) {}

  bool Play(std::string& why) {
    switch (step_.deed) {
      case Deed::WaitFor: return WaitForMoment(why);
      case Deed::Fight: return Fight(why);
      case Deed::Enter: return Enter(why);
      case Deed::Leave: return Leave(why);
      case Deed::WalkTo: return WalkTo(why);
      case Deed::Stairs: return Stairs(why);
      case Deed::Ride: return Ride(why);
      case Deed::Level: return Level(why);
      case Deed::Ending: return Ending(why);
      case Deed::Sell: return Sell(why);
      case Deed::BuyHearts: return BuyHearts(why);
      case Deed::Underground: return Underground(why);
      case Deed::Travel: return Travel(why);
      case Deed::Vases: return Vases(why);
      case Deed::Kraken: return Kraken(why);
      case Deed::Ask: return Ask(why);
      case Deed::Room: return Room(why);
      default: why = "not a step of the story"; return false;
    }
  }

 private:
  // He is on his way back down after a rest the stairs sent him to: the steps on that way send him to none. Held
  // by a `Holding`, so that after a kill on the way the next walk down may rest again.
  static inline bool back_down_ = false;

  double Left() const { return limit_ - (player_.played() - start_ - rested_); }
  std::string Scene() { return driver_.game().runtime().scene_name(); }
  bool OutOfTime(std::string& why) const {
    if (Left() > 0) return false;
    why = "the goal did not hold within " + std::to_string(static_cast<int>(limit_)) + " s";
    return true;
  }

  bool WaitForMoment(std::string& why) {
    const auto occurred = [&] { return Saved() && Saved()->events->IsOccured(step_.moment); };
    if (player_.WaitFor(occurred, Left())) return true;
    why = std::string(engine::NameOf(step_.moment)) + " has not come within " +
          std::to_string(static_cast<int>(limit_)) + " s; " + player_.Busy();
    return false;
  }

  // Walks at the nearest enemy until none is left; the castaway strikes on his own once one stands beside him.
  bool Fight(std::string& why) {
    // The dungeon's fights take more than its work: the player goes up to rest before one when worn.
    if (InDungeon() && HeartsWorn() && !Opponents().empty() && !RestFromDungeon(player_, why)) return false;
    double calm = 0;  // game seconds with no enemy in sight
    int misses = 0;   // taps at enemies that were left untouched
    const Region region = HeroRegion();
    const int floor = CurrentFloor();
    while (calm < kNoEnemyFor) {
      if (Fell(region)) {
        why = "the castaway fell in the fight; " + player_.Busy();
        return false;
      }
      if (region == Region::Popup && CurrentFloor() != floor) {
        why = "the castaway left floor " + std::to_string(floor) + " in the middle of the fight";
        return false;
      }
      if (OutOfTime(why)) {
        why += "; " + std::to_string(Opponents().size()) + " enemies still fight; " + player_.Busy();
        return false;
      }
      std::vector<game::Enemy*> opponents = Opponents();
      if (opponents.empty()) {
        player_.WaitFor([] { return false; }, kLook);
        calm += kLook;
        continue;
      }
      calm = 0;
      if (!player_.Ready()) {
        // He is swinging, hurt or a screen is open: the player waits for him.
        player_.WaitFor([&] { return player_.Ready(); }, kStrike);
        continue;
      }
      const engine::Handle<game::Enemy> target(opponents.front());
      const int power = target->cur_power;
      const std::string name = target->object().Path();
      const auto pixel = GroundBeside(*target);
      if (!pixel) {
        // It stands among things that take taps; the player waits for it to step out.
        player_.WaitFor([] { return false; }, kStrike);
        if (++misses >= kMisses) {
          why = "no ground to tap showed at or beside the nearest enemy, " + name + ", for " + std::to_string(misses) +
                " looks";
          return false;
        }
        continue;
      }
      driver_.Tap(*pixel);
      player_.WaitFor([] { return false; }, kStrike);
      const std::vector<game::Enemy*> left = Opponents();
      const bool struck =
          !target || std::find(left.begin(), left.end(), target.get()) == left.end() || target->cur_power != power;
      misses = struck ? 0 : misses + 1;
      if (misses >= kMisses) {
        why = "walked at " + name + " " + std::to_string(misses) + " times and never struck it; " + player_.Busy();
        return false;
      }
    }
    return true;
  }

  // Where the player taps to send the castaway at `enemy`: the ground of its cell or of a cell beside it, never a
  // thing that would take the tap instead (the stairs an enemy stands on would take him off the floor). The first
  // such cell that lies nearer the enemy than he stands: a tap on his own cell, or on one as far from the enemy as
  // he is, leaves him where he is. Where the branches of a tree take the taps on every cell beside the enemy, that
  // is a cell on its far side, and the walk there passes by it.
  std::optional<engine::Vec2> GroundBeside(const game::Enemy& enemy) {
    const Region region = HeroRegion();
    const int at = enemy.node ? enemy.node->id : game::ANode::GetId(region, enemy.object().local_position().xy());
    const game::CharacterMain* hero = game::Manager::Main();
    const int here = hero && hero->node ? hero->node->id : -1;
    const auto distance = [region](int a, int b) {
      return (game::ANode::GetCoord(region, a) - game::ANode::GetCoord(region, b)).Length();
    };
    std::optional<engine::Vec2> first;
    for (int id : CellsAround(region, at, kGroundRings + 1)) {
      std::string ignored;
      const auto pixel = driver_.PixelOfNode(id, ignored);
      if (!pixel) continue;
      if (here < 0 || (id != here && distance(id, at) < distance(id, here))) return pixel;
      // Otherwise the first within the rings beside it, as before.
      const engine::Vec2 d = game::ANode::GetCoord(region, id) - game::ANode::GetCoord(region, at);
      const bool near = std::max(std::abs(d.x), std::abs(d.y)) <= static_cast<float>(kGroundRings * game::ANode::Size);
      if (!first && near) first = pixel;
    }
    return first;
  }

  // A cell and the rings of cells around it, nearest first; ids off the grid are left out.
  static std::vector<int> CellsAround(Region region, int at, int rings = kGroundRings) {
    std::vector<int> cells{at};
    for (int ring = 1; ring <= rings; ++ring) {
      int corner = at;
      for (int i = 0; i < ring; ++i) corner = game::ANode::GetLeftUpper(region, corner);
      const std::array<int (*)(Region, int), 4> sides{game::ANode::GetRight, game::ANode::GetLower,
                                                      game::ANode::GetLeft, game::ANode::GetUpper};
      for (auto side : sides)
        for (int i = 0; i < 2 * ring; ++i) cells.push_back(corner = side(region, corner));
    }
    std::erase_if(cells, [](int id) { return id < 0; });
    return cells;
  }

  // Whether the castaway has been beaten since he was in `region`: he lies dead, or woke at his base.
  static bool Fell(Region region) {
    const game::CharacterMain* hero = game::Manager::Main();
    return !hero || hero->state == CharacterState::Death || HeroRegion() != region;
  }

  bool InWindow() { return HeroRegion() == Region::Popup && player_.Ready(); }

  bool Enter(std::string& why) {
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      if (!player_.TapAndWork(
              ScenePath(step_.object) + "/touch", [&] { return InWindow(); }, why))
        return false;
      if (player_.WaitFor([&] { return InWindow(); }, kFloorChange)) return true;
    }
    why = "tapped " + step_.object + " " + std::to_string(kTries) + " times and the laboratory did not open; " +
          player_.Busy();
    return false;
  }

  // Up to the cottage, then the ground at its door: the window closes and he stands before the cottage again.
  bool Leave(std::string& why) {
    const auto outside = [&] { return HeroRegion() == Region::Field && player_.Ready(); };
    if (outside()) return true;
    if (CurrentFloor() != 0) {
      RouteStep up = step_;
      up.deed = Deed::Stairs;
      up.count = 0;
      StoryStep climb(player_, up, Left());
      // Beaten on the way up, he wakes at his base on the island: out of the laboratory all the same.
      if (!climb.Play(why)) return player_.WaitFor(outside, kFloorChange);
    }
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      if (player_.WaitFor(outside, 1)) return true;
      if (Fell(Region::Popup)) {
        why = "the castaway fell on the way out; " + player_.Busy();
        return false;
      }
      player_.WaitFor([&] { return player_.Ready(); }, kFloorChange);
      const auto pixel = driver_.PixelOfNode(game::Labo::EnterId, why);
      if (!pixel) return false;
      driver_.Tap(*pixel);
      if (player_.WaitFor(outside, kFloorChange)) return true;
    }
    why = "tapped the cottage's door " + std::to_string(kTries) + " times and the laboratory did not close; " +
          player_.Busy();
    return false;
  }

  // The ground under the thing, or beside it where the thing itself stands in the way.
  bool WalkTo(std::string& why) {
    engine::Object* thing = driver_.Find(ScenePath(step_.object));
    if (!thing) {
      why = "the scene has no object " + step_.object;
      return false;
    }
    const Region region = HeroRegion();
    const int cell = game::ANode::GetId(region, game::Manager::ConvLocalPos(thing->position().xy()));
    // There, or the thing has gone (the story took it away as he came near), or he has left its region.
    const auto beside = [&] {
      const engine::Object* still = driver_.Find(ScenePath(step_.object));
      if (!still || !still->active_in_hierarchy()) return true;
      const game::CharacterMain* hero = game::Manager::Main();
      if (!player_.Ready() || !hero) return false;
      return HeroRegion() != region || (hero->node && hero->node->IsAround(cell));
    };
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      if (!player_.WaitFor([&] { return beside() || player_.Ready(); }, kFloorChange)) break;
      if (beside()) return true;
      std::optional<engine::Vec2> pixel;
      for (int id : {cell, game::ANode::GetLower(region, cell), game::ANode::GetLeft(region, cell),
                     game::ANode::GetRight(region, cell), game::ANode::GetUpper(region, cell)}) {
        std::string ignored;
        if ((pixel = driver_.PixelOfNode(id, ignored))) break;
      }
      if (!pixel) {
        why = "no ground to tap shows at or beside " + step_.object;
        return false;
      }
      driver_.Tap(*pixel);
      player_.WaitFor([&] { return !player_.Ready(); }, 2);
      if (player_.WaitFor(beside, kFloorChange)) return true;
    }
    why =
        "walked at " + step_.object + " " + std::to_string(kTries) + " times and did not get there; " + player_.Busy();
    return false;
  }

  // The elevator of the floor he is on, its stop for the floor, and OK: the ride ends on that floor.
  bool Ride(std::string& why) {
    const int goal = step_.count;
    const int here = CurrentFloor();
    if (here == goal) return true;
    const std::string spot = here == 0 ? "Manager/labo/props_1F/labo_elevator_0/touch"
                                       : "Manager/labo/props_common/underground_elevator_" +
                                             std::to_string(here / game::UILaboElevator::kFloorStep - 1) + "/touch";
    const auto picker_open = [] {
      const game::UILaboElevator* picker = game::UILaboElevator::Instance();
      return picker && picker->is_open;
    };
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      if (Fell(Region::Popup)) {
        why = "the castaway fell before the elevator; " + player_.Busy();
        return false;
      }
      player_.WaitFor([&] { return player_.Ready(); }, kFloorChange);
      const auto at = driver_.PixelOf(spot, why);
      if (!at) return false;
      driver_.Tap(*at);
      for (double waited = 0; !picker_open() && waited < kFloorChange; waited += 0.5) player_.Wait(0.5);
      if (!picker_open()) continue;
      const std::string stop =
          "UI/ui_labo_elevator/buttons/button_" + std::to_string(goal / game::UILaboElevator::kFloorStep);
      const auto button = driver_.PixelOf(stop, why);
      if (!button) return false;
      driver_.Tap(*button);
      player_.Wait(0.5);
      const auto ok = driver_.PixelOf("UI/ui_labo_elevator/b_ok", why);
      if (!ok) return false;
      driver_.Tap(*ok);
      if (player_.WaitFor([&] { return CurrentFloor() == goal && InWindow(); }, kFloorChange)) return true;
    }
    why = "rode the elevator " + std::to_string(kTries) + " times from floor " + std::to_string(here) +
          " and did not come to floor " + std::to_string(goal) + "; " + player_.Busy();
    return false;
  }

  // Down or up one floor at a time, by the stairs of each floor, beating what stands in the way.
  bool Stairs(std::string& why) {
    const int goal = step_.count;
    int tries = 0;
    int last = CurrentFloor();
    bool rested = false;
    while (!(CurrentFloor() == goal && InWindow())) {
      if (OutOfTime(why)) return false;
      if (Fell(Region::Popup)) {
        why = "the castaway is not in the laboratory or lies beaten (last seen on floor " + std::to_string(last) +
              "): " + player_.Busy();
        return false;
      }
      const int floor = last = CurrentFloor();
      const bool down = goal > floor;
      if (!player_.WaitFor([&] { return InWindow(); }, kFloorChange)) {
        why = "play did not come back on floor " + std::to_string(floor) + ": " + player_.Busy();
        return false;
      }
      // No player goes deeper with most of his hearts gone: he rests in the beach tent and comes back to this
      // floor first, once a step; the walk back down goes on as he is, whatever it costs him.
      if (down && floor > 0 && !rested && !back_down_ && Worn() && TentStands()) {
        rested = true;
        const Holding on_the_way(back_down_);
        if (!RestOnTheIsland(why) || !GoTo(floor, why)) return false;
        continue;
      }
      const std::string stairs = StairsPath(driver_, down);
      if (stairs.empty()) {
        // The way on may show once the floor's enemies are beaten (a wall falls) and he has taken a step.
        if (!Opponents().empty()) {
          if (!FightHere(floor, why)) return false;
          continue;
        }
        if (++tries < kTries && Step()) continue;
        why = "floor " + std::to_string(floor) + " shows no stairs " + (down ? "down" : "up") + " to tap";
        return false;
      }
      std::string error;
      if (!player_.TapAndWork(
              stairs + "/touch", [&] { return CurrentFloor() != floor; }, error)) {
        why = "floor " + std::to_string(floor) + ": " + error;
        return false;
      }
      if (player_.WaitFor([&] { return CurrentFloor() != floor && InWindow(); }, kFloorChange)) {
        tries = 0;
        continue;
      }
      // Whatever holds him up on the way, the player beats it before he taps the stairs again.
      if (!Opponents().empty()) {
        if (!FightHere(floor, why)) return false;
        continue;
      }
      if (++tries >= kTries) {
        why = "tapped " + stairs + " " + std::to_string(kTries) + " times on floor " + std::to_string(floor) +
              " and the floor did not change; " + player_.Busy();
        return false;
      }
    }
    return true;
  }

  bool FightHere(int floor, std::string& why) {
    RouteStep fight = step_;
    fight.deed = Deed::Fight;
    StoryStep battle(player_, fight, Left());
    if (battle.Play(why)) return true;
    why = "floor " + std::to_string(floor) + ": " + why;
    return false;
  }

  // A step to a free cell near him, tapped on the ground where it shows (the stairs or a vase beside him may take the
  // taps on the nearest cells); false when none is free.
  bool Step() {
    const game::CharacterMain* hero = game::Manager::Main();
    const game::AStar* grid = game::Map::GetAStar(HeroRegion());
    if (!hero || !hero->node || !grid) return false;
    const Region region = HeroRegion();
    const int at = hero->node->id;
    for (int next : CellsAround(region, at)) {
      const game::ANode* node = grid->GetNode(next);
      if (next == at || !node || node->IsRestrict(game::CharacterCategory::Main) || !node->CanOccupied(hero)) continue;
      std::string error;
      const auto pixel = driver_.PixelOfNode(next, error);
      if (!pixel) continue;
      driver_.Tap(*pixel);
      player_.WaitFor([&] { return player_.Ready() && hero->node && hero->node->id == next; }, 2 * kStrike);
      return true;
    }
    return false;
  }

  int LevelOf(game::ItemType item) const {
    const game::Data* data = Saved();
    return data && data->item ? data->item->GetLevel(item) : 0;
  }

  std::optional<engine::Vec2> Button(const std::string& path) {
    std::string ignored;
    return driver_.PixelOf(std::string(kAnvilScreen) + "/" + path, ignored);
  }

  // The materials the anvil wants for the next level, short ones topped up where play has brought them in.
  bool TopUpLevel(int level, std::string& why) {
    const game::ManufactConds::Row* row = game::ManufactConds::Find(step_.item, 0, level);
    if (!row) return true;  // the anvil's screen says the level is capped
    const std::string purpose =
        std::string(engine::NameOf(step_.item)) + " from level " + std::to_string(level) + " at the anvil";
    for (const game::Data::Item& need : *row)
      if (Held(need.type) < need.count && !RouteEarnings().TopUp(need.type, need.count, purpose, why)) return false;
    return true;
  }

  // One level at a time: the anvil's screen, the tool in its chooser, the OK.
  bool Level(std::string& why) {
    // The anvil stands in the base camp: from the dungeon he goes up to it and comes back.
    if (InDungeon())
      return VisitCamp(
          player_, "raise the " + std::string(engine::NameOf(step_.item)) + " at the anvil",
          [&](std::string& error) { return Level(error); }, why);
    const auto& slots = game::UIManufact::Select::IdToItem;
    const auto slot = std::find(slots.begin(), slots.end(), step_.item);
    if (slot == slots.end()) {
      why = std::string(engine::NameOf(step_.item)) + " is not raised at the anvil";
      return false;
    }
    const std::string chooser = "select/target_" + std::to_string(slot - slots.begin());
    engine::Object* anvil_object = driver_.Find(ScenePath(step_.object));
    auto* anvil = anvil_object ? anvil_object->GetComponent<game::Props>() : nullptr;
    if (!anvil) {
      why = "the scene has no object " + step_.object;
      return false;
    }
    int tries = 0;
    while (LevelOf(step_.item) < step_.count) {
      if (OutOfTime(why)) return false;
      if (!player_.EnsureHearts(*anvil, why)) return false;
      if (!player_.WaitFor([&] { return player_.Ready(); }, kFloorChange)) {
        why = "play did not come back to the player: " + player_.Busy();
        return false;
      }
      const int before = LevelOf(step_.item);
      if (!TopUpLevel(before, why)) return false;
      std::string error;
      const auto tap = driver_.PixelOf(ScenePath(step_.object) + "/touch", error);
      if (!tap) {
        why = error;
        return false;
      }
      driver_.Tap(*tap);
      // He walks to the anvil; its screen opens.
      std::optional<engine::Vec2> pick;
      for (double t = 0; t < kFloorChange + kScreenOpens && !(pick = Button(chooser)); t += kLook) player_.Wait(kLook);
      if (!pick) {
        if (++tries >= kTries) {
          why = "tapped " + step_.object + " " + std::to_string(kTries) + " times and its screen did not open; " +
                player_.Busy();
          return false;
        }
        continue;
      }
      driver_.Tap(*pick);
      player_.Wait(0.5);
      if (auto ok = Button("b_ok")) {
        driver_.Tap(*ok);
      } else {
        why = "the anvil's OK cannot be tapped for " + std::string(engine::NameOf(step_.item)) + " at level " +
              std::to_string(before) + ": the materials are short or the level is capped";
        if (auto cancel = Button("b_cancel")) driver_.Tap(*cancel);
        player_.Wait(1);
        return false;
      }
      // He hammers; the item he raised shows and the heart is paid.
      player_.WaitFor([&] { return LevelOf(step_.item) > before && player_.Ready(); }, 60);
      tries = LevelOf(step_.item) > before ? 0 : tries + 1;
      if (tries >= kTries) {
        why = "the anvil's OK did not raise " + std::string(engine::NameOf(step_.item)) + "; " + player_.Busy();
        return false;
      }
    }
    return true;
  }

  static int Held(game::ItemType item) {
    const game::Data* data = Saved();
    return data && data->item ? std::max(data->item->GetItemCount(item), 0) : 0;
  }

  static int HeartPoints() {
    const game::Data* data = Saved();
    return data && data->property ? data->property->heart.max : 0;
  }

  // Taps the villager and waits until his screen shows the button at the path `button` gives, ready to take a tap.
  // None with `why`; `again` says whether another tap may yet open it.
  std::optional<engine::Vec2> OpenScreenOf(const std::function<std::string()>& button, std::string& why, bool& again) {
    again = false;
    if (!player_.WaitFor([&] { return player_.Ready(); }, kFloorChange)) {
      why = "play did not come back to the player: " + player_.Busy();
      return std::nullopt;
    }
    const auto tap = driver_.PixelOf(ScenePath(step_.object) + "/touch", why);
    if (!tap) return std::nullopt;
    driver_.Tap(*tap);
    // He walks up to the villager; the screen scales in.
    for (double t = 0; t < kFloorChange + kScreenOpens; t += kLook) {
      const std::string path = button();
      std::string ignored;
      if (!path.empty())
        if (auto pixel = driver_.PixelOf(path, ignored)) return pixel;
      player_.Wait(kLook);
    }
    why = "tapped " + step_.object + " and its screen did not open; " + player_.Busy();
    again = true;
    return std::nullopt;
  }

  // The buyer's panel: the goods' slot on the first sheet, +10 and +1 until the count to sell is right, then sell.
  bool Sell(std::string& why) {
    const std::string goods(engine::NameOf(step_.item));
    const int keep = goods_before_sale.try_emplace(&step_, Held(step_.item)).first->second - step_.count;
    if (Held(step_.item) <= keep) return true;
    if (keep < 0) {
      why = "only " + std::to_string(Held(step_.item)) + " " + goods + " are held to sell";
      return false;
    }
    const game::UICash::Prices& sheet = game::UICash::SheetTable(game::UICash::Tab::Item);
    const auto slot =
        std::find_if(sheet.begin(), sheet.end(), [&](const auto& row) { return row.first == step_.item; });
    if (slot == sheet.end()) {
      why = "the buyer here takes no " + goods;
      return false;
    }
    const std::string slot_path = "/sheet_0/item_" + std::to_string(slot - sheet.begin()) + "/pedestal";
    const auto panel = [] { return game::UICash::Instance(); };
    const auto in_panel = [&](const std::string& path) {
      const game::UICash* p = panel();
      return p && !p->closing ? p->object().Path() + path : std::string();
    };
    const auto sold = [&] { return Held(step_.item) <= keep && player_.Ready(); };
    for (int tries = 0; tries < kTries; ++tries) {
      if (sold()) return true;
      if (OutOfTime(why)) return false;
      bool again = false;
      const auto pick = OpenScreenOf([&] { return in_panel(slot_path); }, why, again);
      if (!pick) {
        if (!again) return false;
        continue;
      }
      driver_.Tap(*pick);
      player_.Wait(0.5);
      const int want = Held(step_.item) - keep;
      const auto counted = [&] { return panel() && panel()->sales ? panel()->sales->sales_count : -1; };
      for (int taps = 0; counted() >= 0 && counted() < want && taps < want; ++taps) {
        const auto button =
            driver_.PixelOf(in_panel(counted() + 10 <= want ? "/sales/b_plus_10" : "/sales/b_plus"), why);
        if (!button) break;
        driver_.Tap(*button);
        player_.Wait(0.3);
      }
      if (counted() != want) {
        why = "the sale panel counts " + std::to_string(counted()) + " " + goods + " to sell, not " +
              std::to_string(want);
        std::string ignored;
        if (auto close = driver_.PixelOf(in_panel("/b_close"), ignored)) driver_.Tap(*close);
        return false;
      }
      const auto fix = driver_.PixelOf(in_panel("/sales/b_fix"), why);
      if (!fix) return false;
      driver_.Tap(*fix);
      // The coins fly to the counter; the castaway stands ready again.
      if (player_.WaitFor(sold, kFloorChange)) return true;
    }
    why = "sold at " + step_.object + " " + std::to_string(kTries) + " times and still " +
          std::to_string(Held(step_.item)) + " " + goods + " are held; " + player_.Busy();
    return false;
  }

  // The heart seller's store, one heart a visit: its OK while the coins pay for it.
  bool BuyHearts(std::string& why) {
    const int goal = step_.count * game::UIHeartStore::kPointsPerHeart;
    const auto store = [] {
      const game::UIHeartStore* s = game::UIHeartStore::Instance();
      return s && !s->IsClosing() ? s : nullptr;
    };
    const auto full = [&] { return HeartPoints() >= goal && game::UIHeart::IsValid() && player_.Ready(); };
    int tries = 0;
    while (!full()) {
      if (OutOfTime(why)) return false;
      const int before = HeartPoints();
      // The cancel takes taps once the store has scaled in; the OK only when the coins pay.
      bool again = false;
      const auto cancel =
          OpenScreenOf([&] { return store() ? store()->object().Path() + "/b_cancel" : std::string(); }, why, again);
      if (!cancel) {
        if (!again || ++tries >= kTries) return false;
        continue;
      }
      const game::UIHeartStore* s = store();
      std::string ignored;
      const auto ok = s ? driver_.PixelOf(s->object().Path() + "/b_ok", ignored) : std::nullopt;
      if (!s || !s->CanSell() || !s->IsAffordable() || !ok) {
        const game::Data* data = Saved();
        why = s && !s->CanSell() ? "the heart seller has no more hearts to sell"
                                 : std::to_string(data ? data->property->coin.Get() : 0) +
                                       " coins do not pay for a heart of " + std::to_string(s ? s->GetPrice() : 0);
        driver_.Tap(*cancel);
        player_.Wait(1);
        return false;
      }
      driver_.Tap(*ok);
      // The heart is added and, a moment later, all of them fill up.
      player_.WaitFor([&] { return HeartPoints() > before && game::UIHeart::IsValid() && player_.Ready(); },
                      kFloorChange);
      tries = HeartPoints() > before ? 0 : tries + 1;
      if (tries >= kTries) {
        why = "the heart store's OK did not add a heart; " + player_.Busy();
        return false;
      }
    }
    return true;
  }

  // The film, the words, the shake and the reload: the game opens again from its boot scene. Under the island the
  // castaway walks to the way out by himself after the words, and the collapse carries him off to the base camp.
  bool Ending(std::string& why) {
    if (HeroArea() == Area::UnderGround) return Collapse(why);
    bool reloaded = false;
    const auto done = [&] {
      if (!game::Manager::Instance()) reloaded = true;
      const game::Data* data = Saved();
      return reloaded && data && data->property->IsHuntFirstBoss() && player_.Ready();
    };
    if (player_.WaitFor(done, Left())) return true;
    why = std::string("the ending did not ") + (reloaded ? "bring play back after the reload" : "reload the game") +
          " within " + std::to_string(static_cast<int>(limit_)) + " s; " + player_.Busy();
    return false;
  }

  bool Collapse(std::string& why) {
    // The collapse wakes him in the base camp, on its landing place.
    const auto at_camp = [&] {
      const game::Data* data = Saved();
      const game::CharacterMain* hero = game::Manager::Main();
      return Scene() == kBaseCampScene && game::Manager::Instance() && data &&
             data->property->area == Area::BaseCamp_0 && hero && hero->node && hero->node->id == kBaseCampWaking &&
             player_.Ready();
    };
    if (player_.WaitFor(at_camp, Left())) return true;
    const game::Data* data = Saved();
    // The base camp has no scene yet: once the collapse has saved it as where he wakes, the underground is over and
    // that is where the chapter ends.
    if (data && data->property->area == Area::BaseCamp_0) {
      player_.AcceptLoggedErrors();  // the game says it has no such scene
      std::printf("the collapse saved the base camp as where he wakes; its scene %s did not open\n", kBaseCampScene);
      std::fflush(stdout);
      return true;
    }
    if (Scene() == kBaseCampScene) {
      const game::CharacterMain* hero = game::Manager::Main();
      why = "the base camp opened but the castaway is not ready on node " + std::to_string(kBaseCampWaking) +
            " within " + std::to_string(static_cast<int>(limit_)) + " s: he stands on node " +
            (hero && hero->node ? std::to_string(hero->node->id) : std::string("none")) + "; " + player_.Busy();
      return false;
    }
    why = std::string("the collapse did not carry the castaway to the base camp within ") +
          std::to_string(static_cast<int>(limit_)) + " s; the Kraken " +
          (data && data->property->hunt_first_boss == 2 ? "is" : "is not") + " saved as beaten; " + player_.Busy();
    return false;
  }

  // Down the stairs to the laboratory proper, and on down its last stairs out into the underground.
  bool Underground(std::string& why) {
    const auto below = [&] {
      return HeroArea() == Area::UnderGround && Scene() == kUndergroundScene && player_.Ready();
    };
    if (below()) return true;
    // Woken on the island (a kill on his way to the beach tent), he goes in by the cottage's door first.
    if ((HeroRegion() != Region::Popup || CurrentFloor() != kLastFloor) && !GoTo(kLastFloor, why)) return false;
    // While the camp below has no tent yet he cannot rest down there: worn, he rests in the beach tent and comes
    // back to the last stairs first, as he does before any deeper floor.
    if (!back_down_ && Held(game::ItemType::Tent_underground) < 1 && Worn() && TentStands()) {
      const Holding on_the_way(back_down_);
      if (!RestOnTheIsland(why) || !GoTo(kLastFloor, why)) return false;
    }
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      if (player_.WaitFor(below, 1)) return true;
      if (!player_.WaitFor([&] { return player_.Ready(); }, kFloorChange)) break;
      const std::string stairs = StairsPath(driver_, true);
      if (stairs.empty()) {
        why = "floor " + std::to_string(kLastFloor) + " shows no stairs down to tap";
        return false;
      }
      std::string error;
      if (!player_.TapAndWork(stairs + "/touch", below, error)) {
        why = error;
        return false;
      }
      if (player_.WaitFor(below, kFloorChange)) return true;
    }
    why = "took the last stairs " + std::to_string(kTries) + " times and did not come out in the underground; " +
          player_.Busy();
    return false;
  }

  // A tap on the villager or station, and whatever it brings answered: a screen by its OK, or by its cancel when the
  // OK cannot be tapped; a speech bubble is read until it goes. Done once something came up and play is back. The
  // player waits for the words still on screen to go, and for the thing to take taps (one that is on its way).
  bool Ask(std::string& why) {
    // The camp's folk live above the dungeon: from there he goes up to them and comes back.
    if (InDungeon())
      return VisitCamp(
          player_, "ask " + step_.object, [&](std::string& error) { return Ask(error); }, why);
    const std::string touch = ScenePath(step_.object) + "/touch";
    const auto takes_taps = [&] {
      std::string ignored;
      return driver_.PixelOf(touch, ignored).has_value();
    };
    bool came = false;
    const auto over = [&] {
      if (game::UISerif::Instance() || player_.ScreenOpen()) came = true;
      return came && !game::UISerif::Instance() && player_.Ready();
    };
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      player_.WaitFor([&] { return !game::UISerif::Instance() && player_.Ready() && takes_taps(); }, kFloorChange);
      came = false;
      if (!player_.TapAndWork(touch, over, why)) return false;
      if (player_.WaitFor(over, kFloorChange)) return true;
    }
    why = "tapped " + step_.object + " " + std::to_string(kTries) + " times and " +
          (came ? "what came up did not go" : "nothing came up") + "; " + player_.Busy();
    return false;
  }

  // The transfer character's dialog is answered with its OK: he rises and the other area's scene opens.
  // Through the dungeon's passages, the fewest rooms on the way: the move spot of each room that leads on, until
  // the room of the step's number is the one on show. A walk that lands elsewhere (his way led over another
  // passage) goes on from there, with that passage left out.
  bool Room(std::string& why) {
    const int goal = step_.count;
    const auto settled = [&] { return !game::Dangeon::IsMobing() && player_.Ready(); };
    // Passages that did not take him through from where he stood (water or a stone between), tried no more.
    std::set<std::pair<int, int>> shut;
    for (int hops = 0; hops < kMaxRoomHops; ++hops) {
      if (OutOfTime(why)) return false;
      player_.WaitFor(settled, kFloorChange);
      if (HeroArea() != Area::Dangeon_0) {
        why = "he is not in the dungeon; " + player_.Busy();
        return false;
      }
      const int here = CurrentRoom();
      if (here == goal) return true;
      const int next = NextRoomToward(here, goal, shut);
      if (next < 0) {
        why = "no passage leads from room " + std::to_string(here) + " to room " + std::to_string(goal);
        return false;
      }
      // On his way to the entrance he walks the rooms the way up to the tent would take him through anyway.
      const double before_rest = player_.played();
      if (goal != game::Dangeon::kStartSection && !RestBeforeRoom(player_, next, why)) return false;
      rested_ += player_.played() - before_rest;
      if (CurrentRoom() != here) continue;
      const auto moved = [&] { return CurrentRoom() != here && settled(); };
      bool tapped = false;
      for (const auto& [id, walk] : game::Dangeon::SectionMoveMap0) {
        if (walk.section != next || RoomOfWalk(id) != here) continue;
        const std::string spot =
            "dangeon/section_" + std::to_string(here) + "/props/move_spot_0_" + std::to_string(id) + "/touch";
        if (!driver_.Find(spot)) continue;
        tapped = true;
        // A walk cut short (something stepped in his way) is tapped again, as a player would.
        for (int tries = 0; tries < kTries && !moved(); ++tries) {
          if (!player_.TapAndWork(spot, moved, why)) return false;
          player_.WaitFor(moved, kFloorChange);
        }
        if (moved()) break;
      }
      if (!tapped) {
        why = "room " + std::to_string(here) + " shows no passage into room " + std::to_string(next);
        return false;
      }
      // A walk that brought him into another room than the one it led to (it turned him back over the passage he
      // came in by) is no way on from here either: from where he stands the way round is looked for.
      if (CurrentRoom() != here && CurrentRoom() != next) shut.insert({here, next});
      if (CurrentRoom() == here) {
        // A way round, as a player would look for one; with none he is stuck.
        shut.insert({here, next});
        if (NextRoomToward(here, goal, shut) >= 0) continue;
        why = "the passage from room " + std::to_string(here) + " into room " + std::to_string(next) +
              " did not take him there; " + player_.Busy();
        return false;
      }
    }
    why = "did not reach room " + std::to_string(goal) + " in " + std::to_string(kMaxRoomHops) + " rooms";
    return false;
  }

  bool Travel(std::string& why) {
    const Area from = HeroArea();
    const std::string scene = Scene();
    // The new area is written before its scene is loaded: he is there once its scene runs.
    const auto there = [&] { return HeroArea() != from && Scene() != scene && player_.Ready(); };
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      if (!player_.TapAndWork(ScenePath(step_.object) + "/touch", there, why)) return false;
      if (player_.WaitFor(there, kFloorChange)) return true;
    }
    why = "tapped " + step_.object + " " + std::to_string(kTries) + " times and did not leave " +
          std::string(engine::NameOf(from)) + "; " + player_.Busy();
    return false;
  }

  // The vases the pickaxe can break on the floor and on the floor above it by turns, after each floor's chasers:
  // every arrival on a floor sets out fresh ones, and the chasers' bones count as well. Whenever fewer than three
  // fifths of his hearts are left he goes up to rest in the beach tent first, by the elevator nearest him, and comes
  // back down by the one nearest the floor.
  bool Vases(std::string& why) {
    const std::string item(engine::NameOf(step_.item));
    const auto enough = [&] { return Held(step_.item) >= step_.count; };
    bool above = false;  // the floor above has its turn
    int barren = 0;      // floors in a row that brought none of the item
    while (!enough()) {
      if (OutOfTime(why)) {
        why += "; " + std::to_string(Held(step_.item)) + " " + item + " are held";
        return false;
      }
      const int floor = above ? step_.floor - 1 : step_.floor;
      if (Worn() && TentStands() && !RestOnTheIsland(why)) return false;
      if (!GoTo(floor, why)) return false;
      const int before = Held(step_.item);
      if (!WorkFloor(floor, enough, why)) return false;
      barren = Held(step_.item) > before ? 0 : barren + 1;
      if (barren >= kBarrenFloors) {
        why = "floors " + std::to_string(step_.floor - 1) + " and " + std::to_string(step_.floor) + " brought no " +
              item + " " + std::to_string(kBarrenFloors) + " times running; " + std::to_string(Held(step_.item)) +
              " are held";
        return false;
      }
      above = !above;
    }
    return true;
  }

  // Fewer than three fifths of the hearts are left: a fight on the deepest floors may take a third of them.
  static bool Worn() {
    const game::Data* data = Saved();
    return data && data->property && data->property->heart.min * 5 < data->property->heart.max * 3;
  }

  // Whether the beach tent stands to rest in; without it he goes on as he is.
  bool TentStands() {
    engine::Object* o = driver_.Find("Manager/" + std::string(kBeachTent));
    const auto* tent = o ? o->GetComponent<game::Props>() : nullptr;
    return tent && tent->GetState() == PropsState::Exist;
  }

  // One of the story's steps on the way, within what is left of this one's time.
  bool Then(Deed deed, int count, const std::string& object, std::string& why) {
    RouteStep sub = step_;
    sub.deed = deed;
    sub.count = count;
    sub.object = object;
    StoryStep step(player_, sub, Left());
    return step.Play(why);
  }

  // Up by the elevator nearest him, out by the cottage's door and into the beach tent.
  bool RestOnTheIsland(std::string& why) {
    if (HeroRegion() == Region::Popup) {
      const int elevator = NearestElevator(CurrentFloor());
      if (CurrentFloor() != elevator && !Then(Deed::Stairs, elevator, step_.object, why)) return false;
      if (elevator != 0 && !Then(Deed::Ride, 0, step_.object, why)) return false;
      if (!Then(Deed::Leave, 0, step_.object, why)) return false;
    }
    return player_.Rest(kBeachTent, why);
  }

  // Into the laboratory when he stands before it, down by the elevator nearest the floor, and the stairs on.
  bool GoTo(int floor, std::string& why) {
    if (HeroRegion() != Region::Popup) {
      if (!Then(Deed::Enter, 0, kLaboDoor, why)) return false;
      const int elevator = NearestElevator(floor);
      if (elevator != 0 && !Then(Deed::Ride, elevator, step_.object, why)) return false;
    }
    return CurrentFloor() == floor && InWindow() ? true : Then(Deed::Stairs, floor, step_.object, why);
  }

  // The floor's chasers first, then every vase on it the pickaxe can break, beating whatever comes at him meanwhile.
  bool WorkFloor(int floor, const std::function<bool()>& enough, std::string& why) {
    if (!Opponents().empty() && !FightHere(floor, why)) return false;
    for (int i = 0; i < kVases && !enough(); ++i) {
      const std::string path = "Manager/labo/props_common/treasure_box_" + std::to_string(i);
      const auto vase = [&]() -> game::Props* {
        engine::Object* o = driver_.Find(path);
        auto* p = o && o->active_in_hierarchy() ? o->GetComponent<game::Props>() : nullptr;
        return p && p->GetState() == PropsState::Exist ? p : nullptr;
      };
      if (!vase() || vase()->level > LevelOf(game::ItemType::Pickaxe)) continue;
      for (int tries = 0; tries < kTries && vase(); ++tries) {
        if (!Opponents().empty() && !FightHere(floor, why)) return false;
        if (Fell(Region::Popup)) {
          why = "the castaway fell among the vases of floor " + std::to_string(floor) + "; " + player_.Busy();
          return false;
        }
        if (!player_.TapAndWork(
                path + "/touch", [&] { return !vase(); }, why))
          return false;
      }
    }
    // Whatever came at him while he worked.
    return Opponents().empty() || FightHere(floor, why);
  }

  // Wherever the Kraken waits, the castaway walks onto one of the nodes it can be struck from there and strikes on
  // his own; it sinks after each blow and rises elsewhere. While it is under water he walks to where the other pools
  // lie nearest on foot, and as soon as it comes up he sets off for it. The cave's chasers come at him all the
  // while: he meets the one nearest him while it is under water, and one that reaches him on his way stops his walk
  // until he has beaten it.
  bool Kraken(std::string& why) {
    const auto kraken = [] { return game::EnemyKraken::instance.get(); };
    const auto fallen = [&] { return kraken() && kraken()->state == CharacterState::Death; };
    int misses = 0;       // walks that never brought him onto a node it can be struck from
    int left = -1;        // the appear point it waited at last, where it sinks after a blow
    bool waited = false;  // he has gone to wait for its next rise since it waited there
    while (!fallen()) {
      if (Fell(Region::Field)) {
        why = "the castaway fell in the fight with the Kraken" + KrakenLeft() + "; " + player_.Busy();
        return false;
      }
      if (OutOfTime(why)) {
        why += KrakenLeft() + "; " + player_.Busy();
        return false;
      }
      const game::EnemyKraken* k = kraken();
      const game::CharacterMain* hero = game::Manager::Main();
      const int point = k && k->node ? game::EnemyKraken::GetPointId(k->node->id) : -1;
      if (k && k->state == CharacterState::Idle && point != left) {
        left = point;
        waited = false;
      }
      // Idle, or rising at another pool than the one it sank in: the walk there may start.
      const bool up = k && k->node &&
                      (k->state == CharacterState::Idle || (k->state == CharacterState::Invincible && point != left));
      const bool can_walk = hero && hero->node && player_.Ready() && !ChaserBeside(*hero);
      if (k && !up && can_walk)
        if (const game::Enemy* chaser = NearChaser(*hero))
          if (const auto ground = GroundBeside(*chaser)) {
            // While it sinks or waits under water, he meets the chaser nearest him before it can stop a walk at
            // the Kraken.
            WalkTill(*ground, [&] {
              const game::EnemyKraken* now = kraken();
              const game::CharacterMain* h = game::Manager::Main();
              return !now || now->state == CharacterState::Idle || !h || ChaserBeside(*h);
            });
            continue;
          }
      if (k && k->node && !up && can_walk && left >= 0 && !waited) {
        waited = true;
        if (const auto spot = WaitingPlace(left)) {
          const int sank = k->node->id;
          WalkTill(*spot, [&] {
            const game::EnemyKraken* now = kraken();
            const game::CharacterMain* h = game::Manager::Main();
            return !now || !now->node || now->node->id != sank || !h || ChaserBeside(*h);
          });
          continue;
        }
      }
      if (!up || !can_walk || game::EnemyKraken::IsHit(hero->node->id)) {
        // It is sinking or under water, or he stands where it can be struck, or a chaser stands beside him: he
        // swings by himself.
        player_.WaitFor([] { return false; }, kLook);
        continue;
      }
      std::string missed;
      const auto pixel = StrikingPlace(point, missed);
      if (!pixel) {
        // The countdown's falling rocks close the ways between the pools again and again: the player breaks the one
        // nearest the Kraken that he can get at and looks again.
        int side = -1;  // the rock's place of work on his side
        const std::string rock = RockInTheWay(*k, side);
        if (rock.empty()) {
          if (k->state != CharacterState::Idle) {
            // It is still coming up; the ways may look different once it waits.
            player_.WaitFor([] { return false; }, kLook);
            continue;
          }
          why = "no node from which the Kraken at node " + std::to_string(k->node->id) +
                " can be struck shows for a tap" + missed;
          return false;
        }
        const auto broken = [&] {
          engine::Object* o = driver_.Find(rock);
          const auto* p = o ? o->GetComponent<game::Props>() : nullptr;
          return !p || p->GetState() != PropsState::Exist;
        };
        // A tap on the rock sends him to its nearer side, which may lie beyond it: he walks round to his side first.
        if (side != hero->node->id)
          if (const auto ground = driver_.PixelOfNode(side, why)) {
            WalkTill(*ground, [&] {
              const game::CharacterMain* h = game::Manager::Main();
              return broken() || (h && h->node && h->node->id == side && player_.Ready());
            });
            // A chaser may have stopped him on the way: the player looks again before he taps the rock.
            const game::CharacterMain* h = game::Manager::Main();
            if (!broken() && (!h || !h->node || h->node->id != side)) continue;
          }
        if (!player_.TapAndWork(rock + "/touch", broken, why)) return false;
        if (++misses >= kMisses) {
          why = "broke the fallen rocks " + std::to_string(misses) +
                " times and never stood where the Kraken can be struck; " + player_.Busy();
          return false;
        }
        continue;
      }
      const int at = k->node->id;
      WalkTill(*pixel, [&] {
        const game::EnemyKraken* now = kraken();
        const game::CharacterMain* h = game::Manager::Main();
        const bool waits = now && (now->state == CharacterState::Idle || now->state == CharacterState::Invincible);
        return !waits || !now->node || now->node->id != at || (h && h->node && game::EnemyKraken::IsHit(h->node->id));
      });
      const game::CharacterMain* h = game::Manager::Main();
      misses = h && h->node && game::EnemyKraken::IsHit(h->node->id) ? 0 : misses + 1;
      if (misses >= kMisses) {
        why = "walked at the Kraken " + std::to_string(misses) + " times and never stood where it can be struck; " +
              player_.Busy();
        return false;
      }
    }
    return true;
  }

  // What the fight had left to do when it ended short: the Kraken's hit points and the countdown's seconds.
  static std::string KrakenLeft() {
    std::string left;
    if (const game::EnemyKraken* k = game::EnemyKraken::instance.get())
      left += ", with the Kraken at " + std::to_string(k->cur_power) + " hit points";
    if (const game::UITimer* timer = game::UITimer::instance.get();
        timer && timer->start_timer != game::UITimer::kStopped)
      left += " and " +
              std::to_string(static_cast<int>(timer->time_limit) - game::Utils::PassedTime(timer->start_timer)) +
              " s on the countdown";
    else if (game::UITimer::GetState() == game::UITimerState::Collapse)
      left += " when the countdown ran out";
    return left;
  }

  // Where he waits while the Kraken is under water after sinking at appear point `left`: of the nodes it is struck
  // from, the one whose walks to the other appear points are shortest all together. None when he stands there or no
  // such node shows for a tap.
  std::optional<engine::Vec2> WaitingPlace(int left) {
    const game::CharacterMain* hero = game::Manager::Main();
    if (!hero || !hero->node || !hero->astar) return std::nullopt;
    if (reach_.empty()) MeasureReach(*hero);
    std::vector<std::pair<int, int>> ranked;  // the steps to all the other points, and the node
    for (const auto& [id, steps] : reach_) {
      int sum = 0;
      for (int p = 0; p < game::EnemyKraken::AppearMax; ++p)
        if (p != left) sum += steps[static_cast<std::size_t>(p)];
      ranked.emplace_back(sum, id);
    }
    std::sort(ranked.begin(), ranked.end());
    for (const auto& [sum, id] : ranked) {
      if (id == hero->node->id) return std::nullopt;
      game::AStar::Routes route;
      if (!hero->astar->Set(route, id, {hero->node->id, hero->category}, false)) continue;
      std::string covered;
      if (auto pixel = driver_.PixelOfNode(id, covered)) return pixel;
    }
    return std::nullopt;
  }

  // For every node the Kraken is struck from, the steps of the shortest walk from there to a node each appear point
  // is struck from (kFar where the walk search finds none), as the ways lie when the fight begins.
  void MeasureReach(const game::CharacterMain& hero) {
    for (const std::vector<int>& from : game::EnemyKraken::HitPos)
      for (int id : from) {
        if (reach_.count(id) || !hero.astar->GetNode(id)) continue;
        std::array<int, game::EnemyKraken::AppearMax> steps{};
        for (std::size_t p = 0; p < steps.size(); ++p) {
          steps[p] = kFar;
          for (int to : game::EnemyKraken::HitPos[p]) {
            game::AStar::Routes route;
            if (to == id)
              steps[p] = 0;
            else if (hero.astar->Set(route, to, {id, hero.category}, false))
              steps[p] = std::min(steps[p], static_cast<int>(route.size()));
          }
        }
        reach_[id] = steps;
      }
  }

  // Sends the castaway off with a tap at `pixel` and waits until `there` holds or his walk has ended short of it:
  // a chaser that reaches him, or a blow, stops him where he is.
  void WalkTill(engine::Vec2 pixel, const std::function<bool()>& there) {
    driver_.Tap(pixel);
    const double tapped = player_.played();
    bool set_off = false;
    player_.WaitFor(
        [&] {
          const game::CharacterMain* h = game::Manager::Main();
          if (h && h->state != CharacterState::Idle) set_off = true;
          const bool stopped = (set_off || player_.played() - tapped > kStrike) && player_.Ready();
          return there() || stopped;
        },
        kFloorChange);
  }

  static bool IsChaser(const game::Enemy& e) { return e.param && e.param->attr != game::EnemyAttr::Kraken && e.node; }

  // Whether one of the cave's chasers stands beside the castaway, where he strikes it by himself.
  static bool ChaserBeside(const game::CharacterMain& hero) {
    if (!hero.node) return false;
    for (const game::Enemy* e : Opponents())
      if (IsChaser(*e) && hero.node->IsAround(e->node->id)) return true;
    return false;
  }

  // The chaser nearest the castaway when it is a few steps from him; none otherwise.
  static const game::Enemy* NearChaser(const game::CharacterMain& hero) {
    constexpr float kReach = kChaserSteps * game::ANode::Size;
    const engine::Vec2 at = hero.object().position().xy();
    for (const game::Enemy* e : Opponents()) {
      if (!IsChaser(*e)) continue;
      const engine::Vec2 d = e->object().position().xy() - at;
      return d.x * d.x + d.y * d.y <= kReach * kReach ? e : nullptr;
    }
    return nullptr;
  }

  // The standing fallen rock nearest the Kraken that the castaway can walk up to and tap, by its path, with in
  // `side` the place of work he can reach; empty when there is none.
  std::string RockInTheWay(const game::EnemyKraken& kraken, int& side) {
    const game::CharacterMain* hero = game::Manager::Main();
    if (!hero || !hero->node || !hero->astar || !kraken.node) return {};
    std::string best;
    float nearest = 0;
    for (int i = 0; i < kFallRocks; ++i) {
      const std::string path = "Manager/props_obstacle/fall_rock_" + std::to_string(i);
      engine::Object* o = driver_.Find(path);
      auto* rock = o && o->active_in_hierarchy() ? o->GetComponent<game::Props>() : nullptr;
      if (!rock || rock->GetState() != PropsState::Exist || rock->astar != hero->astar || !rock->meta) continue;
      int reached = -1;
      for (int id : rock->meta->event_nodes[engine::Index(PropsState::Exist)]) {
        game::AStar::Routes route;
        if (id == hero->node->id || hero->astar->Set(route, id, {hero->node->id, hero->category}, false)) {
          reached = id;
          break;
        }
      }
      if (reached == -1) continue;
      std::string ignored;
      if (!driver_.PixelOf(path + "/touch", ignored)) continue;
      const engine::Vec2 d = game::Manager::ConvLocalPos(o->position().xy()) - kraken.node->pos;
      const float distance = d.x * d.x + d.y * d.y;
      if (best.empty() || distance < nearest) {
        best = path;
        nearest = distance;
        side = reached;
      }
    }
    return best;
  }

  // The tap that sends the castaway onto the nearest node from which the Kraken at that appear point is struck;
  // none with, in `missed`, what kept each node from the tap.
  std::optional<engine::Vec2> StrikingPlace(int point, std::string& missed) {
    const game::CharacterMain* hero = game::Manager::Main();
    if (point < 0 || !hero || !hero->node || !hero->astar) return std::nullopt;
    std::vector<std::pair<float, int>> nodes;
    for (int id : game::EnemyKraken::HitPos[static_cast<std::size_t>(point)]) {
      const game::ANode* node = hero->astar->GetNode(id);
      if (!node) continue;
      const engine::Vec2 d = node->pos - hero->node->pos;
      nodes.emplace_back(d.x * d.x + d.y * d.y, id);
    }
    std::sort(nodes.begin(), nodes.end());
    for (const auto& [distance, id] : nodes) {
      game::AStar::Routes route;
      if (!hero->astar->Set(route, id, {hero->node->id, hero->category}, false)) {
        missed += "; no way to node " + std::to_string(id) + " from node " + std::to_string(hero->node->id);
        continue;
      }
      std::string covered;
      if (auto pixel = driver_.PixelOfNode(id, covered)) return pixel;
      missed += "; " + covered;
    }
    return std::nullopt;
  }

  RoutePlayer& player_;
  Driver& driver_;
  const RouteStep& step_;
  double limit_;
  double start_;
  double rested_ = 0;  // game seconds of rests in the camp's tent on the way, which the walk does not count
  std::map<int, std::array<int, game::EnemyKraken::AppearMax>> reach_;  // by node the Kraken is struck from
};

}  // namespace

bool IsStoryDeed(Deed deed) {
  switch (deed) {
    case Deed::WaitFor:
    case Deed::Fight:
    case Deed::Enter:
    case Deed::Leave:
    case Deed::WalkTo:
    case Deed::Stairs:
    case Deed::Ride:
    case Deed::Level:
    case Deed::Ending:
    case Deed::Sell:
    case Deed::BuyHearts:
    case Deed::Underground:
    case Deed::Travel:
    case Deed::Vases:
    case Deed::Kraken:
    case Deed::Ask:
    case Deed::Room: return true;
    default: return false;
  }
}

double StoryLimit(Deed deed) {
  switch (deed) {
    case Deed::WaitFor: return 600;
    case Deed::Fight: return 300;
    case Deed::Stairs: return 1800;
    case Deed::Ride: return 120;
    case Deed::WalkTo: return 60;
    case Deed::Level: return 600;
    case Deed::Ending: return 120;
    case Deed::Sell: return 300;
    case Deed::BuyHearts:
    case Deed::Underground: return 600;
    case Deed::Travel: return 120;
    case Deed::Vases: return 6000;
    case Deed::Kraken: return 300;
    case Deed::Room: return 600;
    default: return 90;
  }
}

std::string StoryWords(const RouteStep& step) {
  switch (step.deed) {
    case Deed::WaitFor: return "wait for " + std::string(engine::NameOf(step.moment));
    case Deed::Fight: return "fight the enemies in sight";
    case Deed::Enter: return "walk into the laboratory by " + step.object;
    case Deed::Leave: return "walk out of the laboratory";
    case Deed::WalkTo: return "walk up to " + step.object;
    case Deed::Stairs: return "take the stairs to floor " + std::to_string(step.count);
    case Deed::Ride: return "ride the elevator to floor " + std::to_string(step.count);
    case Deed::Level:
      return "raise the " + std::string(engine::NameOf(step.item)) + " to level " + std::to_string(step.count) +
             " at " + step.object;
    case Deed::Ending: return "sit through the ending";
    case Deed::Sell:
      return "sell " + std::to_string(step.count) + " " + std::string(engine::NameOf(step.item)) + " to " + step.object;
    case Deed::BuyHearts: return "buy hearts from " + step.object + " until there are " + std::to_string(step.count);
    case Deed::Underground: return "take the laboratory's last stairs down to the underground";
    case Deed::Travel: return "travel with " + step.object;
    case Deed::Vases:
      return "break the vases of floor " + std::to_string(step.floor) + " until " + std::to_string(step.count) + " " +
             std::string(engine::NameOf(step.item)) + " are held";
    case Deed::Kraken: return "fight the Kraken";
    case Deed::Ask: return "ask " + step.object + " and answer";
    case Deed::Room: return "walk into the dungeon's room " + std::to_string(step.count);
    default: return step.object;
  }
}

std::string ScenePath(const std::string& object) {
  static const std::string kRooms = "dangeon/";
  return object.rfind(kRooms, 0) == 0 ? object : "Manager/" + object;
}

bool PlayStory(RoutePlayer& player, const RouteStep& step, double limit, std::string& why) {
  StoryStep story(player, step, limit);
  return story.Play(why);
}

}  // namespace playtest
