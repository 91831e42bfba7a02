#pragma once

#include <array>

#include "actors/touch_event.h"
#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "ui/ui_menu_state.h"
#include "ui/ui_menu_type.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The fold-out menu bar of the HUD, on the UI root's child "menu". Folded, only its Menu button shows; a tap
/// slides the other buttons out of the Menu button's place, and another slides them back. The open bar offers
/// the item panel and the settings panel. Screens and actions that own the input hide the bar around them
/// (`DisabledAll`, `EnabledAll`), and `current_menu` tells the back key what to close next.
///
/// Three switches are kept apart: visibility (the buttons' objects), touch (their touch areas, off during every
/// slide) and looks (alpha 1 or 0.4, set by the manager's touch modes).
class UIMenu : public Updater {
 public:
  using Type = UIMenuType;
  using State = UIMenuState;
  static constexpr std::size_t kButtons = engine::kCount<Type>;

  /// The bottle's local x while the bar is folded.
  static constexpr float BOTTLE_POSX = 26;
  /// The slides last this many hundredths of a second of game time.
  static constexpr float kSlideResolution = 10;
  static constexpr float kDimmedAlpha = 0.4f;

  static void Register(engine::Registry& registry);

  /// Takes the bar on `t` as the scene's and sets it up folded.
  static void Init(engine::Object* t);
  static UIMenu* Instance() { return instance.get(); }

  /// The back key while the bar is open: folds it.
  static void BackClose();
  /// A slide-in panel has gone: the veil goes and the bar opens again.
  static void Resume();
  /// Hides the bar while another screen or action owns the input: every button when open, else the Menu button.
  static void DisabledAll();
  /// The counterpart of DisabledAll.
  static void EnabledAll();
  /// Looks only: alpha 1 or 0.4 on every button; touch and visibility stay.
  static void SetEnabled(bool enabled);

  void _Init();
  void OnTouch(Type type);
  void Open();
  void OnCompleted();
  void Close();
  void OnHideCompleted();
  void SetActive(Type type, bool enabled);
  void SetActiveAll(bool enabled);
  void SetEnabled(Type type, bool enabled);
  void SetEnabledAll(bool enabled);

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UIMenu> instance;
  static inline Type current_menu = Type::None;

  State state = State::Close;
  std::array<engine::Handle<TouchEvent>, kButtons> touch;
  std::array<engine::Handle<engine::SpriteRenderer>, kButtons> rednerers;
  std::array<engine::Vec2, kButtons> default_pos{};
  engine::Handle<engine::Object> ui_bottle;
  engine::Vec2 default_bottle_pos;
  /// Set by DisabledAll and cleared by EnabledAll: while set, no slide brings a button back into view, so the
  /// back key cannot raise a live Menu button over a dialog or story scene.
  bool hidden = false;

 private:
  engine::Object* Button(Type type) const;
  // The bar's own listener on each button, so that setting the bar up again does not add a second one.
  std::array<TouchEvent::List::Token, kButtons> listeners{};
  // The open places are read from the scene once; a second set-up keeps them.
  bool placed = false;
  /// Opens the panel of `type`; false when the scene cannot open one.
  bool OpenPanel(Type type);
};

}  // namespace game
