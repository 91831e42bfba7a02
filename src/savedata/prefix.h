/*
 * Defines the storage key prefixes from a single macro list, so that the enum and the names used
 * in keys cannot drift apart. The list takes another macro as its argument and applies it to each
 * (name, value) pair. It is expanded twice: once to declare the members of Prefix, and once to
 * build the switch with which PrefixName turns a member into text. Since that text begins the
 * stored keys, renaming an entry makes values saved under the old name unreachable, even if its
 * number stays the same.
 */
#pragma once

#include <string_view>

namespace game {

// Every stored key begins with the name of its prefix, spelled as here; the values are fixed and some are unused.
#define SALTWAKE_PREFIXES(X)                                                                                           \
  X(PENDING, 1)                                                                                                        \
  X(OPENING, 2)                                                                                                        \
  X(VIDEO_COUNT, 3) X(REVIEW, 4) X(BACKGROUND_TIME, 5) X(LANG, 6) X(BGM, 7) X(SE, 8) X(COIN, 9) X(HEART_CUR, 10) X(    \
      HEART_MAX, 11) X(DOWN_STATE, 12) X(AREA, 13) X(REGION, 14) X(RECOVERED, 15) X(REWARD_FIRST, 16)                  \
      X(ITEM_COUNT, 17) X(ITEM_LEVEL, 18) X(ITEM_TOTAL, 19) X(PROPS_STATE, 20) X(PROPS_TIME, 21) X(CH_NODE_ID, 22) X(  \
          ENEMY_LEVEL, 23) X(ENEMY_LEVEL_UNDERGROUND, 24) X(ENEMY_ID, 25) X(ENEMY_PURPOSE, 26) X(ENEMY_STEAL_ITEM, 27) \
          X(ENEMY_STEAL_ITEM_COUNT, 28) X(LABO_FLOOR, 29) X(EVENT, 30) X(HELP, 31) X(TREASUREBOX_FIRST, 32)            \
              X(BOTTLE_FIRST, 33) X(BOTTLE_TIME, 34) X(VASE_FIRST, 35) X(HUNT_FIRST_BOSS, 36)                          \
                  X(ITEM_LEVEL_RELEASE, 38) X(VASE_STATUS_DISPLAY, 40) X(ENEMY_FIRST_HUNT, 41) X(MAIN_ATTRIBUTE, 43)   \
                      X(SUBMARINE_LV, 44) X(CURRENT_SECTION, 45) X(ENEMY_LEVEL_DANGEON0, 46) X(ALCHEMY_TYPE, 47)       \
                          X(ALCHEMY_REST_VALUE, 48) X(ALCHEMY_UNCOLLECTED_VALUE, 49) X(ALCHEMY_START_TIME, 50)         \
                              X(DANGEON_SECTION_ARRIVAL, 51) X(POLISH_COUNT, 52) X(RING_ATTACK, 53) X(RING_AVOID, 54)  \
                                  X(RING_SPEED, 55) X(RING_STATE, 56) X(DANGEON_GIMMICK_ACHIEVEMENT, 57)               \
                                      X(MINECAR_LEVER, 58) X(DRINK_ADS_COUNT, 59) X(DRINK_ADS_TIME, 60) X(             \
                                          DRINK_TIME_ERROR, 61) X(HIDE_RING_PROPS_TYPE, 62) X(HIDE_RING_PROPS_ID, 63)  \
                                          X(RING_START_TIME, 64) X(TRANSFER_MOB_START_TIME, 65)                        \
                                              X(COMPLETE_SUBMARINE_TAP, 66) X(ITEM_MAX_BONUS, 67)                      \
                                                  X(DIRTY_RING_ATTACK, 68) X(DIRTY_RING_AVOID, 69) X(                  \
                                                      DIRTY_RING_SPEED, 70) X(DIRTY_RING_COLOR, 71) X(RING_COLOR, 72)  \
                                                      X(RING_STOCK_OPEN, 73) X(RING_EQUIPMENT_ID, 74) X(               \
                                                          GC_ACHIEVEMENT, 75) X(SPANNING_DAYS, 78) X(REWARD_COUNT, 79) \
                                                          X(DEATH_PENALTY, 81) X(CEILING_RING, 82)                     \
                                                              X(DANGEON_RANDAM_ITEMS, 83) X(HIDE_GOLD_PROPS_ID, 84)    \
                                                                  X(INCREASING_COINS_START_TIME, 85)                   \
                                                                      X(BATTLE_RANK, 86) X(START_TIME, 87)             \
                                                                          X(PLAY_TIME, 88) X(PLAY_TIME_HOUR, 89)       \
                                                                              X(DANGEON_HINT, 90)

// Turns one pair into an enumerator: X(COIN, 9) becomes COIN = 9, with its trailing comma. The
// numbers are written out because the list has gaps, such as 37 and 39, which counting by position
// would close.
#define SALTWAKE_PREFIX_MEMBER(name, value) name = value,
enum class Prefix { SALTWAKE_PREFIXES(SALTWAKE_PREFIX_MEMBER) };
#undef SALTWAKE_PREFIX_MEMBER

/// The member's name, which begins every key of the prefix.
constexpr std::string_view PrefixName(Prefix prefix) {
  // Needs no upkeep when the list grows, as the cases come from the same entries as the members.
  // Two entries with the same number would give duplicate case labels and fail to compile.
  switch (prefix) {
// The # operator makes a string literal of the name, so X(COIN, 9) becomes a case that returns
// "COIN". The literal lives as long as the program, which keeps the returned view valid; the
// number is not used here.
#define SALTWAKE_PREFIX_CASE(name, value) \
  case Prefix::name: return #name;
    SALTWAKE_PREFIXES(SALTWAKE_PREFIX_CASE)
#undef SALTWAKE_PREFIX_CASE
  }
  // Reached only by a number cast to Prefix that no entry has, such as 37; the result is then an
  // empty view.
  return {};
}

}  // namespace game
