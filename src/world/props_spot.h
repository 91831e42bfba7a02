#pragma once

#include <string_view>

#include "dungeon/dangeon_culture_medium.h"
#include "world/props.h"

namespace engine {
class Registry;
}

namespace game {

/// A place where the hero does something other than gathering: tents, anvils, elevators, the alchemy machine, the
/// submarine, transfer and warp spots, stairs and exits, culture media, levers and the mine car. Most only use the
/// base behaviour; this kind adds the poses, sounds and switches of a few types.
class PropsSpot : public Props {
 public:
  using CultureMedium = DangeonCultureMedium;

  /// The draw order of the submarine's first renderer.
  static constexpr int submarine_order = 299;
  // Full animation-state names, not suffixes of the prefix.
  static constexpr std::string_view kAlchemyDisable = "props_alchemy_machine_disable";
  static constexpr std::string_view kAlchemyWork = "props_alchemy_machine_work";
  static constexpr std::string_view kAlchemyWait = "props_alchemy_machine_wait";
  static constexpr std::string_view kTransferOn = "transfer_on";
  static constexpr std::string_view kTransferOff = "transfer_off";
  static constexpr std::string_view kLeverOn = "lever_on";
  static constexpr std::string_view kLeverOff = "lever_off";
  static constexpr std::string_view kMinecar = "minecar";
  static constexpr std::string_view kMediumColor = "culturemedium_color_";
  /// The lever that solves the puzzle of section 11, and the one that starts the mine car.
  static constexpr int kLeverSection11 = 1;
  static constexpr int kLeverMinecar = 0;
  /// The black-out over a transfer hole, and the fade back after its warp.
  static constexpr float kHoleBlackOut = 200;
  static constexpr float kHoleFadeBack = 50;

  static void Register(engine::Registry& r);

  void Init(Area area, Region region, PropsManager* props_m) override;
  void StateTransition(State activate, bool forced) override;
  void FinishedAction(CharacterState action, Character* ch) override;

  /// The alchemy machine's pose: unbuilt, producing (no touch), or waiting (touch on).
  void SetAlchemyAnimation();
  /// A dungeon transfer spot begins the hero's transfer.
  void OnTransfer();
  /// The hero drops through a transfer hole: hidden, the screen goes black, and the hole's warp takes him.
  void PlayTransfer();
  /// Poses a culture medium in its colour.
  void SetCultureMediumColor(CultureMedium medium);
  /// A culture medium takes its next colour, OFF after GREEN, and shows it.
  void ChangeMediumColor();
  void TouchLever();
  /// Plays a lever's pull on or off; the end of "lever_on" acts as a pull does.
  void SetLeverAnimation(bool onoff);
  /// Shows a lever's last pose on or off, without playing it, so that its end does nothing.
  void PoseLever(bool onoff);
  /// Moves the submarine between the background and the screen.
  void SetSorting(int layer, int order);
  /// The end of "lever_on".
  void EndLeverAnimation();
  /// The end of the finished submarine's entrance, which the submarine takes from here.
  void EndAnimation();
  /// Switches the region's selection cursor off.
  void HideSelector();

  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;
};

}  // namespace game
