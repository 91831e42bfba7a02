#include "tables/dangeon_rows.h"

namespace game {

// Room 21: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows21() { return {}; }

}  // namespace game
