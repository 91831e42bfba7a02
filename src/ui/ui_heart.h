#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "ui/ui_heart_color.h"
#include "ui/ui_heart_form.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;

/// The hit-point gauge of the HUD: 24 heart slots of 2 points each. Every change of the hero's hit points goes
/// through it: a change is queued, writes the saved points and saves when it begins to play, animates, and hands
/// over to the next. Changes play strictly one after another.
class UIHeart : public Updater {
 public:
  using Form = UIHeartForm;
  using Color = UIHeartColor;
  using Action = std::function<void()>;

  static constexpr int kSlots = 24;
  static constexpr int kPointsPerSlot = 2;
  /// Seconds between two slots of one change.
  static constexpr float Interval = 0.1f;
  static constexpr std::string_view kSlotPrefix = "sr_";
  static constexpr std::string_view kTouch = "touch";

  static void Register(engine::Registry& registry);

  /// Takes the gauge on `t` as the scene's and draws the saved hit points.
  static void Init(engine::Object* t);
  static UIHeart* Instance() { return instance.get(); }
  /// Queues a loss of `heart` points; nothing for 0 or less.
  static void Consume(int heart);
  /// Queues a heal of `heart` points shown as hearts flying from `from` (the hero's local position). With
  /// `from_potion` the end of the queue gives control back to the player.
  static void Recovery(int heart, engine::Vec2 from, bool from_potion);
  /// Raises the maximum by one heart and shows the new slot a second later.
  void up();
  /// Whether the gauge shows the saved hit points; false without a gauge and while healing hearts fly.
  static bool IsValid();
  /// Where flying hearts land: the first slot not yet full, in the UI root's space.
  static engine::Vec2 GetTarget();
  /// The saved hit points.
  int GetHeartCurrent() const;

  static void SetQueueAction(Action action);
  static void PlayQueue();
  /// Ends the change that played and starts the next.
  static void CheckQueue();

  /// The form of slot `i` when the gauge holds `p` points.
  static Form GetForm(int i, int p);

  static inline engine::Handle<UIHeart> instance;
  Data* data = nullptr;
  std::vector<engine::Handle<engine::SpriteRenderer>> hearts;
  int current = 0;
  std::deque<Action> queue_action;
  bool potion = false;

 private:
  void _Init();
  /// The slots are the children "sr_0" to "sr_23".
  void CollectSlots();
  void InitHeart();
  /// Draws slot `i` in `form`; a full slot takes the colour sprite of `color`.
  void SetSlot(int i, Form form, Color color);
  engine::Routine EffectConsume(int heart);
  engine::Routine FlyHearts(int heart, engine::Vec2 from);
  void SetEffect(engine::Vec2 from, Action action);
  engine::Routine EffectArrived(int heart, int max);
  engine::Routine Inflate(int slot, float resolution, Form form, Color color);
  engine::Routine ShowNewSlot();
  void HandBack();
};

}  // namespace game
