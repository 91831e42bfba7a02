#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "labo/ui_alchemy_type.h"
#include "savedata/item_type.h"
#include "ui/ui_alchemy_button.h"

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

/// The order form of one alchemy pot in the base camp. The player picks a product on the Solid or the Liquid
/// sheet, sets how many units to brew (1 to 20, as far as materials and inventory room allow) and fixes the
/// run: the materials for every unit go at once, and the pot's badge counts the units out over real time.
/// Recipes unlock with the alchemy books held; a locked one is a black shape without a count.
class UIAlchemy : public Updater {
 public:
  using Type = UIAlchemyType;
  using Action = std::function<void()>;

  static constexpr int Material_MAX = 4;
  static constexpr int TAB_MAX = 2;
  static constexpr int kRecipes = 11;
  /// The chosen tab stands out of the frame further than the other one.
  static constexpr float TAB_COICE_X = 56.0f;
  static constexpr float TAB_NOT_COICE_X = 49.0f;
  static constexpr int PRODUCTION_MAX = 20;
  /// A held quantity button repeats after the first delay, then once per step.
  static constexpr float pre_limit = 0.6f;
  static constexpr float hold_limit = 0.2f;
  /// Where a material's picture stands in its row when the table gives it no place of its own.
  static constexpr engine::Vec2 kDefaultIconPos{5, 8};
  /// The clip that shows one to four material rows at a quarter of its time each.
  static constexpr std::string_view kClip = "ui_alchemy";
  static constexpr float kPosePerMaterial = 0.25f;
  static constexpr float kScaleInterval = 0.01f;
  static constexpr float kScaleStep = 0.1f;
  /// A disabled quantity button is drawn this faint.
  static constexpr float kDisabledAlpha = 0.4f;
  /// After the first run the alchemist's word about waiting comes this long after the screen has gone.
  static constexpr float kTimeSerifDelay = 1.5f;
  static constexpr float kSerifY = 150;

  /// One material of a recipe and how many of it one unit takes.
  struct Material {
    ItemType type = ItemType::None;
    int value = 0;
  };
  using Recipe = std::array<std::optional<Material>, Material_MAX>;
  using RecipeList = std::array<Recipe, kRecipes>;

  class Item;

  /// Told by a recipe icon that the player touched it.
  class Select {
   public:
    virtual ~Select() = default;
    virtual void OnSelect(Item& item) = 0;
  };

  /// One recipe icon of a sheet: the product, its count held (or its level) and the touch on its pedestal.
  class Item {
   public:
    static constexpr float Offset = 3.0f;
    static constexpr int kDigits = 3;

    Item(engine::Object* t, ItemType type, int id, int sheet_id, Select* owner);
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    /// Touchable only while `enabled`, on the active sheet and unlocked.
    void SetEnabled(bool enabled, int active_sheet_id);
    void SetCount(int t);
    void OnTouch();
    bool IsUnlocked() const;

    Data* data = nullptr;
    engine::Handle<engine::Object> root;
    ItemType type = ItemType::None;
    int id = 0;
    engine::Handle<engine::SpriteRenderer> icon;
    std::array<engine::Handle<engine::SpriteRenderer>, kDigits> num;
    engine::Handle<TouchEvent> touch;
    Select* owner = nullptr;
    float default_x = 0;
    int sheet_id = 0;
  };

  /// One material row: the material, the count held (red when short) and the count the quantity needs.
  class NeedItem {
   public:
    static constexpr int kDigits = 3;
    explicit NeedItem(engine::Object* t, UIAlchemy* owner);
    NeedItem(const NeedItem&) = delete;
    NeedItem& operator=(const NeedItem&) = delete;

    /// Row `index` of the current sheet's recipe, slot `slot`, for a quantity of `value`.
    void Post(int index, int slot, int value);
    /// Right-aligns the held count for a number of `digit` digits.
    void SetDigitsPos(int digit);

    UIAlchemy* owner = nullptr;
    Data* data = nullptr;
    engine::Handle<engine::Object> root;
    engine::Handle<engine::SpriteRenderer> item;
    std::array<engine::Handle<engine::SpriteRenderer>, kDigits> left_num;
    std::array<engine::Handle<engine::SpriteRenderer>, kDigits> right_num;
  };

  /// The quantity selector: the product's name, the quantity, minus and plus by one and by ten, Fix and Cancel.
  class Volume {
   public:
    using bType = UIAlchemyButton;
    static constexpr int kButtons = static_cast<int>(engine::kCount<bType>);

    Volume(engine::Object* t, UIAlchemy* owner);
    Volume(const Volume&) = delete;
    Volume& operator=(const Volume&) = delete;

    void Select(ItemType item);
    /// After a pick: without materials for one unit only Cancel works, else the quantity becomes 1.
    void SetVolumeButton(bool error);
    void SetVolumeOne();
    void Reset();
    void OnTouch(bType type, bool outside);
    void HoldTouch(bType type, bool on_off);
    /// A release that ends a hold adds no step.
    bool IsHoldEnd(bType type, bool outside);
    /// How many units may be fixed: room in the inventory, materials, and the cap of 20; -1 without a product.
    int GetItemMax() const;
    void SetButtonEnabled(bType type, bool enabled);
    void SetAllButtonInvalid();
    bool IsButtonEnabled(bType type) const;
    void ShowCount();

    Data* data = nullptr;
    engine::Handle<engine::Object> root;
    engine::Handle<CustomText> name_text;
    std::array<engine::Handle<TouchEvent>, kButtons> touch;
    std::array<engine::Handle<engine::SpriteRenderer>, kButtons> b_sr;
    std::array<engine::Handle<engine::SpriteRenderer>, 2> left_num;
    UIAlchemy* owner = nullptr;
    ItemType select_item = ItemType::None;
    int produce_count = 0;
    engine::Handle<CustomText> label_text;
  };

  static void Register(engine::Registry& registry);

  /// Opens the order form of the pot `root`, machine `id`.
  static UIAlchemy* Show(engine::Object* root, int id, Action ok_callback, Action cancel_callback);
  static UIAlchemy* Instance() { return instance.get(); }

  // ---- Recipe tables --------------------------------------------------------------------------------------------
  static const RecipeList& MaterialSolidList();
  static const RecipeList& MaterialLiquidList();
  /// Seconds per unit, by the product's place among all alchemy products.
  static const std::array<int, 22>& PRODUCTION_TIMER();
  static const std::array<int, kRecipes>& Level_Solid();
  static const std::array<int, kRecipes>& Level_Liquid();
  static const std::map<ItemType, engine::Vec2>& Icon_Pos();
  /// The seconds one unit of `product` takes; 0 for no alchemy product.
  static int ProductionSeconds(ItemType product);
  /// Slot `id` of recipe `index` on the open screen's current sheet; none for an empty slot.
  static std::optional<Material> GetMaterial(int index, int id);
  /// The recipe of row `id` on the sheet `type` is unlocked by the books held.
  static bool IsCreate(int id, Type type);

  void OnSelect(Item& item);
  void OnTabTouch(int id);
  void OnFix(ItemType item, int produce_count);
  void OnOK();
  void OnCancel();
  void Close(bool alchemy);
  void OnHideCompleted(bool alchemy);
  /// Short of materials for one unit.
  bool IsErrorItems(ItemType item) const;
  int GetMaterialCount(ItemType item) const;
  int GetListIndex(ItemType type) const;
  void SetNeedItemValue(ItemType type, int value);
  bool IsClosing() const { return closing; }

  void _Update() override;

  static inline engine::Handle<UIAlchemy> instance;

  engine::Handle<Selector> selector;
  Data* data = nullptr;
  engine::Handle<engine::Object> root;
  Action ok_callback;
  Action cancel_callback;
  std::vector<std::unique_ptr<Item>> items_solid;
  std::vector<std::unique_ptr<Item>> items_liquid;
  int machine_id = 0;
  std::unique_ptr<Volume> volume;
  engine::Handle<engine::Object> materials;
  std::array<std::unique_ptr<NeedItem>, Material_MAX> needItems;
  std::array<engine::Handle<engine::Object>, TAB_MAX> sheets;
  std::array<engine::Handle<engine::Object>, TAB_MAX> tab_b;
  int current_sheet_id = 0;
  engine::Handle<CustomText> title_text;
  engine::Handle<engine::Animator> anim;
  bool pre_touch_hold = false;
  bool touch_hold = false;
  Volume::bType btype = Volume::bType::Fix;
  float pre_time = 0;
  float hold_time = 0;

 private:
  class SelectHook : public Select {
   public:
    explicit SelectHook(UIAlchemy* screen) : owner(screen) {}
    void OnSelect(Item& item) override { owner->OnSelect(item); }
    UIAlchemy* owner;
  };

  void SetUp();
  void SetAllItemsEnabled(bool enabled);
  void ShowTitle();
  std::vector<std::unique_ptr<Item>>& ItemsOf(int sheet);

  SelectHook select_hook{this};
  /// From the first Fix or Cancel on the screen takes no more input.
  bool closing = false;
};

}  // namespace game
