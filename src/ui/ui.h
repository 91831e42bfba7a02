#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "content/sprite_number.h"
#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "savedata/area.h"
#include "savedata/lang.h"

namespace engine {
class Camera;
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Manager;
class UISerif;

/// The UI root of an area scene, on its object "UI". Screens, notices and speech bubbles live under it, and the
/// longer timed routines of screens run on it. It owns what every screen shares: the veil behind modal screens
/// (which is also the black-out and game-over film), the front screen that covers the scene at its start, the
/// digit writers, the holder of the one speech bubble, and the sorting-order counter of enemy health bars.
class UI : public Updater {
 public:
  using Action = std::function<void()>;
  using Number = SpriteNumber;
  using Cells = std::span<const engine::Handle<engine::SpriteRenderer>>;

  static constexpr std::string_view kObjectName = "UI";
  static constexpr float FilmAlpha = 0.5f;
  /// The red the game-over film starts in, and the dark grey of the front screen, where the game-over film ends.
  static constexpr engine::Color GameOverFilm{0.9f, 0, 0, 0.4f};
  static constexpr engine::Color BlackFilm{0.2f, 0.2f, 0.2f, 1};
  /// The ink the endings are told on.
  static constexpr engine::Color EndingFilm{29 / 255.f, 26 / 255.f, 43 / 255.f, 1};
  /// The first sorting order of enemy health bars, and the last before it wraps round.
  static constexpr int kFirstOIL = 10;
  static constexpr int kLastOIL = 3000;

  static void Register(engine::Registry& registry);

  /// Finds the root and its HUD and sets them up; the veil is down and the front screen hidden afterwards.
  static void Init();
  /// The scene opening under the front screen (with the opening text while the opening flag is set), the
  /// arrival achievements, then `run`; the front screen goes once `run` has returned.
  static void Post(Action run);
  static UI* Instance() { return instance.get(); }

  /// Shows or hides the veil, fading over 0.1 s when `fade`. Its colour stays whatever the film last had.
  static void SetFilm(bool enabled, bool fade);
  /// Fades the film in to opaque black over `speed` steps of 0.01 s, then `callback`. The film stays up.
  static void SetFilmBlackOut(Action callback, float speed);
  /// Fades an opaque black film out (at once when `Immediate`), then `callback`; the film stays active, clear.
  static void ReverseFilmBlackOut(Action callback, bool Immediate, float speed);
  /// A red film that blends into the dark grey after 2 s, then `callback`. The film stays up.
  static void SetGameOverFilm(Action callback);
  static bool IsFrontFilmActive();

  /// A number of one or two digits in the small set (red when `error`): one digit goes into `sr` (the caller's
  /// first or second cell), two fill both cells; with more both stay blank.
  static void SetNumericSr(int num, engine::SpriteRenderer* sr, Cells array, bool error);
  /// A number from the first cell on, in set `type`; answers its digit count. A number too long for the cells
  /// is drawn as nines, a negative one as 0.
  static int SetNumericSr(int num, Cells array, Number type);
  /// The three-cell countdown: leading zeros dim, red below 100.
  static void SetNumericSrCountDown(int num, Cells array);
  /// Countdown rule: whether cell `index` shows a significant digit of a `digit`-digit number.
  bool IsEffectiveness(int digit, int index) const;
  /// Countdown rule: the digit cell `index` shows.
  int GetNumber(int num, int index) const;

  /// The next sorting order for an enemy health bar: 12, 14, ... 3000, then 10 again.
  static int CountUpOIL();
  static void SetValueProgressOIL(int value);
  /// -1 without a root.
  static int GetProgressOIL();

  static UISerif* GetUISelif();
  // The bubble's own code is built where the bubble's class is known.
  template <class Serif = UISerif>
  static void SetUISelif(Serif* serif) {
    if (UI* ui = instance.get()) ui->ui_selif = serif;
  }
  /// Closes the bubble on screen, if any, and forgets it.
  template <class Serif = UISerif>
  static void DestroyUISelif() {
    UI* ui = instance.get();
    if (!ui) return;
    if (Serif* serif = ui->ui_selif.get()) serif->DestroySerif();
    ui->ui_selif.reset();
  }

  // ---- Moves between places ------------------------------------------------------------------------------------
  // An area move switches the hints off, takes the enemies away, writes the target into the save, flushes it and
  // loads the target scene one frame later behind a loading bar; the new scene starts from the save alone. A move
  // to an area whose scene is not in the game writes nothing and stays where it is.

  /// To the Island (node 143, laboratory floor 0), the UnderGround (node 221) or BaseCamp_0 (node 1521,
  /// dungeon section 2).
  static void SetTransfer(Area area);
  /// Into the laboratory window of the island on floor 21, at node 209.
  static void SetTransferLabo();
  /// Into the dungeon's entrance section at node 2099.
  static void SetTransferDangeon();
  /// Move spot 0 leaves the dungeon for the base camp; any other walks to a neighbouring section.
  static void SetMovedangeon(int section_id, Action action);
  /// A warp inside the dungeon to the target section of warp prop `current_props_id`.
  static void SetWarpSection(int current_props_id, const Action& action);

  // ---- Area endings ---------------------------------------------------------------------------------------------
  // Told on the front film after the area's great victory; each writes what must last and loads again.

  /// The ending of the saved area (the island, the underground or the base camp); elsewhere nothing.
  static void Ending();
  /// The underground's collapse: the earth shakes, the film falls and the hero wakes lying at the base camp.
  static void ArrivingPrincess();
  /// Stores HUNT_FIRST_BOSS even while saving is off; saving is off afterwards.
  static void SetHuntBossFirst(int value);
  /// The king and two islanders on the film, breathing.
  void SetEndeingCh();
  void DeleteEndeingCh();

  void CheckArrivalAchievement();
  void CheckIsland();
  void CheckUnderground();
  /// Fades both opening lines from `from` to `to` and back to clear, holding `wait_time` s after each fade.
  engine::Routine FadeOpeningText(float prepare_time, float from, float to, float wait_time);
  void SetBottleAnimation(engine::Object* t, engine::Vec2 from, engine::Vec2 to, Action action, float resolution);

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UI> instance;
  engine::Handle<Manager> m;
  engine::Handle<engine::SpriteRenderer> film;
  engine::Handle<engine::SpriteRenderer> front_film;
  engine::Handle<CustomText> opening_text_en;
  engine::Handle<CustomText> opening_text;
  engine::Handle<engine::Camera> ui_camea;
  engine::Handle<engine::Object> ending_mob_underground;
  engine::Handle<UISerif> ui_selif;
  int ui_progress_oil = kFirstOIL;

 private:
  engine::Routine _SetGameOverFilm(Action callback);
  engine::Routine Opening(float wait, Action run);
  engine::Routine _Ending();
  engine::Routine _EndingUnderGround();
  engine::Routine _EndingBaseCamp();
  engine::Routine _ArrivingPrincess();
  /// The front film up in the endings' ink, fading from `from` to `to` over `steps` waits of 0.01 s.
  engine::Routine FadeFrontFilm(float from, float to, float steps);
  /// The English line of an ending text, and below it the player's own language when that is another.
  void ShowEndingText(const std::string& (*text)(Lang));
  /// After the underground ending: the hero makes for the way out, where the collapse begins.
  static void WalkToExit();
};

}  // namespace game
