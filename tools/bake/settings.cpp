/*
 * Reads a flat YAML map into names and texts, reporting entries that do not fit or repeat a name
 * and keeping the rest.
 */
#include "settings.h"

namespace bake {

std::map<std::string, std::string, std::less<>> LoadSettings(const SourceFile& file, Diagnostics& diag) {
  std::map<std::string, std::string, std::less<>> settings;
  const YAML::Node root = LoadYaml(file, diag);
  // A null root gives no settings and is no error.
  if (!root || root.IsNull()) return settings;
  if (!root.IsMap()) {
    diag.Error(Where(file, root), "settings are a map of names to texts");
    return settings;
  }
  for (const auto& entry : root) {
    if (!entry.first.IsScalar() || !(entry.second.IsScalar() || entry.second.IsNull())) {
      diag.Error(Where(file, entry.first), "a setting is `name: text`");
      continue;
    }
    // A name without a value becomes an empty text; of two equal names the first stays.
    if (!settings.emplace(entry.first.Scalar(), entry.second.IsNull() ? "" : entry.second.Scalar()).second)
      diag.Error(Where(file, entry.first), "setting '" + entry.first.Scalar() + "' is given twice");
  }
  return settings;
}

}  // namespace bake
