#pragma once

#include <array>
#include <string_view>

#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class TouchEvent;

/// The cross-promotion banner: a picture of one of two products, a caption and a close button.
class UIRecommend : public Updater {
 public:
  static constexpr std::array<std::string_view, 2> RELEASE_TEXT = {"Velquen NEW RELEASE!", "Velquen の新作ゲーム！"};
  static constexpr std::array<float, 2> RELEASE_TEXT_POS = {24, 83};
  static constexpr float kTitleY = 8;

  static void Register(engine::Registry& registry);

  /// Binds the view, draws the product and shows it.
  void Init(Data* data);
  void ShowBanner();
  void OnTap();
  static void Delete();

  Data* d = nullptr;
  engine::Handle<engine::SpriteRenderer> banner;
  engine::Handle<engine::SpriteRenderer> banner_title;
  engine::Handle<TouchEvent> b_recommend;
  engine::Handle<TouchEvent> b_cancel;
  engine::Handle<CustomText> text;
  int app_number = 0;

 private:
  bool bound = false;
};

}  // namespace game
