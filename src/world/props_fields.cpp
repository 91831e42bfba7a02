/*
 * Declares and reads the reward fields of world objects and looks up the hero. AddReward and
 * ReadReward have to use the same field names, or configured rewards are ignored.
 */
#include "world/props_fields.h"

#include <string>

#include "actors/character_main.h"
#include "engine/enum.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "savedata/item_type.h"

namespace game {

namespace {

template <class E>
engine::FieldSpec Choice(std::string name) {
  // None goes in front so that an object can be set to pay nothing; ReadReward falls back on the
  // same word.
  std::vector<std::string> names{"None"};
  for (std::string_view member : engine::EnumNames<E>()) names.emplace_back(member);
  return {std::move(name), engine::FieldKind::Choice, false, std::move(names)};
}

// The hero's scene object, as the height sort and the world objects know it.
constexpr std::string_view kHeroName = "main";

}  // namespace

CharacterMain* PropsFields::Hero() {
  engine::Runtime* runtime = engine::Runtime::current();
  engine::Object* o = runtime ? runtime->FindObject(kHeroName) : nullptr;
  return o ? o->GetComponent<CharacterMain>() : nullptr;
}

void PropsFields::AddReward(std::vector<engine::FieldSpec>& fields) {
  fields.push_back(Choice<ItemType>("reward_item"));
  fields.push_back({"reward_count", engine::FieldKind::Int});
}

void PropsFields::ReadReward(const engine::Fields& fields, Data::Item& reward) {
  // An unknown item name leaves the reward's type as it was, and a missing count likewise keeps
  // the current one.
  if (const auto item = engine::ParseEnum<ItemType>(fields.GetText("reward_item", "None"))) reward.type = *item;
  reward.count = fields.GetInt("reward_count", reward.count);
}

}  // namespace game
