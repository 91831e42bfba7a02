#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/routine.h"
#include "world/props.h"
#include "world/props_ch_pic_type.h"

namespace engine {
class Registry;
}

namespace game {

/// The other characters standing on the map: islanders, the princess, the camp's crew, fairies and the doctor
/// before he shows his face. They breathe in an idle loop and, when the story picks them, tell a short scene: a
/// picture story beside them over the dimmed world, a happy or a hazy mark, a transformation into an enemy, or
/// the hand-over of the map with a pack of materials and coins.
class PropsCh : public Props {
 public:
  using PicType = PropsChPicType;

  static constexpr float HappyOffsetX = -2;
  static constexpr float HappyOffsetY = 9;
  /// Where the hazy mark and the panel stand from the character, by picture story.
  static constexpr std::array<engine::Vec2, engine::kCount<PicType>> HazyOffset{
      {{11, 38}, {11, 38}, {6, 38}, {11, 38}, {11, 38}}};
  static constexpr std::array<engine::Vec2, engine::kCount<PicType>> PicStoryOffset{
      {{0, 18}, {0, 18}, {-5, 18}, {0, 18}, {0, 18}}};
  /// A scene starts this long after the film has begun to fall.
  static constexpr float kSceneDelay = 0.5f;
  static constexpr float kBossDelay = 1;
  /// The doctor, and the node where he comes back as the boss once his smoke has cleared.
  static constexpr int kDoctorId = 6;
  static constexpr int kDrNode = 209;
  /// The stranger with the bomb, who turns into the boss of the bomb defence on the camp's node 1393.
  static constexpr int kBombMobId = 25;
  static constexpr int D_DrNodeId = 1393;
  static constexpr float kCoinDelay = 1;
  static constexpr int kMapCoins = 500;
  static constexpr float kSerifY = 150;
  /// The camp's two picture stories come with a bubble; it stands above the painted panel, clear of it, since
  /// the camp's people stand where the bubble would otherwise cover their panels.
  static constexpr float kFirstMobSerifY = 180;
  static constexpr float kPrincessSerifY = 234;
  static constexpr std::string_view kTransSuffix = "_trans";
  static constexpr std::string_view kPicClip = "effect_pic_story_";

  static void Register(engine::Registry& r);
  /// The panel clip of a picture story.
  static std::string GetAnimationName(PicType type);

  void Init(Area area, Region region, PropsManager* props_m) override;
  void StateTransition(State activate, bool forced) override;
  void SetAnimation() override;
  void OnAnimationEvent(std::string_view method, const engine::EventArg& arg) override;

  /// The idle loop at `speed` from its start: the polisher works faster while his screen polishes.
  void OnAnimSpeedUp(float speed);
  Effect* EffectHazy(PicType type);
  Effect* EffectHappy();
  Effect* EffectPicStory();
  Effect* EffectPicStoryFairy();
  Effect* EffectPicStoryKraken();
  Effect* EffectPicStoryBasecampFirstMob();
  Effect* EffectPicStoryBasecampPrincess();

  // ---- Scenes the story starts on the character that fired it ------------------------------------------------
  void SetPicStorySkeleton();
  void SetPicStoryFairy();
  void SetPicStoryKraken();
  void BasecampFirstContact();
  void BasecampPrincess();
  void BasecampMapMob();
  void Trans();
  /// From the end of the transformation clip: the character leaves in a puff of smoke.
  void FinishedTrans();
  /// The princess sets out the recovery drink when the field has none.
  void SetRecoveryDrink();

 private:
  std::string IdleSuffix() const { return "_" + std::to_string(id); }
  Effect* MakePic(PicType type, std::function<void()> on_end);
  /// The dimmed world with touch and the map off, shared by every picture story.
  void Opening();
  /// The film lifts and the cursor goes.
  void Closing();
  void GiveBack(bool characters);
  void MapMobEnd(bool had_map);
  engine::Routine After(float seconds, std::function<void()> action);

  /// The hazy mark of the picture story being told, handed to its panel: the panel hides this one, not an older
  /// mark of the same name.
  engine::Handle<Effect> hazy_mark;
};

}  // namespace game
