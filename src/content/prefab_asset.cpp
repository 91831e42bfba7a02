/*
 * Fills the template registry from content and hands its entries out. Two tables pair the field
 * names in content with members of `PrefabAsset`; `Register` turns them into the field list the
 * engine is told about, and `Configure` walks the same tables to store the values, so the two
 * cannot drift apart. `Init` builds the single live registry, and the static getters read from it
 * through `Get`, which throws while there is none.
 */
#include "content/prefab_asset.h"

#include <array>
#include <string_view>

#include "content/asset_fields.h"
#include "content/registry_loader.h"
#include "engine/fields.h"

namespace game {
namespace {

using Templates = PrefabAsset::Templates;

// One row ties a content field to the member that receives it, through a pointer to member that is
// applied to `this` in `Configure`. The table's array size must grow with its rows: a size larger
// than the row count would add rows with an empty name and a null member pointer, which both loops
// would then use.
struct SingleField {
  std::string_view name;
  const engine::TemplateData* PrefabAsset::*member;
};
// The same pairing for members that hold a list of templates; a separate type is needed because
// the pointer to member has another type.
struct ListField {
  std::string_view name;
  Templates PrefabAsset::*member;
};

// Content writes the fields under these names.
constexpr std::array<SingleField, 41> kSingles = {{
    {"text", &PrefabAsset::text},
    {"effect_flying", &PrefabAsset::effect_flying},
    {"halo", &PrefabAsset::halo},
    {"ui_manufact", &PrefabAsset::ui_manufact},
    {"ui_heart_store", &PrefabAsset::ui_heart_store},
    {"ui_cash", &PrefabAsset::ui_cash},
    {"ui_item", &PrefabAsset::ui_item},
    {"ui_setting", &PrefabAsset::ui_setting},
    {"ui_failures", &PrefabAsset::ui_failures},
    {"ui_progress", &PrefabAsset::ui_progress},
    {"bottle_message", &PrefabAsset::bottle_message},
    {"scattered_item", &PrefabAsset::scattered_item},
    {"ui_transfer", &PrefabAsset::ui_transfer},
    {"ui_levelrelease", &PrefabAsset::ui_levelrelease},
    {"effect_spark", &PrefabAsset::effect_spark},
    {"ending_ch", &PrefabAsset::ending_ch},
    {"ui_recommend", &PrefabAsset::ui_recommend},
    {"ui_develop", &PrefabAsset::ui_develop},
    {"ui_alchemy", &PrefabAsset::ui_alchemy},
    {"alchemy_timer", &PrefabAsset::alchemy_timer},
    {"ui_heart_recovery", &PrefabAsset::ui_heart_recovery},
    {"ui_polish", &PrefabAsset::ui_polish},
    {"ui_ring", &PrefabAsset::ui_ring},
    {"ui_serif", &PrefabAsset::ui_serif},
    {"ui_escape", &PrefabAsset::ui_escape},
    {"ui_machine", &PrefabAsset::ui_machine},
    {"ui_recovery_store", &PrefabAsset::ui_recovery_store},
    {"ui_item_max_store", &PrefabAsset::ui_item_max_store},
    {"ui_debug", &PrefabAsset::ui_debug},
    {"ui_ring_ex", &PrefabAsset::ui_ring_ex},
    {"effect_attack", &PrefabAsset::effect_attack},
    {"ui_ring_stock_store", &PrefabAsset::ui_ring_stock_store},
    {"submarine_watar_surface", &PrefabAsset::submarine_watar_surface},
    {"dock_water_surface", &PrefabAsset::dock_water_surface},
    {"scattered_coin", &PrefabAsset::scattered_coin},
    {"effect_splash", &PrefabAsset::effect_splash},
    {"ui_battle", &PrefabAsset::ui_battle},
    {"ui_warp", &PrefabAsset::ui_warp},
    {"ui_elevator", &PrefabAsset::ui_elevator},
    {"ui_change", &PrefabAsset::ui_change},
    {"ui_lv", &PrefabAsset::ui_lv},
}};

// Kept apart from the single fields since these are registered and read as lists. A field belongs
// in just one of the two tables, according to its member's type.
constexpr std::array<ListField, 3> kLists = {{
    {"effect_particle", &PrefabAsset::effect_particle},
    {"effects", &PrefabAsset::effects},
    {"enemy_controller", &PrefabAsset::enemy_controller},
}};

}  // namespace

// Builds the field list from both tables, singles first. The names are copied into strings because
// the rows hold only views. The extra `true` is passed for the list fields alone.
void PrefabAsset::Register(engine::Registry& registry) {
  std::vector<engine::FieldSpec> fields;
  for (const SingleField& f : kSingles) fields.push_back({std::string(f.name), engine::FieldKind::Template});
  for (const ListField& f : kLists) fields.push_back({std::string(f.name), engine::FieldKind::Template, true});
  // The component's name and its template's name are both `PrefabAsset`, but they serve different
  // lookups: this one is the component type, while `Init` asks for the template.
  registry.Add<PrefabAsset>("PrefabAsset", std::move(fields));
}

// Takes each member's value from the fields by the name in its row. The member's present value
// goes into the read along with the name, and whatever comes back replaces it.
void PrefabAsset::Configure(const engine::Fields& fields) {
  const AssetFields read(fields, object());
  for (const SingleField& f : kSingles) this->*f.member = read.Template(f.name, this->*f.member);
  // The list is moved into the call, so the member's old content may be gone afterwards; the
  // assignment of the result is what makes it usable again.
  for (const ListField& f : kLists) this->*f.member = read.Templates(f.name, std::move(this->*f.member));
}

// The folder part is stripped from the path, so the template looked up is `PrefabAsset`. Calling
// this again while the registry's object lives does nothing; with no game running, no such
// template or no `PrefabAsset` component on the built object, it throws.
void PrefabAsset::Init() { LoadRegistry(instance_, "Prefab/PrefabAsset"); }

// The one way the getters reach the registry. The text passed here opens the error message:
// "PrefabAsset was read before its Init".
PrefabAsset& PrefabAsset::Get() { return LiveRegistry(instance_, "PrefabAsset"); }

// The index is used without an offset, so the order of the list in content has to follow the
// numbering of the effect objects: 1 must be the Glitter template. The field name goes along to
// `CheckedAt`, as in the other two list getters.
const engine::TemplateData* PrefabAsset::GetEffectParticle(int obj) {
  return CheckedAt(Get().effect_particle, obj, "effect_particle");
}
const engine::TemplateData* PrefabAsset::GetEffect(int type) { return CheckedAt(Get().effects, type, "effects"); }
// Attribute 0 is the first entry and 8 the ninth, so a new enemy attribute needs its entry at the
// matching position in content.
const engine::TemplateData* PrefabAsset::GetEnemyController(int attr) {
  return CheckedAt(Get().enemy_controller, attr, "enemy_controller");
}
// This and the getters below return the stored pointer as it is. A member that holds null comes
// back as null, without an error here, so only a missing registry throws.
const engine::TemplateData* PrefabAsset::GetCustomText() { return Get().text; }
const engine::TemplateData* PrefabAsset::GetEffectFlying() { return Get().effect_flying; }
const engine::TemplateData* PrefabAsset::GetHalo() { return Get().halo; }
const engine::TemplateData* PrefabAsset::GetUIManufact() { return Get().ui_manufact; }
const engine::TemplateData* PrefabAsset::GetUIHeartStore() { return Get().ui_heart_store; }
const engine::TemplateData* PrefabAsset::GetUICash() { return Get().ui_cash; }
const engine::TemplateData* PrefabAsset::GetUIItem() { return Get().ui_item; }
const engine::TemplateData* PrefabAsset::GetUISetting() { return Get().ui_setting; }
const engine::TemplateData* PrefabAsset::GetUIFailures() { return Get().ui_failures; }
const engine::TemplateData* PrefabAsset::GetUIProgress() { return Get().ui_progress; }
const engine::TemplateData* PrefabAsset::GetBottleMessage() { return Get().bottle_message; }
const engine::TemplateData* PrefabAsset::GetScatteredItem() { return Get().scattered_item; }
const engine::TemplateData* PrefabAsset::GetUITransfer() { return Get().ui_transfer; }
const engine::TemplateData* PrefabAsset::GetUILevelRelease() { return Get().ui_levelrelease; }
const engine::TemplateData* PrefabAsset::GetSpark() { return Get().effect_spark; }
const engine::TemplateData* PrefabAsset::GetEndingCh() { return Get().ending_ch; }
const engine::TemplateData* PrefabAsset::GetUIRecommend() { return Get().ui_recommend; }
const engine::TemplateData* PrefabAsset::GetUIDevelop() { return Get().ui_develop; }
const engine::TemplateData* PrefabAsset::GetUIAlchemy() { return Get().ui_alchemy; }
const engine::TemplateData* PrefabAsset::GetAlchemyTimer() { return Get().alchemy_timer; }
const engine::TemplateData* PrefabAsset::GetUIHeartRecovery() { return Get().ui_heart_recovery; }
const engine::TemplateData* PrefabAsset::GetUIPolish() { return Get().ui_polish; }
const engine::TemplateData* PrefabAsset::GetUIRing() { return Get().ui_ring; }
const engine::TemplateData* PrefabAsset::GetUISerif() { return Get().ui_serif; }
const engine::TemplateData* PrefabAsset::GetUIEscape() { return Get().ui_escape; }
const engine::TemplateData* PrefabAsset::GetUIMachine() { return Get().ui_machine; }
// Reads `ui_recovery_store`; `ui_heart_store` and `ui_heart_recovery` are separate templates with
// getters of their own.
const engine::TemplateData* PrefabAsset::GetURecoveryStore() { return Get().ui_recovery_store; }
const engine::TemplateData* PrefabAsset::GetUIItemMaxStore() { return Get().ui_item_max_store; }
const engine::TemplateData* PrefabAsset::GetUIDebug() { return Get().ui_debug; }
// The member behind this is `ui_ring_ex`, not `ui_ring`, which `GetUIRing` returns.
const engine::TemplateData* PrefabAsset::GetUIRingEquipment() { return Get().ui_ring_ex; }
const engine::TemplateData* PrefabAsset::GetEffectAttack() { return Get().effect_attack; }
const engine::TemplateData* PrefabAsset::GetUIRingStockStore() { return Get().ui_ring_stock_store; }
const engine::TemplateData* PrefabAsset::GetSubmarineWater() { return Get().submarine_watar_surface; }
const engine::TemplateData* PrefabAsset::GetDockWater() { return Get().dock_water_surface; }
const engine::TemplateData* PrefabAsset::GetScatteredCoin() { return Get().scattered_coin; }
const engine::TemplateData* PrefabAsset::GetSplash() { return Get().effect_splash; }
const engine::TemplateData* PrefabAsset::GetUIBattle() { return Get().ui_battle; }
const engine::TemplateData* PrefabAsset::GetUIWarp() { return Get().ui_warp; }
const engine::TemplateData* PrefabAsset::GetUILaboElevator() { return Get().ui_elevator; }
const engine::TemplateData* PrefabAsset::GetUIChange() { return Get().ui_change; }
// Returns `ui_lv`, whose name shares little with the getter's; search by member when tracing a
// template back to content.
const engine::TemplateData* PrefabAsset::GetlevelUpItem() { return Get().ui_lv; }

}  // namespace game
