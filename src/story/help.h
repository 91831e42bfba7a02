#pragma once

#include <array>
#include <functional>

#include "core/updater.h"
#include "engine/enum.h"
#include "savedata/area.h"
#include "savedata/item_type.h"
#include "story/help_action.h"
#include "story/help_cursor.h"
#include "story/help_type.h"
#include "world/props_category.h"
#include "world/props_type.h"

namespace game {

class Props;

/// The tutorial hints, on the manager object of every area scene. A slow round robin checks one hint of the
/// scene's area each tick (the transfer hint on every tick): the check places or removes the hint's pointing
/// hand and says when the hint is done. A hint that is done is stored and never checked again; most are finished
/// by the player's action on the thing the hand points at, which its holder reports to the hand.
class Help : public Updater {
 public:
  using Type = HelpType;
  using Action = HelpAction;
  using Cursor = HelpCursor;
  using Func = std::function<bool(Type)>;
  using Area = ::game::Area;

  /// The wait before the first slot of a round, and before each of the others.
  static constexpr float kFirstSlotWait = 5;
  static constexpr float kSlotWait = 1;

  /// Takes the manager object's component, binds the saved state and joins the frame loop.
  static void Init();
  /// Hint checking on or off; it stays so across scene loads until the next scene start switches it on.
  static void SetActive(bool on_off);
  static bool IsActive() { return is_active; }
  /// Checks one hint when it belongs to the current area and is not done yet, and stores it when done.
  static void PriorityHelpCheck(Type type);
  static void Completed(Type type);
  static Area HelpArea(Type type);
  static Action ActionOf(Type type);

  void _Update() override;

  float elapsed_time = 0;
  Type current = Type::GetShovel;

 private:
  static bool Check(Type type);
  static bool IsCompleted(Type type);

  // The checks, each called with its own hint.
  static bool GetShovel(Type type);
  static bool FirstTree_0(Type type);
  static bool FirstTree_1(Type type);
  static bool FirstTree_2(Type type);
  static bool TreeForPath(Type type);
  static bool Recover(Type type);
  static bool Mob_1_Second(Type type);
  static bool Rock_0(Type type);
  static bool Rock_1(Type type);
  static bool TreeForMole_0(Type type);
  static bool TreeForMole_1(Type type);
  static bool Mob_2_Tree(Type type);
  static bool Mob_2_Second(Type type);
  static bool FenceWood_0(Type type);
  static bool FenceWood_1(Type type);
  static bool RouteMine(Type type);
  static bool Anvil_First(Type type);
  static bool Anvil_Second(Type type);
  static bool Transfer_0(Type type);
  static bool Transfer_1(Type type);
  static bool ProtectionMob(Type type);
  static bool Never(Type type);
  /// The hand on the HUD's reward button while it is in and was never tapped; never done by the check.
  static bool RewardBox(Type type);
  static bool FirstPrincess(Type type);
  static bool FirstDev(Type type);
  static bool FirstAlchemy(Type type);
  static bool FirstDangeon(Type type);
  static bool SubmarineComplete(Type type);
  static bool FirstMobPink(Type type);
  static bool FirstCampManufact(Type type);
  static bool Vase(Type type);
  static bool LaboElevator(Type type);

  static bool CommonFirstTree(Type type, int id);
  static bool CommonAcquired(Type help, PropsType type, PropsCategory category, int id, ItemType item);
  static bool CommonDispose(Type help, PropsType type, PropsCategory category, int id);

  static const std::array<Func, engine::kCount<Type>>& func();

  static inline bool is_active = false;
};

}  // namespace game
