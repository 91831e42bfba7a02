#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Assets;
}

namespace game {

/// The render layers and sorting layers the game uses, resolved by name once per run. A name the content lacks
/// gives the id -1, whose mask is bit 31 alone.
class Layer {
 public:
  static void Init();
  /// Writes the render layer index of `name` into `layer` and its bit into `mask`.
  static void SetLayer(std::string_view name, int32_t& layer, int32_t& mask);
  /// Writes the sorting-layer id of `name` into `layer`.
  static void SetSortingLayer(std::string_view name, int32_t& layer);

  static inline bool initialization = false;

  static inline int32_t Default = -1, Main = -1, UI = -1, Item = -1, Scroll = -1, System = -1, Popup = -1, Debug = -1;
  static inline int32_t DefaultMask = 0, MainMask = 0, UIMask = 0, ItemMask = 0, ScrollMask = 0, SystemMask = 0,
                        PopupMask = 0, DebugMask = 0;
  static inline int32_t SL_Bg = -1, SL_Ground = -1, SL_Default = -1, SL_Front = -1, SL_Foreground = -1, SL_UI = -1,
                        SL_UIFocus = -1;
};

}  // namespace game
