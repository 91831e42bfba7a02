#pragma once

#include "engine/enum.h"

namespace game {

// The values are parts of the stored world-object keys and index every world-object table; they must not change.
ENGINE_ENUM(PropsType, Tree_0, Tree_1, Rock_0, Rock_1, Tent_0, Tent_1, Anvil_0, Furnace_0, Barrel_0, WaterBath_0, Labo,
            SilverMine, Mine, Aborigine, Path_0, Path_1, Path_2, Path_3, Path_4, Path_5, Path_6, Arrow, Shovel, Iron,
            Silver, Mob, FenceWood_0, FenceWood_1, FenceIron_0, FenceIron_1, FenceIron_2, Stair, Anonymous, LaboLid,
            TreasureBox, Wall_0, Boots, Ivy_0, Tent_2, Bridge_0, Fog_0, Prison_0, DefensiveWall_0, Lamp_0, SpiderWeb_0,
            Transfer, FallRock, FairyItem, FairyStand, UnderGroundRock, GateKeeper, Tent_3, Fog_1, Lamp_1, Anvil_1,
            Furnace_1, Barrel_1, WaterBath_1, RecoveryDrink, RecoveryDrinkServer, MoveSpot_0, Dangeon_Lamp_0,
            Dangeon_Exit, Dangeon_Tree_0, Dangeon_Rock_0, Dangeon_Ivy_0, Dangeon_Treasure_0, Dangeon_Wall,
            Shell_Fossils, White_Pearl, Alchemy_Book, Dangeon_Key_0, WarpSpot, Dangeon_iron, Dangeon_Gimmick_0,
            Dangeon_silver, Dangeon_Rock_1, Dangeon_Tree_1, Dangeon_Ivy_1, Stalactites_0, Stalactites_1, Dangeon_Copper,
            Lab_Lamp, Dangeon_Mithril, Bomb, Rusty_Accessory, Dangeon_Gimmick_1, Dangeon_BigStone, Dangeon_Scrap,
            Dangeon_Bridge, Dangeon_Anonymous, Black_Pearl, Ruby, Aquamarine, Monster_Fossil, Lab_Machine, Lab_Door,
            Lab_Box, Lab_Certification, Dangeon_Transfer, Minecar, Transfer_Hole, Dangeon_Stand, Lab_Culturemedium,
            Lever, Submarine, AlchemyMachine, AlchemyMachineStand, Dirty_Ring, Dangeon_Transfer_Mob, Pillar_Ruby,
            Increasing_Coins, Battle_Mob, Dangeon_Hint_Mob, Dangeon_Lamp_1, LaboElevator, UndergroundElevator)

}  // namespace game
