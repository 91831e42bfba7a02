// The route's steps in the dungeon: the way up to the base camp's tent and back when the hearts run low, the things
// that carry the castaway from room to room at once (the mine cars, the holes, the coliseum's standing stones), the
// levers, card readers and switches that are worked once a tap, the culture switches set to a colour, and the
// coliseum's rank battle. Every tap lands where the player sees the thing he taps, as in the other steps.

#include "route_dungeon.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "actors/character_main.h"
#include "actors/character_state.h"
#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "driver.h"
#include "dungeon/dangeon.h"
#include "engine/enum.h"
#include "engine/object.h"
#include "route_escape.h"
#include "route_story.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "ui/ui_heart_store.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_door.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace playtest {

namespace {

using game::Area;

constexpr int kEntrance = game::Dangeon::kStartSection;
constexpr const char* kUpStairs = "dangeon/section_2/props/move_spot_0_0";
constexpr const char* kCampTent = "props_spot/tent_3_0";
constexpr const char* kCampWayDown = "props_spot/dangeon_exit_0";
constexpr const char* kCampScene = "basecamp_0";
constexpr const char* kHeartSeller = "props_ch/mob_17";  // the camp's heart seller, by the landing
constexpr const char* kPrincess = "props_ch/mob_21";     // she sets out the first recovery drink on the counter
constexpr const char* kDrink = "props_reuse/recovery_drink_0";
constexpr const char* kDungeonScene = "dangeon_0";
constexpr double kSceneChange = 30;  // game seconds a scene may take to close and open on the other side
constexpr int kTries = 6;            // taps that change nothing before a step gives up
constexpr int kRooms = game::Dangeon::NORMAL_STAGE_SECTION_MAX;

game::Data* Saved() { return game::DataHolder::Get(); }

Area HeroArea() {
  const game::Data* data = Saved();
  return data && data->property ? data->property->area : Area::None;
}

std::string Scene(RoutePlayer& player) { return player.driver().game().runtime().scene_name(); }

// In the dungeon's scene with no walk between rooms under way and play back with the player.
bool Settled(RoutePlayer& player) {
  return InDungeon() && Scene(player) == kDungeonScene && !game::Dangeon::IsMobing() && player.Ready();
}

game::Props* PropsAt(RoutePlayer& player, const std::string& object) {
  engine::Object* o = player.driver().Find(ScenePath(object));
  return o ? o->GetComponent<game::Props>() : nullptr;
}

// Everything a tap on a lever, a reader or a switch may change, to tell whether it did.
std::vector<int> DungeonState(RoutePlayer& player, const std::string& object) {
  std::vector<int> out;
  if (const game::Data* data = Saved(); data && data->dangeondata) {
    const game::Data::DangeonData& d = *data->dangeondata;
    out.push_back(d.mine_car_lever);
    out.insert(out.end(), d.gimmic_achievements.begin(), d.gimmic_achievements.end());
    out.push_back(d.GetCurrentSection());
  }
  if (const game::Dangeon* dangeon = game::Dangeon::GetInstance()) {
    out.insert(out.end(), dangeon->lab_door_open.begin(), dangeon->lab_door_open.end());
    out.insert(out.end(), dangeon->lab_culture_medeium_color.begin(), dangeon->lab_culture_medeium_color.end());
  }
  // A card reader opens its door by taking away the lock that stands in the doorway.
  for (int door = 0; door < game::Dangeon::LAB_DOOR_MAX; ++door) {
    const game::Props* lock =
        game::PropsManager::GetProps(game::Region::Dangeon, game::PropsType::Dangeon_Anonymous,
                                     game::PropsCategory::Art, door + game::PropsDoor::kCollieryOffset, true);
    out.push_back(lock ? engine::Index(lock->GetState()) : -1);
  }
  if (const game::Props* p = PropsAt(player, object)) out.push_back(engine::Index(p->GetState()));
  return out;
}

// One of the story's steps on the way.
bool Then(RoutePlayer& player, Deed deed, int count, const std::string& object, std::string& why) {
  RouteStep step;
  step.deed = deed;
  step.count = count;
  step.object = object;
  return PlayStory(player, step, StoryLimit(deed), why);
}

int ColourOf(int medium) {
  const game::Dangeon* dangeon = game::Dangeon::GetInstance();
  if (!dangeon || medium < 0 || medium >= game::Dangeon::LAB_CULTURE_MEDEIUM_MAX) return -1;
  return dangeon->lab_culture_medeium_color[static_cast<std::size_t>(medium)];
}

// A step to a free cell beside him, as a player would tap next to where he stands, until `done` holds.
void StepAside(RoutePlayer& player, const std::function<bool()>& done) {
  game::CharacterMain* hero = game::Manager::Main();
  const game::AStar* grid = game::Map::GetAStar(game::Region::Dangeon);
  if (!hero || !hero->node || !grid) return;
  const int at = hero->node->id;
  using Side = int (*)(game::Region, int);
  for (const Side side : {Side{game::ANode::GetLower}, Side{game::ANode::GetLeft}, Side{game::ANode::GetRight},
                          Side{game::ANode::GetUpper}}) {
    const int next = side(game::Region::Dangeon, at);
    const game::ANode* node = grid->GetNode(next);
    if (!node || node->IsRestrict(game::CharacterCategory::Main) || !node->CanOccupied(hero)) continue;
    std::string ignored;
    const auto pixel = player.driver().PixelOfNode(next, ignored);
    if (!pixel) continue;
    player.driver().Tap(*pixel);
    if (player.WaitFor(done, 2)) return;
  }
}

// The keeper's OK leaves the castaway standing ready for the battle until the player sends him somewhere.
void SendIntoTheBattle(RoutePlayer& player) {
  const game::CharacterMain* hero = game::Manager::Main();
  if (!hero || hero->state != game::CharacterState::Battle) return;
  StepAside(player, [hero] { return hero->state != game::CharacterState::Battle; });
}

bool GoUpAndComeBack(RoutePlayer& player, const std::string& errand, const std::function<bool(std::string&)>& work,
                     std::string& why);
bool UpToTheCamp(RoutePlayer& player, std::string& why);

class DungeonStep {
 public:
  DungeonStep(RoutePlayer& player, const RouteStep& step, double limit)
      : player_(player), step_(step), limit_(limit), start_(player.played()) {}

  bool Play(std::string& why) {
    if (!InDungeon()) {
      why = "he is not in the dungeon; " + player_.Busy();
      return false;
    }
    switch (step_.deed) {
      case Deed::Warp: return Warp(why);
      case Deed::Use:
        if (!Kept()) return Use(why);
        std::printf("%6.0f s  %s did its work before the game was killed\n", player_.played(), step_.object.c_str());
        return true;
      case Deed::Colour: return Colour(why);
      case Deed::Battle: return Battle(why);
      default: why = "not a step of the dungeon"; return false;
    }
  }

 private:
  bool OutOfTime(std::string& why) const {
    if (player_.played() - start_ < limit_) return false;
    why = "the goal did not hold within " + std::to_string(static_cast<int>(limit_)) + " s";
    return true;
  }
  std::string Touch() const { return ScenePath(step_.object) + "/touch"; }

  // The mine car, a hole, a standing stone: a tap, and he stands in the room it leads to.
  bool Warp(std::string& why) {
    const auto there = [&] { return CurrentRoom() == step_.count && Settled(player_); };
    for (int tries = 0; tries < kTries && !there(); ++tries) {
      if (OutOfTime(why)) return false;
      if (!player_.TapAndWork(Touch(), there, why)) return false;
      player_.WaitFor(there, kSceneChange);
    }
    if (there()) return true;
    why = "tapped " + step_.object + " " + std::to_string(kTries) + " times and he is in room " +
          std::to_string(CurrentRoom()) + ", not " + std::to_string(step_.count) + "; " + player_.Busy();
    return false;
  }

  // A card reader or a lever whose work the game saved before it was killed: its door stands open, its lever is on,
  // and a tap on it changes nothing any more.
  bool Kept() const {
    const game::Props* p = PropsAt(player_, step_.object);
    const game::Data* data = Saved();
    if (!p || !data || !data->dangeondata) return false;
    if (p->type == game::PropsType::Lab_Certification) {
      const game::Props* lock =
          game::PropsManager::GetProps(game::Region::Dangeon, game::PropsType::Dangeon_Anonymous,
                                       game::PropsCategory::Art, p->id + game::PropsDoor::kCollieryOffset, true);
      return lock && lock->GetState() == game::PropsState::NotExist;
    }
    if (p->type != game::PropsType::Lever) return false;
    if (p->id == game::PropsSpot::kLeverMinecar) return data->dangeondata->IsMineCarLeverOn();
    return p->id == game::PropsSpot::kLeverSection11 &&
           data->dangeondata->IsGimmickAchievement(game::DangeonGimmick::Section11);
  }

  // A lever, a card reader or a switch: one tap that changes something the dungeon keeps.
  bool Use(std::string& why) {
    const std::vector<int> before = DungeonState(player_, step_.object);
    const auto changed = [&] { return DungeonState(player_, step_.object) != before && Settled(player_); };
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      if (game::Props* p = PropsAt(player_, step_.object); p && !player_.EnsureHearts(*p, why)) return false;
      if (!player_.TapAndWork(Touch(), changed, why)) return false;
      if (player_.WaitFor(changed, kSceneChange)) return true;
    }
    why = "tapped " + step_.object + " " + std::to_string(kTries) + " times and nothing in the dungeon changed; " +
          player_.Busy();
    return false;
  }

  // A culture switch goes round dark, red, green: tapped until it shows the colour of the step.
  bool Colour(std::string& why) {
    const game::Props* p = PropsAt(player_, step_.object);
    if (!p) {
      why = "the scene has no object " + step_.object;
      return false;
    }
    const int medium = p->id;
    for (std::size_t turns = 0; turns <= engine::kCount<game::DangeonCultureMedium>; ++turns) {
      if (ColourOf(medium) == step_.count && Settled(player_)) return true;
      if (!Use(why)) return false;
    }
    if (ColourOf(medium) == step_.count) return true;
    why = step_.object + " never showed colour " + std::to_string(step_.count) + "; it shows " +
          std::to_string(ColourOf(medium));
    return false;
  }

  // The coliseum's keeper: his question answered with OK, his fighters beaten, the victory sat through.
  bool Battle(std::string& why) {
    const game::Data* data = Saved();
    const int before = data ? data->property->battle_rank : 0;
    const auto won = [&] {
      const game::Data* d = Saved();
      return d && d->property->battle_rank > before && Settled(player_);
    };
    const auto fighting = [] {
      const game::Dangeon* dangeon = game::Dangeon::GetInstance();
      return dangeon && dangeon->is_battle_mode;
    };
    if (!won() && !fighting() && !Prepare(why)) return false;
    for (int tries = 0; tries < kTries && !won(); ++tries) {
      if (OutOfTime(why)) return false;
      if (!fighting()) {
        if (HeartsWorn() && !RestFromDungeon(player_, why)) return false;
        if (!player_.TapAndWork(
                Touch(), [&] { return won() || fighting(); }, why))
          return false;
        player_.WaitFor([&] { return won() || fighting(); }, kSceneChange);
        continue;
      }
      // His fighters come onto the arena's flags; once the last is down the victory plays.
      SendIntoTheBattle(player_);
      if (!Then(player_, Deed::Fight, 0, step_.object, why)) return false;
      // The keeper calls the battle won at the castaway's next step once the last of them is down.
      if (game::EnemyManager::IsDeathAll(game::Region::Dangeon))
        StepAside(player_, [&] { return won() || !fighting(); });
      player_.WaitFor(won, kSceneChange * 2);
    }
    if (won()) return true;
    why = "the rank battle was not won: rank " + std::to_string(Saved() ? Saved()->property->battle_rank : -1) +
          (fighting() ? ", the battle goes on" : ", no battle under way") + "; " + player_.Busy();
    return false;
  }

  // Ten fighters that swing five times a second outlast any heart gauge the castaway starts with: before he asks
  // for the battle he goes up to the camp and buys every heart its seller has, one a visit, with the coins topped
  // up to the price of each, takes the drink the princess sets out, and lies down in its tent until they are full.
  bool Prepare(std::string& why) {
    const auto buy = [&](std::string& error) {
      for (;;) {
        const game::Data* data = Saved();
        if (!data || !data->property->CanAddHeart()) break;
        const int row = game::UIHeartStore::Row(*data);
        const int price = game::UIHeartStore::Prices_Dungeon()[static_cast<std::size_t>(row)].price;
        const int hearts = data->property->heart.max / game::UIHeartStore::kPointsPerHeart + 1;
        if (data->property->coin.Get() < price &&
            !RouteEarnings().TopUpCoins(price, "heart " + std::to_string(hearts) + " for the rank battle", error))
          return false;
        if (!Then(player_, Deed::BuyHearts, hearts, kHeartSeller, error)) return false;
      }
      // A drink held is offered after the lethal blow and fills the hearts again: the princess sets out the
      // first one on the drink counter, and he takes it.
      const game::Data* data = Saved();
      if (data && !data->item->HasItem(game::ItemType::RecoveryDrink, 1)) {
        if (!Then(player_, Deed::Ask, 0, kPrincess, error)) return false;
        const auto held = [&] {
          const game::Data* d = Saved();
          return d && d->item->HasItem(game::ItemType::RecoveryDrink, 1) && player_.Ready();
        };
        for (int tries = 0; tries < kTries && !held(); ++tries) {
          if (!player_.TapAndWork(ScenePath(kDrink) + "/touch", held, error)) return false;
          player_.WaitFor(held, kSceneChange);
        }
        if (!held()) {
          error = "the drink on the camp's counter did not come into his bag; " + player_.Busy();
          return false;
        }
      }
      return player_.Rest(kCampTent, error);
    };
    return VisitCamp(player_, "buy hearts, take a drink and rest before the rank battle", buy, why);
  }

  RoutePlayer& player_;
  const RouteStep& step_;
  double limit_;
  double start_;
};

}  // namespace

bool InDungeon() { return HeroArea() == Area::Dangeon_0; }

int CurrentRoom() {
  const game::Data* data = Saved();
  return data && data->dangeondata ? data->dangeondata->GetCurrentSection() : -1;
}

int KindOfRoom(int room) {
  if (room < 0 || room >= kRooms) return -1;
  const game::Data* data = Saved();
  const game::Data::EnemyManaged* managed = data ? data->enemy_managed[engine::Index(Area::Dangeon_0)].get() : nullptr;
  const std::size_t level = managed ? static_cast<std::size_t>(std::max(managed->level, 0)) : 0;
  const auto& kinds = game::Dangeon::SectionEnemyId;
  return level < kinds.size() ? kinds[level][static_cast<std::size_t>(room)] : -1;
}

bool SwordBeats(int room) {
  const int kind = KindOfRoom(room);
  if (kind < 0) return true;
  const game::Data* data = Saved();
  const int sword =
      data && data->item->GetItemCount(game::ItemType::Sword) >= 1 ? data->item->GetLevel(game::ItemType::Sword) : 0;
  return sword > game::Enemy::GetParameter(kind).level;
}

bool HeartsWorn() {
  const game::Data* data = Saved();
  return data && data->property && data->property->heart.min * 5 < data->property->heart.max * 3;
}

bool HeartsLow() {
  const game::Data* data = Saved();
  return data && data->property && data->property->heart.min * 5 < data->property->heart.max * 2;
}

namespace {

// The walk up passes rooms with creatures of their own: on the way to the camp he does not turn back for them.
bool on_the_way = false;
// The room a trip to the camp set out from, while the trip is under way or a kill cut it short.
std::optional<int> trip_from;
// The room next door he comes back in from, when only some of the ways into the room lead to where he stood; -1
// when any way in will do.
int trip_by = -1;

// The room next door whose passage into `room` lands where he can walk to from where he stands, when some other
// passage into it would not (a shore the water cuts off from the rest); -1 when any way in will do.
int WayBackInto(int room) {
  const game::CharacterMain* hero = game::Manager::Main();
  const game::AStar* grid = game::Map::GetAStar(game::Region::Dangeon);
  if (!InDungeon() || CurrentRoom() != room || !hero || !hero->node || !grid) return -1;
  // Every cell of the room he can walk to, a step at a time in the eight directions, as the game's walks go.
  using Side = int (*)(game::Region, int);
  constexpr Side kSides[] = {game::ANode::GetLeft,      game::ANode::GetRight,     game::ANode::GetUpper,
                             game::ANode::GetLower,     game::ANode::GetLeftUpper, game::ANode::GetRightUpper,
                             game::ANode::GetLeftLower, game::ANode::GetRightLower};
  // The passages into the room: the room each comes from and the cell it lands on.
  std::vector<std::pair<int, int>> ways_in;
  for (const auto& entry : game::Dangeon::SectionMoveMap0) {
    const game::Dangeon::NextSection& walk = entry.second;
    const auto back = game::Dangeon::SectionMoveMap0.find(walk.id);
    if (walk.section == room && !walk.nodes.empty() && back != game::Dangeon::SectionMoveMap0.end())
      ways_in.emplace_back(back->second.section, walk.nodes.front());
  }
  const float half = static_cast<float>(game::ANode::Size) / 2;
  const auto in_room = [&](int id) {
    return game::Dangeon::IsInRange(room,
                                    game::ANode::GetCoord(game::Region::Dangeon, id) + engine::Vec2{half, half}) ||
           std::any_of(ways_in.begin(), ways_in.end(), [id](const auto& w) { return w.second == id; });
  };
  std::set<int> reached{hero->node->id};
  std::vector<int> queue{hero->node->id};
  for (std::size_t i = 0; i < queue.size(); ++i)
    for (const Side side : kSides) {
      const int next = side(game::Region::Dangeon, queue[i]);
      const game::ANode* node = next < 0 ? nullptr : grid->GetNode(next);
      if (!node || node->IsRestrict(game::CharacterCategory::Main) || reached.contains(next) || !in_room(next))
        continue;
      reached.insert(next);
      queue.push_back(next);
    }
  // The rooms next door by whether each of their passages in lands there.
  std::map<int, bool> lands;
  for (const auto& [from, cell] : ways_in) {
    const auto [it, first] = lands.emplace(from, reached.contains(cell));
    if (!first) it->second = it->second && reached.contains(cell);
  }
  const auto way = std::find_if(lands.begin(), lands.end(), [](const auto& l) { return l.second; });
  const bool all = std::all_of(lands.begin(), lands.end(), [](const auto& l) { return l.second; });
  return way == lands.end() || all ? -1 : way->first;
}

// Into `room` again at the end of a trip, by way of the room next door `by` when it is one.
bool IntoRoom(RoutePlayer& player, int room, int by, std::string& why) {
  if (by >= 0 && CurrentRoom() != by && CurrentRoom() != room && !Then(player, Deed::Room, by, {}, why)) return false;
  return CurrentRoom() == room || Then(player, Deed::Room, room, {}, why);
}

bool Trip(RoutePlayer& player, const std::string& errand, const std::function<bool(std::string&)>& work,
          std::string& why) {
  if (on_the_way) return true;
  const Holding underway(on_the_way);
  trip_from = CurrentRoom();
  trip_by = WayBackInto(*trip_from);
  const bool done = GoUpAndComeBack(player, errand, work, why);
  trip_from.reset();
  return done;
}

// Down the camp's way into the dungeon's entrance room.
bool DownFromTheCamp(RoutePlayer& player, std::string& why) {
  if (!Then(player, Deed::WalkTo, 0, kCampWayDown, why)) return false;
  const auto down = [&] { return Settled(player); };
  // Woken beside the way down, he has not stepped onto it yet: the player taps the ground at its mouth.
  const game::Props* exit = PropsAt(player, kCampWayDown);
  const std::vector<int>* mouth =
      exit && exit->meta ? &exit->meta->event_nodes[engine::Index(game::PropsState::Exist)] : nullptr;
  for (int tries = 0; tries < kTries && !player.WaitFor(down, tries == 0 ? 5 : kSceneChange); ++tries) {
    if (HeroArea() != Area::BaseCamp_0 || !player.Ready()) continue;
    if (!mouth || mouth->empty()) {
      why = "the way down from the camp has no node to step on";
      return false;
    }
    const std::optional<engine::Vec2> pixel = player.driver().PixelOfNode(mouth->front(), why);
    if (!pixel) return false;
    player.driver().Tap(*pixel);
  }
  if (down()) return true;
  why = "the way down from the camp did not bring him into the dungeon; " + player.Busy();
  return false;
}

}  // namespace

void ComeBackTo(int room) {
  if (trip_from) return;
  trip_from = room;
  trip_by = -1;
}

bool BackFromTrip(RoutePlayer& player, std::string& why) {
  if (on_the_way || !trip_from) return true;
  const Holding underway(on_the_way);
  const int room = *trip_from;
  std::printf("%6.0f s  back to room %d\n", player.played(), room);
  std::fflush(stdout);
  // A fall on the way, or among the creatures of the room, wakes him in the camp again: he goes down once more.
  for (int tries = 0; tries < kTries; ++tries) {
    // Woken worn on the way up, he goes on up to the camp; up there he lies down in its tent first when worn, as a
    // fall leaves him.
    if (InDungeon() && HeartsWorn() && !UpToTheCamp(player, why)) return false;
    if (HeroArea() == Area::BaseCamp_0 &&
        ((HeartsWorn() && !player.Rest(kCampTent, why)) || !DownFromTheCamp(player, why)))
      return false;
    if (room >= 0 && InDungeon() && CurrentRoom() != room) {
      // Walking back in wakes the room's creatures again.
      if (!IntoRoom(player, room, trip_by, why) || !BeatTheRoom(player, why)) {
        const game::CharacterMain* hero = game::Manager::Main();
        if (InDungeon() && !(hero && hero->state == game::CharacterState::Death)) return false;
        player.WaitFor([&] { return HeroArea() == Area::BaseCamp_0 && player.Ready(); }, kSceneChange * 2);
        continue;
      }
    }
    if (InDungeon()) {
      trip_from.reset();
      return true;
    }
  }
  why = "he fell " + std::to_string(kTries) + " times on his way back to room " + std::to_string(room);
  return false;
}

bool RestFromDungeon(RoutePlayer& player, std::string& why) {
  return Trip(
      player, "rest in the camp's tent", [&](std::string& error) { return player.Rest(kCampTent, error); }, why);
}

bool VisitCamp(RoutePlayer& player, const std::string& errand, const std::function<bool(std::string&)>& work,
               std::string& why) {
  // Up in the camp anyway, he lies down in its tent first when worn.
  const auto rested_then_work = [&](std::string& error) {
    return (!HeartsWorn() || player.Rest(kCampTent, error)) && work(error);
  };
  return Trip(player, errand, rested_then_work, why);
}

namespace {

constexpr std::string_view kSection = "dangeon/section_";

// The room of a puzzle stone struck by the step, or -1 when it strikes none.
int StoneRoom(const RouteStep& step) {
  if (step.deed != Deed::Clear || !step.object.starts_with(kSection) ||
      step.object.find("/props/dangeon_gimmick_1_") == std::string::npos)
    return -1;
  return std::atoi(step.object.c_str() + kSection.size());
}

// The room of a culture switch set by the step, or -1.
int SwitchRoom(const RouteStep& step) {
  if (step.deed != Deed::Colour || !step.object.starts_with(kSection)) return -1;
  return std::atoi(step.object.c_str() + kSection.size());
}

}  // namespace

std::optional<BrokenRun> BrokenPuzzle(RoutePlayer& player, const std::vector<RouteStep>& steps, std::size_t next) {
  if (next == 0 || next > steps.size()) return std::nullopt;
  // The switches' colours are not kept over a start again: the first of the run that lost its colour is set again.
  if (const int room = SwitchRoom(steps[next - 1]); room >= 0) {
    if (game::Dangeon::IsGimmicAchievement(room)) return std::nullopt;
    std::size_t first = next - 1;
    while (first > 0 && SwitchRoom(steps[first - 1]) == room) --first;
    for (std::size_t j = first; j < next; ++j) {
      const game::Props* p = PropsAt(player, steps[j].object);
      if (p && ColourOf(p->id) != steps[j].count) return BrokenRun{j, false};
    }
    return std::nullopt;
  }
  const int room = StoneRoom(steps[next - 1]);
  if (room < 0 || game::Dangeon::IsGimmicAchievement(room)) return std::nullopt;
  std::size_t first = next - 1;
  while (first > 0 && StoneRoom(steps[first - 1]) == room) --first;
  const game::Dangeon* dangeon = game::Dangeon::GetInstance();
  const bool held =
      InDungeon() && CurrentRoom() == room && dangeon && dangeon->temporary_hit_gimmick.size() == next - first;
  if (held) return std::nullopt;
  return BrokenRun{first, true};
}

bool PuzzleAfresh(RoutePlayer& player, const RouteStep& first, std::string& why) {
  const int room = StoneRoom(first);
  if (!RestFromDungeon(player, why)) return false;
  return CurrentRoom() == room || Then(player, Deed::Room, room, {}, why);
}

bool RestBeforeRoom(RoutePlayer& player, int next, std::string& why) {
  if (!HeartsWorn() || next < 0 || next >= kRooms) return true;
  if (KindOfRoom(next) == -1) return true;
  return RestFromDungeon(player, why);
}

namespace {

bool GoUpAndComeBack(RoutePlayer& player, const std::string& errand, const std::function<bool(std::string&)>& work,
                     std::string& why) {
  const int room = CurrentRoom();
  const game::Data* data = Saved();
  std::printf("%6.0f s  up to the camp from room %d to %s, hearts %d of %d\n", player.played(), room, errand.c_str(),
              data ? data->property->heart.min : 0, data ? data->property->heart.max : 0);
  std::fflush(stdout);
  if (!UpToTheCamp(player, why) || !work(why)) return false;
  if (trip_by >= 0)
    std::printf("%6.0f s  back down to room %d by way of room %d\n", player.played(), room, trip_by);
  else
    std::printf("%6.0f s  back down to room %d\n", player.played(), room);
  std::fflush(stdout);
  if (!DownFromTheCamp(player, why)) return false;
  if (room == kEntrance || room < 0) return true;
  if (!IntoRoom(player, room, trip_by, why)) return false;
  // Walking back in wakes the room's creatures again.
  return BeatTheRoom(player, why);
}

// Through the rooms to the entrance and up its stairs into the base camp. A fall on the way wakes him up there all
// the same.
bool UpToTheCamp(RoutePlayer& player, std::string& why) {
  if (InDungeon() && CurrentRoom() != kEntrance && !Then(player, Deed::Room, kEntrance, {}, why) && InDungeon())
    return false;
  const auto in_camp = [&] { return HeroArea() == Area::BaseCamp_0 && Scene(player) == kCampScene && player.Ready(); };
  for (int tries = 0; tries < kTries && !in_camp(); ++tries) {
    if (InDungeon() && !player.TapAndWork(ScenePath(kUpStairs) + "/touch", in_camp, why)) return false;
    player.WaitFor(in_camp, kSceneChange);
  }
  if (in_camp()) return true;
  why = "the stairs of the entrance did not take him up to the base camp; " + player.Busy();
  return false;
}

}  // namespace

bool BeatTheRoom(RoutePlayer& player, std::string& why) {
  // He beats them before he takes up his work, where his sword is above them; where it is not, he works among
  // them as before.
  const int room = CurrentRoom();
  if (!InDungeon() || !SwordBeats(room)) return true;
  std::string fight;
  if (Then(player, Deed::Fight, 0, {}, fight)) return true;
  // Creatures that keep to their water or their plates cannot be reached: standing, he leaves them be.
  const game::Data* now = Saved();
  if (InDungeon() && CurrentRoom() == room && now && now->property->heart.min > 0) return true;
  why = fight;
  return false;
}

bool ReadDungeonStep(const std::vector<std::string>& w, RouteStep& step, std::string& why) {
  if (w.empty()) return false;
  const std::string& deed = w[0];
  if ((deed == "use" || deed == "battle") && w.size() == 2) {
    step.deed = deed == "use" ? Deed::Use : Deed::Battle;
    step.object = w[1];
    return true;
  }
  if (deed == "warp" && w.size() == 3) {
    char* end = nullptr;
    const long room = std::strtol(w[2].c_str(), &end, 10);
    if (end != w[2].c_str() + w[2].size() || room < 0 || room >= kRooms) {
      why = "the dungeon's rooms are 0 to " + std::to_string(kRooms - 1);
      return true;
    }
    step.deed = Deed::Warp;
    step.object = w[1];
    step.count = static_cast<int>(room);
    return true;
  }
  if (deed == "colour" && w.size() == 3) {
    const auto colour = engine::ParseEnum<game::DangeonCultureMedium>(w[2]);
    if (!colour || *colour == game::DangeonCultureMedium::OFF) {
      why = "a culture switch shows RED or GREEN";
      return true;
    }
    step.deed = Deed::Colour;
    step.object = w[1];
    step.count = engine::ToInt(*colour);
    return true;
  }
  if (deed == "use" || deed == "battle" || deed == "warp" || deed == "colour") {
    why = "cannot read this step";
    return true;
  }
  return false;
}

bool IsDungeonDeed(Deed deed) {
  return deed == Deed::Warp || deed == Deed::Use || deed == Deed::Colour || deed == Deed::Battle;
}

double DungeonLimit(Deed deed) { return deed == Deed::Battle ? 600 : 180; }

std::string DungeonWords(const RouteStep& step) {
  switch (step.deed) {
    case Deed::Warp: return "be carried by " + step.object + " to room " + std::to_string(step.count);
    case Deed::Use: return "work " + step.object;
    case Deed::Colour: return "set " + step.object + " to colour " + std::to_string(step.count);
    case Deed::Battle: return "win the rank battle of " + step.object;
    default: return step.object;
  }
}

bool PlayDungeon(RoutePlayer& player, const RouteStep& step, double limit, std::string& why) {
  DungeonStep play(player, step, limit);
  return play.Play(why);
}

}  // namespace playtest
