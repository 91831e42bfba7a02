// The game's scene components that content may name, with their fields.

#include <string>
#include <vector>

#include "core/bg_object.h"
#include "core/data_holder.h"
#include "core/ground.h"
#include "core/loading.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "savedata/area.h"
#include "savedata/lang.h"
#include "savedata/region.h"

namespace {

// The list opens with "None", so the first name of the enum sits at index 1, not 0. Anything that
// turns a chosen index back into an enum value has to allow for that shift.
template <class E>
std::vector<std::string> Choices() {
  std::vector<std::string> names{"None"};
  // The names come as views; emplace_back copies each into a string that the list owns.
  for (std::string_view name : engine::EnumNames<E>()) names.emplace_back(name);
  return names;
}

}  // namespace

// Ties each component type to the name it goes by, along with its fields: name, kind, a flag and
// the choices. Choice fields spell out the flag as false only to reach the choices after it. An
// empty list means the component has no fields to set here.
void RegisterGameComponents() {
  using engine::FieldKind;
  auto& registry = engine::Registry::Get();
  registry.Add<game::Manager>("Manager", {{"area", FieldKind::Choice, false, Choices<game::Area>()},
                                          {"region", FieldKind::Choice, false, Choices<game::Region>()},
                                          {"skip_update", FieldKind::Bool}});
  registry.Add<game::SortedManager>("SortedManager", {});
  registry.Add<game::Ground>("Ground", {});
  registry.Add<game::BgObject>("BgObject", {{"offset", FieldKind::Int},
                                            {"w_pos", FieldKind::Bool},
                                            {"region", FieldKind::Choice, false, Choices<game::Region>()},
                                            {"ground", FieldKind::Int}});
  registry.Add<game::DataHolder>("DataHolder", {{"no_ads", FieldKind::Bool},
                                                {"delete_all", FieldKind::Bool},
                                                {"debug_init", FieldKind::Bool},
                                                {"debug_button", FieldKind::Bool},
                                                {"lang", FieldKind::Choice, false, Choices<game::Lang>()}});
  registry.Add<game::Loading>("Loading", {{"environment", FieldKind::Text}});
}
