#include "tables/dangeon_rows.h"

namespace game {

// Room 5: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows5() { return {}; }

}  // namespace game
