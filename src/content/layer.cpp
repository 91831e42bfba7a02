/*
 * Resolves layer names to the numbers that the running game's content gives them and keeps the
 * results in the static members of `Layer`. `Init` goes through the names in one pass; until then
 * ids hold -1 and masks 0.
 */
#include "content/layer.h"

#include <stdexcept>

#include "engine/content.h"
#include "engine/runtime.h"

namespace game {
namespace {

const engine::Assets& Content() {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) throw std::logic_error("layers were resolved with no game running");
  return runtime->assets();
}

// A mask has 32 bits: the low five bits of the id choose one.
constexpr int32_t kLayerBits = 31;

}  // namespace

void Layer::SetLayer(std::string_view name, int32_t& layer, int32_t& mask) {
  layer = Content().LayerIndex(name);
  // Keeping the low five bits holds the shift within 0 to 31, as a longer shift would be
  // undefined; layer 5 gives mask 32.
  mask = static_cast<int32_t>(1u << (static_cast<uint32_t>(layer) & kLayerBits));
}

void Layer::SetSortingLayer(std::string_view name, int32_t& layer) { layer = Content().SortingLayerId(name); }

void Layer::Init() {
  if (initialization) return;
  SetLayer("Default", Default, DefaultMask);
  SetLayer("Main", Main, MainMask);
  SetLayer("UI", UI, UIMask);
  SetLayer("Item", Item, ItemMask);
  SetLayer("Scroll", Scroll, ScrollMask);
  SetLayer("System", System, SystemMask);
  SetLayer("Popup", Popup, PopupMask);
  SetLayer("Debug", Debug, DebugMask);
  SetSortingLayer("Bg", SL_Bg);
  SetSortingLayer("Ground", SL_Ground);
  SetSortingLayer("Default", SL_Default);
  SetSortingLayer("Front", SL_Front);
  SetSortingLayer("Foreground", SL_Foreground);
  SetSortingLayer("UI", SL_UI);
  SetSortingLayer("UIFocus", SL_UIFocus);
  // Set last, so an `Init` that throws midway starts over when called again.
  initialization = true;
}

}  // namespace game
