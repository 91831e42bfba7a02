#include "tables/dangeon_rows.h"

namespace game {

// Room 1: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows1() { return {}; }

}  // namespace game
