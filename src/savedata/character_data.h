#pragma once

#include "actors/character_category.h"
#include "savedata/data.h"

namespace game {

/// The map node of a character; only the hero's is stored, at every step.
class Data::CharacterData {
 public:
  static constexpr int kNoNode = -1;

  virtual ~CharacterData() = default;
  virtual void Init(CharacterCategory value, int number, int defaultNode);
  void SetNode(int node);

  int index = 0;
  CharacterCategory category = CharacterCategory::None;
  int node_id = kNoNode;
};

}  // namespace game
