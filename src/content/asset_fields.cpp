/*
 * Turns content names from a set of fields into sprite and template pointers found in the
 * runtime's assets. Most readers return the caller's fallback when the field is absent and
 * otherwise look up each name, logging a miss. FrameSets has no fallback and probes numbered names
 * instead.
 */
#include "content/asset_fields.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

// Both members are references, so a reader must not outlive the fields it was built from.
AssetFields::AssetFields(const engine::Fields& fields, const engine::Object& object)
    : fields_(fields), assets_(object.runtime().assets()) {}

const engine::Sprite* AssetFields::FindSprite(const std::string& name) const {
  const engine::Sprite* sprite = assets_.sprite(name);
  if (!sprite) engine::Logf(engine::LogLevel::Error, "no sprite '{}' for a registry", name);
  return sprite;
}

const engine::TemplateData* AssetFields::FindTemplate(const std::string& name) const {
  const engine::TemplateData* data = assets_.templ(name);
  if (!data) engine::Logf(engine::LogLevel::Error, "no template '{}' for a registry", name);
  return data;
}

std::vector<const engine::Sprite*> AssetFields::Sprites(std::string_view name,
                                                        std::vector<const engine::Sprite*> fallback) const {
  if (!fields_.Has(name)) return fallback;
  std::vector<const engine::Sprite*> out;
  // A name that is not found still adds a null entry, so the later ones keep their index.
  for (const std::string& item : fields_.GetList(name)) out.push_back(FindSprite(item));
  return out;
}

const engine::Sprite* AssetFields::Sprite(std::string_view name, const engine::Sprite* fallback) const {
  return fields_.Has(name) ? FindSprite(fields_.GetText(name)) : fallback;
}

std::vector<std::vector<const engine::Sprite*>> AssetFields::FrameSets(std::string_view name) const {
  std::vector<std::vector<const engine::Sprite*>> out;
  for (const std::string& set : fields_.GetList(name)) {
    std::vector<const engine::Sprite*> frames;
    // The count so far is the next number to try: with walk_0, walk_1 and walk_3 loaded, two
    // frames come back. FindSprite would log the miss that normally ends the loop.
    while (const engine::Sprite* frame = assets_.sprite(set + "_" + std::to_string(frames.size())))
      frames.push_back(frame);
    if (frames.empty()) engine::Logf(engine::LogLevel::Error, "no frame set '{}' for a registry", set);
    // An empty set is added too, so that set indices match the names listed.
    out.push_back(std::move(frames));
  }
  return out;
}

std::vector<const engine::TemplateData*> AssetFields::Templates(
    std::string_view name, std::vector<const engine::TemplateData*> fallback) const {
  if (!fields_.Has(name)) return fallback;
  std::vector<const engine::TemplateData*> out;
  for (const std::string& item : fields_.GetList(name)) out.push_back(FindTemplate(item));
  return out;
}

const engine::TemplateData* AssetFields::Template(std::string_view name, const engine::TemplateData* fallback) const {
  return fields_.Has(name) ? FindTemplate(fields_.GetText(name)) : fallback;
}

}  // namespace game
