/*
 * Declares the state lists of the dungeon's objects, the counts that size them, and the two
 * overrides that fill them and answer for defaults. The vectors are empty until Init runs, and a
 * position in a vector stands for the object's id within its type and category. Reuse kinds have a
 * StatePtr list and a TimerPtr list of equal length, meant to be indexed together.
 */
#pragma once

#include <vector>

#include "savedata/props_data.h"

namespace game {

/// The world-object states of the dungeon's 25 sections.
class Data::DangeonStage0 : public Data::PropsData {
 public:
  // The object constants are counts, not highest ids: 55 move spots have the ids 0 to 54. An id
  // named in the defaults or the exceptions has to stay below the count of its kind.
  static constexpr int MoveSpot_0_MAX = 55;
  static constexpr int D_LAMP_0_MAX = 26;
  static constexpr int TREE_MAX = 50;
  static constexpr int TREE_REUSE_MAX = 20;
  static constexpr int ROCK_MAX = 43;
  static constexpr int ROCK_REUSE_MAX = 10;
  static constexpr int IVY_MAX = 52;
  static constexpr int IVY_REUSE_MAX = 10;
  static constexpr int TREASURE_REUSE_MAX = 34;
  static constexpr int WALL_MAX = 34;
  static constexpr int SHELL_MAX = 6;
  static constexpr int WHITE_PEARL_MAX = 5;
  static constexpr int BLACK_PEARL_MAX = 5;
  static constexpr int ALCHEMY_BOOK_MAX = 7;
  static constexpr int IRON_MAX = 3;
  static constexpr int SILVER_MAX = 3;
  static constexpr int MITHRIL_MAX = 3;
  // Sizes copper_reuse and timer_copper.
  static constexpr int COOPER_MAX = 3;
  static constexpr int GIMMICK_0_MAX = 19;
  static constexpr int GIMMICK_1_MAX = 55;
  static constexpr int BIGSTONE_MAX = 10;
  static constexpr int SCRAP_MAX = 13;
  static constexpr int BRIDGE_MAX = 8;
  static constexpr int COLLIERY_MAX = 15;
  static constexpr int RUBY_MAX = 3;
  static constexpr int AQUAMARINE_MAX = 10;
  static constexpr int MONSTER_FOSSIL_MAX = 3;
  // Init names boxes 6 to 9 as exceptions, so a count below 10 would leave some of them without a
  // box.
  static constexpr int LAB_BOX_MAX = 10;
  static constexpr int LAB_CER_MAX = 10;
  static constexpr int LAB_DOOR_MAX = 10;
  static constexpr int MINECAR_MAX = 2;
  static constexpr int STALACTITES_MAX = 2;
  static constexpr int STALACTITES_REUSE_MAX = 6;
  static constexpr int TRANSFER_MAX = 3;
  static constexpr int TRANSFER_HOLE_MAX = 2;
  static constexpr int DANGEON_STAND_MAX = 5;
  static constexpr int LEVER_MAX = 2;
  static constexpr int DANGEON_TRANSFER_MOB_MAX = 4;
  static constexpr int kFairyItems = 9;
  static constexpr int PILLAR_RUBY_MAX = 5;
  static constexpr int CULTUREMEDIUM_ART_MAX = 14;
  static constexpr int COINS_MAX = 10;
  static constexpr int BATTLE_MOB_MAX = 2;
  static constexpr int HINT_MOB_MAX = 4;
  static constexpr int Lamp_1_MAX = 8;
  // Same values as kSections and kStartSection in DangeonData. They are separate constants, so a
  // change to one pair has to be made in the other.
  static constexpr int SECTION_MAX = 25;
  static constexpr int SECTION_START = 2;

  using PropsData::Init;
  // Declaring Init here would hide the base class's overloads; the using line above keeps them
  // visible, and the calls in the body that pass a list depend on it.
  void Init() override;
  // Answers from the fixed defaults table alone, whatever state the object has at the moment.
  PropsState GetDefaultExist(PropsType type, PropsCategory category, int id) const override;

  StatePtr dirty_ring;
  StatePtr id_card;
  std::vector<StatePtr> movespot;
  std::vector<StatePtr> lamp_0;
  std::vector<StatePtr> tree_0;
  std::vector<StatePtr> tree_reuse;
  // Runs parallel to tree_reuse; the trees in tree_0 are of another type and have no timers.
  std::vector<TimerPtr> timer_tree;
  std::vector<StatePtr> rock_0;
  std::vector<StatePtr> rock_reuse;
  std::vector<TimerPtr> timer_rock;
  std::vector<StatePtr> ivy_0;
  std::vector<StatePtr> ivy_reuse;
  std::vector<TimerPtr> timer_ivy;
  std::vector<StatePtr> treasure_reuse_0;
  std::vector<TimerPtr> timer_treasure_0;
  std::vector<StatePtr> wall;
  std::vector<StatePtr> shell_0;
  std::vector<TimerPtr> timer_shell_0;
  std::vector<StatePtr> white_pearl;
  std::vector<TimerPtr> timer_white_pearl;
  std::vector<StatePtr> black_pearl;
  std::vector<TimerPtr> timer_black_pearl;
  // Matched to the pearls by index: white_pearl_stand[1] goes with white_pearl[1].
  std::vector<StatePtr> white_pearl_stand;
  std::vector<StatePtr> black_pearl_stand;
  std::vector<StatePtr> alchemy_book;
  std::vector<StatePtr> iron_reuse;
  std::vector<TimerPtr> timer_iron;
  std::vector<StatePtr> silver_reuse;
  std::vector<TimerPtr> timer_silver;
  std::vector<StatePtr> mithril_reuse;
  std::vector<TimerPtr> timer_mithril;
  std::vector<StatePtr> copper_reuse;
  std::vector<TimerPtr> timer_copper;
  std::vector<StatePtr> gimmick_0;
  std::vector<StatePtr> gimmick_1;
  std::vector<StatePtr> bigstone;
  // Same type and count as bigstone, under Art instead of Obstacle, so one id has two separate
  // states.
  std::vector<StatePtr> bigstone_art;
  std::vector<StatePtr> scrap_reuse;
  std::vector<TimerPtr> timer_scrap;
  std::vector<StatePtr> bridge;
  // Holds the states of type Dangeon_Anonymous and is sized by COLLIERY_MAX.
  std::vector<StatePtr> colloery;
  std::vector<StatePtr> ruby_reuse;
  std::vector<TimerPtr> timer_ruby;
  std::vector<StatePtr> aquamarine_reuse;
  std::vector<TimerPtr> timer_aquamarine;
  std::vector<StatePtr> monster_fossil_reuse;
  std::vector<TimerPtr> timer_monster_fossil;
  std::vector<StatePtr> labo_box_reuse;
  std::vector<TimerPtr> timer_labo_box;
  std::vector<StatePtr> labo_certification;
  std::vector<StatePtr> labo_door;
  std::vector<StatePtr> minecar;
  std::vector<StatePtr> stalactites;
  std::vector<StatePtr> stalactites_reuse;
  std::vector<TimerPtr> timer_stalactites;
  std::vector<StatePtr> dangeon_transfer;
  std::vector<StatePtr> transfer_hole;
  std::vector<StatePtr> dangeon_stand;
  std::vector<StatePtr> lever;
  std::vector<StatePtr> transfer_mob;
  // Item, timer and stand share the count kFairyItems and therefore the index.
  std::vector<StatePtr> dangeon_fairyitem;
  std::vector<TimerPtr> timer_fairyitem;
  std::vector<StatePtr> dangeon_fairystand;
  std::vector<StatePtr> pillar_ruby_reuse;
  std::vector<TimerPtr> timer_pillar_ruby;
  std::vector<StatePtr> labo_culturemedium;
  // Has no timer list beside it; the coin timer is a single value in DangeonData.
  std::vector<StatePtr> dangeon_coins;
  std::vector<StatePtr> battle_mob;
  std::vector<StatePtr> hint_mob;
  // A type of its own with ids from 0, absent by default, whereas the lamps in lamp_0 are present.
  std::vector<StatePtr> lamp_1;
};

}  // namespace game
