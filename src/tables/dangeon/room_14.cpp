#include "tables/dangeon_rows.h"

namespace game {

// Room 14: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows14() { return {}; }

}  // namespace game
