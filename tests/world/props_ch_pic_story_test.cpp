// The picture stories told over the veiled island: each panel must end (or wait for its bubble) and give play
// back, its mist must not outstay it, and the panel must sit above its teller inside every screen shape.

#include <gtest/gtest.h>

#include <string>

#include "../content/game_runtime.h"
#include "actors/effect.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "world/props_ch.h"
#include "world/props_manager.h"

namespace game {
namespace {

using Pic = PropsChPicType;

// The panel clips last a little over five seconds; the base camp's two start over for as long as this.
constexpr float kLongAfter = 12;
// The opening text of a new game holds play for a few seconds.
constexpr float kOpening = 9;

// The island of a new game, past its opening, with the smith to tell the stories.
class Island {
 public:
  Island() {
    RegisterGameComponents();
    game_.runtime().LoadScene("map_0");
    game_.Run(kOpening);
    smith_ = dynamic_cast<PropsCh*>(PropsManager::GetProps(Region::Field, PropsType::Mob, PropsCategory::Ch, 2, true));
  }

  engine::Object* Under(std::string_view name) {
    Manager* m = Manager::Instance();
    return m ? m->object().FindChild(name) : nullptr;
  }
  engine::Object* Panel() { return Under("effect_pic_story"); }
  engine::Object* Hazy() {
    engine::Object* hazy = Under("hazy");
    return hazy && hazy->active_in_hierarchy() ? hazy : nullptr;
  }
  // Both the frame and the picture are drawn in full: a panel left faded by an earlier clip is no panel.
  static bool Opaque(engine::Object* panel) {
    for (std::string_view part : {"frame", "pic"}) {
      engine::Object* o = panel->FindChild(part);
      const engine::SpriteRenderer* sr = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
      if (!sr || sr->color().a < 1) return false;
    }
    return true;
  }
  bool PlayerCanAct() {
    Manager* m = Manager::Instance();
    return m && m->running && !m->touch_m.mode.empty() && m->touch_m.mode.front() == TouchMode::ITEM;
  }
  void Tell(Pic story) {
    switch (story) {
      case Pic::EnemyAppearance: smith_->SetPicStorySkeleton(); break;
      case Pic::FairyHelp: smith_->SetPicStoryFairy(); break;
      case Pic::KrakenWarning: smith_->SetPicStoryKraken(); break;
      case Pic::BasecampFirst: smith_->BasecampFirstContact(); break;
      case Pic::BasecampPrincess: smith_->BasecampPrincess(); break;
      default: break;
    }
  }

  testing::GameRuntime game_{nullptr};
  PropsCh* smith_ = nullptr;
};

TEST(PicStory, ThePanelsThatTellTheirStoryOnceEndAndTakeTheirMistWithThem) {
  struct Case {
    Pic story;
    bool play_returns;  // the kraken's arrival keeps play for itself
  };
  for (const Case& c :
       {Case{Pic::EnemyAppearance, true}, Case{Pic::FairyHelp, true}, Case{Pic::KrakenWarning, false}}) {
    SCOPED_TRACE(std::string(engine::NameOf(c.story)));
    Island fresh;
    ASSERT_NE(fresh.smith_, nullptr);
    fresh.Tell(c.story);
    fresh.game_.Run(PropsCh::kSceneDelay + 1);
    // Still there a second in: a panel whose clip is missing would vanish on its first frame.
    engine::Object* panel = fresh.Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<Effect>()->anim_name, PropsCh::GetAnimationName(c.story));
    EXPECT_TRUE(Island::Opaque(panel));
    EXPECT_NE(fresh.Hazy(), nullptr);
    EXPECT_FALSE(fresh.PlayerCanAct());
    fresh.game_.Run(6);
    EXPECT_EQ(fresh.Panel(), nullptr) << "a panel that never ends leaves the island veiled and frozen";
    EXPECT_EQ(fresh.Hazy(), nullptr);
    EXPECT_EQ(fresh.PlayerCanAct(), c.play_returns);
  }
}

TEST(PicStory, TheBaseCampPanelsRepeatUntilTheirBubbleIsClosedWhileTheMistGoesByItself) {
  for (Pic story : {Pic::BasecampFirst, Pic::BasecampPrincess}) {
    SCOPED_TRACE(std::string(engine::NameOf(story)));
    Island fresh;
    ASSERT_NE(fresh.smith_, nullptr);
    fresh.Tell(story);
    fresh.game_.Run(kLongAfter);
    engine::Object* panel = fresh.Panel();
    ASSERT_NE(panel, nullptr) << "the panel stays beside its bubble";
    EXPECT_TRUE(panel->GetComponent<Effect>()->IsPlaying());
    EXPECT_TRUE(Island::Opaque(panel));
    EXPECT_EQ(fresh.Hazy(), nullptr) << "nothing but its own lifetime ends the mist of this story";
    UI* ui = UI::Instance();
    ASSERT_NE(ui, nullptr);
    engine::Object* bubble = ui->object().FindChild(UISerif::kObjectName);
    ASSERT_NE(bubble, nullptr);
    bubble->GetComponent<UISerif>()->Dispose();
    fresh.game_.Run(1);
    EXPECT_EQ(fresh.Panel(), nullptr);
    EXPECT_TRUE(fresh.PlayerCanAct());
  }
}

TEST(PicStory, TheSmithsPanelAndMistStayInsideEveryScreenShape) {
  Island island;
  PropsCh* smith_ = island.smith_;
  ASSERT_NE(smith_, nullptr);
  smith_->SetPicStorySkeleton();
  island.game_.Run(PropsCh::kSceneDelay + 0.5f);
  engine::Object* panel = island.Panel();
  engine::Object* hazy = island.Hazy();
  ASSERT_TRUE(panel && hazy);
  UI* ui = UI::Instance();
  ASSERT_NE(ui, nullptr);
  // The panel is drawn over the veil by the screen's camera.
  const engine::Camera* camera = ui->object().FindChild("camera")->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  const engine::Rect frame = panel->FindChild("frame")->GetComponent<engine::SpriteRenderer>()->Bounds();
  const engine::Rect mist = hazy->GetComponent<engine::SpriteRenderer>()->Bounds();
  const engine::Vec2 feet = smith_->object().position().xy();
  EXPECT_GT(frame.y, mist.y) << "the mist rises from the teller to the panel";
  EXPECT_GT(mist.y, feet.y) << "above the teller's feet";
  struct Shape {
    int w, h;
  };
  for (const Shape s : {Shape{750, 1334}, Shape{720, 1520}, Shape{1280, 720}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    const engine::Rect view = camera->ViewRect(s.w, s.h);
    for (const engine::Rect& r : {frame, mist}) {
      EXPECT_GE(r.x, view.x);
      EXPECT_GE(r.y, view.y);
      EXPECT_LE(r.x + r.w, view.x + view.w);
      EXPECT_LE(r.y + r.h, view.y + view.h);
    }
  }
}

}  // namespace
}  // namespace game
