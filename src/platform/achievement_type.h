#pragma once

#include "engine/enum.h"

namespace game {

// The achievements; the values are stored as key parts. Test is never reported.
ENGINE_ENUM(AchievementType, Arrival_Island, Arrival_Labo, Arrival_Labo_10, Arrival_Labo_20, Arrival_Underground,
            Arrival_Underground_1, Arrival_Underground_2, Arrival_Underground_3, Arrival_Underground_4,
            Arrival_Basecamp, Clear_Section4, Clear_Section9, Clear_Section12, Clear_Section11, Clear_Section21,
            Clear_Section6, Complete_Dungeon, Sword_Lv41, Sword_Lv56, Sword_Lv71, Sword_Lv86, Sword_Lv99, Submarine_Lv1,
            Submarine_Lv10, Submarine_Lv30, Submarine_Lv50, Submarine_Lv70, Submarine_Lv90, Submarine_Lv110,
            Escape_Successful, PickAxe_Lv99, Shovel_Lv99, Polish_Lv999, Rank_0, Rank_1, Rank_2, Test)

}  // namespace game
