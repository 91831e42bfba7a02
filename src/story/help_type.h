#pragma once

#include "engine/enum.h"

namespace game {

// The tutorial hints; the values are stored as key parts and must not change. Reserved never shows.
ENGINE_ENUM(HelpType, GetShovel, FirstTree_0, FirstTree_1, FirstTree_2, TreeForPath, Recover, Mob_1_Pickaxe, Rock_0,
            Rock_1, TreeForMole_0, TreeForMole_1, Mob_2_Tree, Mob_2_Second, FenceWood_0, FenceWood_1, RouteMine,
            Anvil_First, Anvil_Second, RewardBox, Bottle, Vase, Transfer_0, Transfer_1, ProtectionMob, Reserved,
            FirstPrincess, FirstDev, FirstAlchemy, FirstDangeon, SubmarineComplete, FirstMobPink, FirstCampManufact,
            LaboElevator)

}  // namespace game
