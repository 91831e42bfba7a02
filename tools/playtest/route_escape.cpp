// The route's last chapter and its bookkeeping: the pots brewing, the submarine's parts bought from the engineer,
// the bomb defence played by pointer, the ending; the two short cuts (the clock moved forward, top-ups of what play
// has earned in this run); the chapters a save already stands past; and the saves kept after each chapter.

#include "route_escape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>

#include "actors/character_main.h"
#include "content/custom_text.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "driver.h"
#include "engine/enum.h"
#include "engine/object.h"
#include "engine/store/store.h"
#include "engine/text/text_mesh.h"
#include "route_dungeon.h"
#include "route_story.h"
#include "savedata/alchemy_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "story/submarine.h"
#include "story/ui_develop.h"
#include "story/ui_serif.h"
#include "tables/manufact_conds.h"
#include "ui/ui.h"
#include "ui/ui_alchemy.h"
#include "ui/ui_coin.h"
#include "ui/ui_machine_store.h"
#include "world/anode.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace playtest {

namespace {

using game::SubmarineState;

constexpr double kLook = 0.1;         // game seconds between two looks at the screen
constexpr double kDecide = 0.5;       // the defender's pace: one look and at most one tap each half second
constexpr double kScreenWait = 10;    // game seconds a screen may take to open after its tap
constexpr double kPaidOut = 5;        // game seconds past its time a pot may take to pay out its last unit
constexpr int kTries = 6;             // taps that change nothing before a step gives up
constexpr int kPartsShown = 10;       // one line of progress every that many parts
constexpr double kFuse = 9;           // seconds from a bomb's lighting to its blast
constexpr double kDefuse = 1.5;       // seconds the castaway takes over a bomb once there
constexpr double kNodeSize = 6;       // world units between two nodes of the camp's grid
constexpr int kGridWidth = 32;        // nodes to a row of the camp's grid
constexpr double kEndingLimit = 120;  // game seconds the ending may take to open the camp again
constexpr const char* kBombs = "Manager/props_obstacle/bomb_";
constexpr const char* kBoat = "Manager/props_spot/submarine_0";
constexpr std::array<int, 6> kBombNodes = {620, 634, 777, 1065, 1168, 1272};

game::Data* Saved() { return game::DataHolder::Get(); }

int Held(ItemType item) {
  const game::Data* data = Saved();
  return data && data->item ? std::max(data->item->GetItemCount(item), 0) : 0;
}

int Coins() {
  const game::Data* data = Saved();
  return data ? data->property->coin.Get() : 0;
}

int SubmarineLevel() {
  const game::Data* data = Saved();
  return data ? data->dangeondata->GetSubmarineLv() : 0;
}

game::Submarine* CampSubmarine() {
  game::Map* map = game::Map::Instance();
  return map ? map->submarine.get() : nullptr;
}

std::optional<SubmarineState> SubmarineStateNow() {
  const game::Submarine* sub = CampSubmarine();
  return sub ? std::optional(sub->IsState()) : std::nullopt;
}

std::string Name(ItemType item) { return std::string(engine::NameOf(item)); }

// ---- The pots -------------------------------------------------------------------------------------------------------

/// Where a product stands in the pots' screen: its sheet (0 solid, 1 liquid) and its row there.
struct RecipePlace {
  int sheet = -1;
  int row = -1;
};

RecipePlace PlaceOf(ItemType product) {
  const auto& solid = game::Data::AlchemyData::AlchemySolid();
  const auto& liquid = game::Data::AlchemyData::AlchemyLiquid();
  if (auto it = std::find(solid.begin(), solid.end(), product); it != solid.end())
    return {0, static_cast<int>(it - solid.begin())};
  if (auto it = std::find(liquid.begin(), liquid.end(), product); it != liquid.end())
    return {1, static_cast<int>(it - liquid.begin())};
  return {};
}

const game::UIAlchemy::Recipe& RecipeOf(RecipePlace place) {
  const auto& list = place.sheet == 0 ? game::UIAlchemy::MaterialSolidList() : game::UIAlchemy::MaterialLiquidList();
  return list[static_cast<std::size_t>(place.row)];
}

int Pot(const std::string& object) {
  const auto at = object.find_last_of('_');
  return at == std::string::npos ? -1 : std::atoi(object.c_str() + at + 1);
}

class Escape {
 public:
  Escape(RoutePlayer& player, const RouteStep& step, double limit)
      : player_(player), driver_(player.driver()), step_(step), limit_(limit), start_(player.played()) {}

  bool Play(std::string& why) {
    switch (step_.deed) {
      case Deed::Brew: return Brew(why);
      case Deed::Develop: return Develop(why);
      case Deed::Escape: return Defend(why);
      case Deed::TheEnd: return TheEnd(why);
      default: why = "not a step of the escape"; return false;
    }
  }

 private:
  bool OutOfTime(std::string& why) const {
    if (player_.played() - start_ <= limit_) return false;
    why = "the goal did not hold within " + std::to_string(static_cast<int>(limit_)) + " s; " + player_.Busy();
    return true;
  }

  /// Waits without answering any screen until `done` holds or `seconds` have passed.
  bool Watch(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kLook) {
      if (done()) return true;
      player_.Wait(kLook);
    }
    return done();
  }

  /// Words on screen that take a tap (the alchemist's, the engineer's) are read and tapped away first, as they
  /// lie over whatever is under them.
  void ReadWords() {
    for (int tries = 0; tries < kTries; ++tries) {
      const game::UISerif* serif = game::UISerif::Instance();
      if (!serif || !serif->touch) return;
      std::string ignored;
      const auto pixel = driver_.PixelOf(serif->touch->object().Path(), ignored);
      if (!pixel) return;
      driver_.Tap(*pixel);
      player_.Wait(kDecide);
    }
  }

  /// Taps the object or button at `path` when it can be tapped; false with `why` when it cannot.
  bool TapAt(const std::string& path, std::string& why) {
    ReadWords();
    std::string error;
    const auto pixel = driver_.PixelOf(path, error);
    if (!pixel) {
      why = "cannot tap " + path + ": " + error;
      return false;
    }
    driver_.Tap(*pixel);
    player_.Wait(kLook);
    return true;
  }

  // ---- brew ITEM COUNT POT --------------------------------------------------------------------------------------

  // The pot's screen: the product's sheet and row, the quantity, the fix; the units come out over the clock's time.
  bool Brew(std::string& why) {
    // The pots stand in the base camp: from the dungeon he goes up to them and comes back down.
    if (InDungeon())
      return VisitCamp(
          player_, "brew " + Name(step_.item), [&](std::string& error) { return Brew(error); }, why);
    const RecipePlace place = PlaceOf(step_.item);
    const int pot = Pot(step_.object);
    game::Data* data = Saved();
    if (place.sheet < 0 || pot < 0 || pot >= game::Data::AlchemyData::kMachines || !data) {
      why = "no pot brews " + Name(step_.item) + " in " + step_.object;
      return false;
    }
    const auto& machine = data->alchemy->machine[static_cast<std::size_t>(pot)];
    // A run of this product already in the pot is this step's own, set going before the game was closed: its units
    // count.
    const bool own_run = machine.type == step_.item;
    const int own_goal = Held(step_.item) + std::max(machine.rest_value, 0);
    // A run started earlier in this pot is waited out first.
    if (machine.type != ItemType::None) {
      MoveClockForward(player_, machine.rest_value * game::UIAlchemy::ProductionSeconds(machine.type) + 1,
                       "the " + Name(machine.type) + " still brewing in " + step_.object);
      if (!player_.WaitFor(
              [&] { return Saved()->alchemy->machine[static_cast<std::size_t>(pot)].type == ItemType::None; },
              kPaidOut * 4)) {
        why = step_.object + " is still busy with " + Name(machine.type);
        return false;
      }
      if (own_run && Held(step_.item) >= own_goal) return true;
    }
    // What the quantity takes, topped up where play has brought some in already.
    for (const auto& material : RecipeOf(place)) {
      if (!material) continue;
      const int needed = material->value * step_.count;
      if (Held(material->type) < needed &&
          !RouteEarnings().TopUp(material->type, needed,
                                 "brewing " + std::to_string(step_.count) + " " + Name(step_.item), why))
        return false;
    }
    const int goal = Held(step_.item) + step_.count;
    const std::string pot_path = "Manager/" + step_.object + "/touch";
    for (int tries = 0; tries < kTries; ++tries) {
      if (OutOfTime(why)) return false;
      if (!player_.WaitFor([&] { return player_.Ready(); }, 30)) {
        why = "play did not come back: " + player_.Busy();
        return false;
      }
      if (!TapAt(pot_path, why)) return false;
      // He walks there; a pot not yet set up offers itself for sale first.
      const auto opened = [] {
        const game::UIAlchemy* a = game::UIAlchemy::Instance();
        const game::UIMachineStore* s = game::UIMachineStore::Instance();
        return (a && a->object().active_in_hierarchy()) || (s && s->object().active_in_hierarchy());
      };
      if (!Watch(opened, 30)) continue;
      player_.Wait(1);  // the screen scales in before its buttons take taps
      if (game::UIMachineStore* store = game::UIMachineStore::Instance();
          store && store->object().active_in_hierarchy()) {
        if (!TapAt(store->object().Path() + "/b_ok", why)) return false;
        player_.WaitFor([&] { return player_.Ready(); }, kScreenWait);
        continue;
      }
      const std::string screen = game::UIAlchemy::Instance()->object().Path();
      if (place.sheet == 1 && !TapAt(screen + "/tab_1/touch", why)) return false;
      if (!TapAt(screen + "/sheet_" + std::to_string(place.sheet) + "/item_" + std::to_string(place.row) + "/pedestal",
                 why))
        return false;
      for (int more = 1; more < step_.count; ++more)
        if (!TapAt(screen + "/volume/b_plus", why)) return false;
      if (!TapAt(screen + "/volume/b_fix", why)) return false;
      if (!player_.WaitFor([&] { return game::UIAlchemy::Instance() == nullptr && player_.Ready(); }, kScreenWait)) {
        why = "the pot's screen did not close after its fix (a recipe still locked, or materials short); " +
              player_.Busy();
        return false;
      }
      if (Saved()->alchemy->machine[static_cast<std::size_t>(pot)].type != step_.item) {
        if (Held(step_.item) >= goal) return true;
        why = "the fix started no " + Name(step_.item) + " in " + step_.object;
        return false;
      }
      MoveClockForward(player_, step_.count * game::UIAlchemy::ProductionSeconds(step_.item),
                       std::to_string(step_.count) + " " + Name(step_.item) + " in " + step_.object);
      if (player_.WaitFor([&] { return Held(step_.item) >= goal && player_.Ready(); }, kPaidOut * step_.count))
        return true;
      why = step_.object + " paid out " + std::to_string(Held(step_.item) - goal + step_.count) + " of " +
            std::to_string(step_.count) + " " + Name(step_.item);
      return false;
    }
    why = "the pot's screen did not open in " + std::to_string(kTries) + " taps; " + player_.Busy();
    return false;
  }

  // ---- develop LEVEL ENGINEER -----------------------------------------------------------------------------------

  // One part a visit through the engineer's dialog, its materials and coins topped up where short.
  bool Develop(std::string& why) {
    int tries = 0;
    while (SubmarineLevel() < step_.count) {
      if (OutOfTime(why)) return false;
      const int level = SubmarineLevel();
      const std::string part = "part " + std::to_string(level);
      for (int slot = 0; slot < game::UIDevelop::PARTS_MAX; ++slot) {
        const game::Data::Item* need = game::Submarine::GetNeedItems(level, slot);
        if (need && Held(need->type) < need->count && !RouteEarnings().TopUp(need->type, need->count, part, why))
          return false;
      }
      if (const int price = game::Submarine::GetPrice(); Coins() < price) {
        if (!RouteEarnings().TopUpCoins(price, part, why)) return false;
      }
      // The OK of the dialog is answered by the player's wait; the part flies to the berth.
      if (!player_.TapAndWork(
              "Manager/" + step_.object + "/touch", [&] { return SubmarineLevel() > level && player_.Ready(); }, why))
        return false;
      player_.WaitFor([&] { return SubmarineLevel() > level && player_.Ready(); }, kScreenWait);
      if (SubmarineLevel() == level) {
        if (++tries >= kTries) {
          why =
              "the engineer's dialog sold no " + part + " in " + std::to_string(kTries) + " visits; " + player_.Busy();
          return false;
        }
        continue;
      }
      tries = 0;
      if (SubmarineLevel() % kPartsShown == 0 || SubmarineLevel() == step_.count)
        std::printf("%6.0f s  the submarine stands at %d parts, %d coins left\n", player_.played(), SubmarineLevel(),
                    Coins());
      std::fflush(stdout);
    }
    // The last part brings the finished boat out of a black-out onto the opened dock before play comes back.
    if (SubmarineLevel() >= game::Submarine::PARTS_MAX) {
      const auto afloat = [&] {
        engine::Object* boat = driver_.Find(kBoat);
        const game::Props* p = boat ? boat->GetComponent<game::Props>() : nullptr;
        return p && p->GetState() == game::PropsState::Exist && player_.Ready();
      };
      if (!player_.WaitFor(afloat, kScreenWait * 3)) {
        why = "the finished boat did not come out onto the dock; " + player_.Busy();
        return false;
      }
    }
    return true;
  }

  // ---- escape SUBMARINE -----------------------------------------------------------------------------------------

  static int BombNode(int bomb) { return kBombNodes[static_cast<std::size_t>(bomb)]; }

  /// The nodes between the castaway and a bomb's place, counted as the grid's steps go (diagonals too).
  static int Steps(int from, int to) {
    return std::max(std::abs(from % kGridWidth - to % kGridWidth), std::abs(from / kGridWidth - to / kGridWidth));
  }

  // The yes at the boat, the scene aboard, and the fight: each half second the player looks at the lit bombs and
  // taps the one whose fuse runs out first among those he can still reach in time (the nearest when none is), once,
  // and again only when the castaway stands idle or another bomb comes first.
  bool Defend(std::string& why) {
    const auto fighting = [] {
      const auto s = SubmarineStateNow();
      return s && *s != SubmarineState::Dev;
    };
    if (!fighting() && !player_.TapAndWork("Manager/" + step_.object + "/touch", fighting, why)) return false;
    if (!player_.WaitFor(fighting, kScreenWait)) {
      why = "the boat's question did not start the escape; " + player_.Busy();
      return false;
    }
    std::map<int, double> lit_at;  // bomb id -> when the player first saw it lit
    int aim = -1;
    int taps = 0;
    while (true) {
      const auto state = SubmarineStateNow();
      if (!state) {
        why = "the camp's scene went away in the middle of the defence";
        return false;
      }
      if (*state == SubmarineState::Escape) break;
      if (*state == SubmarineState::Destroy) {
        why = "the boat sank after " + std::to_string(taps) + " taps";
        return false;
      }
      if (OutOfTime(why)) return false;
      // A drink offered after a lethal blow is taken.
      if (player_.ScreenOpen()) {
        player_.WaitFor([&] { return !player_.ScreenOpen(); }, kDecide);
        continue;
      }
      std::vector<int> lit;
      for (int bomb = 0; bomb < static_cast<int>(kBombNodes.size()); ++bomb) {
        std::string ignored;
        if (driver_.PixelOf(kBombs + std::to_string(bomb) + "/touch", ignored)) {
          lit.push_back(bomb);
          lit_at.try_emplace(bomb, player_.played());
        } else {
          lit_at.erase(bomb);
        }
      }
      game::CharacterMain* hero = game::Manager::Main();
      const bool free = hero && (hero->state == game::CharacterState::Idle || hero->state == game::CharacterState::Run);
      if (!lit.empty() && free && hero->node) {
        const int here = hero->node->id;
        const double speed = hero->GetBaseSpeed();
        const auto left = [&](int bomb) { return kFuse - (player_.played() - lit_at[bomb]); };
        const auto reach = [&](int bomb) { return Steps(here, BombNode(bomb)) * kNodeSize / speed + kDefuse; };
        int pick = -1;
        for (int bomb : lit)
          if (reach(bomb) < left(bomb) && (pick < 0 || left(bomb) < left(pick))) pick = bomb;
        if (pick < 0)
          pick = *std::min_element(lit.begin(), lit.end(), [&](int a, int b) { return reach(a) < reach(b); });
        if (pick != aim || hero->state == game::CharacterState::Idle) {
          std::string ignored;
          if (auto pixel = driver_.PixelOf(kBombs + std::to_string(pick) + "/touch", ignored)) {
            driver_.Tap(*pixel);
            aim = pick;
            ++taps;
          }
        }
      }
      player_.Wait(kDecide);
    }
    const game::Submarine* sub = CampSubmarine();
    std::printf("%6.0f s  the defence held with %d taps, the hull at %d of %d, hearts %d of %d\n", player_.played(),
                taps, sub ? sub->GetHp() : 0, game::Submarine::HP_MAX, Saved()->property->heart.min,
                Saved()->property->heart.max);
    std::fflush(stdout);
    return true;
  }

  // ---- the-end ------------------------------------------------------------------------------------------------

  // The departure and the film up to its last words; then the game opens again in the camp, the boat at the dock.
  bool TheEnd(std::string& why) {
    bool the_end = false;
    bool reloaded = false;
    const std::string& words = game::TextData::GetEndingDangeon1(game::Lang::En);
    const auto done = [&] {
      if (const game::UI* ui = game::UI::Instance(); ui && !the_end) {
        const game::CustomText* text = ui->opening_text_en.get();
        const engine::TextMesh* mesh = text ? text->object().GetComponent<engine::TextMesh>() : nullptr;
        the_end = mesh && text->object().active_in_hierarchy() && mesh->text() == words;
      }
      if (!game::Manager::Instance()) reloaded = true;
      return the_end && reloaded && player_.Ready();
    };
    if (Watch(done, std::max(limit_, kEndingLimit))) {
      std::printf("%6.0f s  \"The End\": the camp opens again with the boat of %d parts at the dock\n",
                  player_.played(), SubmarineLevel());
      return true;
    }
    why = !the_end    ? "the ending's last words did not show"
          : !reloaded ? "the ending did not open the game again"
                      : "play did not come back after the ending; " + player_.Busy();
    return false;
  }

  RoutePlayer& player_;
  Driver& driver_;
  const RouteStep& step_;
  double limit_;
  double start_;
};

bool WholeCount(const std::string& text, int& out) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 1 || value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

// What each chapter leaves behind it in the save.
bool Behind(const std::string& chapter) {
  const game::Data* data = Saved();
  if (!data) return false;
  if (chapter == "tent") {
    const game::Data::PropsData* island = game::Data::PropsData::Get(game::Area::Island, game::Region::Field);
    return island &&
           island->GetSavedState(game::PropsType::Tent_0, game::PropsCategory::Spot, 0) == game::PropsState::Exist;
  }
  if (chapter == "sword") return Held(ItemType::Sword) > 0;
  if (chapter == "doctor") return Held(ItemType::Boots) > 0;
  // The Kraken's fall ends in the collapse that carries him to the base camp, from where the dungeon lies below.
  if (chapter == "kraken")
    return data->property->area == game::Area::BaseCamp_0 || data->property->area == game::Area::Dangeon_0;
  if (chapter == "camp") return Held(ItemType::Map) > 0;
  if (chapter == "dungeon") return data->dangeondata->IsSectionArrivalAll();
  return false;
}

}  // namespace

// ---- Earnings -------------------------------------------------------------------------------------------------------

void Earnings::Look() {
  const game::Data* data = Saved();
  if (!data || !data->item) return;
  const auto& items = data->item->items;
  if (held_.size() != items.size()) {
    held_.assign(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i) held_[i] = Held(static_cast<ItemType>(i));
    coins_held_ = Coins();
    // A save kept after a chapter goes on with the run it was kept from: what play had brought in by then counts.
    if (const engine::Store* store = game::Data::services().store)
      Read(std::filesystem::path(store->path()).parent_path());
    return;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int now = Held(static_cast<ItemType>(i));
    if (now > held_[i]) items_.insert(static_cast<ItemType>(i));
    held_[i] = now;
  }
  if (Coins() > coins_held_) coins_ = true;
  coins_held_ = Coins();
}

namespace {

constexpr const char* kEarnedFile = "route_earned.txt";

}  // namespace

void Earnings::Write(const std::filesystem::path& folder) const {
  std::ofstream out(folder / kEarnedFile);
  out << (coins_ ? 1 : 0) << '\n';
  for (ItemType item : items_) out << static_cast<int>(item) << '\n';
}

void Earnings::Read(const std::filesystem::path& folder) {
  std::ifstream in(folder / kEarnedFile);
  int coins = 0;
  if (!(in >> coins)) return;
  coins_ = coins_ || coins != 0;
  const int count = static_cast<int>(held_.size());
  for (int item = 0; in >> item;)
    if (item >= 0 && item < count) items_.insert(static_cast<ItemType>(item));
  std::printf("route: the save goes on with what play had brought in before it was kept (%zu kinds)\n", items_.size());
  std::fflush(stdout);
}

void Earnings::Reset() {
  held_.clear();
  items_.clear();
  coins_ = false;
}

bool Earnings::Stackable(ItemType item) {
  for (int level = 0; level < game::Submarine::PARTS_MAX; ++level)
    for (int slot = 0; slot < game::UIDevelop::PARTS_MAX; ++slot)
      if (const game::Data::Item* need = game::Submarine::GetNeedItems(level, slot); need && need->type == item)
        return true;
  for (const auto* list : {&game::UIAlchemy::MaterialSolidList(), &game::UIAlchemy::MaterialLiquidList()})
    for (const auto& recipe : *list)
      for (const auto& material : recipe)
        if (material && material->type == item) return true;
  // What the anvil asks for to raise a tool.
  for (const auto& [tool, cap] : game::Data::Item::HasLevel())
    for (int level = 0; level < cap; ++level)
      if (const auto* row = game::ManufactConds::Find(tool, 0, level))
        for (const auto& material : *row)
          if (material.type == item) return true;
  return game::Data::AlchemyData::IsAlchemyItem(item);
}

bool Earnings::TopUp(ItemType item, int count, const std::string& purpose, std::string& why) {
  Look();
  const int held = Held(item);
  if (held >= count) return true;
  game::Data* data = Saved();
  if (!Stackable(item) || !Earned(item) || !data) {
    why = std::to_string(held) + " " + Name(item) + " are held and " + purpose + " wants " + std::to_string(count) +
          (Stackable(item) ? "; play has brought in none in this run, so none may be topped up"
                           : "; it is no stackable material, so it is not topped up");
    return false;
  }
  data->item->AddItem(item, count - held);
  data->Save();
  std::printf("short cut: topped up %d %s (held %d, %s wants %d)\n", count - held, Name(item).c_str(), held,
              purpose.c_str(), count);
  std::fflush(stdout);
  held_.clear();  // the next look takes the new counts as its base
  Look();
  return true;
}

bool Earnings::TopUpCoins(int count, const std::string& purpose, std::string& why) {
  Look();
  const int held = Coins();
  if (held >= count) return true;
  game::Data* data = Saved();
  if (!EarnedCoins() || !data) {
    why = std::to_string(held) + " coins are held and " + purpose + " costs " + std::to_string(count) +
          "; play has brought in none in this run, so none may be topped up";
    return false;
  }
  data->property->AddCoin(count - held);
  data->Save();
  game::UICoin::Set(count - held);
  std::printf("short cut: topped up %d coins (held %d, %s costs %d)\n", count - held, held, purpose.c_str(), count);
  std::fflush(stdout);
  held_.clear();
  Look();
  return true;
}

Earnings& RouteEarnings() {
  static Earnings earnings;
  return earnings;
}

void MoveClockForward(RoutePlayer& player, double seconds, const std::string& purpose) {
  if (seconds <= 0) return;
  player.driver().MoveClock(seconds);
  std::printf("short cut: the clock moved forward %.0f s for %s\n", seconds, purpose.c_str());
  std::fflush(stdout);
}

// ---- The steps ------------------------------------------------------------------------------------------------------

bool ReadEscapeStep(const std::vector<std::string>& w, RouteStep& step, std::string& why) {
  const std::string& deed = w[0];
  if (deed == "brew" && w.size() == 4) {
    const auto item = engine::ParseEnum<ItemType>(w[1]);
    if (!item || PlaceOf(*item).sheet < 0) {
      why = "no pot brews " + w[1];
      return true;
    }
    if (!WholeCount(w[2], step.count) || step.count > game::UIAlchemy::PRODUCTION_MAX) {
      why = "a pot brews 1 to " + std::to_string(game::UIAlchemy::PRODUCTION_MAX) + " units at a time";
      return true;
    }
    const int pot = Pot(w[3]);
    if (w[3].rfind("props_spot/alchemy_machine_", 0) != 0 || pot < 0 || pot >= game::Data::AlchemyData::kMachines) {
      why = "the pots are props_spot/alchemy_machine_0 to _5";
      return true;
    }
    step.deed = Deed::Brew;
    step.item = *item;
    step.object = w[3];
    return true;
  }
  if (deed == "develop" && w.size() == 3) {
    if (!WholeCount(w[1], step.count) || step.count > game::Submarine::PARTS_MAX) {
      why = "the submarine has 1 to " + std::to_string(game::Submarine::PARTS_MAX) + " parts";
      return true;
    }
    step.deed = Deed::Develop;
    step.object = w[2];
    return true;
  }
  if (deed == "escape" && w.size() == 2) {
    step.deed = Deed::Escape;
    step.object = w[1];
    return true;
  }
  if (deed == "the-end" && w.size() == 1) {
    step.deed = Deed::TheEnd;
    return true;
  }
  return false;
}

bool IsEscapeDeed(Deed deed) {
  return deed == Deed::Brew || deed == Deed::Develop || deed == Deed::Escape || deed == Deed::TheEnd;
}

double EscapeLimit(Deed deed) {
  switch (deed) {
    case Deed::Brew: return 300;
    case Deed::Develop: return 3600;
    case Deed::Escape: return 180;
    default: return kEndingLimit;
  }
}

std::string EscapeWords(const RouteStep& step) {
  switch (step.deed) {
    case Deed::Brew: return "brew " + std::to_string(step.count) + " " + Name(step.item) + " in " + step.object;
    case Deed::Develop: return "buy the submarine's parts up to " + std::to_string(step.count);
    case Deed::Escape: return "board " + step.object + " and hold off the bombs";
    default: return "sail off to \"The End\"";
  }
}

bool PlayEscape(RoutePlayer& player, const RouteStep& step, double limit, std::string& why) {
  Escape escape(player, step, limit);
  return escape.Play(why);
}

// ---- Chapters and saves ---------------------------------------------------------------------------------------------

std::size_t ChaptersBehind(const std::vector<RouteChapter>& chain) {
  for (std::size_t i = chain.size(); i > 0; --i)
    if (Behind(chain[i - 1].name)) return i;
  return 0;
}

bool KeepSave(Driver& driver, const std::string& folder, const std::string& chapter, std::string& error) {
  namespace fs = std::filesystem;
  driver.game().store().Flush();
  const fs::path to = fs::path(folder) / chapter;
  std::error_code ec;
  fs::remove_all(to, ec);
  fs::create_directories(to, ec);
  if (ec) {
    error = "cannot make " + to.string() + ": " + ec.message();
    return false;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(driver.settings().save_folder, ec)) {
    // The lock belongs to the running game, not to the save.
    if (!entry.is_regular_file() || entry.path().filename().string().find("lock") != std::string::npos) continue;
    fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error = "cannot keep " + entry.path().string() + ": " + ec.message();
      return false;
    }
  }
  RouteEarnings().Look();
  RouteEarnings().Write(to);
  std::printf("route: the save after %s is kept in %s\n", chapter.c_str(), to.string().c_str());
  std::fflush(stdout);
  return true;
}

}  // namespace playtest
