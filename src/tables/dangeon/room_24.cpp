#include "tables/dangeon_rows.h"

namespace game {

// Room 24: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows24() { return {}; }

}  // namespace game
