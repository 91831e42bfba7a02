#pragma once

#include "engine/enum.h"
#include "savedata/item_type.h"

namespace game {

// What a station's screen is making: an item crafted, or a tool forged.
ENGINE_ENUM(UIManufactType, Generate, Smithery)

/// A crafting job: what kind of work and which item it yields.
struct UIManufactWork {
  UIManufactType type = UIManufactType::None;
  ItemType item = ItemType::None;
};

}  // namespace game
