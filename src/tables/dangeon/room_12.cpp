#include "tables/dangeon_rows.h"

namespace game {

// Room 12: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows12() { return {}; }

}  // namespace game
