#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "route_chapters.h"

namespace playtest {

class Driver;
class RoutePlayer;

/// What the route has earned by play in this run. Its one short cut with things, the top-up, gives only coins
/// and stackable materials that play has brought in before, and prints each top-up.
class Earnings {
 public:
  /// Looks at the holdings: whatever grew since the last look, other than through a top-up, was earned by play.
  /// The first look of a run only takes note of what the save held.
  void Look();
  /// Forgets the run: the next look takes note afresh.
  void Reset();
  bool Earned(ItemType item) const { return items_.contains(item); }
  bool EarnedCoins() const { return coins_; }
  /// Raises the count held of `item` to `count`; `purpose` says what for. False with `why` when the item is not a
  /// stackable material or play has not brought any in yet in this run.
  bool TopUp(ItemType item, int count, const std::string& purpose, std::string& why);
  /// The same for the coins.
  bool TopUpCoins(int count, const std::string& purpose, std::string& why);
  /// Notes in a kept save's folder what play has brought in so far, for a run that goes on from that save.
  void Write(const std::filesystem::path& folder) const;
  /// Takes up what the run that kept the save in `folder` had brought in, when it noted any.
  void Read(const std::filesystem::path& folder);
  /// Whether `item` is a material that comes in heaps: one of the submarine's, the pots' recipes or the anvil's.
  static bool Stackable(ItemType item);

 private:
  std::vector<int> held_;  // the counts at the last look, by item type; empty before the first look
  int coins_held_ = 0;
  std::set<ItemType> items_;
  bool coins_ = false;
};

/// The run's earnings: every step and short cut of one route shares them.
Earnings& RouteEarnings();

/// The other short cut: the local clock moved forward, printed with what it is for.
void MoveClockForward(RoutePlayer& player, double seconds, const std::string& purpose);

/// Reads the escape's steps: brew, develop, escape, the-end. False when the words are no step of the escape;
/// with `why` set when they are one but wrong.
bool ReadEscapeStep(const std::vector<std::string>& w, RouteStep& step, std::string& why);
bool IsEscapeDeed(Deed deed);
double EscapeLimit(Deed deed);
std::string EscapeWords(const RouteStep& step);
/// Plays one of the escape's steps until its goal holds; false with `why` when it does not get there within
/// `limit` game seconds or cannot go on.
bool PlayEscape(RoutePlayer& player, const RouteStep& step, double limit, std::string& why);

/// How many chapters at the head of `chain` the saved game already stands past, judged by what each leaves
/// behind it: the beach tent, the sword, the boots, the base camp reached, the map, every room of the dungeon.
std::size_t ChaptersBehind(const std::vector<RouteChapter>& chain);
/// Writes the save as it stands into `folder`/`chapter`/, replacing what was there.
bool KeepSave(Driver& driver, const std::string& folder, const std::string& chapter, std::string& error);

}  // namespace playtest
