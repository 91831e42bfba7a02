#include "tables/dangeon_rows.h"

namespace game {

// Room 23: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows23() { return {}; }

}  // namespace game
