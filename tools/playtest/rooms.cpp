// The dungeon's rooms closed and opened again: each room from a save made for it, the game quit on the castaway
// with its flush and killed without it, at rest, halfway through the room's puzzle, once the puzzle is solved and
// halfway through the walk out. The room must come back as the save left it, with him inside it, and he must walk
// out of it by a passage.

#include "rooms.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actors/character_main.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "dungeon/dangeon.h"
#include "engine/enum.h"
#include "engine/object.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/item_type.h"
#include "world/anode.h"
#include "world/props.h"

namespace playtest {

namespace {

using game::Dangeon;

// Game seconds a load may take to come into play, a deed to be done, a walk into the next room.
constexpr double kLoadAtMost = 20;
constexpr double kDeedAtMost = 30;
constexpr double kWalkAtMost = 30;
constexpr double kLook = 0.1;
// Into the camera's slide when the game is killed halfway through a walk.
constexpr double kIntoSlide = 0.3;
// A puzzle's scene starts a moment after the answer is saved.
constexpr double kSceneAtLeast = 2;
// Taps on a thing to take or break before it counts as refused: fights and long ways stop him short.
constexpr int kTapsAtMost = 6;

struct Room {
  int section = 0;
  // Work done first (a blocker cleared, a rock broken to bring a puzzle up), then switches worked once (a lever):
  // the closes must keep it.
  std::vector<std::string> setup;
  std::vector<std::string> switches;
  // Whether a load sets up more of what the work brings than the work shows at once (so the room is looked at as
  // a load leaves it).
  bool setup_grows_on_load = false;
  // Puzzle taps that leave it unsolved, made before the first close: the puzzle must start afresh after it.
  std::vector<std::string> wrong;
  // A load leaves a spoilt puzzle spoilt; it starts afresh when he walks into the room again.
  bool afresh_on_entry = false;
  // The taps that solve it, made after the first closes; none for a room without a puzzle.
  std::vector<std::string> solve;
  // Whether each thing the answer taps goes (is broken or taken) rather than changing where it stands.
  bool taken = true;
  // The passage he walks out by at the end, and the room it leads into; none for the way he came in.
  std::string out;
  int out_to = -1;
  // Entries written to the save besides the castaway's place and tools.
  std::map<std::string, std::string> store;
};

std::vector<std::string> Repeat(const std::string& tap, int times) { return std::vector<std::string>(times, tap); }

std::string Stone(int id) { return "dangeon_gimmick_1_" + std::to_string(id); }

std::vector<std::string> Stones(std::initializer_list<int> ids) {
  std::vector<std::string> taps;
  for (int id : ids) taps.push_back(Stone(id));
  return taps;
}

// Room 21's dishes, each tapped round (dark, red, green) to the colour the numbered plates of room 20 give it.
std::vector<std::string> Dishes() {
  const std::vector<int> colours = {2, 1, 2, 2, 1, 1, 1, 1, 2, 2};
  std::vector<std::string> taps;
  for (std::size_t i = 0; i < colours.size(); ++i)
    for (const std::string& tap : Repeat("lab_culturemedium_" + std::to_string(i), colours[i])) taps.push_back(tap);
  return taps;
}

std::string Count(game::ItemType item) { return "ITEM_COUNT_" + std::to_string(engine::ToInt(item)); }

// Every room; those with a puzzle are broken wrong, closed, solved, closed again and left by the way it opens.
std::vector<Room> Rooms() {
  std::vector<Room> rooms;
  for (int s = 0; s < Dangeon::NORMAL_STAGE_SECTION_MAX; ++s) rooms.push_back(Room{.section = s});
  // The fall of stones in the bottom drift (its two eastern stones are down already), then the mine car's lever.
  rooms[1] = {.section = 1, .setup = {"dangeon_rock_0_2", "dangeon_rock_0_3"}, .switches = {"lever_0"}};
  rooms[2] = {.section = 2, .setup = {"dangeon_tree_0_14"}, .out = "move_spot_0_3", .out_to = 3};
  rooms[3] = {.section = 3,
              .setup = {"dangeon_ivy_0_0", "dangeon_ivy_0_1", "dangeon_ivy_0_2"},
              .out = "move_spot_0_9",
              .out_to = 4};
  rooms[4] = {.section = 4,
              .wrong = Stones({1}),
              .afresh_on_entry = true,
              .solve = Stones({0, 1, 2, 3, 4}),
              .out = "move_spot_0_11",
              .out_to = 9};
  rooms[6] = {.section = 6, .wrong = Stones({28}), .solve = Stones({31, 44, 28, 46, 34})};
  // The crossing's stones come up once its great rock is broken, and a load puts the pieces in the water too.
  rooms[9] = {.section = 9,
              .setup = {"dangeon_rock_0_35"},
              .setup_grows_on_load = true,
              .wrong = Stones({10}),
              .solve = Stones({9, 10, 12, 11}),
              .out = "move_spot_0_20",
              .out_to = 8};
  rooms[11] = {.section = 11, .setup = {"dangeon_ivy_0_49"}, .solve = {"lever_1"}, .taken = false};
  // Four books held clear the stand before the stones.
  rooms[12] = {.section = 12,
               .wrong = Stones({13}),
               .solve = Stones({23, 14, 20, 17, 16}),
               .store = {{Count(game::ItemType::AlchemyBook), "4"}}};
  // The book behind the falls; the terrace's flying foes want a sword past the second cap.
  rooms[17] = {.section = 17, .solve = {"alchemy_book_3"}, .store = {{"ITEM_LEVEL_RELEASE_0", "2"}}};
  rooms[21] = {.section = 21,
               .wrong = {"lab_culturemedium_0"},
               .solve = Dishes(),
               .taken = false,
               .out = "move_spot_0_46",
               .out_to = 22};
  return rooms;
}

std::string PropsFolder(int section) { return "dangeon/section_" + std::to_string(section) + "/props"; }

std::string Props(int section, const std::string& name) { return PropsFolder(section) + "/" + name; }

const game::Data* Saved() { return game::DataHolder::Get(); }

int SavedSection() {
  const game::Data* d = Saved();
  return d && d->dangeondata ? d->dangeondata->GetCurrentSection() : -1;
}

int SavedNode() {
  const game::Data* d = Saved();
  return d && d->ch_main ? d->ch_main->node_id : -1;
}

// Whether the middle of the node's cell lies in the room's square; the passages may lie a cell over its edge.
bool Inside(int section, int node) {
  if (section < 0 || section >= Dangeon::NORMAL_STAGE_SECTION_MAX) return false;
  const float cell = static_cast<float>(game::ANode::Size);
  const engine::Vec2 at = game::ANode::GetCoord(game::Region::Dangeon, node) + engine::Vec2{cell / 2, cell / 2};
  const engine::Vec2 corner = Dangeon::SectionPosCorrection[static_cast<std::size_t>(section)];
  return at.x > corner.x - cell && at.x < corner.x + Dangeon::MOVE_POS + cell && at.y > corner.y - cell &&
         at.y < corner.y + Dangeon::MOVE_POS + cell;
}

// Play is his: the scene is up, no walk or scene of the dungeon is under way and the world takes taps.
bool InPlay(Driver& driver) {
  const game::Manager* m = game::Manager::Instance();
  const Dangeon* d = Dangeon::GetInstance();
  const game::CharacterMain* hero = game::Manager::Main();
  return m && m->running && d && !Dangeon::IsMobing() && !d->gimmick_success && hero &&
         hero->state == game::CharacterState::Idle && driver.TakesInput();
}

bool WaitFor(Driver& driver, const std::function<bool()>& goal, double at_most) {
  for (double t = 0; t < at_most; t += kLook) {
    if (goal()) return true;
    driver.Wait(kLook);
  }
  return goal();
}

// What a room's objects show: for each, its state, whether it is out and where it stands.
std::map<std::string, std::string> Look(Driver& driver, int section) {
  std::map<std::string, std::string> seen;
  engine::Object* props = driver.Find(PropsFolder(section));
  if (!props) return seen;
  for (int i = 0; i < props->child_count(); ++i) {
    engine::Object* o = props->child(i);
    const game::Props* p = o ? o->GetComponent<game::Props>() : nullptr;
    if (!p) continue;
    const engine::Vec3 at = o->local_position();
    char line[96];
    // Whether a thing that is gone stays out of sight or not does not show.
    const bool exists = p->GetState() == game::PropsState::Exist;
    std::snprintf(line, sizeof line, "%s%s at %.0f,%.0f", std::string(engine::NameOf(p->GetState())).c_str(),
                  !exists            ? ""
                  : o->active_self() ? " out"
                                     : " hidden",
                  std::round(at.x), std::round(at.y));
    seen[o->name()] = line;
  }
  // What the dungeon keeps outside its objects.
  if (const game::Data* d = Saved(); d && d->dangeondata)
    seen["(mine car lever)"] = d->dangeondata->IsMineCarLeverOn() ? "on" : "off";
  return seen;
}

std::string Differences(const std::map<std::string, std::string>& was, const std::map<std::string, std::string>& is) {
  std::string out;
  for (const auto& [name, then] : was) {
    const auto now = is.find(name);
    const std::string shown = now == is.end() ? "missing" : now->second;
    if (shown != then) out += "\n    " + name + ": was " + then + ", is " + shown;
  }
  return out;
}

class RoomCheck {
 public:
  RoomCheck(const Settings& settings, const RoomsOptions& options, const Room& room)
      : driver_(Fresh(settings)), options_(options), room_(room) {}

  bool Run() {
    if (!Wake()) return false;
    FindWays();
    return PassagesInSight() && WorkThenClose() && SolveThenClose() && KillHalfwayOut();
  }

 private:
  // From a save made for the room, on the node where a walk into it sets him down: the tools, the room, the
  // hearts for its foes.
  bool Wake() {
    const int s = room_.section;
    // The sword as high as its cap stage allows.
    const std::map<std::string, std::string> entries = {{"AREA", "4"},
                                                        {"REGION", "2"},
                                                        {"OPENING", "0"},
                                                        {"HEART_MAX", "40"},
                                                        {"HEART_CUR", "40"},
                                                        {Count(game::ItemType::Sword), "1"},
                                                        {"ITEM_LEVEL_0", "99"},
                                                        {"ITEM_LEVEL_RELEASE_0", "1"},
                                                        {Count(game::ItemType::Axe), "1"},
                                                        {"ITEM_LEVEL_2", "5"},
                                                        {Count(game::ItemType::Pickaxe), "1"},
                                                        {"ITEM_LEVEL_3", "8"},
                                                        {"CURRENT_SECTION", std::to_string(s)},
                                                        {"CH_NODE_ID_0_0", std::to_string(Dangeon::EntryNodeOf(s))}};
    for (const auto& [key, value] : entries) driver_.Store(key, value);
    for (const auto& [key, value] : room_.store) driver_.Store(key, value);
    std::string error;
    if (!driver_.EnsureBooted(error)) return Fail("does not boot: " + error);
    return Settled("woken in it");
  }

  // The walk he came in by, the passage back and the room behind it; the way out at the end, unless the room
  // names one.
  void FindWays() {
    const int s = room_.section;
    for (const auto& [id, next] : Dangeon::SectionMoveMap0) {
      if (next.section != s) continue;
      const auto back = Dangeon::SectionMoveMap0.find(next.id);
      if (back == Dangeon::SectionMoveMap0.end()) continue;
      in_ = "move_spot_0_" + std::to_string(id);
      back_ = "move_spot_0_" + std::to_string(next.id);
      behind_ = back->second.section;
      break;
    }
    out_ = room_.out.empty() ? back_ : room_.out;
    out_to_ = room_.out.empty() ? behind_ : room_.out_to;
  }

  // The room's work and its wrong taps, then a quit and a kill: what the work did stays, a spoilt puzzle starts
  // afresh (on the load, or on walking in again where the load leaves it spoilt).
  bool WorkThenClose() {
    const int s = room_.section;
    for (const std::string& tap : room_.setup)
      if (!Deed(tap, true)) return false;
    const auto before_switches = Look(driver_, s);
    for (const std::string& tap : room_.switches)
      if (!Deed(tap)) return false;
    if (!room_.switches.empty()) {
      // A switch acts as its animation ends.
      driver_.Wait(kSceneAtLeast);
      if (Differences(before_switches, Look(driver_, s)).empty()) return Fail("is not changed by its switches");
    }
    if (room_.setup_grows_on_load && !Close(true)) return false;
    const auto fresh = Look(driver_, s);
    for (const std::string& tap : room_.wrong)
      if (!Deed(tap)) return false;
    if (!room_.wrong.empty() && Solved()) return Fail("is solved by the wrong taps");
    for (const bool flush : {true, false}) {
      if (!Close(flush)) return false;
      if (room_.afresh_on_entry) continue;
      if (const std::string d = Differences(fresh, Look(driver_, s)); !d.empty())
        return Fail("does not come back as it first stood after " + What(flush) + ":" + d);
    }
    if (!room_.afresh_on_entry) return true;
    if (back_.empty()) return Fail("has no way out to walk in again by");
    if (!WalkOut(s, back_, behind_) || !WalkOut(behind_, in_, s)) return false;
    if (const std::string d = Differences(fresh, Look(driver_, s)); !d.empty())
      return Fail("does not stand afresh when entered again after a close:" + d);
    return true;
  }

  // The answer, its scene played out, then a quit and a kill: the puzzle stays solved and the room as it left it.
  bool SolveThenClose() {
    if (room_.solve.empty()) return true;
    for (const std::string& tap : room_.solve)
      if (!Deed(tap, room_.taken)) return false;
    if (!Until([&] { return Solved(); }, kDeedAtMost)) return Fail("is not solved by its answer");
    driver_.Wait(kSceneAtLeast);
    if (!Ready("once solved")) return false;
    const auto solved = Look(driver_, room_.section);
    for (const bool flush : {true, false}) {
      if (!Close(flush)) return false;
      if (!Solved()) return Fail("forgets its solved puzzle after " + What(flush));
      if (const std::string d = Differences(solved, Look(driver_, room_.section)); !d.empty())
        return Fail("once solved, after " + What(flush) + " stands otherwise than the puzzle left it:" + d);
    }
    return true;
  }

  // Killed halfway through the walk out, he wakes on one side of the passage or the other, inside that room, and
  // walks on.
  bool KillHalfwayOut() {
    const int s = room_.section;
    if (out_.empty() || out_to_ < 0) return Fail("has no passage to walk out by");
    if (!Ready("before " + out_) || !Tap(s, out_)) return false;
    if (!Until([] { return Dangeon::IsMobing(); }, kDeedAtMost)) return Fail("does not start the walk out by " + out_);
    driver_.Wait(kIntoSlide);
    std::string error;
    const std::string when = "killed halfway out by " + out_;
    if (!driver_.Restart(false, error)) return Fail("does not boot again: " + error);
    if (!Ready(when)) return false;
    const int now = SavedSection();
    if (now != s && now != out_to_) return Fail(when + ", he wakes in room " + std::to_string(now));
    if (!Inside(now, SavedNode()))
      return Fail(when + ", he stands on node " + std::to_string(SavedNode()) + " outside room " + std::to_string(now));
    if (now == s && !WalkOut(s, out_, out_to_)) return false;
    std::printf("room %d: comes back%s%s; killed halfway out by %s he woke in room %d%s\n", s,
                room_.wrong.empty() ? "" : " afresh after wrong taps",
                room_.solve.empty() ? "" : " and solved after its answer", out_.c_str(), now,
                now == s ? " and walked out" : "");
    return true;
  }

  bool Until(const std::function<bool()>& goal, double at_most) { return WaitFor(driver_, goal, at_most); }

  static Settings Fresh(Settings settings) {
    settings.save_folder.clear();
    return settings;
  }

  static std::string What(bool flush) { return flush ? "a quit" : "a kill"; }

  bool Solved() const {
    if (room_.section == 17) {
      const game::Data* d = Saved();
      return d && d->item && d->item->GetItemCount(game::ItemType::AlchemyBook) > 0;
    }
    return Dangeon::IsGimmicAchievement(room_.section);
  }

  bool Fail(const std::string& why) {
    std::fprintf(stderr, "room %d %s\n", room_.section, why.c_str());
    std::string error;
    const std::string shot = options_.out_folder + "/room_" + std::to_string(room_.section) + "_stuck.png";
    if (driver_.booted() && driver_.Shot(shot, error)) std::fprintf(stderr, "  screen: %s\n", shot.c_str());
    if (driver_.booted()) std::fprintf(stderr, "  state: %s\n", driver_.StateJson().c_str());
    return false;
  }

  // Play has come back, in this room, with the castaway inside it.
  bool Settled(const std::string& when) {
    if (!Until([&] { return InPlay(driver_); }, kLoadAtMost)) return Fail(when + ", play does not come back");
    if (SavedSection() != room_.section) return Fail(when + ", he wakes in room " + std::to_string(SavedSection()));
    if (!Inside(room_.section, SavedNode()))
      return Fail(when + ", he stands on node " + std::to_string(SavedNode()) + " outside it");
    return true;
  }

  bool Close(bool flush) {
    std::string error;
    if (!driver_.Restart(flush, error)) return Fail("does not boot again: " + error);
    return Settled("after " + What(flush));
  }

  bool Tap(int section, const std::string& name) {
    std::string error;
    const auto pixel = driver_.PixelOf(Props(section, name) + "/touch", error);
    if (!pixel) return Fail("cannot tap " + name + ": " + error);
    driver_.Tap(*pixel);
    return true;
  }

  // A tap on one of the room's things, and the castaway done with it. A thing he takes or breaks is tapped again
  // while it still stands, as a player does when a fight or a long way stopped him short.
  bool Deed(const std::string& name, bool again_while_standing = false) {
    for (int tries = 0;; ++tries) {
      if (!Ready("before " + name)) return false;
      if (!Tap(room_.section, name)) return false;
      driver_.Wait(kLook);
      if (!Until([&] { return InPlay(driver_) || Dangeon::GetInstance()->gimmick_success; }, kDeedAtMost))
        return Fail("is not done with " + name);
      if (!again_while_standing || Dangeon::GetInstance()->gimmick_success) return true;
      const engine::Object* o = driver_.Find(Props(room_.section, name));
      const game::Props* p = o ? o->GetComponent<game::Props>() : nullptr;
      if (!p || p->GetState() != game::PropsState::Exist) return true;
      if (tries == kTapsAtMost - 1)
        return Fail("does not give up " + name + " to " + std::to_string(kTapsAtMost) + " taps");
      driver_.Wait(1);
    }
  }

  // Every passage standing in the room is on screen for him to tap.
  bool PassagesInSight() {
    engine::Object* props = driver_.Find(PropsFolder(room_.section));
    for (int i = 0; props && i < props->child_count(); ++i) {
      const engine::Object* o = props->child(i);
      const game::Props* p = o ? o->GetComponent<game::Props>() : nullptr;
      if (!p || o->name().rfind("move_spot_", 0) != 0 || p->GetState() != game::PropsState::Exist) continue;
      std::string error;
      if (!driver_.PixelOf(Props(room_.section, o->name()) + "/touch", error))
        return Fail("shows its passage " + o->name() + " where it cannot be tapped: " + error);
    }
    return true;
  }

  bool Ready(const std::string& when) {
    if (Until([&] { return InPlay(driver_); }, kDeedAtMost)) return true;
    return Fail(when + ", play does not come back");
  }

  // Out of room `from` by its passage into room `to`.
  bool WalkOut(int from, const std::string& passage, int to) {
    for (int tries = 0; tries < 3; ++tries) {
      if (!Ready("before " + passage) || !Tap(from, passage)) return false;
      if (Until([&] { return SavedSection() == to && InPlay(driver_); }, kWalkAtMost)) return true;
    }
    return Fail("is not left by " + passage + " of room " + std::to_string(from) + " for room " + std::to_string(to));
  }

  Driver driver_;
  const RoomsOptions& options_;
  const Room& room_;
  std::string in_, back_, out_;
  int behind_ = -1, out_to_ = -1;
};

}  // namespace

bool RunRooms(const Settings& settings, const RoomsOptions& options) {
  bool ok = true;
  const std::vector<Room> rooms = Rooms();
  for (const Room& room : rooms) {
    if (options.only >= 0 && room.section != options.only) continue;
    RoomCheck check(settings, options, room);
    if (!check.Run()) ok = false;
  }
  return ok;
}

}  // namespace playtest
