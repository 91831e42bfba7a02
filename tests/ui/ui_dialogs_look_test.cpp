// Every small dialog at the three screen shapes in five scripts: on screen, its texts inside its frame, and a
// picture of each for looking at.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "core/utils.h"
#include "engine/host.h"
#include "engine/render/camera.h"
#include "engine/render/draw_frame.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "platform/recommend.h"
#include "platform/ui_recommend.h"
#include "platform/ui_review.h"
#include "savedata/setting.h"
#include "ui/ui_bottle.h"
#include "ui/ui_change.h"
#include "ui/ui_debug.h"
#include "ui/ui_transfer.h"
#include "ui/ui_warp.h"
#include "ui_fixture.h"

namespace game {
namespace {

// Opens each dialog in turn in five languages and hands it to Shoot, which both checks the layout
// and saves pictures. The fixture swaps the base's runtime for one with real fonts, since the text
// bounds depend on them.
class UIDialogsLookTest : public testing::UITest {
 protected:
  UIDialogsLookTest() {
    // The old runtime goes before the new one is built from the same assets and store.
    runtime_.reset();
    engine::Services services;
    auto clock = std::make_unique<engine::ManualClock>(kStartTicks);
    // The plain pointer is taken before ownership moves into the services, so tests can still
    // drive the clock.
    clock_ = clock.get();
    services.clock = std::move(clock);
    services.assets = &assets_;
    services.store = store_.get();
    services.host = std::make_unique<engine::ScriptedHost>();
    services.fonts = &fonts_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
    // This instance is static and outlives a runtime, so it is cleared here and again in the
    // destructor.
    Recommend::instance.reset();
    MakeScene();
    engine::Object* backdrop = engine::Object::Create("backdrop");
    auto* sea = backdrop->AddComponent<engine::Camera>();
    // With an empty layer mask this camera draws no objects and only fills the background, giving
    // the pictures a plain sea colour behind the dialogs.
    sea->set_layer_mask(0);
    sea->set_background(engine::Color::Hex(0x3392c4));
    Recommend::Init();
  }
  ~UIDialogsLookTest() override { Recommend::instance.reset(); }

  // Touching edges count as inside.
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  }

  /// Pictures of the screen now up, `root` with its child "frame", at every shape.
  void Shoot(const std::string& name, engine::Object* root) {
    ASSERT_TRUE(root) << name;
    // Null when the root has no child of that name; the pictures are then still saved, but the
    // layout checks are skipped.
    const engine::Renderer* frame = Utils::GetComponent<engine::SpriteRenderer>(root, "frame");
    struct Shape {
      int width, height;
    };
    for (const Shape& shape : {Shape{750, 1334}, Shape{720, 1520}, Shape{1280, 720}}) {
      const std::string tag = name + "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
      engine::Canvas canvas(shape.width, shape.height);
      engine::DrawFrame(*runtime_, canvas);
      // Computed anew for each canvas, because the mapping from world to pixels depends on its
      // width and height.
      const engine::Affine to_pixel = UI::Instance()->ui_camea->WorldToPixel(canvas.width(), canvas.height());
      if (frame) {
        const engine::Rect box = frame->Bounds();
        // The frame is an upright box, so two opposite corners on screen mean that all of it is.
        for (engine::Vec2 corner : {engine::Vec2{box.x, box.y}, engine::Vec2{box.x + box.w, box.y + box.h}}) {
          const engine::Vec2 px = to_pixel.Apply(corner);
          EXPECT_TRUE(px.x >= 0 && px.y >= 0 && px.x <= canvas.width() && px.y <= canvas.height()) << tag;
        }
        root->Walk([&](engine::Object& o) {
          const CustomText* text = o.GetComponent<CustomText>();
          // Hidden texts and those without a renderer are left out, as they take no room in the
          // picture.
          if (!text || !o.active_in_hierarchy() || !text->GetRenderer()) return;
          EXPECT_TRUE(Inside(text->GetRenderer()->Bounds(), box)) << tag << " " << o.name();
        });
      }
      std::string error;
      // The tag holds language, dialog and screen size, so no picture overwrites another.
      EXPECT_TRUE(canvas.SavePng(::testing::TempDir() + "dialogs_" + tag + ".png", error)) << error;
    }
  }

  engine::Fonts fonts_;
};

TEST_F(UIDialogsLookTest, EveryDialogStaysOnScreenWithItsTextsInsideItsFrame) {
  // The bottle's HUD is made once and serves all languages; only its message is made again for
  // each.
  engine::Object* hud = runtime_->Instantiate(*assets_.templ("ui_bottle"), &UI::Instance()->object());
  UIBottle::Init(hud);
  UIBottle* bottle = UIBottle::Instance();
  for (Lang l : {Lang::En, Lang::De, Lang::Ja, Lang::Th, Lang::Hi}) {
    const std::string lang(engine::NameOf(l));
    // Set before any dialog of this turn opens, so that their texts are made in this language.
    data_->setting->SetLang(l);
    for (UITransfer::Type type : engine::EnumValues<UITransfer::Type>()) {
      UITransfer* dialog = UITransfer::Show([] {}, [] {}, type);
      // Long enough for the scale-in to end; a dialog measured earlier would be smaller than its
      // final size. The wait after closing clears it from the next picture.
      Run(0.12f);
      Shoot(lang + "_transfer_" + std::string(engine::NameOf(type)), &dialog->object());
      dialog->OnCancel();
      Run(0.15f);
    }
    UIChange* change = UIChange::Show(nullptr, nullptr);
    Run(0.12f);
    Shoot(lang + "_change", &change->object());
    change->OnCancel();
    UIWarp* warp = UIWarp::Show([] {}, [] {});
    Run(0.12f);
    Shoot(lang + "_warp", &warp->object());
    warp->OnCancel();
    Run(0.15f);
    for (UIBottle::Type type : engine::EnumValues<UIBottle::Type>()) {
      // The message is built from the type, so the type is set first.
      bottle->type = type;
      bottle->CreateBottleMessage();
      Run(0.12f);
      Shoot(lang + "_bottle_" + std::string(engine::NameOf(type)), bottle->bottleMessage->root.get());
      bottle->bottleMessage->Close();
      Run(0.15f);
    }
    UIReview* review = UIReview::Show();
    Run(0.12f);
    Shoot(lang + "_review", &review->object());
    // OK turns the review into its thanks without closing it, so the same object is measured a
    // second time with other texts.
    review->OnOK();
    Shoot(lang + "_review_thanks", &review->object());
    review->Close();
    Run(0.15f);
    UIDebug* debug = UIDebug::Show();
    Run(0.12f);
    Shoot(lang + "_debug", &debug->object());
    debug->Close();
    Run(0.15f);
    Recommend::Show();
    UIRecommend* banner = Recommend::Instance()->ui_recommend.get();
    for (int product : {0, 1}) {
      // The product is chosen before the banner is shown, and the same banner serves both.
      banner->app_number = product;
      banner->ShowBanner();
      Shoot(lang + "_banner_" + std::to_string(product), &banner->object());
      // The caption stays on the banner.
      EXPECT_TRUE(Inside(banner->text->GetRenderer()->Bounds(), banner->banner->Bounds())) << lang;
    }
    // Removes the banner so that it does not appear in the next language's pictures.
    Recommend::Dispose();
  }
}

}  // namespace
}  // namespace game
