#pragma once

#include "core/updater.h"
#include "savedata/region.h"

namespace game {

/// A background piece of a dungeon section that takes part in the sort by height.
class BgObject : public Updater {
 public:
  using Region = ::game::Region;

  /// Joins the dungeon sorting; in the dungeon the ground is the number of the section it stands in.
  void Init();
  void hide();

  void Configure(const engine::Fields& fields) override;

  Region region = Region::None;
  int ground = 0;
};

}  // namespace game
