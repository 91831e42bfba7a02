#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "savedata/item.h"
#include "world/props.h"

namespace engine {
class Registry;
}

namespace game {

/// A world object that is used once: vases, fairy cages, walls, trees and rocks that bar the way, the dungeon's
/// puzzle stones, the coin places of the coin fountain and the bombs of the submarine defence. The work on it pays
/// its reward, items or coins, and it leaves the map for good; only the coin places and the bombs come back.
class PropsObstacle : public Props {
 public:
  /// A scene reward of this many items or more is a content mistake; coin rewards have no such limit.
  static constexpr int kRewardCountOver = 4;
  /// The fairies freed by each cage, by the cage's id; fairy n is the story character "mob_n".
  static const std::array<std::vector<int>, 5>& FairyId();
  /// The square of (2 x area + 1)^2 field node ids around `center_id`, row by row from the lowest; not clipped.
  static std::vector<int> GetAroundNodeId(int center_id, int area);
  /// The number of coin icons that fly to the counter for a reward of `coin` coins.
  static int FlyingCoinCount(int coin);

  static void Register(engine::Registry& r);

  void Init(Area area, Region region, PropsManager* props_m) override;
  void ChkError() override;
  /// The break: the reward is paid, the state saved as NotExist and the object taken out of play.
  void FinishedAction(CharacterState action, Character* ch) override;
  void StateTransition(State activate, bool forced) override;
  void SetRewardItem(ItemType item, int count) override;

  /// Pays a coin reward.
  void Getcoin(int coin);
  /// After `delay_time` seconds, coin icons fly from the hero to the coin counter; the first to land counts the
  /// counter up by `coin` and runs `action`. Runs on the UI root.
  static engine::Routine FlyingCoin(int coin, float delay_time, std::function<void()> action);
  /// The freed fairies of this cage show their happy mark.
  void SetFeelHappy();
  /// Sends the cage's achievements: the first (id + 1) of the underground arrival series.
  void CheckGCAchievement();
  /// Lights the bomb: its count-down clip from the start.
  void PlayAnim();
  /// The blast, from the count-down clip: while the submarine is being defended it hurts whoever stands close and
  /// costs the hull a point.
  void HitCountDownAnimation();
  /// The end of the count-down clip: the bomb goes again.
  void EndCountDownAnimation();
  /// A coin place of the fountain holds a coin again once one has fallen into it; a full place stays as it is.
  void RepopCoin();

  void Configure(const engine::Fields& fields) override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  Data::Item reward_item{ItemType::None};
};

}  // namespace game
