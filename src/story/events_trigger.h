#pragma once

#include "engine/enum.h"

namespace game {

// The story triggers; the values are stored as key parts and must not change.
ENGINE_ENUM(EventsTrigger, SaveOff, SaveOn, PicStorySkeleton, AppearSkeleton, FirstStealItem, PrepareFenceWood_0,
            OpenFence_0, CloseFence_0, PrepareFenceWood_1, DestroyFenceWood_0, DestroyFenceWood_1, EnemyLevel_1,
            EnemyLevel_2, PrepareFenceIron_0, PrepareFenceIron_1, Reserved, OpenFence_2, CloseFence_2, OpenLabo,
            CloseLabo, EnterLabo, ExitLabo, UpStairsLabo, DownStairsLabo, DrTrans, AppearTreasureBox, ReviewRequest,
            DestroyLaboWall_0, DestroyLaboWall_1, GetBoots, PicStoryFairy, AppearTransferIslandFairy, FirstFairyRescue,
            PicStoryKraken, AppearKraken, EnemyLevel_4, EnemyLevel_5, EndingUnderground, BasecampFirstMob,
            BasecampPrincess, FirstDangeon, OpenLabDoorLast, AppearanceBook, AppearanceHole, DestroyDangeonWall_2,
            MonsterRoom_0, RideMinecar, OpenLabDoor, OpenLabDoorVertical0, OpenLabDoorVertical1, OpenLabDoorVertical2,
            OpenLabDoorVertical3, OpenLabDoorVertical4, CompleteSubmarineTap, MobPinkTalk, MoveDangeon, GoDangeon,
            BattleWin)

}  // namespace game
