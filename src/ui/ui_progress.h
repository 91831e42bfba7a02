#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "ui/ui_progress_category.h"
#include "ui/ui_progress_type.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SoundUnit;

/// The small bar over a piece of work, a fresh copy of its template each time. An Active bar fills itself from
/// the local clock over a fixed time, plays a looping work sound, may carry an interstitial advert in its first
/// half, and calls its completion action once full; a Passive bar only shows the fraction its owner sets.
/// The owner disposes of a Passive bar and of an Active bar that it abandons.
class UIProgress : public Updater {
 public:
  using Type = UIProgressType;
  using Category = UIProgressCategory;
  using Action = std::function<void()>;

  // Widths in world units.
  static constexpr float Short = 20;
  static constexpr float Middle = 40;
  static constexpr float Long = 60;
  // The bounds of the UI root's sorting-order counter that overlapping enemy bars draw with.
  static constexpr int LOW_OIL = 10;
  static constexpr int MAX_OIL = 3000;
  /// The fill is this much narrower than the background: two units of frame on each side.
  static constexpr float kFrameInset = 4;
  /// A sorting order of -1 keeps the template's.
  static constexpr int kTemplateOrder = -1;

  static constexpr std::string_view kHeart = "heart";
  static constexpr std::string_view kBg = "bg";
  static constexpr std::string_view kBar = "bar";
  static constexpr std::string_view kSound = "sound";
  static constexpr std::string_view kUIRoot = "UI";

  /// Active, under the UI root, category heart.
  static UIProgress* Show(float expire_time, float width, engine::Vec2 pos, Action done);
  /// Active, under `t`, counting from `start_time` seconds already done.
  static UIProgress* Show(Category category, float expire_time, float width, engine::Vec2 pos, Action done,
                          engine::Object* t, float start_time);
  /// Passive, under the UI root, category heart.
  static UIProgress* Show(float width, engine::Vec2 pos, bool from_enemy, int oil);
  /// Passive, under `t`. An `oil` other than -1 is the background's sorting order, the fill's the next.
  static UIProgress* Show(float width, engine::Vec2 pos, engine::Object* t, Category category, bool from_enemy,
                          int oil);

  /// Fill width = (background width - 4) x `per`; not clamped.
  void SetBar(float per);
  void SetHeart();
  void SetTimer();
  /// Asks for an interstitial advert during the first half of this bar.
  void SetInterstitial();
  /// Ends the bar: its sound and frame loop at once, its object now (0) or after `delay_time` seconds.
  void Dispose(float delay_time);
  void SetOIL(int value);

  void Awake() override;
  void _Update() override;

  Type type = Type::None;
  engine::Handle<engine::SpriteRenderer> heart;
  engine::Handle<engine::SpriteRenderer> bar;
  engine::Handle<engine::SpriteRenderer> bg;
  float elapsed_time = 0;
  float expire_time = 0;
  Action callback;
  /// Local-clock ticks of the last count.
  int64_t time = 0;
  bool show_interstitial = false;
  Category category = Category::heart;
  engine::Handle<SoundUnit> sound_unit;

 private:
  static UIProgress* Instantiate(engine::Object* parent);
  static engine::Object* UIRoot();
  void Init(float width, engine::Vec2 pos, float start_time);
  void StartActive(float expire, Action done);
  void ShowInterstitial();
  /// Called by the advert scheduler once the interstitial was shown or failed to show: the wait is over.
  void AfterInterstitial();
};

}  // namespace game
