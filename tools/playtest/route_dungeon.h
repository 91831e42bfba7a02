#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "route_chapters.h"

namespace playtest {

class RoutePlayer;

/// Whether the castaway is in the dungeon now.
bool InDungeon();
/// The kind of creature the dungeon sets in that room at its present enemy level; -1 for none.
int KindOfRoom(int room);
/// Whether the sword stands above the level of that room's creatures (or the room has none).
bool SwordBeats(int room);
/// Whether fewer than three fifths of his hearts are left: a fight in the dungeon may take more than that.
bool HeartsWorn();
/// Whether fewer than two fifths are left: the walk back to the tent may cross rooms whose creatures strike.
bool HeartsLow();
/// The dungeon has no tent: back to the entrance room by the passages, up the stairs into the base camp, into the
/// camp's tent until the hearts are full, down the stairs again and on to the room he was in, by a passage into it
/// that leads to where he stood.
bool RestFromDungeon(RoutePlayer& player, std::string& why);
/// The same way up to the base camp for another errand there (`work`: the anvil, a pot), resting in the tent first
/// when worn, and back down to the room.
bool VisitCamp(RoutePlayer& player, const std::string& errand, const std::function<bool(std::string&)>& work,
               std::string& why);
/// A kill that cut a trip to the camp short wakes him up there or on the way, and a fall in the dungeon wakes him
/// in the camp: back to the room he set out from, before the step under way is played again.
bool BackFromTrip(RoutePlayer& player, std::string& why);
/// The room's creatures are about again (he walked back in, or woke among them): he beats them where his sword
/// stands above their level.
bool BeatTheRoom(RoutePlayer& player, std::string& why);
/// The room he stands in, saved; -1 before the dungeon's first.
int CurrentRoom();
/// He fell in the dungeon and woke in the camp: the next step first goes back down to `room`, or to where the trip
/// he was on set out from.
void ComeBackTo(int room);
/// Where a run of puzzle steps must be played again, and whether the room must be walked out of and into again
/// first, which sets its stones up afresh.
struct BrokenRun {
  std::size_t first;
  bool afresh;
};
/// A room's stones count only when struck in one go, in the order of the steps: a kill or a walk out of the room
/// since the first of them forgets the strikes so far; a kill also takes the culture switches' colours away. For a
/// run broken off before step `next` while the room's puzzle is unsolved, where to play it again; empty when no run
/// was broken.
std::optional<BrokenRun> BrokenPuzzle(RoutePlayer& player, const std::vector<RouteStep>& steps, std::size_t next);
/// As a player would, walks out of the room of the run starting at `first` and back in, which sets its stones up
/// afresh, by way of the camp's tent.
bool PuzzleAfresh(RoutePlayer& player, const RouteStep& first, std::string& why);
/// Before he walks into a room whose creatures come at him, worn: up to rest first.
bool RestBeforeRoom(RoutePlayer& player, int next, std::string& why);

/// Reads a step of the dungeon from the words of its line: true when the line names one (with `why` set when its
/// words are wrong), false when it is no dungeon step.
bool ReadDungeonStep(const std::vector<std::string>& words, RouteStep& step, std::string& why);
/// Whether the dungeon's steps play this deed.
bool IsDungeonDeed(Deed deed);
/// The game seconds a dungeon step may take unless its line says otherwise.
double DungeonLimit(Deed deed);
/// What the step sets out to do, in words.
std::string DungeonWords(const RouteStep& step);
/// Plays one of the dungeon's steps until its goal holds; false with `why` when it does not get there within
/// `limit` game seconds or cannot go on.
bool PlayDungeon(RoutePlayer& player, const RouteStep& step, double limit, std::string& why);

}  // namespace playtest
