#include "tables/dangeon_rows.h"

namespace game {

// Room 11: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows11() { return {}; }

}  // namespace game
