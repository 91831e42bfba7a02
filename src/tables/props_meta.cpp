/*
 * Fills a layout record by moving the lists and rules out of its by-value parameters, so a caller
 * that passes temporaries avoids deep copies.
 */
#include "tables/props_meta.h"

#include <utility>

namespace game {

PropsMeta::PropsMeta(NodeList invalid, EventNodes events, Dir dir, std::optional<PropsDependent> exist_rule,
                     std::optional<PropsDependent> not_exist_rule, std::vector<CharacterCategory> allowed)
    : invalid_nodes(std::move(invalid)),
      event_nodes(std::move(events)),
      event_dir(dir),
      exist_dependent(std::move(exist_rule)),
      not_exist_dependent(std::move(not_exist_rule)),
      arrow_ch(std::move(allowed)) {}

}  // namespace game
