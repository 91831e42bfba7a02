#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "ui/ui_ring_equipment.h"
#include "ui/ui_ring_status.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class Selector;
class TouchEvent;

/// The freshly polished ring when every open stock slot already holds one. A tapped stocked ring is compared
/// power by power with the new one, worse values in red; OK puts the new ring in its place, cancel sells the new
/// ring for half the polishing fee. The grandfather explains the choice while the screen is up.
class UIRing : public Updater, public UIRingEquipment::Select {
 public:
  using Action = std::function<void()>;
  using Status = UIRingStatus;
  using RingData = Data::PolishData::Ring;
  using Cells = std::array<engine::Handle<engine::SpriteRenderer>, 4>;
  using Symbols = std::array<engine::Handle<engine::SpriteRenderer>, 2>;

  static constexpr int kPriceCells = 5;
  static constexpr int kRows = 3;
  static constexpr float kOkDisabledAlpha = 0.4f;
  static constexpr float kScaleInterval = 0.01f;
  static constexpr float kScaleStep = 0.1f;
  static constexpr float kSerifY = 220;
  static constexpr float kDirtyRingSerifY = 150;
  /// What happens after the screen has gone waits this long.
  static constexpr float kFollowUpWait = 1.5f;
  /// While the polish level is at most this, the grandfather reminds the player where rusty rings come from.
  static constexpr int kDirtyRingHintLevel = 9;
  /// The ring stock seller, who comes once the hero holds two rings.
  static constexpr int kRingStockSellerId = 26;
  /// Over the slots of the screen, which stands above the other screens.
  static constexpr int kSelectorOrder = 305;
  /// The y of every digit of a value; the last digit is the tenths, after the gap of the decimal point.
  static constexpr float kDigitY = 9;

  static void Register(engine::Registry& registry);
  /// Opens the screen for a polish that cost `polich_fee`: OK after a replacement, cancel after a sale.
  static UIRing* Show(Action ok_callback, Action cancel_callback, int polich_fee);
  static UIRing* Instance() { return instance.get(); }
  /// The new ring sells for half the polishing fee, the odd coin dropped.
  static int SellCoin(int polich_fee) { return polich_fee / 2; }
  /// Lays out a value of `digits` digits ending at x 28; other lengths are left where they are.
  static void SetNumPos(int digits, const Cells& cells);

  void _Init();
  void Post();
  void _Show();
  void OnCompleted();
  void OnSelect(UIRingEquipment::Ring& selected) override;
  /// The new-ring screen wears nothing itself.
  void OnEquipment() override {}
  /// Fills the table against stock slot `ring_id`, or against a ring of no powers when `zero`.
  void SetRingData(int ring_id, bool zero);
  void SetIcon(Status status, int ring_id);
  void SetButtonEnable(bool enabled);
  void OnOK();
  void OnCancel();
  void Close();
  void OnHideCompleted();

  static inline engine::Handle<UIRing> instance;

  engine::Handle<Selector> selector;
  std::vector<std::unique_ptr<UIRingEquipment::Ring>> rings;
  UIRingEquipment::Materials ring_materials{};
  UIRingEquipment::Ring* ring = nullptr;
  Data* data = nullptr;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  std::array<engine::Handle<engine::SpriteRenderer>, kPriceCells> num_sr;
  int sell_coin = 0;
  int polich_fee = 0;
  engine::Handle<engine::Object> effect_t;
  std::array<Cells, kRows> old_sr;
  std::array<Cells, kRows> new_sr;
  std::array<Symbols, kRows> old_symbol;
  std::array<Symbols, kRows> new_symbol;
  std::array<engine::Handle<engine::SpriteRenderer>, kRows> arrow;
  std::array<engine::Handle<engine::SpriteRenderer>, kRows> mark;
  std::array<engine::Handle<engine::SpriteRenderer>, engine::kCount<Status>> icons;
  /// Set once the screen starts to close: from then on no button of it acts.
  bool closing = false;

 private:
  /// After the screen has gone: the music, the grandfather's hint, and the ring stock seller.
  static void FollowUp();
};

}  // namespace game
