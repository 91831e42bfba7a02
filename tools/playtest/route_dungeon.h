#pragma once

#include <functional>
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
/// camp's tent until the hearts are full, down the stairs again and on to the room he was in.
bool RestFromDungeon(RoutePlayer& player, std::string& why);
/// The same way up to the base camp for another errand there (`work`: the anvil, a pot), resting in the tent first
/// when worn, and back down to the room.
bool VisitCamp(RoutePlayer& player, const std::string& errand, const std::function<bool(std::string&)>& work,
               std::string& why);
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
