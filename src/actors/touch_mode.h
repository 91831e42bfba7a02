#pragma once

namespace game {

// Who a touch router may reach; each mode selects one layer mask. MAX is the count.
enum class TouchMode { IGNORE = 0, ITEM = 1, UI = 2, SCROLL = 3, SYSTEM = 4, DEBUG = 5, MAX = 6 };

}  // namespace game
