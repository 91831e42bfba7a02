#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "story/ui_serif_ch_type.h"
#include "story/ui_serif_text_type.h"
#include "story/ui_serif_type.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class Effect;
class PropsReuse;
class TouchEvent;

/// The speech bubble of the other characters: a portrait and one line, closed by one of five rules. Only one is
/// on screen; opening one closes the one before, whose end action (or its effect's callback) runs first. The
/// polisher's lines carry his level, the coliseum keeper's victory the player's rank, and the two waiting
/// messages a countdown with an offer to skip the wait by watching a video.
class UISerif : public Updater {
 public:
  using Type = UISerifType;
  using ChType = UISerifChType;
  using TextType = UISerifTextType;
  using Action = std::function<void()>;

  static constexpr float Grandfather_posx = 14;
  static constexpr float Grandfather_posy = 14;
  static constexpr float MobWing_posx = 14;
  static constexpr float MobWing_posy = 12;
  static constexpr float Docter_posx = 12;
  static constexpr float Docter_posy = 10;
  static constexpr float kPosX = 28;
  static constexpr std::string_view kObjectName = "UISerif";
  /// A picture story's bubble ignores taps this long.
  static constexpr float kPicStoryWait = 4;
  /// The bubbles that close themselves do so after this long.
  static constexpr float kSelfDisposeWait = 6;

  static void Register(engine::Registry& registry);

  /// Opens a bubble under `t` at (28, `y_pos`), closing the one on screen first; null without its template.
  static UISerif* Show(engine::Object* t, Type type, TextType text_type, float y_pos, Effect* effect, Action end_action,
                       int value = -1);
  static UISerif* Instance() { return instance.get(); }
  /// The portrait that speaks a line.
  static ChType GetChTyep(TextType text_type);
  /// Seconds as "hh:mm:ss", the hours those below a day; nothing below zero.
  static std::string FormatCountdown(int seconds);

  /// Closes the bubble: its timer and frame loop stop, it goes, then its effect goes with the effect's callback
  /// or, without an effect, its end action runs. A second call does nothing.
  void Dispose();
  /// Removes the bubble without its end action or its effect's callback.
  void DestroySerif();
  void OnPlay();
  void _Update() override;
  void OnDestroy() override;

  Type type = Type::None;
  TextType text_type = TextType::None;
  int value = -1;
  engine::Handle<engine::SpriteRenderer> ch;
  engine::Handle<CustomText> text;
  engine::Handle<TouchEvent> touch;
  engine::Handle<engine::Object> timer;
  engine::Handle<CustomText> timer_text;
  engine::Handle<engine::Object> video;
  engine::Handle<CustomText> video_text;
  engine::Handle<CustomText> rest_text;
  engine::Handle<engine::SpriteRenderer> b_play;
  engine::Handle<TouchEvent> touch_play;
  engine::Handle<engine::Object> count;
  std::array<engine::Handle<engine::SpriteRenderer>, 3> num;
  engine::Handle<engine::Object> rank;
  engine::Handle<engine::SpriteRenderer> rank_image;
  engine::Handle<CustomText> rank_text;
  engine::Handle<Effect> effect;
  Action action;
  engine::RoutineHandle close_timer;
  /// The recovery drink being brewed, whose wait the princess's countdown shows.
  engine::Handle<PropsReuse> drink;

 private:
  static inline engine::Handle<UISerif> instance;

  void Init(Type type, TextType text_type, Effect* effect, Action end_action, int value);
  void Post(Type type, TextType text_type);
  void SetText(TextType text_type);
  void SetCount();
  void CheckDayPassed();
  void SetVideoButton();
  void SetVideoCountText();
  void SetCountdownText();
  /// Starts the close timer on the UI root: after `seconds`, `then`.
  void StartCloseTimer(float seconds, Action then);
  void StopCloseTimer();
  /// Stops what the bubble left running and forgets it everywhere.
  void Release();

  Data* data = nullptr;
  bool closed = false;
};

}  // namespace game
