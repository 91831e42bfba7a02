#include "tables/dangeon_rows.h"

namespace game {

// Room 19: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows19() { return {}; }

}  // namespace game
