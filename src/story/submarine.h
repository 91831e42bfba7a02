#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "savedata/item.h"
#include "story/submarine_state.h"

namespace engine {
class Object;
class Registry;
class SpriteRenderer;
struct Sprite;
struct TemplateData;
}  // namespace engine

namespace game {

class Data;

/// The escape submarine at the base camp's dock, built one part at a time. Each part bought in the workshop is
/// lowered by the crane and shows on the hull with a puff of smoke; the last one brings the finished boat into
/// view in a short black-out and opens the dock. It also holds what every part costs, the hull points of the
/// bomb defence and where the escape stands. It does nothing per frame: every timed step is a routine.
class Submarine : public MyMono {
 public:
  using State = SubmarineState;

  static constexpr int PARTS_MAX = 110;
  /// The most one part costs in coins.
  static constexpr int NEED_COIN_MAX = 2000;
  /// Material kinds of one part at most.
  static constexpr int ITEM_MAX = 4;
  /// The materials of one part, from the first slot without gaps.
  using Row = std::array<std::optional<Data::Item>, ITEM_MAX>;
  using Table = std::array<Row, PARTS_MAX>;
  static constexpr float CLANE_X = 112.0f;
  /// The crane's hook at rest, and down at the hull.
  static constexpr float CLANE_Y = 172.0f;
  static constexpr float CLANE_END_Y = 150.0f;
  static constexpr int HP_MAX = 4;

  /// The hook goes down in 0.8 s, waits 1.5 s at the hull and goes up in 0.6 s.
  static constexpr float kDownResolution = 80;
  static constexpr float kUpResolution = 60;
  static constexpr float kUpDelay = 1.5f;
  /// The puff of a new part, right of the part's origin.
  static constexpr engine::Vec2 kSmokePos{9, 0};
  /// The black-out around the finished boat, and its wait after the boat's own clip.
  static constexpr float kBlackOutSpeed = 200;
  static constexpr float kEndWait = 1;
  /// The finished boat's clip, played slowly over the black film.
  static constexpr std::string_view kFinishedClip = "submarine";
  static constexpr float kFinishedClipSpeed = 0.2f;
  static constexpr int kFinishedOrderOnScreen = 10;
  static constexpr std::string_view kSubmarineWater = "submarine_water_surface";
  static constexpr std::string_view kDockWater = "dock_water_surface";
  /// The camp's sprites that the open dock takes away, under the manager's object.
  static constexpr std::string_view kIslandWave = "bg/basecamp/island_wave_2";
  static constexpr std::string_view kDockGate = "bg/basecamp/dock_gate";
  /// Each part costs 20 coins more than the one before.
  static constexpr int kPricePerLevel = 20;
  /// One material ball buys a part's materials.
  static constexpr int kLevelUpItems = 1;

  static void Register(engine::Registry& registry);

  /// The materials of every part, by the build level at which it is bought.
  static const Table& CondParts();
  /// The material in slot `index` of part `lv`; null for an empty slot or a level or slot outside the table.
  static const Data::Item* GetNeedItems(int lv, int index);
  /// Coins for the next part at the saved build level.
  static int GetPrice();
  /// Coins for the part bought at build level `lv`.
  static int PriceOf(int lv);
  /// Material balls that buy the next part in place of its materials.
  static int GetLevelUpItems() { return kLevelUpItems; }
  /// Whether part `k` shows on the hull at build level `level`: the parts built so far, until the boat is whole.
  static bool IsPartShown(int k, int level) { return k >= 0 && k < level && level < PARTS_MAX; }

  /// At scene start: the parts built so far show, the hull is whole and the submarine is being built.
  void Init();
  void SetPartsActive();
  /// Shows the parts of a build level; the saved level is not consulted.
  void ShowParts(int level);
  bool IsComplete() const;
  /// The picture of part `index`; null outside the parts.
  const engine::Sprite* GetPartSprite(int index) const;

  /// The fitting of a part just bought: the crane goes down.
  void DownClane();
  /// The crane is at the hull: the new part shows, and the crane goes up again a little later.
  void SetUpParts();
  void UpClane();
  void EndClane();
  /// A puff of smoke on the part just fitted.
  void SetSmoke();
  /// The dock opens onto the sea: the water about the boat and the dock, the gate gone.
  void OpenDock();
  /// The end of the finished boat's clip: the screen comes back and play goes on.
  void EndAnimation();

  State IsState() const { return state; }
  void SetState(State value) { state = value; }
  int GetHp() const { return hp; }
  /// A bomb's hit: one hull point less; answers what is left.
  int SetHp();

  // ---- The escape: boarding, the bombs' hits, the sinking and the departure --------------------------------------
  /// The black-out before the defence: the hero hidden, the camp's people, stalls and pots gone aboard.
  void RideSubmarineAllCh();
  /// A hit that leaves the hull afloat: it wobbles.
  void SetBombShake();
  engine::Routine OnBomb();
  /// The hull is gone: the countdown stops, smoke, the red film, and the game-over dialog.
  void SetSinking();
  engine::Routine SetSmokeAnim(std::function<void()> callback);
  /// The countdown ran out with the hull afloat: the engineer's word, the hero aboard, and the boat sails off.
  void SetVictory();
  void SetEscapeCh();
  engine::Routine OnShake();
  engine::Routine _setSmokeAnim();
  /// One puff at a random place of the camp, `size` to `size` + 2 times its own size.
  static void SetSmoke(float size);

  void Configure(const engine::Fields& fields) override;

  Data* data = nullptr;
  std::vector<engine::Handle<engine::SpriteRenderer>> parts =
      std::vector<engine::Handle<engine::SpriteRenderer>>(PARTS_MAX);
  engine::Handle<engine::Object> clane;
  engine::RoutineHandle clane_routine;
  int hp = HP_MAX;
  State state = State::None;
  engine::Handle<engine::Object> s_wave_obj;

 private:
  int Level() const;
  /// The hull is whole: the black-out, the finished boat over the film and the dock.
  void SetComplete();
  /// Makes a water surface under the manager's object and starts its ripples.
  engine::Object* MakeWater(const engine::TemplateData* templ, std::string_view state_name);

  /// The crane's rise that waits at the hull; a new descent cancels it, so that it cannot cut the descent short.
  engine::RoutineHandle rise_routine;
  /// The finished boat has been brought out in this scene.
  bool completed = false;
};

}  // namespace game
