#pragma once

namespace game {

// Where a node stands in the running route search; None between searches.
enum class ANodeStatus { None = -1, Open, Closed };

}  // namespace game
