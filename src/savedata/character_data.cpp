/*
 * Reads a character's node under its category and number; SetNode writes under the same pair, so
 * Init must run before it.
 */
#include "savedata/character_data.h"

namespace game {

void Data::CharacterData::Init(CharacterCategory value, int number, int defaultNode) {
  index = number;
  category = value;
  node_id = GetInt(Prefix::CH_NODE_ID, defaultNode, {engine::ToInt(category), index});
}

void Data::CharacterData::SetNode(int node) {
  node_id = node;
  if (category == CharacterCategory::Main) SetInt(Prefix::CH_NODE_ID, node_id, {engine::ToInt(category), index});
}

}  // namespace game
