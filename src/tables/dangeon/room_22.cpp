#include "tables/dangeon_rows.h"

namespace game {

// Room 22: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows22() { return {}; }

}  // namespace game
