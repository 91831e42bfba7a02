/*
 * Sets up the states of the dungeon's objects and says which of them exist by default. Init gives
 * each member a type, a category and a count or id, then names exceptions and registers the
 * result. GetDefaultExist answers from a table that is built once and shared, with NotExist for
 * whatever the table lacks. Type, category and id together identify an object, so the table, the
 * Init calls and the exceptions have to agree on all three.
 */
#include "savedata/dangeon_stage0.h"

#include "savedata/default_exist.h"

namespace game {

using Dungeon = Data::DangeonStage0;
using T = PropsType;
using C = PropsCategory;

namespace {

// Built on the first call and only read afterwards; a function-local static is initialised once
// even when several threads arrive together.
const DefaultExist& Defaults() {
  static const DefaultExist defaults = [] {
    DefaultExist d;
    // These pairs are entered without ids. The category counts as much as the type:
    // Dangeon_BigStone needs an entry as Obstacle and another as Art.
    d.AddKinds({{T::Dangeon_Tree_0, C::Obstacle},
                {T::Dangeon_Tree_1, C::Reuse},
                {T::Dangeon_Rock_0, C::Obstacle},
                {T::Dangeon_Rock_1, C::Reuse},
                {T::Dangeon_Ivy_0, C::Obstacle},
                {T::Dangeon_Ivy_1, C::Reuse},
                {T::Dangeon_silver, C::Reuse},
                {T::Dangeon_Mithril, C::Reuse},
                {T::Dangeon_iron, C::Reuse},
                {T::Dangeon_Copper, C::Reuse},
                {T::Dangeon_BigStone, C::Obstacle},
                {T::Dangeon_BigStone, C::Art},
                {T::Dangeon_Scrap, C::Reuse},
                {T::Dangeon_Anonymous, C::Art},
                {T::Ruby, C::Reuse},
                {T::Alchemy_Book, C::Item},
                {T::Minecar, C::Spot},
                {T::Stalactites_0, C::Obstacle},
                {T::Stalactites_1, C::Reuse},
                {T::Lab_Certification, C::Spot},
                {T::Lab_Door, C::Door},
                {T::Transfer_Hole, C::Spot},
                {T::Lever, C::Spot},
                {T::Dangeon_Wall, C::Art},
                {T::Dangeon_Lamp_0, C::Art},
                {T::Dangeon_Key_0, C::Item},
                {T::FairyItem, C::Reuse},
                {T::FairyStand, C::Art},
                {T::Lab_Culturemedium, C::Art},
                {T::MoveSpot_0, C::Spot},
                {T::Dangeon_Transfer_Mob, C::Ch},
                {T::Dangeon_Hint_Mob, C::Ch}});
    // From here on ids are named, for kinds that exist only in part. Of the 19 Dangeon_Gimmick_0
    // states, 0 to 6, 11 and 12 exist by default, while 7 to 10 and 13 to 18 do not.
    d.AddIds(T::Dangeon_Gimmick_0, C::Art, {0, 1, 2, 3, 4, 5, 6, 11, 12});
    d.AddIds(T::Shell_Fossils, C::Reuse, {2, 3});
    // Pearls and their stands are entered separately under Reuse and Art. Ids 0 and 1 begin
    // present in both, 2 to 4 absent.
    d.AddIds(T::White_Pearl, C::Reuse, {0, 1});
    d.AddIds(T::White_Pearl, C::Art, {0, 1});
    d.AddIds(T::Black_Pearl, C::Reuse, {0, 1});
    d.AddIds(T::Black_Pearl, C::Art, {0, 1});
    d.AddIds(T::Dangeon_Treasure_0, C::Reuse, {3, 4, 5, 10});
    d.AddRange(T::Dangeon_Treasure_0, C::Reuse, 12, 21);
    d.AddIds(T::Aquamarine, C::Reuse, {0, 1});
    d.AddRange(T::Lab_Box, C::Reuse, 0, 5);
    d.AddIds(T::Monster_Fossil, C::Reuse, {0});
    d.AddIds(T::Dangeon_Stand, C::Art, {0, 1, 2});
    // Two ranges with a gap: an id between them, such as 8, or beyond them, such as 54, is absent
    // by default.
    d.AddRange(T::Dangeon_Gimmick_1, C::Obstacle, 0, 4);
    d.AddRange(T::Dangeon_Gimmick_1, C::Obstacle, 13, 49);
    return d;
  }();
  return defaults;
}

}  // namespace

void Dungeon::Init() {
  // The base comes first, then area and region, then the objects. The calls below take neither
  // area nor region as an argument, so both members are set before any of them runs.
  PropsData::Init();
  area = Area::Dangeon_0;
  region = Region::Dangeon;
  // For a single pointer the last argument is the id, 0, where the vectors take a count.
  // Dirty_Ring is not in the defaults table and Dangeon_Key_0 is, so by default the ring is absent
  // and the card present.
  Init(dirty_ring, T::Dirty_Ring, C::Item, 0);
  Init(id_card, T::Dangeon_Key_0, C::Item, 0);
  Init(movespot, T::MoveSpot_0, C::Spot, MoveSpot_0_MAX);
  Init(lamp_0, T::Dangeon_Lamp_0, C::Art, D_LAMP_0_MAX);
  Init(tree_0, T::Dangeon_Tree_0, C::Obstacle, TREE_MAX);
  // A Reuse kind gets two lists from the same type, category and count, one of states and one of
  // timers. Equal counts let tree_reuse and timer_tree share the indexes 0 to 19; changing one
  // count alone would break the pairing.
  Init(tree_reuse, T::Dangeon_Tree_1, C::Reuse, TREE_REUSE_MAX);
  Init(timer_tree, T::Dangeon_Tree_1, C::Reuse, TREE_REUSE_MAX);
  Init(rock_0, T::Dangeon_Rock_0, C::Obstacle, ROCK_MAX);
  Init(rock_reuse, T::Dangeon_Rock_1, C::Reuse, ROCK_REUSE_MAX);
  Init(timer_rock, T::Dangeon_Rock_1, C::Reuse, ROCK_REUSE_MAX);
  Init(ivy_0, T::Dangeon_Ivy_0, C::Obstacle, IVY_MAX);
  Init(ivy_reuse, T::Dangeon_Ivy_1, C::Reuse, IVY_REUSE_MAX);
  Init(timer_ivy, T::Dangeon_Ivy_1, C::Reuse, IVY_REUSE_MAX);
  Init(treasure_reuse_0, T::Dangeon_Treasure_0, C::Reuse, TREASURE_REUSE_MAX);
  Init(timer_treasure_0, T::Dangeon_Treasure_0, C::Reuse, TREASURE_REUSE_MAX);
  Init(wall, T::Dangeon_Wall, C::Art, WALL_MAX);
  Init(shell_0, T::Shell_Fossils, C::Reuse, SHELL_MAX);
  Init(timer_shell_0, T::Shell_Fossils, C::Reuse, SHELL_MAX);
  Init(white_pearl, T::White_Pearl, C::Reuse, WHITE_PEARL_MAX);
  Init(timer_white_pearl, T::White_Pearl, C::Reuse, WHITE_PEARL_MAX);
  Init(black_pearl, T::Black_Pearl, C::Reuse, BLACK_PEARL_MAX);
  Init(timer_black_pearl, T::Black_Pearl, C::Reuse, BLACK_PEARL_MAX);
  // Same type and count as the pearls but under Art, which keeps a stand's state apart from that
  // of the pearl with the same id.
  Init(white_pearl_stand, T::White_Pearl, C::Art, WHITE_PEARL_MAX);
  Init(black_pearl_stand, T::Black_Pearl, C::Art, BLACK_PEARL_MAX);
  Init(alchemy_book, T::Alchemy_Book, C::Item, ALCHEMY_BOOK_MAX);
  Init(iron_reuse, T::Dangeon_iron, C::Reuse, IRON_MAX);
  Init(timer_iron, T::Dangeon_iron, C::Reuse, IRON_MAX);
  Init(silver_reuse, T::Dangeon_silver, C::Reuse, SILVER_MAX);
  Init(timer_silver, T::Dangeon_silver, C::Reuse, SILVER_MAX);
  Init(mithril_reuse, T::Dangeon_Mithril, C::Reuse, MITHRIL_MAX);
  Init(timer_mithril, T::Dangeon_Mithril, C::Reuse, MITHRIL_MAX);
  Init(copper_reuse, T::Dangeon_Copper, C::Reuse, COOPER_MAX);
  Init(timer_copper, T::Dangeon_Copper, C::Reuse, COOPER_MAX);
  Init(gimmick_0, T::Dangeon_Gimmick_0, C::Art, GIMMICK_0_MAX);
  Init(gimmick_1, T::Dangeon_Gimmick_1, C::Obstacle, GIMMICK_1_MAX);
  Init(bigstone, T::Dangeon_BigStone, C::Obstacle, BIGSTONE_MAX);
  Init(bigstone_art, T::Dangeon_BigStone, C::Art, BIGSTONE_MAX);
  Init(scrap_reuse, T::Dangeon_Scrap, C::Reuse, SCRAP_MAX);
  Init(timer_scrap, T::Dangeon_Scrap, C::Reuse, SCRAP_MAX);
  // Not in the defaults table, so the 8 bridges are NotExist by default; the same holds for
  // Pillar_Ruby, Increasing_Coins, Battle_Mob and Dangeon_Lamp_1.
  Init(bridge, T::Dangeon_Bridge, C::Path, BRIDGE_MAX);
  Init(colloery, T::Dangeon_Anonymous, C::Art, COLLIERY_MAX);
  Init(ruby_reuse, T::Ruby, C::Reuse, RUBY_MAX);
  Init(timer_ruby, T::Ruby, C::Reuse, RUBY_MAX);
  Init(aquamarine_reuse, T::Aquamarine, C::Reuse, AQUAMARINE_MAX);
  Init(timer_aquamarine, T::Aquamarine, C::Reuse, AQUAMARINE_MAX);
  Init(monster_fossil_reuse, T::Monster_Fossil, C::Reuse, MONSTER_FOSSIL_MAX);
  Init(timer_monster_fossil, T::Monster_Fossil, C::Reuse, MONSTER_FOSSIL_MAX);
  Init(labo_box_reuse, T::Lab_Box, C::Reuse, LAB_BOX_MAX);
  Init(timer_labo_box, T::Lab_Box, C::Reuse, LAB_BOX_MAX);
  Init(labo_certification, T::Lab_Certification, C::Spot, LAB_CER_MAX);
  Init(labo_door, T::Lab_Door, C::Door, LAB_DOOR_MAX);
  Init(minecar, T::Minecar, C::Spot, MINECAR_MAX);
  Init(stalactites, T::Stalactites_0, C::Obstacle, STALACTITES_MAX);
  Init(stalactites_reuse, T::Stalactites_1, C::Reuse, STALACTITES_REUSE_MAX);
  Init(timer_stalactites, T::Stalactites_1, C::Reuse, STALACTITES_REUSE_MAX);
  Init(dangeon_transfer, T::Dangeon_Transfer, C::Spot, TRANSFER_MAX);
  Init(transfer_hole, T::Transfer_Hole, C::Spot, TRANSFER_HOLE_MAX);
  Init(dangeon_stand, T::Dangeon_Stand, C::Art, DANGEON_STAND_MAX);
  Init(lever, T::Lever, C::Spot, LEVER_MAX);
  Init(transfer_mob, T::Dangeon_Transfer_Mob, C::Ch, DANGEON_TRANSFER_MOB_MAX);
  // One constant sizes items, timers and stands, so that each of the 9 ids has all three.
  Init(dangeon_fairyitem, T::FairyItem, C::Reuse, kFairyItems);
  Init(timer_fairyitem, T::FairyItem, C::Reuse, kFairyItems);
  Init(dangeon_fairystand, T::FairyStand, C::Art, kFairyItems);
  Init(pillar_ruby_reuse, T::Pillar_Ruby, C::Reuse, PILLAR_RUBY_MAX);
  Init(timer_pillar_ruby, T::Pillar_Ruby, C::Reuse, PILLAR_RUBY_MAX);
  Init(labo_culturemedium, T::Lab_Culturemedium, C::Art, CULTUREMEDIUM_ART_MAX);
  Init(dangeon_coins, T::Increasing_Coins, C::Obstacle, COINS_MAX);
  Init(battle_mob, T::Battle_Mob, C::Ch, BATTLE_MOB_MAX);
  Init(hint_mob, T::Dangeon_Hint_Mob, C::Ch, HINT_MOB_MAX);
  Init(lamp_1, T::Dangeon_Lamp_1, C::Art, Lamp_1_MAX);
  // Exceptions by id. Dangeon_Scrap is in the table without ids, so number 10 of its 13 has to be
  // named here to be absent. GetDefaultExist does not consult these exceptions.
  Override(T::Dangeon_Scrap, C::Reuse, {10}, PropsState::NotExist);
  Override(T::Lab_Certification, C::Spot, {4, 5}, PropsState::NotExist);
  Override(T::Dangeon_Rock_0, C::Obstacle, {0, 1, 15, 16, 17}, PropsState::NotExist);
  Override(T::Lab_Box, C::Reuse, {6, 7, 8, 9}, PropsState::NotExist);
  // Covers all three transfer spots and gives them None, a state distinct from the NotExist that
  // the table would answer.
  Override(T::Dangeon_Transfer, C::Spot, {0, 1, 2}, PropsState::None);
  // Comes last, once the lists are filled and the exceptions are in place.
  Register();
}

// A kind unknown to the table is no error but simply NotExist, so a newly added object stays
// absent until it is entered in Defaults.
PropsState Dungeon::GetDefaultExist(PropsType type, PropsCategory category, int id) const {
  return Defaults().Contains(type, category, id) ? PropsState::Exist : PropsState::NotExist;
}

}  // namespace game
