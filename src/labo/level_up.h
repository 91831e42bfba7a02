#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "labo/level_up_location.h"
#include "savedata/lang.h"
#include "ui/ui_manufact_work.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class TouchEvent;

/// The small panel that offers material balls (level-up items) in place of a task's materials, beside the
/// crafting screen, the submarine workshop or the heart-drink bubble. It shows what they do, how many the player
/// owns and how many the task takes; OK is live only when he owns enough, takes them, saves, goes and tells the
/// host. One panel at a time, a child of its host's view, which takes it along when it closes.
class LevelUp : public MyMono {
 public:
  using Location = LevelUpLocation;
  using Action = std::function<void()>;

  /// Local x in the host's view, by location.
  static constexpr std::array<float, engine::kCount<Location>> POS_X{-95.8f, -96, -30};
  /// Local y by location and by the number of lines of the host's list beside which it stands.
  static constexpr int kLines = 5;
  static constexpr std::array<std::array<float, kLines>, engine::kCount<Location>> POS_Y{{
      {0, -76, -76, -88, -100},
      {0, -68, -68, -68, -68},
      {-55, 0, 0, 0, 0},
  }};
  static constexpr float kFontSize = 0.4f;
  static constexpr float kFontSizeJaZh = 0.45f;
  static constexpr float kDisabledAlpha = 0.2f;
  /// The owned count's two cells, and where a single digit goes between them.
  static constexpr float kTensX = 0, kOnesX = 4, kSingleX = 2;
  /// The clip "levelupitem" rests on one frame per location, half its length apart.
  static constexpr float kPosePerLocation = 0.5f;

  static void Register(engine::Registry& registry);

  /// A fresh panel under `root` in place of any on show.
  static LevelUp* Show(engine::Object* root, Location location, int need_count, int line_count, Action ok_callback,
                       Action cancel_callback, UIManufactType m_type);
  /// Withdraws the panel on show, if any.
  static void Dispose();
  static LevelUp* Init(engine::Object* root);
  static LevelUp* Instance() { return instance.get(); }
  static float FontSize(Lang lang);

  void OnLevelUP();
  std::string GetText() const;
  float GetFontSize() const;
  float GetPosX() const;
  float GetPosY() const;
  /// Draws the owned count: two digits in two cells, one centred between them; red while short.
  void SetevelUpItemCount(int count);
  void SetevelUpItemNeedCount(int count);
  bool IsOkEnabled() const;

  static inline engine::Handle<LevelUp> instance;

  Data* data = nullptr;
  Location location = Location::None;
  engine::Handle<engine::Animator> anim;
  UIManufactType manufact_type = UIManufactType::None;
  engine::Handle<engine::Object> root;
  int line_count = 0;
  int need_count = 0;
  std::array<engine::Handle<engine::SpriteRenderer>, 2> current_nums;
  std::array<engine::Handle<engine::SpriteRenderer>, 2> need_nums;
  engine::Handle<CustomText> item_text;
  engine::Handle<CustomText> note;
  engine::Handle<TouchEvent> touch_item_ok;
  engine::Handle<engine::SpriteRenderer> ok_sr;
  Action ok_callback;
  Action cancel_callback;

 private:
  void _init();
  void _Show();
  bool done_ = false;
};

}  // namespace game
