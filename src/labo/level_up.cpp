/*
 * Builds the panel that lets the player pay with level-up items, and carries out the payment. Show
 * replaces any panel on display, has Init create the object and look up its parts, stores the
 * host's request and then draws it through _Show. What is drawn depends on the location, the
 * needed count and the host's line count, while the owned count comes from the save data. A tap on
 * OK ends in OnLevelUP, which checks the count again, takes the items, saves, removes the panel
 * and calls the host back. The static `instance` handle ties these steps together, and `done_`
 * stops a panel that has finished from acting again.
 */
#include "labo/level_up.h"

#include <algorithm>
#include <utility>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/setting.h"

namespace game {
namespace {

constexpr std::string_view kClip = "levelupitem";
// The use texts by host: raising a tool, completing a task, exchanging for heart drinks.
constexpr int kTextLevelUp = 0;
constexpr int kTextComplete = 1;
constexpr int kTextHeartDrink = 2;
// Two cells hold at most this much.
constexpr int kTwoCellMax = 99;

// A missing renderer is passed over, while a null sprite is meaningful: it blanks the cell.
void SetCell(engine::SpriteRenderer* sr, const engine::Sprite* sprite) {
  if (sr) sr->set_sprite(sprite);
}

}  // namespace

void LevelUp::Register(engine::Registry& registry) { registry.Add<LevelUp>("LevelUp", {}); }

LevelUp* LevelUp::Show(engine::Object* root, Location location, int need_count, int line_count, Action ok_callback,
                       Action cancel_callback, UIManufactType m_type) {
  // Init runs before the request is stored, so _init must not rely on the location or the counts;
  // whatever needs them belongs in _Show, called last. If the panel cannot be made, null is
  // returned and neither callback is kept.
  LevelUp* panel = Init(root);
  if (!panel) return nullptr;
  panel->root = root;
  panel->location = location;
  panel->need_count = need_count;
  panel->line_count = line_count;
  panel->manufact_type = m_type;
  panel->ok_callback = std::move(ok_callback);
  panel->cancel_callback = std::move(cancel_callback);
  panel->_Show();
  return panel;
}

LevelUp* LevelUp::Init(engine::Object* root) {
  // The old panel goes first, so it is gone even when making the new one fails.
  Dispose();
  LevelUp* panel = Utils::Make<LevelUp>(PrefabAsset::GetlevelUpItem(), root, "the level-up item panel");
  if (!panel) return nullptr;
  instance = panel;
  panel->_init();
  return panel;
}

void LevelUp::Dispose() {
  if (LevelUp* panel = instance.get()) {
    // Its OK must not act in the frame it is destroyed in.
    panel->done_ = true;
    panel->object().Destroy();
  }
  // Cleared at once, so Instance() returns null from here on.
  instance.reset();
}

float LevelUp::FontSize(Lang lang) { return Utils::IsJaZh(lang) ? kFontSizeJaZh : kFontSize; }

void LevelUp::_init() {
  data = DataHolder::Get();
  anim = object().GetComponent<engine::Animator>();
  engine::Object* number = Utils::GetComponent<engine::Object>(&object(), "number");
  for (int i = 0; i < 2; ++i) {
    current_nums[i] = Utils::GetComponent<engine::SpriteRenderer>(number, "num_l_" + std::to_string(i));
    need_nums[i] = Utils::GetComponent<engine::SpriteRenderer>(number, "num_r_" + std::to_string(i));
  }
  item_text = Utils::GetComponent<CustomText>(&object(), "text");
  if (CustomText* t = item_text.get()) t->Init();
  note = Utils::GetComponent<CustomText>(&object(), "note");
  if (CustomText* t = note.get()) {
    t->Init();
    t->SetText(TextData::GetNeedCoinText(), -1);
    // The note starts hidden, and _Show turns it on for Develop alone. Nothing turns it off again,
    // which works because every Show makes a new panel.
    t->object().SetActive(false);
  }
  touch_item_ok = Utils::GetComponent<TouchEvent>(&object(), "b_ok");
  ok_sr = Utils::GetComponent<engine::SpriteRenderer>(&object(), "b_ok");
  if (TouchEvent* t = touch_item_ok.get()) t->ClickUp.Add([this] { OnLevelUP(); });
}

std::string LevelUp::GetText() const {
  switch (location) {
    case Location::Manufact:
      // Raising a tool levels it up; making an item completes it.
      return TextData::GetUseItemLabelText(manufact_type == UIManufactType::Smithery ? kTextLevelUp : kTextComplete);
    case Location::Develop: return TextData::GetUseItemLabelText(kTextComplete);
    case Location::HeartDrink: return TextData::GetUseItemLabelText(kTextHeartDrink);
    default: return "";
  }
}

float LevelUp::GetFontSize() const { return FontSize(data ? data->setting->lang : Lang::En); }

float LevelUp::GetPosX() const {
  const int l = engine::ToInt(location);
  return l >= 0 && l < static_cast<int>(POS_X.size()) ? POS_X[l] : 0;
}

float LevelUp::GetPosY() const {
  const int l = engine::ToInt(location);
  // The line count is a direct index, so 0 to 4 are valid; anything else, or a location outside
  // the table, gives 0. In the first row of POS_Y, three lines give -88.
  if (l < 0 || l >= static_cast<int>(POS_Y.size()) || line_count < 0 || line_count >= kLines) return 0;
  return POS_Y[l][line_count];
}

// Without data the answer is no, so the button stays dead. Owning exactly the needed count is
// enough.
bool LevelUp::IsOkEnabled() const { return data && data->item->GetItemCount(ItemType::LevelupItem) >= need_count; }

void LevelUp::_Show() {
  if (CustomText* t = item_text.get()) {
    t->SetCharacterSize(GetFontSize());
    t->SetText(GetText(), -1);
  }
  if (location == Location::Develop)
    if (CustomText* t = note.get()) t->object().SetActive(true);
  SetevelUpItemCount(data ? data->item->GetItemCount(ItemType::LevelupItem) : 0);
  SetevelUpItemNeedCount(need_count);
  // One answer drives both the touch and the fading, so the button cannot look live while it is
  // dead.
  const bool enabled = IsOkEnabled();
  if (TouchEvent* t = touch_item_ok.get()) t->SetEnabled(enabled);
  if (engine::SpriteRenderer* sr = ok_sr.get()) sr->set_alpha(enabled ? 1 : kDisabledAlpha);
  Utils::SetPosition(&object(), engine::Vec2{GetPosX(), GetPosY()});
  if (engine::Animator* a = anim.get())
    a->Play(kClip, 0, static_cast<float>(std::max(engine::ToInt(location), 0)) * kPosePerLocation);
}

void LevelUp::SetevelUpItemCount(int count) {
  // The colour is chosen from the true count, before clamping. With 150 owned and 120 needed the
  // panel shows 99 in the normal colour; clamped first, it would turn red.
  const SpriteNumber set = count < need_count ? SpriteNumber::MiniRed : SpriteNumber::Mini;
  // Two cells: a hundred or more would lose its first digit, so it shows as the most they hold.
  count = std::clamp(count, 0, kTwoCellMax);
  engine::SpriteRenderer* tens = current_nums[0].get();
  engine::SpriteRenderer* ones = current_nums[1].get();
  if (Utils::Digit(count) == 2) {
    SetCell(tens, SpriteAsset::GetNumber(set, count / 10));
    SetCell(ones, SpriteAsset::GetNumber(set, count % 10));
    // The ones cell moves between the two forms, so each branch sets its place: 47 puts the 4 at x
    // 0 and the 7 at x 4, while a lone 7 sits at x 2 with the tens cell blank.
    if (tens) Utils::SetLocalPositionX(&tens->object(), kTensX);
    if (ones) Utils::SetLocalPositionX(&ones->object(), kOnesX);
  } else {
    SetCell(tens, nullptr);
    SetCell(ones, SpriteAsset::GetNumber(set, count));
    if (ones) Utils::SetLocalPositionX(&ones->object(), kSingleX);
  }
}

void LevelUp::SetevelUpItemNeedCount(int count) {
  // Clamps the drawn number only; the amount checked and taken is the member need_count.
  count = std::clamp(count, 0, kTwoCellMax);
  if (Utils::Digit(count) == 2) {
    SetCell(need_nums[0].get(), SpriteAsset::GetNumber(SpriteNumber::Mini, count / 10));
    SetCell(need_nums[1].get(), SpriteAsset::GetNumber(SpriteNumber::Mini, count % 10));
  } else {
    // A single digit goes into the left cell and is not centred, unlike the owned count.
    SetCell(need_nums[0].get(), SpriteAsset::GetNumber(SpriteNumber::Mini, count));
    SetCell(need_nums[1].get(), nullptr);
  }
}

void LevelUp::OnLevelUP() {
  // The count is checked again at the tap, since it may have changed after the button was enabled.
  if (done_ || !data || !IsOkEnabled()) return;
  done_ = true;
  data->item->DelItem(ItemType::LevelupItem, need_count);
  data->Save();
  // The callback is moved out first because Dispose destroys the panel that holds it; after that
  // no member may be touched. Disposing before the call also lets the host open a new panel from
  // inside its callback, which a later Dispose would remove.
  Action callback = std::move(ok_callback);
  Dispose();
  if (callback) callback();
}

}  // namespace game
