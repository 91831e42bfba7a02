#include "tables/dangeon_rows.h"

namespace game {

// Room 18: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows18() { return {}; }

}  // namespace game
