#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/polish_data.h"
#include "ui/ui_menu_contents.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Selector;
class TouchEvent;

/// The ring stock: five slots side by side, the locked ones with a padlock, the worn ring marked. A tapped ring
/// shows what its three powers add, and can be put on. It opens from the Ring slot of the items panel and slides
/// in and out like it. Its slot view also serves the new-ring screen.
class UIRingEquipment : public UIMenuContents {
 public:
  using RingData = Data::PolishData::Ring;
  using Effects = RingData::Effect;

  class Ring;

  /// Whatever holds ring slots and wants to hear when one is tapped, or when the tapped one is to be worn.
  class Select {
   public:
    virtual ~Select() = default;
    virtual void OnSelect(Ring& ring) = 0;
    virtual void OnEquipment() = 0;
  };

  /// The tints of the rings: one hue turn, in degrees, for each of the 50 ring colours.
  using Materials = std::array<float, Data::PolishData::COLOR_MAX>;

  /// One stock slot: the ring's picture (child "item") in its rarity and colour, the worn mark "eq" and the touch
  /// area "pedestal". Only an open slot holding a ring takes taps; a slot not yet open keeps the template's
  /// padlock, moved to where it sits in the pedestal.
  class Ring {
   public:
    static constexpr engine::Vec2 kClosedIconPos{5, 7};
    /// Each colour turns the hue a further fiftieth.
    static constexpr float kHueStep = 0.02f;

    /// `owner` holds the slot and outlives it.
    Ring(engine::Object* t, const std::optional<RingData>& ring, Select* owner, int id);
    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;

    void OnTouch();
    void SetEquipped(bool equipped);
    /// An open slot holding a ring.
    bool Holds() const;
    static Materials MakeMaterials();
    /// Draws the ring's rarity picture in its colour on `sr`.
    static void Draw(engine::SpriteRenderer* sr, const RingData& ring, const Materials& materials);

    Data* data = nullptr;
    engine::Handle<engine::Object> root;
    std::optional<RingData> ring;
    Select* owner = nullptr;
    engine::Handle<engine::SpriteRenderer> icon;
    engine::Handle<engine::SpriteRenderer> eq;
    engine::Handle<TouchEvent> touch;
    int id = 0;
    Materials ring_materials{};
  };

  /// One power row of the tapped ring: the value "text" and the power's name "message".
  class Effect {
   public:
    explicit Effect(engine::Object* t);
    void SetLvPlus(const RingData& ring, Effects index);

    Data* data = nullptr;
    engine::Handle<engine::Object> root;
    engine::Handle<CustomText> lv_plus;
    engine::Handle<CustomText> message;
  };

  static constexpr float kEqDisabledAlpha = 0.4f;
  static constexpr int kSelectorOrder = 205;

  static void Register(engine::Registry& registry);
  /// Builds the panel under the UI root and slides it in; none when the scene cannot hold it.
  static UIRingEquipment* Show();
  static UIRingEquipment* Instance() { return instance.get(); }
  /// The back key while the panel is up.
  static void BackClose();
  /// A power in tenths of a percent as the row shows it: 125 reads "+12.5%", 1340 "+134%".
  static std::string EffectText(int value);
  /// The slot views of a screen: "item_0" to "item_4" under `group`, with the stock's rings.
  static std::vector<std::unique_ptr<Ring>> MakeRings(engine::Object* group, Select* owner);

  void Init() override;
  void OnClose() override;
  void OnSelect(Ring& selected);
  void OnEquipment();
  /// The equip button takes taps only for a ring that is not worn already.
  void SetEnableEqButton();

  static inline engine::Handle<UIRingEquipment> instance;

  engine::Handle<Selector> selector;
  std::vector<std::unique_ptr<Ring>> rings;
  std::vector<std::unique_ptr<Effect>> effects;
  engine::Handle<engine::Object> ring_t;
  engine::Handle<CustomText> title_text;
  engine::Handle<engine::Object> effect_t;
  engine::Handle<engine::SpriteRenderer> b_eq;
  engine::Handle<TouchEvent> touch_eq;
  Ring* ring = nullptr;
  engine::Handle<CustomText> effect_title_text;
  /// Set once the panel starts to close: from then on nothing in it acts.
  bool closing = false;

 private:
  // Receives the slots' taps and the equip button for the panel.
  class Receiver : public Select {
   public:
    explicit Receiver(UIRingEquipment& owner) : owner_(owner) {}
    void OnSelect(Ring& ring) override { owner_.OnSelect(ring); }
    void OnEquipment() override { owner_.OnEquipment(); }

   private:
    UIRingEquipment& owner_;
  };
  Receiver receiver_{*this};
};

}  // namespace game
