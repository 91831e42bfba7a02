/*
 * Walks an object one frame's step toward a point in local coordinates, at a speed scaled by the
 * manager's game time. The shorter MoveTowards fills in the base speed and passes its own object
 * to the longer one, which keeps the starting point in `prev_pos`, even when it moves another
 * object.
 */
#include "core/updater.h"

#include <cmath>

#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"

namespace game {

namespace {

// 30 units a second is five grid cells of 6 units.
constexpr int kWalkSpeed = 30;
// Each boots level adds 1.5 units a second, rounded down over the whole sum.
constexpr int kBootsPercentPerLevel = 150;

}  // namespace

float Updater::GetBaseSpeed() const {
  using Type = Data::ItemData::Type;
  const Data* data = DataHolder::Get();
  // Without boots the ring adds nothing.
  if (!data || !data->item || !data->item->HasItem(Type::Boots, 1)) return kWalkSpeed;
  int level = data->item->GetLevel(Type::Boots);
  if (data->item->HasItem(Type::Ring, 1) && data->polish) {
    if (const Data::PolishData::Ring* ring = data->polish->GetEqRing())
      level += ring->speed_p / Data::PolishData::SPEED_COEFFICIENT;
  }
  // Integer division drops the half: level 3 gives 450 / 100 = 4, so 34 units a second.
  const int boots_bonus = level * kBootsPercentPerLevel / 100;
  return static_cast<float>(kWalkSpeed + boots_bonus);
}

bool Updater::MoveTowards(engine::Vec2 pos, float margin, float speed) {
  if (speed == 0) speed = GetBaseSpeed();
  return MoveTowards(object(), pos, margin, speed);
}

bool Updater::MoveTowards(engine::Object& t, engine::Vec2 pos, float margin, float base_speed) {
  const engine::Vec3 here = t.local_position();
  prev_pos = here.xy();
  const float step = Manager::DeltaTime() * base_speed;
  const engine::Vec2 delta = pos - prev_pos;
  const float d2 = delta.SqrLength();
  engine::Vec2 next = pos;
  // A step that would overshoot lands on `pos`, and a zero distance never reaches the division.
  if (!(d2 == 0 || (step >= 0 && d2 <= step * step))) next = prev_pos + delta / std::sqrt(d2) * step;
  next = {Utils::Ceil3rd(next.x), Utils::Ceil3rd(next.y)};
  t.set_local_position({next, here.z});
  return (pos - next).Length() <= margin;
}

}  // namespace game
