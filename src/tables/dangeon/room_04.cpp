#include "tables/dangeon_rows.h"

namespace game {

// Room 4: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows4() { return {}; }

}  // namespace game
