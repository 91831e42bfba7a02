#include "core/game_components.h"

#include <string>
#include <vector>

#include "actors/character_main.h"
#include "actors/effect.h"
#include "actors/effect_attack.h"
#include "actors/effect_flying.h"
#include "actors/effect_get_item.h"
#include "actors/effect_get_parts.h"
#include "actors/effect_object.h"
#include "actors/effect_protection.h"
#include "actors/enemy.h"
#include "actors/enemy_boss.h"
#include "actors/enemy_boss_dangeon.h"
#include "actors/enemy_kraken.h"
#include "actors/enemy_kraken_arm.h"
#include "actors/enemy_kraken_debug.h"
#include "actors/enemy_manager.h"
#include "actors/increasing_coins.h"
#include "actors/scattered_coin.h"
#include "actors/scattered_item.h"
#include "actors/selector.h"
#include "actors/touch_event.h"
#include "content/animation_asset.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sound_unit.h"
#include "content/sprite_asset.h"
#include "core/bg_object.h"
#include "core/data_holder.h"
#include "core/debugs.h"
#include "core/ground.h"
#include "core/loading.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "dungeon/dangeon.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "labo/labo.h"
#include "labo/level_up.h"
#include "labo/ui_labo_elevator.h"
#include "platform/ad_manager.h"
#include "platform/game_center_manager.h"
#include "platform/recommend.h"
#include "platform/ui_recommend.h"
#include "platform/ui_review.h"
#include "platform/web_mediator.h"
#include "savedata/area.h"
#include "savedata/lang.h"
#include "savedata/region.h"
#include "story/help.h"
#include "story/submarine.h"
#include "story/submarine_debug.h"
#include "story/ui_develop.h"
#include "story/ui_escape.h"
#include "story/ui_serif.h"
#include "ui/alchemy_timer.h"
#include "ui/fix_ui.h"
#include "ui/ui.h"
#include "ui/ui_alchemy.h"
#include "ui/ui_battle.h"
#include "ui/ui_bottle.h"
#include "ui/ui_cash.h"
#include "ui/ui_change.h"
#include "ui/ui_coin.h"
#include "ui/ui_debug.h"
#include "ui/ui_effect.h"
#include "ui/ui_failures.h"
#include "ui/ui_game_over.h"
#include "ui/ui_heart.h"
#include "ui/ui_heart_recovery.h"
#include "ui/ui_heart_store.h"
#include "ui/ui_item.h"
#include "ui/ui_item_max_store.h"
#include "ui/ui_level_release.h"
#include "ui/ui_machine_store.h"
#include "ui/ui_manufact.h"
#include "ui/ui_menu.h"
#include "ui/ui_mini_map.h"
#include "ui/ui_polish.h"
#include "ui/ui_progress.h"
#include "ui/ui_recovery_store.h"
#include "ui/ui_reward.h"
#include "ui/ui_ring.h"
#include "ui/ui_ring_equipment.h"
#include "ui/ui_ring_stock_store.h"
#include "ui/ui_setting.h"
#include "ui/ui_timer.h"
#include "ui/ui_transfer.h"
#include "ui/ui_warp.h"
#include "world/date_manager.h"
#include "world/fall_wall_manager.h"
#include "world/light_object.h"
#include "world/map.h"
#include "world/popup.h"
#include "world/props.h"
#include "world/props_art.h"
#include "world/props_ch.h"
#include "world/props_door.h"
#include "world/props_enemy.h"
#include "world/props_item.h"
#include "world/props_manager.h"
#include "world/props_obstacle.h"
#include "world/props_path.h"
#include "world/props_reuse.h"
#include "world/props_scenery.h"
#include "world/props_spot.h"

namespace game {

namespace {

// A field that names a member of an enumeration, None included.
template <class E>
engine::FieldSpec EnumField(std::string name) {
  std::vector<std::string> names{"None"};
  for (std::string_view member : engine::EnumNames<E>()) names.emplace_back(member);
  return {std::move(name), engine::FieldKind::Choice, false, std::move(names)};
}

}  // namespace

void RegisterGameComponents() {
  // The shell and the baker both call this; the registry is filled by the first call only.
  static bool filled = false;
  if (filled) return;
  filled = true;
  using engine::FieldKind;
  engine::Registry& r = engine::Registry::Get();
  CustomText::Register(r);
  SpriteAsset::Register(r);
  PrefabAsset::Register(r);
  AnimationAsset::Register(r);
  Sound::Register(r);
  SoundUnit::Register(r);
  WebMediator::Register(r);
  AdManager::Register(r);
  GameCenterManager::Register(r);
  GPGS::Register(r);
  CharacterMain::Register(r);
  Enemy::Register(r);
  EnemyBoss::Register(r);
  EnemyBossDangeon::Register(r);
  EnemyBossDangeon_1::Register(r);
  EnemyKraken::Register(r);
  EnemyKrakenArm::Register(r);
  DebugKraken::Register(r);
  DebugKrakenArm::Register(r);
  EnemyManager::Register(r);
  r.Add<Manager>("Manager", {EnumField<Area>("area"),
                             EnumField<Region>("region"),
                             {"skip_update", FieldKind::Bool},
                             {"camera", FieldKind::Object},
                             {"ui_camera", FieldKind::Object},
                             {"main", FieldKind::Object}});
  r.Add<SortedManager>("SortedManager", {});
  r.Add<Ground>("Ground", {});
  r.Add<BgObject>("BgObject", {{"offset", FieldKind::Int},
                               {"w_pos", FieldKind::Bool},
                               EnumField<Region>("region"),
                               {"ground", FieldKind::Int}});
  r.Add<DataHolder>("DataHolder", {{"no_ads", FieldKind::Bool},
                                   {"delete_all", FieldKind::Bool},
                                   {"debug_init", FieldKind::Bool},
                                   {"debug_button", FieldKind::Bool},
                                   EnumField<Lang>("lang")});
  r.Add<Loading>("Loading", {{"environment", FieldKind::Text}});
  r.Add<Debugs>("Debugs", {});
  r.Add<DebugObject>("DebugObject", {});
  // The touch area is the object's own box collider.
  Effect::Register(r);
  EffectAttack::Register(r);
  EffectObject::Register(r);
  EffectFlying::Register(r);
  EffectGetItem::Register(r);
  EffectProtection::Register(r);
  ScatteredItem::Register(r);
  EffectGetParts::Register(r);
  ScatteredCoin::Register(r);
  IncreasingCoins::Register(r);
  Selector::Register(r);
  // `value1` is a number the screen reads back from the touched object, such as the floor of an elevator stop.
  r.Add<TouchEvent>("TouchEvent", {{"use_drag", FieldKind::Bool}, {"value1", FieldKind::Int}});
  // The bar finds its frame, fill, icon and sound source by their child names.
  r.Add<UIProgress>("UIProgress", {});
  UI::Register(r);
  UIHeart::Register(r);
  UICash::Register(r);
  UIHeartStore::Register(r);
  UIItemMaxStore::Register(r);
  UIRingStockStore::Register(r);
  UIMachineStore::Register(r);
  UIRecoveryStore::Register(r);
  UIAlchemy::Register(r);
  AlchemyTimer::Register(r);
  UIReward::Register(r);
  UICoin::Register(r);
  UIEffect::Register(r);
  UIItem::Register(r);
  UIManufact::Register(r);
  LevelUp::Register(r);
  UIFailures::Register(r);
  UIHeartRecovery::Register(r);
  UIGameOver::Register(r);
  UIMenu::Register(r);
  UISetting::Register(r);
  UITransfer::Register(r);
  UIChange::Register(r);
  UILevelRelease::Register(r);
  // The ring polisher's offer, the new-ring screen and the ring stock panel.
  UIPolish::Register(r);
  UIRing::Register(r);
  UIRingEquipment::Register(r);
  UIWarp::Register(r);
  UIBottle::Register(r);
  UIDebug::Register(r);
  // The battle countdown of the underground and the base camp: its three digit cells and its animator.
  UITimer::Register(r);
  // The dungeon's mini map, which names its symbol; the coliseum keeper's question.
  UIMiniMap::Register(r);
  UIBattle::Register(r);
  UIReview::Register(r);
  Recommend::Register(r);
  UIRecommend::Register(r);
  // The bubble finds its portrait, line, tap area and extra groups by their child names.
  UISerif::Register(r);
  r.Add<Help>("Help", {});
  FixUI::Register(r);
  // The glow is the sprite renderer on the same object; `anim` names the object whose animator plays the idle clip.
  r.Add<LightObject>("LightObject",
                     {{"lightdown_alpha", FieldKind::Float},
                      {"lightup_alpha", FieldKind::Float},
                      {"disabled", FieldKind::Bool},
                      {"anim", FieldKind::Object}},
                     {"LightUp", "LightDown", "LightDownImmediate", "Shutdown", "SetEnabled"});
  r.Add<DateManager>("DateManager", {});
  // `popup` is the laboratory window of the island scene, `submarine` the escape submarine of the base camp's,
  // `dangeon` the dungeon's controller.
  r.Add<Map>("Map", {{"popup", FieldKind::Object}, {"submarine", FieldKind::Object}, {"dangeon", FieldKind::Object}});
  Props::Register(r);
  PropsManager::Register(r);
  // The underground's three falling rocks, in the order they are listed.
  FallWallManager::Register(r);
  // The kinds of world object; the reward fields name an item and a count.
  PropsArt::Register(r);
  PropsCh::Register(r);
  PropsDoor::Register(r);
  PropsEnemy::Register(r);
  PropsItem::Register(r);
  PropsObstacle::Register(r);
  PropsPath::Register(r);
  PropsReuse::Register(r);
  PropsScenery::Register(r);
  PropsSpot::Register(r);
  Popup::Register(r);
  Labo::Register(r);
  UILaboElevator::Register(r);
  // The submarine takes its part pictures in build order and the crane's hook; the workshop finds its pieces by name.
  Submarine::Register(r);
  DebugSubmarine::Register(r);
  UIDevelop::Register(r);
  UIEscape::Register(r);
  Dangeon::Register(r);
}

}  // namespace game
