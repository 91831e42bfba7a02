#include "tables/dangeon_rows.h"

namespace game {

// Room 6: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows6() { return {}; }

}  // namespace game
