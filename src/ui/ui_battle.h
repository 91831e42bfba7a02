#pragma once

#include <functional>
#include <string_view>

#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class TouchEvent;

/// The coliseum keeper's question before a rank battle in dungeon section 6: the opponent of the player's rank,
/// tinted like it, the rank's badge, the title, the lowest level the keeper recommends, and his greeting in a
/// speech bubble. OK starts the battle (the keeper steps out and the fight music plays), cancel gives play back;
/// both only through the caller's actions. The dialog neither dims the world nor takes the veil's state into
/// account when it opens; it lowers the veil when it closes.
class UIBattle : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr int RANK_MAX = 2;
  static constexpr std::string_view kObjectName = "ui_battle";
  /// From the third win on the keeper has no title left to give.
  static constexpr int kTitles = 3;
  static constexpr float kSerifY = 150;

  static void Register(engine::Registry& registry);

  /// Opens the dialog; both actions are required. Null when the scene cannot hold it.
  static UIBattle* Show(Action ok_callback, Action cancel_callback);
  static UIBattle* Init();
  static UIBattle* Instance() { return instance.get(); }
  /// The lowest level the keeper recommends at a capped rank: 70, 80, 90; 0 for any other.
  static int GetRecommendLv(int rank);
  /// "C", "B", "A"; "C" for any other rank.
  static std::string_view GetRankLabel(int rank);

  void _init();
  void _Show();
  void OnCompleted();
  void OnOK();
  void OnCancel();
  void Close();
  void OnHideCompleted();

  static inline engine::Handle<UIBattle> instance;

  Data* data = nullptr;
  Action ok_callback;
  Action cancel_callback;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  engine::Handle<engine::SpriteRenderer> enemy;
  engine::Handle<CustomText> title;
  engine::Handle<engine::SpriteRenderer> rank;
  engine::Handle<CustomText> recommendation;
  engine::Handle<CustomText> lv;
  /// Between the end of the scale-in and the start of the close: the only time a press counts.
  bool is_open = false;

 private:
  void SetButtons(bool enabled);
};

}  // namespace game
