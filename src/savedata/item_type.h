#pragma once

#include "engine/enum.h"

namespace game {

// The values are stored as key parts and index every item table; they must not change.
ENGINE_ENUM(ItemType, Sword, Shovel, Axe, Pickaxe, Wood, Rock, Iron, Silver, Tent, Anvil, Heart, Coin, Bone_0, Bone_1,
            Bone_2, Mithril, FenceWood, FenceIron, Boots, Tent_underground, Bridge, Lamp, SpiderWeb, Protection,
            FairyItem, Ivy, RecoveryDrink, Ring, Coal, Sand, ShellFossils, WhitePearl, AlchemyBook, DangeonKey_0,
            Stalactites, BlackPearl, FossilizedBone, Copper, Aquamarine, Bone_3, MonsterEssence, Thread, Steel,
            GlassPlate, PureSilver, CopperWire, StoneBlock, SteelPlus, CopperPlus, SilverPlus, EssenceSilver,
            EssenceRainbow, EssenceRed, EssenceBlue, EssenceGreen, EssencePurple, EssenceYellow, MonsterEssencePlus,
            EssenceGold, EssenceDeepRed, DirtyRing, Ruby, IDCard, MinecarLever, AlchemyMachine, ItemBox, Map, RingStock,
            Rank_0, Rank_1, Rank_2, Elevator, LevelupItem, PendingLevelupItem)

}  // namespace game
