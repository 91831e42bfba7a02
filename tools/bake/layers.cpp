/*
 * Builds the layer table from one YAML file, checking indices and names on the way. A bad entry is
 * reported and skipped while the rest are still read, so one run can show several mistakes.
 */
#include "layers.h"

#include <set>

#include "diagnostics.h"

namespace bake {

engine::LayerTable LoadLayers(const SourceFile& file, Diagnostics& diag) {
  engine::LayerTable table;
  // All 32 slots exist from the start, so an index the file leaves out keeps an empty name.
  table.render_layers.assign(kRenderLayerCount, "");
  const YAML::Node root = LoadYaml(file, diag);
  if (!root) return table;
  if (!root.IsMap() || !root["render"].IsMap() || !root["sorting"].IsSequence()) {
    diag.Error(Where(file, root), "layers are `render: {index: name}` and `sorting: [names]`");
    return table;
  }
  std::set<std::string> seen;
  for (const auto& entry : root["render"]) {
    int index = 0;
    const std::string name = entry.second.Scalar();
    // The order of the tests matters: a name enters `seen` only after its index has passed, so an
    // entry with a bad index does not turn a later use of its name into a duplicate.
    if (!ParseInt(entry.first.Scalar(), index) || index < 0 || index >= kRenderLayerCount)
      diag.Error(Where(file, entry.first), "a render layer index is 0 to " + std::to_string(kRenderLayerCount - 1));
    else if (index == kReservedEmptyLayer)
      diag.Error(Where(file, entry.first), "render layer 2 stays empty: taps that ignore the world test against it");
    else if (name.empty() || !seen.insert(name).second)
      diag.Error(Where(file, entry.second), "render layer name '" + name + "' is empty or used twice");
    else
      table.render_layers[index] = name;
  }
  std::set<std::string> sorting;
  for (const auto& entry : root["sorting"]) {
    if (!entry.IsScalar() || !sorting.insert(entry.Scalar()).second)
      diag.Error(Where(file, entry), "a sorting layer is a name, each once");
    else
      table.sorting_layers.push_back(entry.Scalar());
  }
  return table;
}

}  // namespace bake
