#include "tables/dangeon_rows.h"

namespace game {

// Room 17: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows17() { return {}; }

}  // namespace game
