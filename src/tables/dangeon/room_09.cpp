#include "tables/dangeon_rows.h"

namespace game {

// Room 9: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows9() { return {}; }

}  // namespace game
