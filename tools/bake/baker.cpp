/*
 * Turns a content folder into one set of assets by running the bakers one after another. They
 * share `out`, where later steps look up what earlier ones added, and `diag`, which gathers the
 * errors, so a faulty file need not stop the others from being checked. Sounds are handled here,
 * since only their names and target paths are recorded.
 */
#include "baker.h"

#include <algorithm>
#include <map>

#include "clip_baker.h"
#include "core/game_components.h"
#include "engine/engine_components.h"
#include "layers.h"
#include "map_baker.h"
#include "node_builder.h"
#include "palette.h"
#include "settings.h"
#include "sprite_baker.h"

namespace bake {
namespace {

// Sound sources are scores or effect recipes; the build turns each into an .ogg beside the pack.
void BakeSounds(const std::filesystem::path& assets, engine::Assets& out, Diagnostics& diag) {
  // A content folder without sounds is no error.
  const auto root = assets / "sounds";
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) return;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
    if (entry.is_regular_file() && (entry.path().extension() == ".abc" || entry.path().extension() == ".sox"))
      paths.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the output the same from run to run, and also
  // which of two clashing files is blamed.
  std::sort(paths.begin(), paths.end());
  std::map<std::string, std::string> seen;
  for (const auto& path : paths) {
    // The folder and extension are not part of the name: a/hit.abc and b/hit.sox clash, and the
    // second is reported and left out.
    const std::string name = path.stem().string();
    const auto [it, fresh] = seen.emplace(name, path.string());
    if (!fresh) {
      diag.Error(path.string(), "sound '" + name + "' is also made by " + it->second);
      continue;
    }
    engine::SoundData sound;
    sound.name = name;
    // sounds/a/hit.abc becomes sounds/a/hit.ogg, with forward slashes on each platform.
    auto file = path.lexically_relative(assets);
    file.replace_extension(".ogg");
    sound.file = file.generic_string();
    out.AddSound(std::move(sound));
  }
}

}  // namespace

bool Bake(const std::filesystem::path& assets, engine::Assets& out, Diagnostics& diag) {
  // Runs once per process, however often Bake is called, and before the clips, whose events are
  // checked against the registered components.
  static const bool registered = [] {
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    return true;
  }();
  (void)registered;
  try {
    const Palette palette = LoadPalette(MakeSource(assets, assets / "palette.yaml"), diag);
    out.SetLayers(LoadLayers(MakeSource(assets, assets / "layers.yaml"), diag));
    if (std::filesystem::exists(assets / "settings.yaml"))
      out.SetSettings(LoadSettings(MakeSource(assets, assets / "settings.yaml"), diag));
    FrameSets frame_sets;
    BakeSprites(ListYaml(assets, "sprites"), palette, out, frame_sets, diag);
    BakeSounds(assets, out, diag);
    BakeClips(ListYaml(assets, "clips"), frame_sets, out, diag);
    NodeBuilder nodes(out, diag);
    nodes.BakeTemplates(ListYaml(assets, "templates"));
    nodes.BakeScenes(ListYaml(assets, "scenes"));
    BakeMaps(ListYaml(assets, "maps"), palette, nodes, out, diag);
  } catch (const TooManyErrors&) {
    // The limit is reached: what is listed already is what to fix first.
  }
  return diag.ok();
}

}  // namespace bake
