#pragma once

#include <optional>
#include <vector>

#include "tables/props_meta.h"

namespace game {

/// The pieces every field layout table is written with: who else may cross a row's blocked nodes, the progression
/// rules that move objects once others are gone or in place, and the record a row becomes.
namespace layout {

using Nodes = PropsMeta::NodeList;

/// Who may still walk over a row's blocked nodes while they are closed.
enum class Crossing { Nobody, Enemies };
inline constexpr Crossing kNobody = Crossing::Nobody;
inline constexpr Crossing kEnemies = Crossing::Enemies;

/// The owners move to `activate` once every target is in the watched state.
struct Rule {
  std::vector<PKey> owners;
  PropsState activate;
  std::vector<PKey> targets;
};
using Rules = std::vector<Rule>;

/// The first rule of the list the object owns, if any.
std::optional<PropsDependent> RuleOf(const Rules& rules, const PKey& owner);

/// The record of one row: its blocked nodes, its work nodes to build it (Prepare) and to use it (Exist), its
/// facing, its rules for objects in place (`placed`) and gone (`gone`), and who else crosses.
PropsMeta MakeMeta(const PKey& key, Nodes blocked, const Nodes& prepare, const Nodes& exist, Dir dir, Crossing crossing,
                   const Rules& placed, const Rules& gone);

}  // namespace layout

}  // namespace game
