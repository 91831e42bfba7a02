#include "tables/dangeon_rows.h"

namespace game {

// Room 16: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows16() { return {}; }

}  // namespace game
