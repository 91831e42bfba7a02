#include "tables/dangeon_rows.h"

namespace game {

// Room 0: not laid out yet.
std::vector<DangeonRow> DangeonRoomRows0() { return {}; }

}  // namespace game
