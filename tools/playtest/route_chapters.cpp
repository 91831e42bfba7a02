/*
 * Turns chapter text files into lists of route steps and joins a chapter with those it comes
 * after. Each line loses its comment, is split into words, and is taken either as a setting of the
 * chapter or as one step, with escape and dungeon deeds passed on to their own readers. Faults
 * come back as false plus a text: the step reader gives the bare reason, and the loader puts file
 * and line before it. Chains are built backwards, from the named chapter along its "after" links,
 * but are handed out in playing order.
 */
#include "route_chapters.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/enum.h"
#include "route_dungeon.h"
#include "route_escape.h"

namespace playtest {

namespace {

constexpr int kMaxChapters = 64;  // a longer chain of "after" lines is a loop
constexpr int kLastFloor = 21;    // the laboratory proper, under the last cellar
constexpr int kDangeonRooms = 25;

// Splits on whitespace of any length, so indentation and aligned columns do not matter; a blank
// line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole text must be a number above 0: "12" and "2.5" pass, while "12s", "-3" and "0" fail.
// Callers that allow 0 therefore test for "0" first, and those that need a whole number compare
// with the int cast. `out` is written even on failure.
bool Number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && out > 0;
}

// One step from the words of its line; empty `why` and a step, or `why`.
bool ReadStep(std::vector<std::string> w, RouteStep& step, std::string& why) {
  // The time limit comes off before the deed is looked at, since the branches below compare exact
  // word counts: "clear props_obstacle/tree_1_0 within 90" sets the limit to 90 and leaves two
  // words.
  if (w.size() >= 2 && w[w.size() - 2] == "within") {
    if (!Number(w.back(), step.limit)) {
      why = "\"within\" takes a number of seconds above 0";
      return false;
    }
    w.resize(w.size() - 2);
  }
  const std::string& deed = w[0];
  // An unknown item does not stop the branch that asked for it: it only fills `why`, and the last
  // line of ReadStep turns that into a failure. "None" is refused as well, because a step without
  // an item uses that value.
  const auto item = [&](const std::string& name) {
    auto parsed = engine::ParseEnum<ItemType>(name);
    if (!parsed || *parsed == ItemType::None) why = "no item is called " + name;
    return parsed.value_or(ItemType::None);
  };
  if ((deed == "pick" || deed == "clear" || deed == "build" || deed == "visit") && w.size() == 2) {
    step.deed = deed == "pick"    ? Deed::Pick
                : deed == "clear" ? Deed::Clear
                : deed == "build" ? Deed::Build
                                  : Deed::Visit;
    step.object = w[1];
  } else if (deed == "rest" && w.size() <= 2) {
    step.deed = Deed::Rest;
    step.object = w.size() == 2 ? w[1] : "props_spot/tent_0_0";
  } else if (deed == "gather" && w.size() >= 4) {
    double count = 0;
    if (!Number(w[2], count) || count != static_cast<int>(count)) {
      why = "gather takes a whole count";
      return false;
    }
    step.deed = Deed::Gather;
    step.item = item(w[1]);
    step.count = static_cast<int>(count);
    // Every word from the fourth on is a source, so the order in the file is the order kept; the
    // first one doubles as the step's object.
    step.sources.assign(w.begin() + 3, w.end());
    step.object = step.sources.front();
  } else if (deed == "craft" && w.size() == 3) {
    step.deed = Deed::Craft;
    step.item = item(w[1]);
    step.object = w[2];
  } else if (deed == "wait-for" && w.size() == 2) {
    step.deed = Deed::WaitFor;
    auto parsed = engine::ParseEnum<EventsTrigger>(w[1]);
    // None and Max are values of the enum too, so their names could parse, but a step cannot wait
    // for either.
    if (!parsed || *parsed == EventsTrigger::None || *parsed == EventsTrigger::Max) {
      why = "no story moment is called " + w[1];
      return false;
    }
    step.moment = *parsed;
  } else if ((deed == "fight" || deed == "leave" || deed == "ending" || deed == "underground" || deed == "kraken") &&
             w.size() == 1) {
    step.deed = deed == "fight"         ? Deed::Fight
                : deed == "leave"       ? Deed::Leave
                : deed == "ending"      ? Deed::Ending
                : deed == "underground" ? Deed::Underground
                                        : Deed::Kraken;
  } else if ((deed == "enter" || deed == "walk-to" || deed == "travel" || deed == "ask") && w.size() == 2) {
    step.deed = deed == "enter"     ? Deed::Enter
                : deed == "walk-to" ? Deed::WalkTo
                : deed == "travel"  ? Deed::Travel
                                    : Deed::Ask;
    step.object = w[1];
  } else if (deed == "ride" && w.size() == 2) {
    double floor = 0;
    // "0" leaves `floor` at its initial 0, as Number would refuse it. Otherwise 15 passes, 12
    // fails on the remainder, and 21 is within the range but fails because 21 % 5 is 1.
    if (w[1] != "0" && (!Number(w[1], floor) || floor != static_cast<int>(floor) || floor > kLastFloor ||
                        static_cast<int>(floor) % 5 != 0)) {
      why = "the elevator stops at floors 0, 5, 10, 15 and 20";
      return false;
    }
    step.deed = Deed::Ride;
    step.count = static_cast<int>(floor);
  } else if (deed == "stairs" && w.size() == 2) {
    double floor = 0;
    if (w[1] == "0") {
      floor = 0;
    } else if (!Number(w[1], floor) || floor != static_cast<int>(floor) || floor > kLastFloor) {
      why = "stairs take a floor from 0 to " + std::to_string(kLastFloor);
      return false;
    }
    step.deed = Deed::Stairs;
    step.count = static_cast<int>(floor);
  } else if ((deed == "sell" && w.size() == 4) || (deed == "buy-hearts" && w.size() == 3)) {
    double count = 0;
    // The number is the third word in "sell ITEM COUNT OBJECT" but the second in "buy-hearts
    // HEARTS OBJECT"; the object is the last word of both.
    if (!Number(w[deed == "sell" ? 2 : 1], count) || count != static_cast<int>(count)) {
      why = deed + " takes a whole count";
      return false;
    }
    step.deed = deed == "sell" ? Deed::Sell : Deed::BuyHearts;
    if (step.deed == Deed::Sell) step.item = item(w[1]);
    step.count = static_cast<int>(count);
    step.object = w.back();
  } else if (deed == "vases" && w.size() == 4) {
    double count = 0;
    double floor = 0;
    if (!Number(w[2], count) || count != static_cast<int>(count)) {
      why = "vases takes a whole count";
      return false;
    }
    // The cottage and the laboratory proper have none.
    if (!Number(w[3], floor) || floor != static_cast<int>(floor) || floor >= kLastFloor) {
      why = "vases stand on floors 1 to " + std::to_string(kLastFloor - 1);
      return false;
    }
    step.deed = Deed::Vases;
    step.item = item(w[1]);
    step.count = static_cast<int>(count);
    // Vases needs two numbers, so the floor has its own field here, whereas Stairs and Ride keep
    // theirs in `count`.
    step.floor = static_cast<int>(floor);
  } else if (deed == "room" && w.size() == 2) {
    double room = 0;
    if (w[1] != "0" && (!Number(w[1], room) || room != static_cast<int>(room) || room >= kDangeonRooms)) {
      why = "the dungeon's rooms are 0 to " + std::to_string(kDangeonRooms - 1);
      return false;
    }
    step.deed = Deed::Room;
    // The room number travels in `count`; 0 is a real room.
    step.count = static_cast<int>(room);
  } else if (deed == "level" && w.size() == 4) {
    double level = 0;
    if (!Number(w[2], level) || level != static_cast<int>(level)) {
      why = "level takes a whole level";
      return false;
    }
    step.deed = Deed::Level;
    step.item = item(w[1]);
    step.count = static_cast<int>(level);
    step.object = w[3];
  } else if (!ReadEscapeStep(w, step, why) && !ReadDungeonStep(w, step, why)) {
    why = "cannot read this step";
    return false;
  }
  // A branch that ran to its end may still have left a reason, such as an unknown item, so success
  // is decided here.
  return why.empty();
}

}  // namespace

bool LoadRouteChapter(const std::string& folder, const std::string& name, RouteChapter& chapter, std::string& error) {
  const std::string file = (std::filesystem::path(folder) / (name + ".txt")).string();
  std::ifstream in(file);
  if (!in) {
    error = "no chapter " + name + " (" + file + ")";
    return false;
  }
  // Clears whatever the caller's object held, so no steps or settings of an earlier load remain.
  // If a later line fails, it keeps what was read up to there.
  chapter = RouteChapter{};
  chapter.name = name;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // line in the file.
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    std::string why;
    if (w[0] == "after" && w.size() == 2) {
      chapter.after = w[1];
    } else if (w[0] == "follow-hand" && w.size() == 1) {
      chapter.follow_hand = true;
    } else if (w[0] == "pending" && w.size() >= 2) {
      // Skips the seven letters and one separator, keeping the spacing of the rest: "pending no
      // boat yet" gives "no boat yet".
      chapter.pending = line.substr(line.find("pending") + 8);
    } else {
      RouteStep step;
      if (!ReadStep(w, step, why)) {
        error = file + ":" + std::to_string(number) + ": " + why;
        return false;
      }
      chapter.steps.push_back(std::move(step));
    }
  }
  return true;
}

bool ChaptersFromTheBeach(const std::string& folder, const std::string& name, std::vector<RouteChapter>& chain,
                          std::string& error) {
  chain.clear();
  for (std::string next = name; !next.empty();) {
    // Tested before loading, so a chain of 64 chapters is accepted and only a 65th is refused. A
    // chapter that names itself in "after" ends here too.
    if (static_cast<int>(chain.size()) == kMaxChapters) {
      error = "the chapters before " + name + " come after each other in a loop";
      return false;
    }
    RouteChapter chapter;
    if (!LoadRouteChapter(folder, next, chapter, error)) return false;
    // Must be read before the chapter is moved into the chain on the next line.
    next = chapter.after;
    // Inserting at the front reverses the walk: if C comes after B and B after A, the chain grows
    // as C, then B C, then A B C.
    chain.insert(chain.begin(), std::move(chapter));
  }
  return true;
}

bool StepsFromTheBeach(const std::string& folder, const std::string& name, std::vector<RouteStep>& steps,
                       std::string& error) {
  std::vector<RouteChapter> chain;
  if (!ChaptersFromTheBeach(folder, name, chain, error)) return false;
  // Cleared only once the whole chain has loaded, so on failure the caller's steps stay as they
  // were.
  steps.clear();
  for (const RouteChapter& chapter : chain) steps.insert(steps.end(), chapter.steps.begin(), chapter.steps.end());
  return true;
}

}  // namespace playtest
