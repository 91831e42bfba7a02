/*
 * Runs the HUD's coin figure towards a new total in timed steps and lays out its digits, icon and
 * separator. Set either starts UpdateCoin or, while update_coin is up, queues the difference; a
 * finished run starts the next one from the queue. Every visible change goes through SetSprite,
 * and current holds the figure reached so far. Init must have taken a counter before Set or
 * GetTarget has anything to work on.
 */
#include "ui/ui_coin.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui.h"

namespace game {
namespace {

// The icon stands this far left of the leading digit; a 1 is narrower.
constexpr float kIconGap = 10;
constexpr float kIconGapOne = 9;
constexpr int kSeparatorFrom = 3;
// From six digits on the step jumps a whole power further, so even a large payment runs in a few seconds.
constexpr int kLargeDigits = 6;

std::vector<engine::Handle<engine::SpriteRenderer>> RenderersOf(const engine::Fields& fields, std::string_view name) {
  std::vector<engine::Handle<engine::SpriteRenderer>> out;
  for (const std::string& path : fields.GetList(name)) {
    engine::Object* o = fields.context ? fields.context->FindObject(path) : nullptr;
    // A path that finds nothing still adds a null handle, so an index keeps meaning the same
    // decimal place.
    out.emplace_back(o ? o->GetComponent<engine::SpriteRenderer>() : nullptr);
  }
  return out;
}

}  // namespace

void UICoin::Register(engine::Registry& registry) {
  registry.Add<UICoin>("UICoin", {{"icon", engine::FieldKind::Object},
                                  {"number", engine::FieldKind::Object, true},
                                  {"comma", engine::FieldKind::Object, true}});
}

void UICoin::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("icon")) icon = o->GetComponent<engine::SpriteRenderer>();
  number = RenderersOf(fields, "number");
  comma = RenderersOf(fields, "comma");
}

void UICoin::Init(engine::Object* t) {
  UICoin* counter = t ? t->GetComponent<UICoin>() : nullptr;
  instance = counter;
  if (!counter) return;
  counter->data = DataHolder::Get();
  counter->current = counter->data ? counter->data->property->coin.Get() : 0;
  // Callers have already put waiting differences into the saved coins read above, so playing the
  // queue as well would count them twice.
  counter->queue.clear();
  counter->update_coin = false;
  counter->SetSprite(counter->current);
}

void UICoin::Set(int value) {
  UICoin* counter = instance.get();
  if (!counter) return;
  if (counter->update_coin) {
    counter->queue.push_back(value);
    return;
  }
  counter->StartRoutine(counter->UpdateCoin(value));
}

int UICoin::StepOf(int value) {
  const int digits = Utils::Digit(std::abs(value));
  // A difference of 250 has three digits, so the power is 2 and the step 16. With six digits the
  // power is 6 instead of 5, which makes the step 4096 rather than 1024.
  const int power = digits < kLargeDigits ? digits - 1 : digits;
  int step = 1;
  for (int i = 0; i < power; ++i) step *= 4;
  return step;
}

engine::Routine UICoin::UpdateCoin(int value) {
  update_coin = true;
  const int final_value = current + value;
  const int step = StepOf(value);
  // The division drops a remainder: 250 in steps of 16 gives 15 steps, or 240, and the assignment
  // after the loop adds the last 10. A difference of 0 takes no steps.
  const int steps = std::abs(value) / step;
  const int signed_step = value < 0 ? -step : step;
  for (int i = 0; i < steps; ++i) {
    co_await time;
    current += signed_step;
    SetSprite(current);
  }
  // The steps themselves are not clamped. From 5 with a difference of -20 they pass below zero,
  // where SetSprite draws nothing, and the figure settles at 0 here.
  current = std::clamp(final_value, 0, kShownMax);
  SetSprite(current);
  update_coin = false;
  if (!queue.empty()) {
    const int next = queue.front();
    queue.pop_front();
    StartRoutine(UpdateCoin(next));
  }
}

void UICoin::SetSprite(int coin) {
  if (coin < 0) return;
  const int digits = Utils::Digit(coin);
  int rest = coin;
  for (int j = 0; j < static_cast<int>(number.size()); ++j, rest /= 10) {
    engine::SpriteRenderer* cell = number[j].get();
    if (!cell) continue;
    // Cells beyond the number's length are blanked, so a shrinking figure leaves no old digits
    // behind.
    cell->set_sprite(j < digits ? SpriteAsset::GetNumber(SpriteAsset::Number::Bold, rest % 10) : nullptr);
  }
  // The index of the leftmost digit in use, limited to the cells that exist; with no cells it is
  // -1 and the icon stays put.
  const int lead = std::min(digits, static_cast<int>(number.size())) - 1;
  engine::SpriteRenderer* icon_sr = icon.get();
  if (icon_sr && lead >= 0 && number[lead]) {
    int leading_digit = coin;
    while (leading_digit >= 10) leading_digit /= 10;
    const float gap = leading_digit == 1 ? kIconGapOne : kIconGap;
    Utils::SetLocalPositionX(&icon_sr->object(), number[lead]->object().local_position().x - gap);
  }
  if (!comma.empty())
    if (engine::SpriteRenderer* separator = comma[0].get()) separator->object().SetActive(digits > kSeparatorFrom);
}

engine::Vec2 UICoin::GetTarget() {
  const UICoin* counter = instance.get();
  const engine::SpriteRenderer* icon_sr = counter ? counter->icon.get() : nullptr;
  if (!icon_sr) return {};
  const engine::Vec3 world = icon_sr->object().position();
  engine::Vec2 local{world.x, world.y};
  // The icon's world position is taken through the inverse of the UI root's matrix. Without a root
  // it stays in world space, and without an icon the result is the zero vector.
  if (const UI* ui = UI::Instance()) local = ui->object().WorldMatrix().Inverse().Apply(local);
  return local;
}

}  // namespace game
