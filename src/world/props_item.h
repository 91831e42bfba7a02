#pragma once

#include "savedata/item.h"
#include "world/props.h"

namespace engine {
class Registry;
}

namespace game {

/// An item lying on the ground: picked up once, then gone for good.
class PropsItem : public Props {
 public:
  static void Register(engine::Registry& r);

  void FinishedAction(CharacterState action, Character* ch) override;
  void Configure(const engine::Fields& fields) override;

  Data::Item reward_item{ItemType::None};
};

}  // namespace game
