/*
 * Places a background piece in the sort by height, under a ground number that comes from its
 * configuration or, in the dungeon, from the name of the section above it.
 */
#include "core/bg_object.h"

#include <charconv>

#include "core/sorted_manager.h"
#include "core/utils.h"
#include "engine/fields.h"

namespace game {

namespace {

// Section objects are named by an 8-character prefix and their number ("section_12").
constexpr std::size_t kSectionPrefix = 8;
constexpr std::string_view kBgFolder = "bg";

}  // namespace

void BgObject::Init() {
  if (region == Region::Dangeon) {
    engine::Object* section = object().parent() ? object().parent()->parent() : nullptr;
    if (section && section->name() == kBgFolder) section = section->parent();
    // Requiring a name longer than the prefix leaves at least one character to parse.
    if (section && section->name().size() > kSectionPrefix) {
      const std::string& name = section->name();
      int number = 0;
      const auto [end, error] = std::from_chars(name.data() + kSectionPrefix, name.data() + name.size(), number);
      // The whole rest of the name must be a number: "section_12" sets `ground` to 12, while
      // "section_12b" stops at the "b", logs a warning and keeps the configured ground.
      if (error == std::errc() && end == name.data() + name.size())
        ground = number;
      else
        Utils::Warning("Section number unreadable : " + name);
    }
    w_pos = true;
  }
  SortedManager::Add(Region::Dangeon, ground, this);
}

void BgObject::hide() { SortedManager::Remove(region, ground, this); }

void BgObject::Configure(const engine::Fields& fields) {
  Updater::Configure(fields);
  if (const auto parsed = engine::ParseEnum<Region>(fields.GetText("region", "None"))) region = *parsed;
  ground = fields.GetInt("ground", ground);
}

}  // namespace game
