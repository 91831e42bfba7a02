#include "tables/dangeon_rows.h"

namespace game {

// Room 3: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows3() { return {}; }

}  // namespace game
