#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "savedata/item.h"
#include "savedata/props_data.h"
#include "tables/ordered_map.h"
#include "world/props.h"
#include "world/props_reuse_item_type.h"

namespace engine {
class Registry;
}

namespace game {

/// A world object that gives its goods again and again: trees, rocks, ores, ivy, fairy items, pearls, fossils,
/// chests, scrap, the recovery-drink server, bombs and the coin fountain's source. It stays Exist through every
/// use; a saved regrowth timer in local-clock ticks says when it was last used, so it also regrows while the game is
/// closed. Once per second of play it tests whether it has grown back.
class PropsReuse : public Props {
 public:
  // The chest picture; the goods themselves are `::game::ItemType`.
  using ItemType = PropsReuseItemType;

  /// The recovery-drink server waits until the player holds few enough drinks.
  static constexpr int64_t WAIT_DRINK_TIME = Data::PropsData::kHeldBack;
  static constexpr int DRINK_INTERVAL_MAX = 43200;
  /// The server is used up while the player holds more than this many drinks.
  static constexpr int kDrinkHoldMax = 8;
  /// A scene reward of this many items or more is a content mistake.
  static constexpr int kRewardCountOver = 4;
  /// Refreshes raise the reward up to this.
  static constexpr int kRewardLimit = 4;
  /// Each level above 1 adds this many seconds to the regrowth.
  static constexpr int kSecondsPerLevel = 5;
  /// The least chance, in percent, of a lucky treasure roll; a higher tool level raises it.
  static constexpr int kLuckyMin = 33;
  /// A bomb's blast reaches this many nodes every way and costs what it hits this many heart points.
  static constexpr int kBlastReach = 5;
  static constexpr int kBlastDamage = 2;

  static void Register(engine::Registry& r);
  /// Base regrowth seconds by type.
  static const OrderedMap<PropsType, int>& Interval();
  /// The square of (2 x area + 1)^2 dungeon node ids around `center_id`, row by row from the lowest; not clipped.
  static std::vector<int> GetAroundNodeId(int center_id, int area);

  void Init(Area area, Region region, PropsManager* props_m) override;
  void ChkError() override;
  void OnTouch() override;
  void FinishedAction(CharacterState action, Character* ch) override;
  bool CanGetItem() const override;
  void StateTransition(State activate, bool forced) override;
  void SetRewardItem(::game::ItemType item, int count) override;
  void SetAnimation() override;
  void _Update() override;

  /// The regrowth limit in seconds: the base time plus 5 s a level above 1, at most `INTERVAL_MAX` except for the
  /// recovery drink.
  int GetLimit() const;
  /// Whether the object has grown back.
  bool IsPassedTime() const;
  /// A thief takes the goods: the object is used up without paying the player; the goods are answered.
  Data::Item StealAction(CharacterState action, Character* ch);
  /// Uses the object up without a reward.
  void SetTime();
  /// Makes the object grow back at once.
  void SetPassTime();
  /// Seconds left of the base camp's recovery-drink wait.
  int GetDrinkRemainingTime() const;
  /// The picture of a dungeon chest: ring, gold or plain.
  void SetTresureImage();
  /// The blast of a bomb's count-down clip: the hero and the standing foes on the nodes around the bomb are hurt,
  /// the dungeon's bosses are struck wherever they stand.
  void HitCountDownAnimation();
  /// The end of a bomb's count-down clip: the bomb is used and regrows.
  void EndCountDownAnimation();

  void Configure(const engine::Fields& fields) override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  Data::PropsData::TimerPtr timer;
  Data::Item reward_item{::game::ItemType::None};
  int32_t INTERVAL_MAX = 600;
  bool lucky = false;
  float elapsed_time = 0;

 private:
  /// The reward raised by the dungeon's enemy level, or drawn from a chest's table.
  void SetDangeonTreasureItem();
  /// A dungeon treasure draws its next reward from its kind's list; a lucky roll gives more.
  void DrawTreasure(int bonus);
  /// The gold chest pays a handful of coins, more with a better pickaxe.
  void PayGold();
  void SetGoddessImage(ItemType item_type);
  /// The server shows it waits, or that it is spent.
  void SetDrinkAnim();
  /// The grown pose: "_enable" held at its first frame.
  void PoseGrown();
  void StartTimer();
  void ClearTimer();
  void WaitTimer();
  /// Blocks the nodes again on regrowth, unless they are still blocked from before.
  void BlockNodes();
  /// The reward's icons burst from the object into `ch`.
  void BurstInto(Character* ch) const;
  static int DungeonBonus();
};

}  // namespace game
