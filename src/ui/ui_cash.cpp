/*
 * Sells items from the inventory for coins and pays the coins out. Show builds the panel and Init
 * fills its slots from the price tables of the current area; a tapped slot goes through OnSelect
 * to the Sales row, which keeps the chosen item and the count. The row's Fix button leads back
 * through OnFix to Cashing, which takes the items, pays and starts the close. A sale and a plain
 * close both set `closing` and both refuse to start once it is set, so just one of the two
 * callbacks runs. The payout is static and runs as a routine on the UI, so it does not need the
 * panel to live on.
 */
#include "ui/ui_cash.h"

#include <algorithm>
#include <string>

#include "actors/character_main.h"
#include "actors/effect_flying.h"
#include "actors/selector.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/ad_manager.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "story/ui_serif.h"
#include "ui/hold_repeat.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"

namespace game {
namespace {

using bType = UICash::Sales::bType;
using I = ItemType;

constexpr std::string_view kSelector = "selector";
constexpr std::string_view kSales = "sales";
constexpr std::string_view kTouch = "touch";
// The count-to-sell cells, right-aligned by how many digits it has.
constexpr float kDigitX[3] = {8, 12, 16};
constexpr float kDigitY = 1;
// The price cells sit right-aligned: each missing digit moves the group this far right.
constexpr float kPriceStep = 4;
// Has to match the size of `num_sr`. Five cells are enough because OnTouch keeps the total within
// MAX_CASH, 99999.
constexpr int kPriceCells = 5;
// Coins flown: 5 below 50, one for every ten above that, 20 at most; the next is created this much later.
constexpr int kFewCoins = 5;
// Reached from 200 coins on, since 200 / 10 = 20.
constexpr int kMostCoins = 20;
// Even the longest run of 20 coins is created within about 0.4 seconds.
constexpr float kCoinGap = 0.02f;
constexpr int kCoinOrder = 10000;
// Over the slots' pictures and counts.
constexpr int kSelectorOrder = 205;

// Turns an enumerator's name into the spelling used in the panel's object names: Plus_10 becomes
// plus_10. Only ASCII capitals change; digits and underscores pass through.
std::string Lower(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Without loaded data the island counts as the current area, so prices and sheets still have a
// defined answer.
Area CurrentArea() {
  const Data* data = DataHolder::Get();
  return data ? data->property->area : Area::Island;
}

// Returns a pointer so that a missing item (null) differs from a price. It points into the table,
// so pass only tables that outlive the use, as the static ones do.
const int* Find(const UICash::Prices& table, ItemType item) {
  for (const auto& [type, price] : table)
    if (type == item) return &price;
  return nullptr;
}

// For counts whose cells keep their places; the digit count that SetNumericSr returns is dropped
// here, while DrawCount and SetPrice use it for aligning.
void SetCells(std::span<const engine::Handle<engine::SpriteRenderer>> cells, int value) {
  UI::SetNumericSr(value, cells, UI::Number::Mini);
}

}  // namespace

void UICash::Register(engine::Registry& registry) { registry.Add<UICash>("UICash", {}); }

// The order matters: Init gives row n to the slot object item_n, so moving or inserting a row
// changes which item each later slot sells.
const UICash::Prices& UICash::CashFor() {
  static const Prices table = {
      {I::Wood, 3},       {I::Rock, 3},           {I::Iron, 5},        {I::Silver, 10},    {I::Bone_0, 15},
      {I::Bone_1, 20},    {I::Bone_2, 30},        {I::Mithril, 35},    {I::Ivy, 3},        {I::FairyItem, 5},
      {I::Copper, 5},     {I::ShellFossils, 5},   {I::Bone_3, 30},     {I::Ruby, 5},       {I::WhitePearl, 5},
      {I::Aquamarine, 5}, {I::FossilizedBone, 5}, {I::Stalactites, 5}, {I::BlackPearl, 5}, {I::LevelupItem, 100}};
  return table;
}

// Lists the same items in the same order as CashFor, so a slot of the materials sheet stands for
// the same item in both; only the prices differ.
const UICash::Prices& UICash::CashForDangeon() {
  static const Prices table = {
      {I::Wood, 1},       {I::Rock, 1},           {I::Iron, 2},        {I::Silver, 2},     {I::Bone_0, 1},
      {I::Bone_1, 2},     {I::Bone_2, 2},         {I::Mithril, 2},     {I::Ivy, 1},        {I::FairyItem, 5},
      {I::Copper, 2},     {I::ShellFossils, 3},   {I::Bone_3, 3},      {I::Ruby, 2},       {I::WhitePearl, 3},
      {I::Aquamarine, 3}, {I::FossilizedBone, 5}, {I::Stalactites, 2}, {I::BlackPearl, 3}, {I::LevelupItem, 100}};
  return table;
}

// Rows map to slots by position here too. UnitPrice looks in this table second, and only away from
// the island.
const UICash::Prices& UICash::CashForAlchemy() {
  static const Prices table = {{I::Coal, 5},
                               {I::Sand, 5},
                               {I::Thread, 12},
                               {I::Steel, 18},
                               {I::GlassPlate, 20},
                               {I::PureSilver, 15},
                               {I::CopperWire, 35},
                               {I::StoneBlock, 35},
                               {I::SteelPlus, 112},
                               {I::CopperPlus, 168},
                               {I::SilverPlus, 176},
                               {I::EssenceSilver, 90},
                               {I::EssenceRainbow, 50},
                               {I::EssenceRed, 25},
                               {I::EssenceBlue, 55},
                               {I::EssenceGreen, 34},
                               {I::EssencePurple, 112},
                               {I::EssenceYellow, 85},
                               {I::EssenceGold, 320},
                               {I::EssenceDeepRed, 230}};
  return table;
}

const UICash::Prices& UICash::SheetTable(Tab tab) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const Prices none;
  const bool island = CurrentArea() == Area::Island;
  if (tab == Tab::Item) return island ? CashFor() : CashForDangeon();
  return island ? none : CashForAlchemy();
}

// Wood gives 3 on the island and 1 elsewhere. Steel is in neither materials table, so it gives 0
// on the island and 18 elsewhere.
int UICash::UnitPrice(ItemType item) {
  // Away from the island a slot comes from the dungeon side's table or the alchemy one, so the price does too.
  const Prices& first = CurrentArea() == Area::Island ? CashFor() : CashForDangeon();
  if (const int* price = Find(first, item)) return *price;
  if (CurrentArea() == Area::Island) return 0;
  const int* price = Find(CashForAlchemy(), item);
  return price ? *price : 0;
}

// If the panel can't be made, the result is null and neither callback is kept or run. The
// AddUpdate at the end drives the held-button repeat and is undone by both ways of closing,
// OnClose and Cashing.
UICash* UICash::Show(Action ok_callback, Action cancel_callback) {
  UI* ui = UI::Instance();
  UICash* panel = Utils::Make<UICash>(PrefabAsset::GetUICash(), ui ? &ui->object() : nullptr, "the sale panel");
  if (!panel) return nullptr;
  Sound::PlaySe(SeType::Smoke_0);
  instance = panel;
  panel->Init();
  panel->ok_callback = std::move(ok_callback);
  panel->cancel_callback = std::move(cancel_callback);
  panel->_Show();
  Manager::AddUpdate(panel);
  return panel;
}

void UICash::BackClose() {
  if (UICash* panel = instance.get()) panel->OnClose();
}

// The film switched on here is switched off again in OnHideCompleted.
void UICash::_Show() {
  UI::DestroyUISelif();
  object().SetActive(true);
  UI::SetFilm(true, false);
}

void UICash::Init() {
  UIMenuContents::Init();
  for (int i = 0; i < static_cast<int>(engine::kCount<Tab>); ++i) {
    sheets[i] = Utils::GetComponent<engine::Object>(&object(), "sheet_" + std::to_string(i));
    tabs[i] = Utils::GetComponent<engine::Object>(&object(), "tab_" + std::to_string(i));
    if (TouchEvent* t = Utils::GetComponent<TouchEvent>(tabs[i].get(), kTouch)) {
      // The tab's index travels in the touch parameter, and the handler reads it back from there
      // as the id for OnTab.
      t->param.value1 = i;
      t->ClickUp.Add([this, t] { OnTab(t->param.value1); });
    }
  }
  for (Tab tab : engine::EnumValues<Tab>()) {
    const int index = engine::ToInt(tab);
    const Prices& table = SheetTable(tab);
    for (int n = 0; n < static_cast<int>(table.size()); ++n) {
      const std::string path = "sheet_" + std::to_string(index) + "/item_" + std::to_string(n);
      engine::Object* slot = Utils::GetComponent<engine::Object>(&object(), path);
      if (!slot) {
        Utils::Warning("The sale panel has no slot " + path);
        // A missing slot is skipped without shifting the rest: n still advances, so later rows
        // keep their own slot numbers.
        continue;
      }
      items.push_back(std::make_unique<UIItem::Item>(slot, table[n].first, n, this, -1));
    }
  }
  selector = Utils::GetComponent<Selector>(&object(), kSelector);
  if (Selector* s = selector.get()) {
    s->SetBackOrder(kSelectorOrder);
    s->SetFrontOrder(kSelectorOrder);
    s->Hide();
  }
  sales = std::make_unique<Sales>(Utils::GetComponent<engine::Object>(&object(), kSales), this);
  if (engine::Object* s = sheets[0].get()) s->SetActive(true);
  if (engine::Object* s = sheets[1].get()) s->SetActive(false);
  // Comes after the first sheet is shown: without the book the tabs vanish and that sheet is the
  // one the player is left with.
  SetNormalActive();
}

void UICash::OnCompleted() {
  // A close that began earlier has already disabled the slots; enabling them now would undo that.
  if (closing) return;
  UIMenuContents::OnCompleted();
  for (auto& item : items) item->SetEnabled(true, -1);
}

void UICash::OnClose() {
  // A second tap while the panel already goes would call back twice.
  if (closing) return;
  closing = true;
  Sound::PlaySe(SeType::Cancel_0);
  UIMenuContents::OnClose();
  for (auto& item : items) item->SetEnabled(false, -1);
  // Runs only for a close without a sale, because Cashing calls the base class's OnClose directly
  // and never comes through here.
  if (cancel_callback) cancel_callback();
  Manager::RemoveUpdate(this);
}

// The last step of both a sale and a plain close. The panel object is destroyed here, so nothing
// may use it afterwards.
void UICash::OnHideCompleted() {
  UI::SetFilm(false, false);
  object().Destroy();
}

void UICash::OnSelect(UIItem::Item& item) {
  if (closing) return;
  if (Selector* s = selector.get()) {
    if (engine::Object* slot = item.root.get()) {
      // The sheets stand at the panel's origin, so the slot's own place is the cursor's.
      const engine::Vec3 p = slot->local_position();
      s->Show({p.x, p.y}, Selector::CursorItemSelect);
    }
  }
  // Tapping the slot that is already chosen keeps the count, as Select returns early for the same
  // item.
  if (sales) sales->Select(item.type);
}

void UICash::OnTab(int id) {
  // SheetActive indexes `sheets` with no check of its own, so the range has to be checked here.
  if (closing || id < 0 || id >= static_cast<int>(engine::kCount<Tab>)) return;
  SheetActive(id);
  SetTabPos(id);
  // The choice is cleared along with the sheet, otherwise the row could still sell an item whose
  // slot is no longer on show.
  if (sales) sales->ResetSelectItem();
}

// Switches every sheet off before the chosen one goes on, so it works whatever was showing. The
// cursor is hidden because it marked a slot of the former sheet.
void UICash::SheetActive(int active_index) {
  for (auto& sheet : sheets)
    if (engine::Object* s = sheet.get()) s->SetActive(false);
  if (engine::Object* s = sheets[active_index].get()) s->SetActive(true);
  if (Selector* s = selector.get()) s->Hide();
}

void UICash::SetTabPos(int active_index) {
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
    if (engine::Object* t = tabs[i].get()) Utils::SetLocalPositionX(t, i == active_index ? tab_active_x : tab_normal_x);
}

// The tabs stay only for a player who holds at least one AlchemyBook; missing data counts as not
// having it.
void UICash::SetNormalActive() {
  const bool book = data && data->item->GetItemCount(ItemType::AlchemyBook) >= 1;
  if (book) return;
  for (auto& tab : tabs)
    if (engine::Object* t = tab.get()) t->SetActive(false);
}

void UICash::OnFix(ItemType item, int sales_count) {
  if (closing) return;
  // Read before the sale, so the choice below rests on the state at the moment of the tap. A load
  // is requested only when no video was ready and the ad manager's state is NONE.
  const bool loaded = AdManager::IsVideoLoadCompleted();
  Cashing(item, sales_count);
  if (!loaded && AdManager::GetVideoState() == AdManager::State::NONE) AdManager::LoadVideo();
}

void UICash::Cashing(ItemType item, int sales_count) {
  // A count below 1 sells nothing and leaves the panel open.
  if (closing || sales_count < 1) return;
  // Set before anything is taken or paid, so a second tap can't sell the same items again.
  closing = true;
  const int unit = UnitPrice(item);
  // The items go before CoinAction, so the Save made there comes after both the removal and the
  // added coins.
  if (data) data->item->DelItem(item, sales_count);
  CoinAction(sales_count * unit, nullptr);
  Manager::RemoveUpdate(this);
  // The base version on purpose: the panel's own OnClose would return at once because `closing` is
  // set, and it is the one that runs the cancel callback.
  UIMenuContents::OnClose();
  for (auto& slot : items) slot->SetEnabled(false, -1);
  if (ok_callback) ok_callback();
}

void UICash::ResetItem() {
  if (sales) sales->ResetSelectItem();
}

// Does nothing unless a count button is being held. A repeat step passes `outside` as true, which
// makes OnTouch count it without asking whether the hold has ended.
void UICash::_Update() {
  if (!pre_touch_hold) return;
  if (HoldRepeat::Step(*this, Manager::DeltaTime()) && sales) sales->OnTouch(btype, true);
}

// ---- The coin payout -------------------------------------------------------------------------------------------

int UICash::FlyingCount(int coin) { return coin < 50 ? kFewCoins : std::min(coin / 10, kMostCoins); }

// The coins are added and saved before the animation starts, so the payout doesn't depend on the
// flight finishing. The routine runs on the UI rather than the sale panel, which may be destroyed
// while coins are still in the air.
void UICash::CoinAction(int coin, Action action) {
  if (Data* data = DataHolder::Get()) {
    data->property->AddCoin(coin);
    data->Save();
  }
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(ItemType::Coin, coin, -1);
  if (UI* ui = UI::Instance()) ui->StartRoutine(FlyingCoin(coin, 1, std::move(action)));
}

// The parameters are taken by value because the routine goes on after its caller has returned; a
// reference could dangle across the waits.
engine::Routine UICash::FlyingCoin(int coin, float delay_time, Action action) {
  co_await engine::WaitSeconds{delay_time};
  const int count = FlyingCount(coin);
  Action arrived_cb = [coin, action = std::move(action)] {
    CoinArrived(coin);
    if (action) action();
  };
  for (int i = 0; i < count; ++i) {
    UI* ui = UI::Instance();
    engine::Runtime* runtime = engine::Runtime::current();
    // Checked anew for each coin, since the UI may go away during a wait. If that happens before
    // the first coin, neither CoinArrived nor `action` runs.
    if (!ui || !runtime) co_return;
    engine::Vec2 p = CoinStart();
    p.x += static_cast<float>(runtime->random().Range(-5, 5));
    p.y += static_cast<float>(runtime->random().Range(-3, 3));
    // Only the first coin carries the callback, so the counter gets the whole amount once and not
    // once per coin.
    EffectFlying::CreateCoin(&ui->object(), p, UICoin::GetTarget(), kCoinOrder, i == 0 ? arrived_cb : Action{});
    co_await engine::WaitSeconds{kCoinGap};
  }
}

// The hero stands in field coordinates, while the coins are created under the UI, so the point is
// converted by area. Without a UI, hero or data it falls back to a point kCoinRise above the
// origin.
engine::Vec2 UICash::CoinStart() {
  UI* ui = UI::Instance();
  const CharacterMain* hero = Manager::Main();
  const Data* data = DataHolder::Get();
  if (!ui || !hero || !data) return {0, kCoinRise};
  const engine::Vec2 p = hero->object().local_position().xy() + engine::Vec2{0, kCoinRise};
  switch (data->property->area) {
    // The camp's screen stands over the whole field, as the scene lays it out.
    case Area::BaseCamp_0: return p;
    // The dungeon's camera stands over the current room.
    case Area::Dangeon_0: return p - Dangeon::GetCameraPosCorrection(data->dangeondata->GetCurrentSection());
    // Elsewhere the inverse of the UI's world matrix brings the point into the UI's own space.
    default: return ui->object().WorldMatrix().Inverse().Apply(p);
  }
}

// `coin` is the full payout, not the worth of the one coin that landed.
void UICash::CoinArrived(int coin) {
  Sound::PlaySe(SeType::Coin_0);
  UICoin::Set(coin);
}

// ---- The selling row -------------------------------------------------------------------------------------------

UICash::Sales::Sales(engine::Object* t, UICash* owner_) : data(DataHolder::Get()), root(t), owner(owner_) {
  // Without the row object the handles stay empty; the methods that use them test each handle
  // first.
  if (!t) {
    Utils::Warning("The sale panel has no selling row");
    return;
  }
  name_text = Utils::GetComponent<CustomText>(t, "name");
  if (CustomText* text = name_text.get()) {
    text->Init();
    text->SetText("", -1);
  }
  for (bType type : engine::EnumValues<bType>()) {
    const int i = engine::ToInt(type);
    engine::Object* button = Utils::GetComponent<engine::Object>(t, "b_" + Lower(engine::NameOf(type)));
    touch[i] = Utils::GetComponent<TouchEvent>(button, "");
    b_sr[i] = Utils::GetComponent<engine::SpriteRenderer>(button, "");
    TouchEvent* te = touch[i].get();
    if (!te) {
      Utils::Warning("The selling row has no button " + Lower(engine::NameOf(type)));
      continue;
    }
    if (type != bType::Fix) {
      // The step size sits in the touch parameter, and OnTouch reads it back for single taps and
      // repeats alike. Fix gets neither a step nor the hold handlers.
      te->param.value1 = (type == bType::Minus_10 || type == bType::Plus_10) ? 10 : 1;
      te->ClickDown.Add([this, type] { HoldTouch(type, true); });
      te->ClickCancel.Add([this, type] { HoldTouch(type, false); });
    }
    te->ClickUp.Add([this, type] { OnTouch(type, false); });
    // All buttons start disabled, as nothing is chosen until Select.
    SetButtonEnabled(type, false);
  }
  for (std::size_t i = 0; i < left_num.size(); ++i) {
    left_num[i] = Utils::GetComponent<engine::SpriteRenderer>(t, "count/num_" + std::to_string(i));
    right_num[i] = Utils::GetComponent<engine::SpriteRenderer>(t, "count/cur_" + std::to_string(i));
  }
  SetCells(right_num, 0);
  DrawCount();
  for (int i = 0; i < kPriceCells; ++i)
    num_sr[i] = Utils::GetComponent<engine::SpriteRenderer>(t, "price/num_" + std::to_string(i));
  SetPrice(0);
  label_text = Utils::GetComponent<CustomText>(t, "text");
  if (CustomText* text = label_text.get()) {
    text->Init();
    text->SetText(TextData::GetSellText(), -1);
  }
}

// Drawing comes first because it returns the number of digits, which decides where the cells go.
void UICash::Sales::DrawCount() { SetDigitsPos(UI::SetNumericSr(sales_count, left_num, UI::Number::Mini)); }

void UICash::Sales::Select(ItemType item) {
  // ResetSelectItem puts None back, so after a tab change the same item can be chosen again and
  // isn't caught here.
  if (item == select_item) return;
  select_item = item;
  sales_count = 0;
  if (CustomText* text = name_text.get()) text->SetText(TextData::GetItem(item), -1);
  DrawCount();
  const int held = data ? data->item->GetItemCount(item) : 0;
  SetCells(right_num, held);
  SetButtonEnabled(bType::Plus, true);
  SetButtonEnabled(bType::Plus_10, true);
  SetButtonEnabled(bType::Minus, false);
  SetButtonEnabled(bType::Minus_10, false);
  SetButtonEnabled(bType::Fix, false);
  SetPrice(0);
  // With something held, the row offers one piece at once: choosing Wood on the island with 12
  // held shows count 1, held 12 and price 3, with Fix enabled.
  if (held > 0) SetVolumeOne();
}

void UICash::Sales::SetVolumeOne() {
  sales_count = 1;
  DrawCount();
  SetPrice(UnitPrice(select_item));
  SetButtonEnabled(bType::Fix, true);
}

void UICash::Sales::OnTouch(bType type, bool outside) {
  // Repeat steps come in through _Update, not through a button's own touch, so the closing state
  // and the empty choice are checked here for both paths.
  if (!owner || owner->closing || select_item == ItemType::None) return;
  // The release that ends a hold arrives as a tap too; when HoldRepeat::End answers true, it is
  // not counted as another step.
  if (IsHoldEnd(type, outside)) return;
  const int unit = UnitPrice(select_item);
  TouchEvent* te = touch[engine::Index(type)].get();
  const int step = te ? te->param.value1 : 0;
  switch (type) {
    case bType::Fix:
      Sound::PlaySe(SeType::Click_0);
      owner->OnFix(select_item, sales_count);
      // Returns rather than breaks: the sale is out of the row's hands, so there is no count to
      // redraw.
      return;
    case bType::Plus:
    case bType::Plus_10: {
      Sound::PlaySe(SeType::Click_1);
      sales_count += step;
      const int held = data ? data->item->GetItemCount(select_item) : 0;
      // The cap is the smaller of what is held and what keeps the total within five digits. At a
      // unit price of 320 that is 99999 / 320 = 312 pieces, or 99840 coins. The test on `unit`
      // avoids dividing by zero for an item with no price here.
      const int cap = std::min(held, unit > 0 ? MAX_CASH / unit : MAX_CASH);
      // A step past the cap lands on it: with 37 held, 30 plus 10 becomes 37, and both plus
      // buttons switch off.
      sales_count = std::min(sales_count, cap);
      if (sales_count == cap) {
        SetButtonEnabled(bType::Plus, false);
        SetButtonEnabled(bType::Plus_10, false);
      }
      SetButtonEnabled(bType::Minus, true);
      SetButtonEnabled(bType::Minus_10, true);
      SetButtonEnabled(bType::Fix, true);
      break;
    }
    case bType::Minus:
    case bType::Minus_10: {
      Sound::PlaySe(SeType::Click_1);
      // The unclamped result is kept for the test below: 7 minus 10 gives -3, the count becomes 0,
      // and both minus buttons and Fix switch off.
      const int d = sales_count - step;
      sales_count = std::max(d, 0);
      if (d <= 0) {
        SetButtonEnabled(bType::Minus, false);
        SetButtonEnabled(bType::Minus_10, false);
        SetButtonEnabled(bType::Fix, false);
      }
      SetButtonEnabled(bType::Plus, true);
      SetButtonEnabled(bType::Plus_10, true);
      break;
    }
    default: return;
  }
  DrawCount();
  // Can't pass MAX_CASH, because the plus branch has already capped the count by the unit price.
  SetPrice(unit * sales_count);
}

void UICash::Sales::HoldTouch(bType type, bool on_off) {
  if (owner) HoldRepeat::Touch(*owner, type, on_off);
}

bool UICash::Sales::IsHoldEnd(bType type, bool outside) {
  // A repeat step never ends a hold, so HoldRepeat is asked only on a release.
  if (outside || !owner) return false;
  return HoldRepeat::End(*owner, type);
}

void UICash::Sales::SetButtonEnabled(bType type, bool enabled) {
  const int i = engine::ToInt(type);
  // The touch is switched only when its state really changes, while the alpha below is set on
  // every call.
  if (TouchEvent* te = touch[i].get(); te && te->GetEnabled() != enabled) te->SetEnabled(enabled);
  if (engine::SpriteRenderer* sr = b_sr[i].get()) sr->set_alpha(enabled ? 1.0f : kDisabledAlpha);
}

bool UICash::Sales::IsButtonEnabled(bType type) const {
  TouchEvent* te = touch[engine::Index(type)].get();
  return te && te->GetEnabled();
}

// Uses the last `digit` entries of kDigitX: two digits go to 12 and 16, a single one to 16.
// Outside 1 to 3 the cells stay where they are, which also keeps the index in range.
void UICash::Sales::SetDigitsPos(int digit) {
  if (digit < 1 || digit > 3) return;
  for (int i = 0; i < digit; ++i)
    if (engine::SpriteRenderer* sr = left_num[i].get())
      sr->object().set_local_position({kDigitX[3 - digit + i], kDigitY, sr->object().local_position().z});
}

// Three digits put the first three cells at 4 * (5 - 3 + i), that is 8, 12 and 16; five digits
// start at 0 and also end at 16.
void UICash::Sales::SetPrice(int price) {
  const int digits = UI::SetNumericSr(price, num_sr, UI::Number::Mini);
  // The figure stays right-aligned in its plate whatever its length.
  for (int i = 0; i < kPriceCells; ++i)
    if (engine::SpriteRenderer* sr = num_sr[i].get())
      Utils::SetLocalPositionX(&sr->object(), kPriceStep * static_cast<float>(kPriceCells - digits + i));
}

void UICash::Sales::ResetSelectItem() {
  for (bType type : engine::EnumValues<bType>()) SetButtonEnabled(type, false);
  if (CustomText* text = name_text.get()) text->SetText("", -1);
  sales_count = 0;
  DrawCount();
  SetCells(right_num, 0);
  SetPrice(0);
  // With None here OnTouch ignores every button, and the next Select starts afresh even for the
  // item chosen before.
  select_item = ItemType::None;
}

}  // namespace game
