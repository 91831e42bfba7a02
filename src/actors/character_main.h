#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "actors/character.h"
#include "dungeon/dangeon_mine_car.h"
#include "engine/routine.h"
#include "savedata/item.h"
#include "savedata/item_type.h"
#include "story/ui_serif_text_type.h"
#include "ui/ui_bottle_type.h"
#include "ui/ui_failures_reason.h"
#include "ui/ui_manufact_work.h"
#include "world/props_type.h"

namespace engine {
class Registry;
struct Sprite;
}  // namespace engine

namespace game {

class UIProgress;

/// The hero. The player sends him by taps to the ground or to a world object; on arrival he checks the object, his
/// tool, its level and his hearts, and either shows what is missing above his head or starts the object's action.
/// Work with a tool fills a gauge hit by hit; every action ends in `FinishedAction`, or in `CancelAction` when a
/// screen is closed without a choice.
class CharacterMain : public Character {
 public:
  using ItemType = ::game::ItemType;
  using Reason = UIFailuresReason;

  using Work = UIManufactWork;

  /// How high above the hero the get-item popups stand.
  static constexpr float GetItemPosOffsetY = 28.0f;
  /// In the dungeon the popups stand lower, inside the section's frame.
  static constexpr float GetItemDangeonDrop = 20.0f;
  /// Where the lost-heart effect shows beside the hero, mirrored when he faces left.
  static constexpr engine::Vec2 DissapearHeartOffset{10, 6};
  /// The failure notice stands this far above the hero's feet.
  static constexpr float FailureOffsetY = 20.0f;
  static constexpr float GaugeWidth = 20.0f;
  /// The heart points one heart-costing action takes.
  static constexpr int HeartCost = 2;
  /// Seconds the hero lies before he jumps up: longer at the very first start.
  static constexpr float DownWait = 1.0f;
  static constexpr float DownWaitOpening = 2.0f;
  /// Seconds between the popups of a series of rewards.
  static constexpr float RewardInterval = 1.0f;
  /// Where the sword stands beside him on each of the nine frames of a swing.
  static constexpr std::array<engine::Vec2, 9> WeaponPos{
      {{-8, 3}, {-9, 3}, {-6, 1.97f}, {-6.01f, 1.98f}, {8, 6}, {10, 4}, {10, 3}, {3.68f, 3}, {-6, 4.98f}}};
  /// Seconds the tent's rest takes.
  static constexpr int RecoverTime = 8;
  /// Where he wakes in the base camp after falling in the dungeon.
  static constexpr int BaseCampRecoverNode = 1521;

  static void Register(engine::Registry& registry);

  // ---- Overrides of the character ---------------------------------------------------------------------------
  int SetSortingOrder(int order) override;
  void Init(Manager* m, Data::CharacterData* ch_data, Area area, Region region) override;
  void SetResource(Manager* m, Data::CharacterData* ch_data) override;
  void Post() override;
  bool ExistEnemy() override;
  bool update() override;
  void OnDown() override;
  bool WaitForTime(float limit) override;
  void Arrived() override;
  bool RequestMove(int node_id, bool chk_occupied) override;
  using Character::RequestMove;
  void SetMask(engine::MaskMode mask) override;
  void SetPrefix() override;
  void SetVisibility(bool visible) override;
  void SetLayer(int layer) override;

  // ---- Arrival and actions --------------------------------------------------------------------------------------
  void DoAction(State action, ItemType item);
  bool ChkArrived() const;
  bool ChkConsumeHeart() const;
  void SetFailure(Reason reason, ItemType item, int required_level, bool release_props);
  void CancelAction();
  void CancelProps();
  void CancelMove();
  /// From the work clips: the target answers the stroke.
  void SetPropsAction();
  void SetDown();
  void SetSweat(bool enabled);
  void SetGround(Area area);
  /// Moves the hero into another region of the scene (the laboratory window and back): off his node and out of
  /// the old draw list, onto `node_id` of the new region's grid, idle, without a target, on the region's layer.
  void ChgRegion(Region region, int ground, int node_id);

  // ---- Transfers, warps and rides ---------------------------------------------------------------------------------
  using MineCar = DangeonMineCar;
  /// The side ride's track, in every dungeon section but 5, and the front ride's track in section 5.
  static constexpr std::array<engine::Vec2, 6> MineCarSidePos{
      {{-60, 55}, {-125, 55}, {-125, 133}, {-173, 133}, {-173, 55}, {-193, 55}}};
  static constexpr std::array<engine::Vec2, 4> MineCarSideFront{{{-372, 368}, {-372, 251}, {-235, 251}, {-235, 238}}};
  /// The section whose ride takes the front car.
  static constexpr int kFrontCarSection = 5;
  /// The warp keys at the end of each ride, and the transfer holes' keys, which count from 30.
  static constexpr int kSideCarWarp = 5;
  static constexpr int kFrontCarWarp = 12;
  static constexpr int kTransferHoleKeyBase = 30;
  /// The move spot that leaves the dungeon for the base camp.
  static constexpr int kLeaveDangeonSpot = 0;
  /// How far he rises out of the picture at a transfer, and when the area changes after the rise begins.
  static constexpr float kTransferRise = 400;
  static constexpr float kTransferRiseResolution = 40;
  static constexpr float kTransferWait = 0.6f;
  /// The wait in the car before it starts, the time of each leg, and the films around the warp.
  static constexpr float kMinecarStartWait = 0.6f;
  static constexpr float kMinecarLegResolution = 10;
  static constexpr float kMinecarBlackOut = 100;
  static constexpr float kMinecarFadeBack = 50;

  void ForcedNode(int node_id) override;
  void DoTransfer();
  void DoSceneMovement();
  void DoMoveDangeon();
  void DoWarpSection();
  void DoSubmarineRide();
  void DoElevator();
  /// The transfer through the target: with `endaction` a transfer hole's warp, without one a rise out of the area.
  void TransferOK(const std::function<void()>& endaction);
  void TransferMobOK(const std::function<void()>& endaction);
  void SetTransferLayer();
  engine::Routine Ontransfer();
  /// His pose while he drops through a transfer hole.
  void SetHide();
  void EventSceneMovement();
  void EventMoveDangeon(int props_id);
  void RideMinecar();
  static engine::Vec2 MinePos(MineCar car_dir, int index);
  /// The warp key of a transfer target: its id, counted from 30 for the transfer holes.
  static int TransferKey(PropsType type, int id);
  /// The car a ride in `section` takes, and the key of the warp its ride ends in.
  static MineCar CarFor(int section);
  static int MinecarWarpKey(MineCar car);
  void FinishMapWarp();

  // ---- Work and its end ---------------------------------------------------------------------------------------------
  /// From the work clips, on the frame where the tool strikes; `item` is the tool the clip swings.
  void Hit(ItemType item);
  /// Hits an object of `power` takes with a tool of `tool_level`: at least one.
  static int HitsNeeded(int power, int tool_level);
  void FinishedAction(State action);
  void ShopOK(ItemType item);
  void AlchemyOK();
  void PolishOk();
  void DevelopOK();
  void LevelReleaseOK(ItemType item);
  void MoveEnd();

  // ---- Stations: stores, words and hints -------------------------------------------------------------------------
  void DoTalk();
  void DoManufact();
  void DoSmithery(ItemType item);
  void DoHeartStore();
  /// The engineer builds the submarine's next part; once it is whole he only says so.
  void DoDevelop();
  void DoItemBoxStore();
  void DoCashStore();
  /// An alchemy pot's order form, once an alchemy book is held.
  void DoAlchemy();
  /// The store of an alchemy pot not bought yet.
  void DoMachineStore();
  /// The ring keeper's store, while a stock slot is left to open.
  void DoRingStockStore();
  /// The fairy who raises a tool's level cap: her gate, OK raising the cap to its first stage.
  void DoLevelRelease();
  /// The ring polisher: with a rusty ring held his offer, without one a reminder of where to find them.
  void DoPolishing();
  void DoHint();
  /// The coliseum keeper's question; OK lets the rank battle's opponents out, cancel gives play back.
  void DoBattle();
  /// How many opponents a rank battle lets out at once.
  static constexpr int kBattleEnemies = 10;
  /// The offer of a hint for a video, before and after the puzzle it is about; without a loaded video the
  /// character only says so.
  void SetHintBefore(std::function<void()> answer_action);
  void SetHintAfter(std::function<void()> answer_action);

  // ---- Fighting, hurt and death ----------------------------------------------------------------------------------
  void SetAttack() override;
  void SetAttackIntervalOnPassing() override;
  /// From the swing clip, once a frame: the sword's picture and place for frame `key`.
  void ChangeAttackWeapon(int key);
  int GetDamage(Character* ch) override;
  bool SetHurt(int damage) override;
  /// The last blow found him empty with a drink in hand: half the coins held back and the drink offered.
  void DoPreDeath(ItemType item);
  bool SetDeath() override;
  bool _setDeath();
  /// The end of the death clip: the game-over film, the screen, and the way back to his base.
  void Died() override;
  /// The tent's rest: the hearts fill once the bar has run.
  void Recover();
  /// A heart-costing action he cannot pay: a drink is offered when he holds one.
  void SetHeartRecovery();
  void SetBodyColor(UIBottleType type);

  // ---- Rewards --------------------------------------------------------------------------------------------------
  void GetItemAction(ItemType item, int coin, int level);
  void GetItemAction(const std::vector<Data::Item>& items);
  /// The popup of a submarine part just built; `action` runs when it goes.
  void GetPartsAction(const engine::Sprite* part, std::function<void()> action);
  void EffectDissapearHeart();
  void Regain(const Data::Item& item);

  void Configure(const engine::Fields& fields) override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  engine::Handle<engine::SpriteRenderer> sweat;
  engine::Handle<engine::SpriteRenderer> weapon;
  int hit_count = 0;
  engine::Handle<UIProgress> progress;
  Work manufact_work;
  ItemType levelrelease_item = ItemType::None;
  int penalties_coin = 0;

  /// Ends an open drink offer of a lethal blow without its answer, with the coins it held back given back.
  void WithdrawDrinkOffer(Data& data);

 private:
  /// Behind a station's screen: the menu bar off, touch for screens only, every character still.
  void SetScreenOff();
  /// A station's OK: the menu bar and the characters back, before the follow-up action.
  void GivePlayBackFromScreen();
  void OfferHint(UISerifTextType text, std::function<void()> answer_action);
  /// The follow-up of a station's screen: the cursor goes and the hero performs the object's next action.
  void ContinueAfterScreen(ItemType item);
  /// Menus, ground taps, touch and characters back on after an action.
  void GiveBackPlay();
  engine::Vec2 GetItemPos() const;
  /// The layer of the marks and popups drawn over him: the dungeon's own camera is over his room, elsewhere the
  /// screen's camera shows them over the laboratory window as well as over the island.
  int32_t OverlayLayer() const;
  engine::Routine RunGetItemAction(std::vector<Data::Item> reward_items, engine::Vec2 pos);
  engine::Routine StandUp();
  /// After a blow or a swing he walks on to the object he was sent to.
  void ResumeTarget();
  void AfterGameOverFilm();
  /// The rise at a transfer point or at the dungeon's transfer character.
  void RiseOut();
  /// An area move that did not happen (its scene is not there): back on his node, drawn as before, in play.
  void StayAfterFailedMove();
  engine::Routine RunMinecar(MineCar car);

  /// How body and shadow were drawn before a transfer drew them in front of everything.
  struct DrawnAs {
    int sorting_layer = 0;
    bool unlit = false;
  };
  std::array<DrawnAs, 2> before_transfer{};
};

}  // namespace game
