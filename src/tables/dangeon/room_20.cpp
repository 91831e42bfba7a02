#include "tables/dangeon_rows.h"

namespace game {

// Room 20: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows20() { return {}; }

}  // namespace game
