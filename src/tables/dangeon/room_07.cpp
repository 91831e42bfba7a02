#include "tables/dangeon_rows.h"

namespace game {

// Room 7: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows7() { return {}; }

}  // namespace game
