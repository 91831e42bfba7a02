#include "tables/dangeon_rows.h"

namespace game {

// Room 2: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows2() { return {}; }

}  // namespace game
