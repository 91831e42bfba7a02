#include "tables/dangeon_rows.h"

namespace game {

// Room 10: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows10() { return {}; }

}  // namespace game
