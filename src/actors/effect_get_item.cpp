/*
 * Shows what the hero has won in a popup that rises, stays a while and fades. Show clears away the
 * earlier popup, loads the prefab and fills it through SetCoin and SetLevel, using the handles
 * that Configure and Awake have found. Two routines then run side by side: one moves the popup up
 * to its place, the other waits and calls Transparent. SinglePopup does the fading and the
 * removal.
 */
#include "actors/effect_get_item.h"

#include <utility>

#include "actors/single_popup.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/data.h"
#include "savedata/item_data.h"

namespace game {
namespace {

constexpr std::string_view kCoinClip = "effect_coin";
constexpr float kDigitsPerClip = 5;
constexpr float kRise = 5;
constexpr float kRiseResolution = 10;

// The rows must run from the highest from_level down, because SwordIndex takes the first one that
// fits.
struct SwordStep {
  int from_level;
  int index;
};
// The blade changes with the sword's colour ranks.
constexpr SwordStep kSwordSteps[] = {{99, 5}, {86, 4}, {71, 3}, {56, 2}, {41, 1}};

}  // namespace

void EffectGetItem::Register(engine::Registry& registry) {
  registry.Add<EffectGetItem>("EffectGetItem",
                              {{"icon", engine::FieldKind::Object}, {"num", engine::FieldKind::Object, true}});
}

void EffectGetItem::Configure(const engine::Fields& fields) {
  if (engine::Object* o = fields.GetObject("icon")) sr = o->GetComponent<engine::SpriteRenderer>();
  // The list runs from the highest digit's cell to the ones, since SetCoin fills num from its end.
  for (const std::string& path : fields.GetList("num")) {
    engine::Object* o = fields.context ? fields.context->FindObject(path) : nullptr;
    num.emplace_back(o ? o->GetComponent<engine::SpriteRenderer>() : nullptr);
  }
}

void EffectGetItem::Awake() { anim = object().GetComponent<engine::Animator>(); }

// Level 60 fails at 99, 86 and 71 and stops at 56, which gives 2; anything under 41 gives 0.
int EffectGetItem::SwordIndex(int sword_level) {
  for (const SwordStep& s : kSwordSteps)
    if (sword_level >= s.from_level) return s.index;
  return 0;
}

const engine::Sprite* EffectGetItem::GetSwordIcon() {
  const Data* data = DataHolder::Get();
  const int level = data && data->item ? data->item->GetLevel(ItemType::Sword) : 0;
  return SpriteAsset::GetSwordType(SwordIndex(level));
}

// 250 has three digits, so its pose is 3 / 5 = 0.6 of the clip.
float EffectGetItem::CoinPose(int coin) { return static_cast<float>(Utils::Digit(coin)) / kDigitsPerClip; }

EffectGetItem* EffectGetItem::Show(engine::Object* t, engine::Vec2 pos, ItemType item, int coin, int level,
                                   Callback callback) {
  Dispose();
  engine::Object* made = Utils::Load(kPath, t);
  EffectGetItem* popup = made ? made->GetComponent<EffectGetItem>() : nullptr;
  if (!popup) {
    // No popup will be there to run the callback later, so it runs now.
    if (callback) callback();
    return nullptr;
  }
  instance = popup;
  Utils::SetPosition(made, pos);
  popup->callback = std::move(callback);
  if (engine::SpriteRenderer* icon = popup->sr.get())
    icon->set_sprite(item == ItemType::Sword ? GetSwordIcon() : SpriteAsset::GetUIItem(item));
  popup->SetCoin(item, coin);
  popup->SetLevel(level);
  popup->StartRoutine(Utils::Move(made, {pos.x, pos.y - kRise}, pos, nullptr, kRiseResolution, 1));
  popup->StartRoutine(Utils::Delay(kShowSeconds, [] { Transparent(); }));
  return popup;
}

void EffectGetItem::SetCoin(ItemType item, int coin) {
  engine::Animator* a = anim.get();
  if (item != ItemType::Coin) {
    if (a) a->Play(kCoinClip, 0, 0);
    return;
  }
  if (a) a->Play(kCoinClip, 0, CoinPose(coin));
  // The amount is written from the right, in the small digits, into the plate's cells.
  int rest = coin < 0 ? 0 : coin;
  const int digits = Utils::Digit(rest);
  // For 250 in five cells the last gets 0, the one before it 5, the next 2, and the two in front
  // are switched off. Digits beyond the number of cells aren't shown.
  for (std::size_t i = 0; i < num.size(); ++i) {
    engine::SpriteRenderer* cell = num[num.size() - 1 - i].get();
    if (!cell) continue;
    const bool used = static_cast<int>(i) < digits;
    cell->object().SetActive(used);
    if (used) cell->set_sprite(SpriteAsset::GetNumber(SpriteAsset::Number::Mini, rest % 10));
    rest /= 10;
  }
}

void EffectGetItem::SetLevel(int level) {
  // A level of 0 or less leaves the plate as the prefab has it.
  if (level <= 0) return;
  engine::Object* plate = object().FindChild("level");
  if (!plate) return;
  plate->SetActive(true);
  // The plate has two cells, so two digits are kept: 42 gives 4 and 2, 7 gives 0 and 7.
  const int shown = level % 100;
  const int digits[] = {shown / 10, shown % 10};
  const char* names[] = {"num_0", "num_1"};
  for (int i = 0; i < 2; ++i) {
    engine::Object* cell = plate->FindChild(names[i]);
    engine::SpriteRenderer* s = cell ? cell->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!s) continue;
    // A one-digit level leaves the tens cell empty.
    const bool used = i == 1 || shown >= 10;
    cell->SetActive(used);
    if (used) s->set_sprite(SpriteAsset::GetNumber(SpriteAsset::Number::Mini, digits[i]));
  }
}

void EffectGetItem::Transparent() { SinglePopup::FadeOut<EffectGetItem>(); }

void EffectGetItem::Dispose() { SinglePopup::Dispose<EffectGetItem>(); }

}  // namespace game
