// What every part of the submarine costs in materials, by the build level at which it is bought. The early
// parts ask for the camp's plain goods, the middle ones for the pots' essences, and from part 80 on every part
// takes four kinds.

#include "story/submarine.h"

#include <utility>
#include <vector>

namespace game {
namespace {

using I = ItemType;
using Entry = std::pair<I, int>;

// Turns the hand-written rows into the fixed-size table that CondParts keeps. A row's place in the
// list is its build level; the number in front of it is only a label, so a row inserted or removed
// in the middle moves the cost of every later part, also for a boat half built in a saved game.
// Keep one row for each level from 0 to PARTS_MAX - 1. No row names a material twice: the workshop
// checks each entry on its own against the stock, so two entries of 3 Coal would pass with only 4
// owned.
Submarine::Table BuildParts() {
  // clang-format off
  const std::vector<std::vector<Entry>> rows = {
      /*   0 */ {{I::Coal, 2}},
      /*   1 */ {{I::Sand, 2}},
      /*   2 */ {{I::Thread, 2}},
      /*   3 */ {{I::Steel, 1}},
      /*   4 */ {{I::GlassPlate, 1}},
      /*   5 */ {{I::Coal, 4}},
      /*   6 */ {{I::Sand, 4}},
      /*   7 */ {{I::Thread, 4}},
      /*   8 */ {{I::Steel, 2}},
      /*   9 */ {{I::GlassPlate, 2}},
      /*  10 */ {{I::Coal, 2}, {I::Sand, 2}},
      /*  11 */ {{I::Coal, 4}, {I::Thread, 2}},
      /*  12 */ {{I::Sand, 4}, {I::Thread, 2}},
      /*  13 */ {{I::Thread, 2}, {I::Steel, 2}},
      /*  14 */ {{I::Thread, 2}, {I::GlassPlate, 2}},
      /*  15 */ {{I::Coal, 4}, {I::Sand, 4}},
      /*  16 */ {{I::Coal, 5}, {I::Thread, 2}},
      /*  17 */ {{I::Sand, 5}, {I::Thread, 2}},
      /*  18 */ {{I::Thread, 5}, {I::Steel, 5}},
      /*  19 */ {{I::Thread, 5}, {I::GlassPlate, 5}},
      /*  20 */ {{I::PureSilver, 2}},
      /*  21 */ {{I::CopperWire, 2}},
      /*  22 */ {{I::PureSilver, 4}},
      /*  23 */ {{I::CopperWire, 4}},
      /*  24 */ {{I::Coal, 5}, {I::PureSilver, 4}},
      /*  25 */ {{I::Sand, 5}, {I::CopperWire, 4}},
      /*  26 */ {{I::Thread, 5}, {I::PureSilver, 4}},
      /*  27 */ {{I::Steel, 4}, {I::CopperWire, 4}},
      /*  28 */ {{I::GlassPlate, 4}, {I::Rock, 4}},
      /*  29 */ {{I::Steel, 5}, {I::GlassPlate, 5}, {I::PureSilver, 5}},
      /*  30 */ {{I::MonsterEssence, 2}},
      /*  31 */ {{I::EssenceSilver, 2}},
      /*  32 */ {{I::EssenceRainbow, 2}},
      /*  33 */ {{I::EssenceSilver, 2}, {I::EssenceRainbow, 2}},
      /*  34 */ {{I::Thread, 5}, {I::CopperWire, 3}, {I::EssenceSilver, 3}},
      /*  35 */ {{I::Steel, 5}, {I::PureSilver, 3}, {I::EssenceRainbow, 3}},
      /*  36 */ {{I::GlassPlate, 5}, {I::CopperWire, 4}, {I::EssenceSilver, 3}},
      /*  37 */ {{I::GlassPlate, 5}, {I::PureSilver, 4}, {I::EssenceRainbow, 3}},
      /*  38 */ {{I::Thread, 8}, {I::EssenceSilver, 3}, {I::EssenceRainbow, 3}},
      /*  39 */ {{I::Steel, 6}, {I::CopperWire, 5}, {I::EssenceSilver, 3}, {I::EssenceRainbow, 3}},
      /*  40 */ {{I::EssenceRed, 2}},
      /*  41 */ {{I::EssenceBlue, 2}},
      /*  42 */ {{I::EssenceGreen, 2}},
      /*  43 */ {{I::Thread, 8}, {I::Steel, 6}, {I::PureSilver, 6}},
      /*  44 */ {{I::Thread, 8}, {I::GlassPlate, 6}, {I::CopperWire, 6}},
      /*  45 */ {{I::Steel, 8}, {I::GlassPlate, 8}, {I::PureSilver, 6}, {I::CopperWire, 6}},
      /*  46 */ {{I::EssenceSilver, 3}, {I::EssenceBlue, 3}},
      /*  47 */ {{I::EssenceRainbow, 3}, {I::EssenceGreen, 3}},
      /*  48 */ {{I::EssenceSilver, 3}, {I::EssenceRed, 2}, {I::EssenceBlue, 2}, {I::EssenceGreen, 2}},
      /*  49 */ {{I::EssenceRainbow, 3}, {I::EssenceRed, 2}, {I::EssenceBlue, 2}, {I::EssenceGreen, 2}},
      /*  50 */ {{I::StoneBlock, 6}},
      /*  51 */ {{I::SteelPlus, 6}},
      /*  52 */ {{I::StoneBlock, 4}, {I::SteelPlus, 4}},
      /*  53 */ {{I::EssencePurple, 2}},
      /*  54 */ {{I::EssenceYellow, 2}},
      /*  55 */ {{I::Thread, 6}, {I::GlassPlate, 6}, {I::PureSilver, 6}, {I::CopperWire, 6}},
      /*  56 */ {{I::EssenceBlue, 2}, {I::StoneBlock, 6}, {I::SteelPlus, 6}, {I::EssencePurple, 1}},
      /*  57 */ {{I::EssenceGreen, 2}, {I::StoneBlock, 6}, {I::SteelPlus, 6}, {I::EssenceYellow, 1}},
      /*  58 */ {{I::Thread, 8}, {I::GlassPlate, 8}, {I::EssencePurple, 2}, {I::EssenceYellow, 2}},
      /*  59 */ {{I::PureSilver, 8}, {I::CopperWire, 8}, {I::EssencePurple, 2}, {I::EssenceYellow, 2}},
      /*  60 */ {{I::MonsterEssencePlus, 2}},
      /*  61 */ {{I::EssenceGold, 2}},
      /*  62 */ {{I::EssenceDeepRed, 2}},
      /*  63 */ {{I::Thread, 8}, {I::PureSilver, 8}, {I::StoneBlock, 6}},
      /*  64 */ {{I::EssencePurple, 2}, {I::EssenceGold, 1}},
      /*  65 */ {{I::GlassPlate, 8}, {I::CopperWire, 8}, {I::SteelPlus, 6}},
      /*  66 */ {{I::EssenceYellow, 2}, {I::EssenceDeepRed, 1}},
      /*  67 */ {{I::Thread, 8}, {I::PureSilver, 8}, {I::StoneBlock, 8}},
      /*  68 */ {{I::GlassPlate, 8}, {I::CopperWire, 8}, {I::SteelPlus, 8}},
      /*  69 */ {{I::EssencePurple, 2}, {I::EssenceYellow, 2}, {I::EssenceGold, 2}, {I::EssenceDeepRed, 2}},
      /*  70 */ {{I::CopperPlus, 3}},
      /*  71 */ {{I::SilverPlus, 3}},
      /*  72 */ {{I::Thread, 10}, {I::StoneBlock, 8}, {I::CopperPlus, 2}},
      /*  73 */ {{I::GlassPlate, 10}, {I::SteelPlus, 6}, {I::SilverPlus, 2}},
      /*  74 */ {{I::Thread, 10}, {I::StoneBlock, 8}, {I::CopperPlus, 2}},
      /*  75 */ {{I::GlassPlate, 10}, {I::SteelPlus, 6}, {I::SilverPlus, 2}},
      /*  76 */ {{I::EssencePurple, 3}, {I::EssenceGold, 3}},
      /*  77 */ {{I::EssenceYellow, 3}, {I::EssenceDeepRed, 3}},
      /*  78 */ {{I::Thread, 12}, {I::StoneBlock, 8}, {I::CopperPlus, 2}, {I::EssenceGold, 2}},
      /*  79 */ {{I::GlassPlate, 12}, {I::SteelPlus, 8}, {I::SilverPlus, 2}, {I::EssenceDeepRed, 2}},
      /*  80 */ {{I::Coal, 16}, {I::GlassPlate, 10}, {I::CopperPlus, 4}, {I::EssencePurple, 4}},
      /*  81 */ {{I::Sand, 16}, {I::PureSilver, 10}, {I::EssenceRainbow, 8}, {I::EssenceYellow, 4}},
      /*  82 */ {{I::Thread, 16}, {I::CopperWire, 10}, {I::SilverPlus, 5}, {I::EssenceDeepRed, 4}},
      /*  83 */ {{I::Steel, 16}, {I::StoneBlock, 10}, {I::EssenceSilver, 10}, {I::EssenceGold, 4}},
      /*  84 */ {{I::Coal, 16}, {I::GlassPlate, 10}, {I::CopperPlus, 4}, {I::EssencePurple, 4}},
      /*  85 */ {{I::Sand, 16}, {I::PureSilver, 10}, {I::EssenceRed, 8}, {I::EssenceYellow, 4}},
      /*  86 */ {{I::Thread, 16}, {I::CopperWire, 10}, {I::SilverPlus, 5}, {I::EssenceDeepRed, 4}},
      /*  87 */ {{I::Steel, 16}, {I::StoneBlock, 10}, {I::EssenceBlue, 8}, {I::EssenceGold, 4}},
      /*  88 */ {{I::Coal, 20}, {I::GlassPlate, 12}, {I::CopperPlus, 6}, {I::EssencePurple, 5}},
      /*  89 */ {{I::Sand, 20}, {I::PureSilver, 12}, {I::EssenceRed, 8}, {I::EssenceYellow, 5}},
      /*  90 */ {{I::Thread, 20}, {I::CopperWire, 12}, {I::SilverPlus, 6}, {I::EssenceDeepRed, 5}},
      /*  91 */ {{I::Steel, 20}, {I::StoneBlock, 12}, {I::EssenceBlue, 10}, {I::EssenceGold, 5}},
      /*  92 */ {{I::Coal, 20}, {I::GlassPlate, 12}, {I::CopperPlus, 6}, {I::EssencePurple, 5}},
      /*  93 */ {{I::Sand, 20}, {I::PureSilver, 12}, {I::EssenceGreen, 8}, {I::EssenceYellow, 5}},
      /*  94 */ {{I::Thread, 20}, {I::CopperWire, 12}, {I::SilverPlus, 6}, {I::EssenceGold, 5}},
      /*  95 */ {{I::Steel, 20}, {I::StoneBlock, 12}, {I::EssenceYellow, 8}, {I::EssenceDeepRed, 5}},
      /*  96 */ {{I::Coal, 22}, {I::GlassPlate, 12}, {I::CopperPlus, 6}, {I::EssencePurple, 6}},
      /*  97 */ {{I::Sand, 22}, {I::PureSilver, 12}, {I::EssenceRainbow, 10}, {I::EssenceYellow, 6}},
      /*  98 */ {{I::Thread, 22}, {I::CopperWire, 12}, {I::SilverPlus, 6}, {I::EssenceGold, 5}},
      /*  99 */ {{I::Steel, 22}, {I::StoneBlock, 12}, {I::EssenceSilver, 10}, {I::EssenceDeepRed, 5}},
      /* 100 */ {{I::Thread, 24}, {I::GlassPlate, 24}, {I::EssenceSilver, 10}, {I::MonsterEssencePlus, 10}},
      /* 101 */ {{I::PureSilver, 24}, {I::CopperWire, 24}, {I::EssenceRainbow, 10}, {I::EssenceDeepRed, 5}},
      /* 102 */ {{I::StoneBlock, 24}, {I::SteelPlus, 20}, {I::EssenceRed, 10}, {I::EssenceGold, 5}},
      /* 103 */ {{I::Thread, 24}, {I::GlassPlate, 24}, {I::EssenceBlue, 10}, {I::MonsterEssencePlus, 10}},
      /* 104 */ {{I::PureSilver, 24}, {I::CopperWire, 24}, {I::EssenceGreen, 10}, {I::EssenceDeepRed, 5}},
      /* 105 */ {{I::StoneBlock, 28}, {I::SteelPlus, 20}, {I::EssencePurple, 10}, {I::EssenceGold, 5}},
      /* 106 */ {{I::Thread, 28}, {I::GlassPlate, 28}, {I::EssenceYellow, 10}, {I::MonsterEssencePlus, 10}},
      /* 107 */ {{I::PureSilver, 28}, {I::CopperWire, 28}, {I::EssenceRainbow, 10}, {I::EssenceDeepRed, 5}},
      /* 108 */ {{I::StoneBlock, 28}, {I::SteelPlus, 20}, {I::EssenceSilver, 10}, {I::EssenceGold, 5}},
      /* 109 */ {{I::GlassPlate, 30}, {I::CopperWire, 30}, {I::EssenceGold, 10}, {I::EssenceDeepRed, 10}},
  };
  // clang-format on
  Submarine::Table table;
  // The bounds of both sides are tested, since the list and the table have sizes of their own. Row
  // 10, {Coal, 2} and {Sand, 2}, fills slots 0 and 1 of table[10] and ends there because
  // rows[10].size() is 2; row 39 fills all four. A fifth entry in a row, or a row past the last
  // level, would be dropped without a word, and a list cut short would leave its last levels with
  // no materials, so that those parts cost coins alone.
  for (std::size_t k = 0; k < table.size() && k < rows.size(); ++k)
    for (std::size_t slot = 0; slot < table[k].size() && slot < rows[k].size(); ++slot)
      table[k][slot] = Data::Item(rows[k][slot].first, rows[k][slot].second, 0, 0);
  // Slots not written above are still empty, because std::optional starts without a value even
  // though the table has no initializer. Entries went in from slot 0 in the order written, so the
  // empty slots of a row all lie at its end; the workshop depends on that when it stops at its
  // first missing material row. For level 29 slots 0 to 2 hold Steel, GlassPlate and PureSilver,
  // and slot 3 is empty.
  return table;
}

}  // namespace

// Hands out the one shared table by reference, so a caller neither copies its 440 slots nor owns
// it. Check an index before using it: operator[] of std::array does not, and the level of a
// finished boat, 110, is one past the last row, 109.
const Submarine::Table& Submarine::CondParts() {
  // Built on the first call and kept until the program ends. As a local static it does not depend
  // on the order in which the globals of different source files are initialized, and the language
  // lets only one thread build it while others wait. Being const, it cannot be changed by one
  // reader under another.
  static const Table table = BuildParts();
  // The reference stays valid after the call because the static outlives it; a plain local table
  // would leave the caller with a dangling one.
  return table;
}

}  // namespace game
