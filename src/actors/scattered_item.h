#pragma once

#include <array>
#include <string_view>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/item_type.h"
#include "savedata/region.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A burst of up to four icons of a gained item that pop out where it was won and fly into the one who won it.
class ScatteredItem : public MyMono {
 public:
  static constexpr int kIcons = 4;
  static constexpr std::string_view kBurstClip = "scattered_item";

  static void Register(engine::Registry& registry);
  /// Builds the burst under the manager's object at `pos`, turned to the side `ch` faces unless the item is an
  /// alchemy item. `pos` is already in the manager's local space, section correction included.
  static ScatteredItem* Show(ItemType item, int count, engine::Vec2 pos, engine::Object* ch, bool ch_faces_left,
                             Region region);

  void Init(ItemType item, int count_, Region region);
  /// The end of the burst clip: the icons fly to the receiver, or the burst goes when there is none.
  void Finished();
  engine::Object* GetTarget() const;
  void Dispose();

  void Configure(const engine::Fields& fields) override;
  void Awake() override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  std::array<engine::Handle<engine::SpriteRenderer>, kIcons> renderers;
  engine::Handle<engine::Animator> anim;
  int count = 0;
  engine::Handle<engine::Object> ch;
};

}  // namespace game
