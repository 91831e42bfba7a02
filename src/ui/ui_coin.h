#pragma once

#include <deque>
#include <vector>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;

/// The coin counter of the HUD: an icon and up to six bold digits with a thousands separator. It only shows:
/// callers change the saved coins themselves and pass the same difference to `Set`; the figure then runs to the
/// new value in visible steps, and differences that come meanwhile wait their turn.
class UICoin : public Updater {
 public:
  static constexpr int kShownMax = 999999;
  /// The pause between two visible steps.
  static constexpr float kStepSeconds = 0.03f;

  static void Register(engine::Registry& registry);

  /// Takes the counter on `t` as the scene's and shows the saved coins.
  static void Init(engine::Object* t);
  static UICoin* Instance() { return instance.get(); }
  /// Runs the difference now, or after the ones already waiting; nothing without a counter.
  static void Set(int value);
  /// Where flying coins land: the icon, in the UI root's space.
  static engine::Vec2 GetTarget();
  /// The size of one visible step for a difference: it grows fourfold with every digit.
  static int StepOf(int value);

  /// Draws `coin`; a negative value leaves the cells as they are.
  void SetSprite(int coin);

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UICoin> instance;
  Data* data = nullptr;
  int current = 0;
  engine::Handle<engine::SpriteRenderer> icon;
  /// Units first.
  std::vector<engine::Handle<engine::SpriteRenderer>> number;
  std::vector<engine::Handle<engine::SpriteRenderer>> comma;
  std::deque<int> queue;
  bool update_coin = false;
  engine::WaitSeconds time{kStepSeconds};

 private:
  engine::Routine UpdateCoin(int value);
};

}  // namespace game
