#include "tables/dangeon_rows.h"

namespace game {

// Room 13: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows13() { return {}; }

}  // namespace game
