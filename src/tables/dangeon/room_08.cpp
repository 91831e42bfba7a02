#include "tables/dangeon_rows.h"

namespace game {

// Room 8: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows8() { return {}; }

}  // namespace game
