#pragma once

// A scene with the baked content, a manager and the UI root built from its template, for the HUD's tests.

#include <gtest/gtest.h>

#include <string>

#include "../content/game_runtime.h"
#include "../core/frame_fixture.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/content.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui.h"

namespace game::testing {

class UITest : public FrameTest {
 protected:
  UITest() {
    assets_ = engine::Assets();
    assets_.SetSettings(Settings());
    const engine::Assets& pack = Pack();
    for (const auto& s : pack.sprites()) assets_.AddSprite(*s);
    for (const auto& c : pack.clips()) assets_.AddClip(*c);
    for (const auto& t : pack.templates()) assets_.AddTemplate(*t);
    for (const auto& m : pack.tilemaps()) assets_.AddTileMap(*m);
    assets_.SetLayers(pack.layers());
    Boot();
  }

  /// The root named "UI" and the manager, set up as a scene start does; the manager's own opening is let run
  /// out, so that a test plays the opening it wants.
  UI* MakeScene(Manager::Area area = Manager::Area::Island) {
    engine::Object* root = runtime_->Instantiate(*assets_.templ("ui_root"), nullptr);
    root->set_name(std::string(UI::kObjectName));
    manager_ = MakeManager(area);
    data_ = DataHolder::Get();
    data_->property->area = area;
    UI::Init();
    return UI::Instance();
  }

  /// Steps for that many seconds of game time.
  void Run(float seconds) { Steps(static_cast<int>(seconds / engine::Runtime::kStep + 0.5f)); }

  /// The order in which lines holding `part` were logged, as their texts.
  std::vector<std::string> LinesWith(std::string_view part) const {
    std::vector<std::string> out;
    for (const auto& line : lines_)
      if (line.text.find(part) != std::string::npos) out.push_back(line.text);
    return out;
  }

  Manager* manager_ = nullptr;
  Data* data_ = nullptr;
};

}  // namespace game::testing
