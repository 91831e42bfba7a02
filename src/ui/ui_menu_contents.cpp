/*
 * Slides a menu panel in from x 30 and back out, holding the rest of the game still in between.
 * Init switches off the map, menu bar, UI events and characters, and OnClose switches them on
 * again. Each slide ends in its own callback: OnCompleted hides the mini map and arms the close
 * button, OnHideCompleted shows the map and destroys the panel.
 */
#include "ui/ui_menu_contents.h"

#include "actors/touch_event.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/object.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "ui/ui_mini_map.h"
#include "world/map.h"

namespace game {
namespace {

constexpr std::string_view kClose = "b_close";

}  // namespace

void UIMenuContents::Init() {
  data = DataHolder::Get();
  Map::SetEnabled(false);
  UIMenu::DisabledAll();
  if (Manager* m = Manager::Instance()) {
    m->SetModeUIEvent(false);
    m->SetChEnabled(false);
  }
  UI::SetFilm(true, false);
  b_close = Utils::GetComponent<TouchEvent>(&object(), kClose);
  if (TouchEvent* button = b_close.get()) {
    button->ClickUp.Add([this] { OnClose(); });
    button->SetEnabled(false);
  }
  // Read before the slide moves the panel, since this is the target: a template at (0, 4) travels
  // from (30, 4) to (0, 4).
  const engine::Vec3 p = object().local_position();
  StartRoutine(Utils::Move(
      &object(), {HideX, p.y}, {p.x, p.y}, [this] { OnCompleted(); }, kSlideResolution, 1));
}

void UIMenuContents::OnCompleted() {
  UIMiniMap::SetActive(false);
  if (TouchEvent* button = b_close.get()) button->SetEnabled(true);
}

void UIMenuContents::OnClose() {
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* m = Manager::Instance()) {
    m->SetModeAll();
    m->SetChEnabled(true);
  }
  if (TouchEvent* button = b_close.get()) button->SetEnabled(false);
  const engine::Vec3 p = object().local_position();
  StartRoutine(Utils::Move(
      &object(), {p.x, p.y}, {HideX, p.y}, [this] { OnHideCompleted(); }, kSlideResolution, 1));
  // None is left as it is.
  if (UIMenu::current_menu != UIMenu::Type::None) UIMenu::current_menu = UIMenu::Type::Menu;
}

void UIMenuContents::OnHideCompleted() {
  UIMiniMap::SetActive(true);
  object().Destroy();
  UIMenu::Resume();
}

}  // namespace game
