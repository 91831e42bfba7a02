#include "tables/dangeon_rows.h"

namespace game {

// Room 15: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows15() { return {}; }

}  // namespace game
