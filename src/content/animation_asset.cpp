/*
 * Fills six sprite lists from content fields and hands out single frames of them. One table ties
 * the field names to the members and drives both registration and reading, so the two cannot drift
 * apart. The getters share the instance handle that Init loads through, and check the key against
 * the list's length.
 */
#include "content/animation_asset.h"

#include <array>
#include <string_view>

#include "content/asset_fields.h"
#include "content/registry_loader.h"
#include "engine/fields.h"

namespace game {
namespace {

struct ListField {
  std::string_view name;
  AnimationAsset::Sprites AnimationAsset::*member;
};

constexpr std::array<ListField, 6> kLists = {{
    {"sword_0", &AnimationAsset::sword_0},
    {"sword_1", &AnimationAsset::sword_1},
    {"sword_2", &AnimationAsset::sword_2},
    {"sword_3", &AnimationAsset::sword_3},
    {"sword_4", &AnimationAsset::sword_4},
    {"sword_5", &AnimationAsset::sword_5},
}};

}  // namespace

void AnimationAsset::Register(engine::Registry& registry) {
  std::vector<engine::FieldSpec> fields;
  for (const ListField& f : kLists) fields.push_back({std::string(f.name), engine::FieldKind::Sprite, true});
  registry.Add<AnimationAsset>("AnimationAsset", std::move(fields));
}

void AnimationAsset::Configure(const engine::Fields& fields) {
  const AssetFields read(fields, object());
  // Each list is moved out as its own fallback and comes back unchanged when its field is absent.
  // A present field replaces the whole list, so the length follows the content, not kFrames: five
  // names leave 0 to 4 as valid keys.
  for (const ListField& f : kLists) this->*f.member = read.Sprites(f.name, std::move(this->*f.member));
}

void AnimationAsset::Init() { LoadRegistry(instance_, "Prefab/AnimationAsset"); }

AnimationAsset& AnimationAsset::Get() { return LiveRegistry(instance_, "AnimationAsset"); }

const engine::Sprite* AnimationAsset::GetSwordNormal(int key) { return CheckedAt(Get().sword_0, key, "sword_0"); }
const engine::Sprite* AnimationAsset::GetSwordRed(int key) { return CheckedAt(Get().sword_1, key, "sword_1"); }
const engine::Sprite* AnimationAsset::GetSwordBlue(int key) { return CheckedAt(Get().sword_2, key, "sword_2"); }
const engine::Sprite* AnimationAsset::GetSwordBlack(int key) { return CheckedAt(Get().sword_3, key, "sword_3"); }
const engine::Sprite* AnimationAsset::GetSwordShine(int key) { return CheckedAt(Get().sword_4, key, "sword_4"); }
const engine::Sprite* AnimationAsset::GetSwordGreen(int key) { return CheckedAt(Get().sword_5, key, "sword_5"); }

}  // namespace game
