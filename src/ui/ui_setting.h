#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/lang.h"
#include "ui/ui_menu_contents.h"
#include "ui/ui_setting_type.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

class CustomText;
class TouchEvent;

/// The settings panel the menu bar's Setting button opens: switches for music and effects, the language button
/// with its picker of the 16 languages, the version text, the outside pages, the advert consent form (in the
/// European Economic Area, in place of the privacy policy), the games service's sign-in and achievements and,
/// in debug mode, the debug panel. The switches write their setting at once; leaving the picker flushes.
class UISetting : public UIMenuContents {
 public:
  using Type = UISettingType;
  static constexpr std::size_t kButtons = engine::kCount<Type>;
  static constexpr std::size_t kLangs = engine::kCount<Lang>;
  using Action = std::function<void()>;

  /// The picker of the 16 languages, on the panel's child "lang_detail", hidden while closed.
  class LangDetail {
   public:
    static constexpr engine::Color ColorGrey{0.554f, 0.617f, 0.72f, 1};
    static constexpr engine::Color ColorWhite{0.91f, 0.91f, 0.91f, 1};

    explicit LangDetail(UISetting& owner);
    /// Opens the picker with `current` drawn as the current language.
    void Show(Lang current);
    void SetButton(Lang lang);
    /// The current language is drawn grey and takes no tap; the others are plain and selectable.
    void SetState(Lang lang, Lang current);
    void OnTouch(Lang lang);
    void OnClose();

    UISetting* owner = nullptr;
    engine::Handle<engine::Object> root;
    std::array<engine::Handle<TouchEvent>, kLangs> touch;
    std::array<engine::Handle<engine::SpriteRenderer>, kLangs> buttons;
    std::array<engine::Handle<CustomText>, kLangs> texts;
    engine::Handle<TouchEvent> b_close;
  };

  /// The character size of the language button's label by language.
  static const std::array<float, kLangs> ButtonTextSize;
  /// The close button's local y.
  static constexpr float CLOSE_DEFAULT_POS_Y = -118;

  static void Register(engine::Registry& registry);

  /// Builds the panel under the UI root and slides it in; none when the scene cannot hold it.
  static UISetting* Show();
  static UISetting* Instance() { return instance.get(); }
  /// The back key while the panel is the menu's current one.
  static void BackClose();

  void Init() override;
  void OnCompleted() override;
  void OnClose() override;
  void OnHideCompleted() override;

  /// Binds one button: its sprite and touch; with `disable` the button's place is hidden and takes no listener.
  void SetButton(Type type, Action action, bool disable);
  void SetSprite(Type type, const engine::Sprite* sprite);
  void OnBGM();
  void OnSE();
  void OnLang();
  void ClosedLang();
  void OnGoogleLogin();
  void ShowGoogleAchievement();
  void OnDebug();

  static inline engine::Handle<UISetting> instance;

  engine::Handle<engine::Object> contents;
  std::array<engine::Handle<engine::SpriteRenderer>, kButtons> renderers;
  std::array<engine::Handle<TouchEvent>, kButtons> touch;
  engine::Handle<CustomText> title;
  engine::Handle<CustomText> lang;
  engine::Handle<CustomText> version;
  std::unique_ptr<LangDetail> lang_detail;

 private:
  void SetLangLabel();
  void SetTouchAll(bool enabled);
};

}  // namespace game
