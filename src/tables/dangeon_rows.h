#pragma once

#include <vector>

#include "core/dir.h"
#include "savedata/pkey.h"
#include "tables/layout_rows.h"

namespace game {

/// The dungeon's walk grid: 168 columns by 180 rows of 6-unit cells, ids counted from the lower left. The map
/// (assets/maps/dangeon_0.yaml and its rooms under dangeon/) draws the same cells.
namespace dangeon_grid {

inline constexpr int kColumns = 168;
inline constexpr int kRows = 180;

/// The id of the node in a column and a row (row 0 at the bottom).
constexpr int Node(int column, int row) { return column + row * kColumns; }

/// The nodes of a rectangle of cells, `columns` wide and `rows` high from its lower-left cell, row by row.
layout::Nodes Block(int column, int row, int columns, int rows);

/// Several pieces of nodes joined into one list, in order.
layout::Nodes Join(std::initializer_list<layout::Nodes> pieces);

}  // namespace dangeon_grid

/// One placed object of a dungeon room that has layout rules.
struct DangeonRow {
  PKey key;
  layout::Nodes blocked;  // closed while the object is in its category's blocking states
  layout::Nodes prepare;  // where the hero stands to build it
  layout::Nodes exist;    // where the hero stands to work on it, nearest first on a tie
  Dir dir;                // None: the worker turns toward it
};

/// The rows of each room, in the order the table adds them. One file per room, src/tables/dangeon/.
std::vector<DangeonRow> DangeonRoomRows0();
std::vector<DangeonRow> DangeonRoomRows1();
std::vector<DangeonRow> DangeonRoomRows2();
std::vector<DangeonRow> DangeonRoomRows3();
std::vector<DangeonRow> DangeonRoomRows4();
std::vector<DangeonRow> DangeonRoomRows5();
std::vector<DangeonRow> DangeonRoomRows6();
std::vector<DangeonRow> DangeonRoomRows7();
std::vector<DangeonRow> DangeonRoomRows8();
std::vector<DangeonRow> DangeonRoomRows9();
std::vector<DangeonRow> DangeonRoomRows10();
std::vector<DangeonRow> DangeonRoomRows11();
std::vector<DangeonRow> DangeonRoomRows12();
std::vector<DangeonRow> DangeonRoomRows13();
std::vector<DangeonRow> DangeonRoomRows14();
std::vector<DangeonRow> DangeonRoomRows15();
std::vector<DangeonRow> DangeonRoomRows16();
std::vector<DangeonRow> DangeonRoomRows17();
std::vector<DangeonRow> DangeonRoomRows18();
std::vector<DangeonRow> DangeonRoomRows19();
std::vector<DangeonRow> DangeonRoomRows20();
std::vector<DangeonRow> DangeonRoomRows21();
std::vector<DangeonRow> DangeonRoomRows22();
std::vector<DangeonRow> DangeonRoomRows23();
std::vector<DangeonRow> DangeonRoomRows24();

}  // namespace game
