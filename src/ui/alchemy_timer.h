#pragma once

#include <array>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "savedata/item_type.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Data;
class Manager;
class PropsSpot;
class UIProgress;

/// The badge over a working alchemy pot: the product's icon, the units still to come and a bar for the unit in
/// the pot. Units finish by the local clock. Whenever a badge is set up, every unit whose time passed since the
/// stored start is paid out at once, so pots also work while the game is closed; the items go straight into the
/// inventory and their icons burst from the pot to the hero. The pot cannot be touched until its last unit is
/// done.
class AlchemyTimer : public Updater {
 public:
  static constexpr float AlchemyOffsetX = -27;
  static constexpr float AlchemyOffsetY = 5;
  static constexpr float ScatteredItemOffsetX = 8.0f;
  static constexpr float ScatteredItemOffsetY = 16.0f;
  static constexpr std::string_view kObjectName = "alchemy_timer";
  /// The bar: its width and place under the badge.
  static constexpr float kBarWidth = 20;
  static constexpr engine::Vec2 kBarPos{4.4f, -6};
  /// The bar draws over the badge's plate, icon and digits.
  static constexpr int kBarOrder = 34;
  /// The bursts of a settlement follow each other this far apart.
  static constexpr float kScatterInterval = 0.2f;

  static void Register(engine::Registry& registry);

  /// Builds and sets up the badge of machine `machine_id` under the pot `t`.
  static AlchemyTimer* Show(engine::Object* t, int machine_id);

  /// Takes the badge away with its bar and any bursts still to come; the pot is touchable again.
  void BarDispose();
  void TimerUpdate();
  /// Pays out the units finished since the stored start; answers the seconds already spent on the unit in the pot.
  int CheckOutProduction();
  void SetCount(int count);
  /// The end of a unit's bar.
  void OnProduction();

  engine::Handle<UIProgress> progress;
  engine::Handle<Manager> m;
  Data* data = nullptr;
  engine::Handle<engine::Object> root;
  engine::Handle<engine::SpriteRenderer> icon;
  std::array<engine::Handle<engine::SpriteRenderer>, 2> num;
  int machine_id = 0;
  float expire_time = 0;
  ItemType production_item = ItemType::None;
  engine::Handle<PropsSpot> props_machine;
  engine::Vec2 item_pos;

 private:
  void Init(engine::Object* t, int id);
  void Seticon();
  void SetTimer();
  void SetProgress(float start_time);
  void ProductionAnim(int value);
  void Burst();
  void Dispose();
  void StopScatter();
  void DisposeBar();
  static engine::Routine Scatter(engine::Handle<AlchemyTimer> self, int count, int prev_rest, bool complete);

  engine::RoutineHandle scatter_;
};

}  // namespace game
