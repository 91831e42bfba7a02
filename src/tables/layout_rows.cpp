/*
 * Turns a layout row into its PropsMeta record, looking the row's key up in both rule lists on the
 * way.
 */
#include "tables/layout_rows.h"

#include <algorithm>
#include <utility>

#include "tables/props_data.h"

namespace game::layout {

std::optional<PropsDependent> RuleOf(const Rules& rules, const PKey& owner) {
  for (const Rule& rule : rules) {
    // A later rule with the same owner is never reached, so list order decides.
    if (std::find(rule.owners.begin(), rule.owners.end(), owner) != rule.owners.end())
      return PropsDependent(rule.activate, rule.targets);
  }
  return std::nullopt;
}

PropsMeta MakeMeta(const PKey& key, Nodes blocked, const Nodes& prepare, const Nodes& exist, Dir dir, Crossing crossing,
                   const Rules& placed, const Rules& gone) {
  // States other than Prepare and Exist keep their value-initialized entry.
  PropsMeta::EventNodes events{};
  events[engine::Index(PropsState::Prepare)] = prepare;
  events[engine::Index(PropsState::Exist)] = exist;
  std::vector<CharacterCategory> allowed;
  // With kNobody the list stays empty.
  if (crossing == kEnemies) allowed = PropsData::ArrowCh({CharacterCategory::Enemy});
  return PropsMeta(std::move(blocked), std::move(events), dir, RuleOf(placed, key), RuleOf(gone, key),
                   std::move(allowed));
}

}  // namespace game::layout
