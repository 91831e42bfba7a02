/*
 * Declares the registry through which game code gets the templates it builds objects from.
 * Start-up calls `Register` and `Init`; after that the static getters can be called from anywhere
 * without passing the registry around, as they all read the one instance behind `instance_`. Each
 * template has a public member that `Configure` fills and a getter that returns it. Adding one
 * therefore takes a member, a getter and a row in the matching table of the source file.
 */
#pragma once

#include <vector>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class Registry;
// Declared only, as this header handles templates by pointer; code that looks inside one has to
// include the full definition itself.
struct TemplateData;
}  // namespace engine

namespace game {

/// The object templates code builds: screens, effects, pick-ups, the effect templates by kind and the enemies'
/// animation sets by kind (each a template whose Animator holds that enemy's clips). One lives per run, built
/// from the template `PrefabAsset`, whose fields name the templates. The caller builds what it gets and takes
/// its component from the copy; it never changes or destroys the template itself.
class PrefabAsset : public MyMono {
 public:
  using Templates = std::vector<const engine::TemplateData*>;
  // Sets the starting length of `effects`. The types run from 0 to 11, hence twelve places.
  static constexpr int kEffects = 12;
  // Sets the starting length of `enemy_controller`: attributes 0 to 8 make nine places.
  static constexpr int kEnemyControllers = 9;

  static void Register(engine::Registry& registry);
  // Has to run before the first getter call, since a getter throws when no registry is live.
  static void Init();
  // Gives the handle without the check the getters make, so a caller can test whether the registry
  // exists without risking a throw.
  static const engine::Handle<PrefabAsset>& instance() { return instance_; }

  static const engine::TemplateData* GetCustomText();
  static const engine::TemplateData* GetEffectFlying();
  /// By effect object: Paper 0, Glitter 1, FallRock 2.
  static const engine::TemplateData* GetEffectParticle(int obj);
  static const engine::TemplateData* GetHalo();
  static const engine::TemplateData* GetUIManufact();
  static const engine::TemplateData* GetUIHeartStore();
  static const engine::TemplateData* GetUICash();
  static const engine::TemplateData* GetUIItem();
  static const engine::TemplateData* GetUISetting();
  static const engine::TemplateData* GetUIFailures();
  static const engine::TemplateData* GetUIProgress();
  static const engine::TemplateData* GetBottleMessage();
  static const engine::TemplateData* GetScatteredItem();
  /// By effect type, Smoke 0 to Lucky 11.
  static const engine::TemplateData* GetEffect(int type);
  /// By enemy attribute, Skeleton_0 0 to Mummy_0 8.
  static const engine::TemplateData* GetEnemyController(int attr);
  static const engine::TemplateData* GetUITransfer();
  static const engine::TemplateData* GetUILevelRelease();
  static const engine::TemplateData* GetSpark();
  static const engine::TemplateData* GetEndingCh();
  static const engine::TemplateData* GetUIRecommend();
  static const engine::TemplateData* GetUIDevelop();
  static const engine::TemplateData* GetUIAlchemy();
  static const engine::TemplateData* GetAlchemyTimer();
  static const engine::TemplateData* GetUIHeartRecovery();
  static const engine::TemplateData* GetUIPolish();
  static const engine::TemplateData* GetUIRing();
  static const engine::TemplateData* GetUISerif();
  static const engine::TemplateData* GetUIEscape();
  static const engine::TemplateData* GetUIMachine();
  // Spelled without the "I" its neighbours have; callers depend on the name as it stands.
  static const engine::TemplateData* GetURecoveryStore();
  static const engine::TemplateData* GetUIItemMaxStore();
  static const engine::TemplateData* GetUIDebug();
  static const engine::TemplateData* GetUIRingEquipment();
  static const engine::TemplateData* GetEffectAttack();
  static const engine::TemplateData* GetUIRingStockStore();
  static const engine::TemplateData* GetSubmarineWater();
  static const engine::TemplateData* GetDockWater();
  static const engine::TemplateData* GetScatteredCoin();
  static const engine::TemplateData* GetSplash();
  static const engine::TemplateData* GetUIBattle();
  static const engine::TemplateData* GetUIWarp();
  static const engine::TemplateData* GetUILaboElevator();
  static const engine::TemplateData* GetUIChange();
  static const engine::TemplateData* GetlevelUpItem();

  // Overwrites the defaults below with what the template's fields hold. All 44 members are
  // covered, 41 single templates and three lists.
  void Configure(const engine::Fields& fields) override;

  // The template members are public because the tables in the source file take their addresses
  // from outside the class; making them private would stop those tables from compiling.
  const engine::TemplateData* text = nullptr;
  const engine::TemplateData* effect_flying = nullptr;
  // Starts empty, unlike the other two lists, so it has no entry for any index until `Configure`
  // supplies some.
  Templates effect_particle;
  const engine::TemplateData* halo = nullptr;
  const engine::TemplateData* ui_manufact = nullptr;
  const engine::TemplateData* ui_heart_store = nullptr;
  const engine::TemplateData* ui_cash = nullptr;
  const engine::TemplateData* ui_item = nullptr;
  const engine::TemplateData* ui_setting = nullptr;
  const engine::TemplateData* ui_failures = nullptr;
  const engine::TemplateData* ui_progress = nullptr;
  const engine::TemplateData* bottle_message = nullptr;
  const engine::TemplateData* scattered_item = nullptr;
  // Starts as twelve null pointers, so indices 0 to 11 exist even before content is read.
  // `Configure` replaces the whole list, and its length then is that of the list it gets back.
  Templates effects = Templates(kEffects);
  // Nine null pointers at first, handled in the same way as `effects`.
  Templates enemy_controller = Templates(kEnemyControllers);
  const engine::TemplateData* ui_transfer = nullptr;
  const engine::TemplateData* ui_levelrelease = nullptr;
  const engine::TemplateData* effect_spark = nullptr;
  const engine::TemplateData* ending_ch = nullptr;
  const engine::TemplateData* ui_recommend = nullptr;
  const engine::TemplateData* ui_develop = nullptr;
  const engine::TemplateData* ui_alchemy = nullptr;
  const engine::TemplateData* alchemy_timer = nullptr;
  const engine::TemplateData* ui_heart_recovery = nullptr;
  const engine::TemplateData* ui_polish = nullptr;
  const engine::TemplateData* ui_ring = nullptr;
  const engine::TemplateData* ui_serif = nullptr;
  const engine::TemplateData* ui_escape = nullptr;
  const engine::TemplateData* ui_machine = nullptr;
  const engine::TemplateData* ui_recovery_store = nullptr;
  const engine::TemplateData* ui_item_max_store = nullptr;
  const engine::TemplateData* ui_debug = nullptr;
  const engine::TemplateData* ui_ring_ex = nullptr;
  const engine::TemplateData* effect_attack = nullptr;
  const engine::TemplateData* ui_ring_stock_store = nullptr;
  // The spelling matches the field name in the source file's table, which is the name content
  // uses; renaming the field there without changing content would break the match.
  const engine::TemplateData* submarine_watar_surface = nullptr;
  const engine::TemplateData* dock_water_surface = nullptr;
  const engine::TemplateData* scattered_coin = nullptr;
  const engine::TemplateData* effect_splash = nullptr;
  const engine::TemplateData* ui_battle = nullptr;
  const engine::TemplateData* ui_warp = nullptr;
  const engine::TemplateData* ui_elevator = nullptr;
  const engine::TemplateData* ui_change = nullptr;
  const engine::TemplateData* ui_lv = nullptr;

 private:
  // Private, so other classes go through the getters or `instance()`.
  static PrefabAsset& Get();
  // Being `static inline`, it is one handle shared by every source file that includes this header,
  // with no separate definition needed. It is set by `Init` and tests false again once the
  // registry's object is gone, after which `Init` would build a new one.
  static inline engine::Handle<PrefabAsset> instance_;
};

}  // namespace game
