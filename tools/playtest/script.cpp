#include "script.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/character_main.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/enum.h"
#include "engine/log.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_alchemy.h"
#include "ui/ui_machine_store.h"
#include "ui/ui_menu.h"
#include "ui/ui_recovery_store.h"
#include "ui/ui_ring_stock_store.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_ch.h"

namespace playtest {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool Number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

// What each command needs: a running game or nothing.
bool NeedsGame(const std::string& command) { return command != "store" && command != "kill" && command != "restart"; }

}  // namespace

bool RunScript(Driver& driver, std::istream& in, const std::string& name) {
  int number = 0;
  auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "%s:%d: %s\n", name.c_str(), number, why.c_str());
    return false;
  };
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    const std::string& command = w[0];
    std::string error;
    if (NeedsGame(command) && !driver.EnsureBooted(error)) return fail(error);

    auto args = [&](size_t count) { return w.size() == count + 1; };
    double a = 0, b = 0;
    if (command == "wait" && args(1) && Number(w[1], a) && a >= 0) {
      driver.Wait(a);
    } else if ((command == "tap" || command == "press" || command == "move") && args(2) && Number(w[1], a) &&
               Number(w[2], b)) {
      engine::Vec2 pixel{static_cast<float>(a), static_cast<float>(b)};
      if (command == "tap") driver.Tap(pixel);
      if (command == "press") driver.Press(pixel);
      if (command == "move") driver.Move(pixel);
    } else if (command == "release" && args(0)) {
      driver.Release();
    } else if (command == "tap-object" && args(1)) {
      auto pixel = driver.PixelOf(w[1], error);
      if (!pixel) return fail(error);
      driver.Tap(*pixel);
    } else if (command == "tap-node" && args(1) && Number(w[1], a) && a == static_cast<int>(a)) {
      auto pixel = driver.PixelOfNode(static_cast<int>(a), error);
      if (!pixel) return fail(error);
      driver.Tap(*pixel);
    } else if (command == "back" && args(0)) {
      driver.Back();
    } else if ((command == "background" || command == "foreground") && args(0)) {
      driver.SetBackground(command == "background");
    } else if (command == "clock" && args(1) && Number(w[1], a)) {
      driver.MoveClock(a);
    } else if ((command == "restart" || command == "kill") && args(0)) {
      if (!driver.Restart(command == "restart", error)) return fail(error);
    } else if (command == "store" && args(2)) {
      driver.Store(w[1], w[2]);
    } else if (command == "shot" && args(1)) {
      if (!driver.Shot(w[1], error)) return fail(error);
    } else if (command == "serif" && args(2) && Number(w[2], a)) {
      // The speech bubble of any line, left open: every speaker can be looked at from the island.
      const auto line_type = engine::ParseEnum<game::UISerifTextType>(w[1]);
      if (!line_type) return fail("the speech bubble has no line " + w[1]);
      game::UI* ui = game::UI::Instance();
      if (!ui) return fail("no screen to open a speech bubble on");
      game::UISerif::Show(&ui->object(), game::UISerif::Type::NotDisappearing, *line_type, static_cast<float>(a),
                          nullptr, {});
    } else if (command == "ending" && (args(0) || args(1))) {
      // The ending of the saved area, as the great victories start it; with an area, that area's ending told on
      // the scene at hand, so that its film can be looked at before the area exists.
      game::Data* data = game::DataHolder::Get();
      if (!data || !game::UI::Instance()) return fail("no scene to end");
      if (w.size() == 2) {
        const auto area = engine::ParseEnum<game::Area>(w[1]);
        if (!area) return fail("there is no area " + w[1]);
        data->property->area = *area;
      }
      // As the victories do: no taps, no menu, no walking, no music while the film tells the story.
      game::UIMenu::DisabledAll();
      if (game::Manager* m = game::Manager::Instance()) m->DisabledMode();
      game::Map::SetEnabled(false);
      game::Sound::StopBgm();
      game::UI::Ending();
    } else if (command == "screen" && (args(1) || args(2))) {
      // A base-camp screen opened over the scene at hand, as its station opens it, so that it can be looked at
      // and played anywhere: "alchemy ID" (the hero stands in for the pot), "machine-store ID", "ring-stock",
      // "recovery-store".
      game::CharacterMain* hero = game::Manager::Main();
      game::Manager* manager = game::Manager::Instance();
      if (!hero || !manager || !game::UI::Instance()) return fail("no scene to open a screen on");
      double id = 0;
      if (w.size() == 3 && (!Number(w[2], id) || id < 0 || id > 5 || id != static_cast<int>(id)))
        return fail("there is no pot " + w[2]);
      game::UIMenu::DisabledAll();
      manager->SetModeUIEvent(false);
      manager->SetChEnabled(false);
      const auto back = [] {
        game::UIMenu::EnabledAll();
        if (game::Manager* m = game::Manager::Instance()) {
          m->SetModeAll();
          m->SetChEnabled(true);
        }
      };
      const int pot = static_cast<int>(id);
      bool opened = false;
      if (w[1] == "alchemy" && w.size() == 3) {
        opened = game::UIAlchemy::Show(&hero->object(), pot, back, back) != nullptr;
      } else if (w[1] == "machine-store" && w.size() == 3) {
        opened = game::UIMachineStore::Show(pot, back, back) != nullptr;
      } else if (w[1] == "ring-stock" && w.size() == 2) {
        opened = game::UIRingStockStore::Show(back, back) != nullptr;
      } else if (w[1] == "recovery-store" && w.size() == 2) {
        opened = game::UIRecoveryStore::Show(back, back) != nullptr;
      }
      if (!opened) return fail("cannot open the screen " + w[1]);
    } else if (command == "arrive" && args(1)) {
      // The hero reaches a world object as if he had walked to it, and does what it asks: the screens of the
      // objects that no walk leads to can be looked at.
      engine::Object* object = driver.Find(w[1]);
      game::Props* props = object ? object->GetComponent<game::Props>() : nullptr;
      game::CharacterMain* hero = game::Manager::Main();
      if (!props || !hero) return fail("no world object for the hero at " + w[1]);
      hero->target_props = props;
      hero->Arrived();
    } else if (command == "pic" && args(2)) {
      // A character tells one of the picture stories, wherever he stands: every panel can be looked at from
      // the island, with its veil, its mist and, for the base camp's two, the speech bubble.
      const auto story = engine::ParseEnum<game::PropsChPicType>(w[2]);
      if (!story) return fail("there is no picture story " + w[2]);
      engine::Object* object = driver.Find(w[1]);
      game::PropsCh* ch = object ? object->GetComponent<game::PropsCh>() : nullptr;
      if (!ch) return fail("no story character at " + w[1]);
      switch (*story) {
        case game::PropsChPicType::EnemyAppearance: ch->SetPicStorySkeleton(); break;
        case game::PropsChPicType::FairyHelp: ch->SetPicStoryFairy(); break;
        case game::PropsChPicType::KrakenWarning: ch->SetPicStoryKraken(); break;
        case game::PropsChPicType::BasecampFirst: ch->BasecampFirstContact(); break;
        case game::PropsChPicType::BasecampPrincess: ch->BasecampPrincess(); break;
        default: break;
      }
    } else if (command == "objects" && args(0)) {
      nlohmann::json list = nlohmann::json::array();
      for (const Tappable& t : driver.TappableObjects())
        list.push_back({{"path", t.path}, {"x", t.pixel.x}, {"y", t.pixel.y}});
      std::cout << list.dump() << std::endl;
    } else if (command == "state" && args(0)) {
      std::cout << driver.StateJson() << std::endl;
    } else if (command == "expect" && w.size() >= 3) {
      // expect KEY VALUE: the state's entry, as JSON without quotes for texts, must read VALUE; a dotted KEY
      // reaches into an object (items.Wood).
      std::string wanted = line.substr(line.find(w[1], line.find(command) + command.size()) + w[1].size());
      wanted.erase(0, wanted.find_first_not_of(' '));
      wanted.erase(wanted.find_last_not_of(" \t\r") + 1);
      nlohmann::json entry = nlohmann::json::parse(driver.StateJson());
      for (size_t from = 0; entry.is_object();) {
        size_t dot = w[1].find('.', from);
        std::string part = w[1].substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        entry = entry.contains(part) ? entry[part] : nlohmann::json();
        if (dot == std::string::npos) break;
        from = dot + 1;
      }
      std::string shown = entry.is_string() ? entry.get<std::string>() : entry.dump();
      if (shown != wanted) return fail("expected " + w[1] + " to be " + wanted + ", the game shows " + shown);
    } else {
      return fail("cannot read \"" + line + "\"");
    }
    if (engine::LoggedErrorCount() > 0) return fail("the game logged an error");
  }
  return true;
}

}  // namespace playtest
