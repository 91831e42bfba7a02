/*
 * Drives the settings panel in a whole scene by raising its buttons' click events, then reads back
 * the objects, the stored settings and the calls made to the host. Each test boots a runtime over
 * a scripted host first, since the panel asks the host questions, and makes the scene after.
 * Sliding in and out takes time, so frames must run before the buttons can be used or the panel is
 * gone. The veil, the touch mode and the current menu are shared with the rest of the interface,
 * and the tests check that the panel gives them back.
 */
#include "ui/ui_setting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "actors/touch_event.h"
#include "actors/touch_mode.h"
#include "content/custom_text.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/host.h"
#include "engine/render/camera.h"
#include "engine/render/draw_frame.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/store.h"
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"
#include "platform/web_mediator.h"
#include "savedata/property.h"
#include "savedata/setting.h"
#include "ui/ui_menu.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Type = UISetting::Type;

class UISettingTest : public testing::UITest {
 protected:
  /// The scene again, over a host that answers the questions the panel asks, and with fonts to measure texts.
  void BootWith(bool eea, engine::Fonts* fonts) {
    // The old runtime goes before its replacement is built. The new one owns the host and the
    // clock, so host_ and clock_ are only borrowed. No scene exists yet when this returns:
    // MakeScene or Open has to follow.
    runtime_.reset();
    auto host = std::make_unique<engine::ScriptedHost>();
    host->Script("isEEA", engine::HostReply::Bool(eea));
    host->Script("getVersion", engine::HostReply::Text("1.4.2"));
    host_ = host.get();
    engine::Services services;
    auto clock = std::make_unique<engine::ManualClock>(kStartTicks);
    clock_ = clock.get();
    services.clock = std::move(clock);
    services.assets = &assets_;
    services.store = store_.get();
    services.host = std::move(host);
    services.fonts = fonts;
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
  }
  // Runs past the end of the slide in, so the buttons of the returned panel already take taps.
  UISetting* Open() {
    MakeScene();
    UISetting* panel = UISetting::Show();
    Run(0.1f);
    return panel;
  }
  // Asks for the whole chain of parents, so a button inside hidden contents counts as not shown.
  // An entry with no button gives false.
  bool Shown(const UISetting& panel, Type type) const {
    const TouchEvent* t = panel.touch[engine::Index(type)].get();
    return t && t->object().active_in_hierarchy();
  }
  bool Touchable(const UISetting& panel, Type type) const {
    TouchEvent* t = panel.touch[engine::Index(type)].get();
    return t && t->GetEnabled();
  }
  // Insists that the button is in view and enabled, since raising the event directly would get
  // round both conditions. A failed ASSERT leaves only this function, which must return void for
  // it, and the test carries on.
  static void Tap(TouchEvent* t) {
    ASSERT_TRUE(t && t->object().active_in_hierarchy() && t->GetEnabled());
    t->ClickUp.Raise();
  }
  static void Tap(const UISetting& panel, Type type) { Tap(panel.touch[engine::Index(type)].get()); }
  int CallsOf(std::string_view method) const {
    int n = 0;
    for (const auto& c : host_->calls()) n += c.method == method;
    return n;
  }

  engine::ScriptedHost* host_ = nullptr;
};

TEST_F(UISettingTest, ShowsThePolicyOutsideTheEconomicAreaAndTheConsentFormInsideIt) {
  for (bool eea : {false, true}) {
    BootWith(eea, nullptr);
    UISetting* panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_NE(Shown(*panel, Type::Policy), eea);
    EXPECT_EQ(Shown(*panel, Type::Gdpr), eea);
    EXPECT_FALSE(Shown(*panel, Type::Debug));
    if (eea) {
      Tap(*panel, Type::Gdpr);
      EXPECT_EQ(CallsOf("setConsentForm"), 1);
    }
  }
}

// Show is called without Open here, because the checks before the first Run look at the panel
// while it is still sliding. On closing, the order matters: the world takes taps and the panel's
// buttons stop at once, but the veil and the panel go only when the slide out has ended.
TEST_F(UISettingTest, SlidesInUnderTheVeilWithTheWorldHeldAndGivesEverythingBackAsItGoes) {
  BootWith(false, nullptr);
  MakeScene();
  UISetting* panel = UISetting::Show();
  ASSERT_TRUE(panel);
  UI* ui = UI::Instance();
  EXPECT_TRUE(ui->film->object().active_self());
  EXPECT_EQ(manager_->touch_m.mode, std::vector<TouchMode>{TouchMode::IGNORE});
  EXPECT_FALSE(panel->b_close->GetEnabled()) << "the close button waits for the end of the slide in";
  EXPECT_FALSE(Touchable(*panel, Type::Bgm));
  Run(0.07f);
  EXPECT_TRUE(panel->b_close->GetEnabled());
  EXPECT_TRUE(Touchable(*panel, Type::Bgm));

  Tap(panel->b_close.get());
  EXPECT_EQ(manager_->touch_m.mode, std::vector<TouchMode>{TouchMode::ITEM}) << "the world takes taps at once";
  EXPECT_FALSE(Touchable(*panel, Type::Bgm));
  EXPECT_TRUE(ui->film->object().active_self()) << "the veil stays until the panel has gone";
  EXPECT_EQ(UIMenu::current_menu, UIMenu::Type::None) << "a panel opened outside the bar leaves the bar closed";
  Run(0.07f);
  EXPECT_FALSE(UISetting::Instance());
  EXPECT_FALSE(ui->film->object().active_self());
}

// The setting is 0 or 1, so 1 - before is the other state. A pointer to the field lets one loop
// serve both switches. The store is read with -1 as the fallback, a value neither switch can have,
// so a key that was not saved fails the check.
TEST_F(UISettingTest, TwoTapsOnASwitchReturnItsStoredValueAndPictureToWhereTheyWere) {
  BootWith(false, nullptr);
  UISetting* panel = Open();
  ASSERT_TRUE(panel);
  struct Case {
    Type type;
    int Data::Setting::*field;
  };
  for (const Case& c : {Case{Type::Bgm, &Data::Setting::bgm}, Case{Type::Se, &Data::Setting::se}}) {
    const int before = (*data_->setting).*c.field;
    const auto sprite = [&] { return panel->renderers[engine::Index(c.type)]->sprite()->name; };
    EXPECT_EQ(sprite(), before ? "toggle_on" : "toggle_off");
    Tap(*panel, c.type);
    EXPECT_EQ((*data_->setting).*c.field, 1 - before);
    EXPECT_EQ(sprite(), before ? "toggle_off" : "toggle_on");
    Tap(*panel, c.type);
    EXPECT_EQ((*data_->setting).*c.field, before);
    EXPECT_EQ(sprite(), before ? "toggle_on" : "toggle_off");
  }
  EXPECT_EQ(store_->GetInt("BGM", -1), data_->setting->bgm);
  EXPECT_EQ(store_->GetInt("SE", -1), data_->setting->se);
}

// Tap demands an enabled button, so picking three languages in a row also shows that each pick
// frees the others. Only the last, Id, may be left disabled. The choice is stored with each tap,
// while the panel's label still reads English until the picker closes.
TEST_F(UISettingTest, ThePickerKeepsOneCurrentLanguageAndTheLabelChangesOnlyWhenItCloses) {
  BootWith(false, nullptr);
  UISetting* panel = Open();
  ASSERT_TRUE(panel);
  data_->setting->SetLang(Lang::En);
  UISetting::LangDetail& picker = *panel->lang_detail;
  Tap(*panel, Type::Lang);
  EXPECT_TRUE(picker.root->active_self());
  EXPECT_FALSE(panel->contents->active_self());
  EXPECT_FALSE(picker.touch[engine::Index(Lang::En)]->GetEnabled()) << "the current language takes no tap";
  for (Lang pick : {Lang::Ja, Lang::Ru, Lang::Id}) Tap(picker.touch[engine::Index(pick)].get());
  std::vector<Lang> current;
  for (Lang l : engine::EnumValues<Lang>())
    if (!picker.touch[engine::Index(l)]->GetEnabled()) current.push_back(l);
  EXPECT_EQ(current, std::vector<Lang>{Lang::Id});
  EXPECT_EQ(picker.buttons[engine::Index(Lang::Id)]->sprite()->name, "menu_form_current");
  EXPECT_EQ(data_->setting->lang, Lang::Id);
  EXPECT_EQ(store_->GetInt("LANG", -1), engine::ToInt(Lang::Id));
  EXPECT_EQ(panel->lang->text->text(), "English") << "the label waits for the picker to close";

  struct Case {
    Lang lang;
    float size;
  };
  for (const Case& c : {Case{Lang::Id, 0.6f}, Case{Lang::Th, 0.7f}}) {
    if (!picker.root->active_self()) Tap(*panel, Type::Lang);
    // On the first round the picker is still open with Id chosen, and the current language takes
    // no tap, so both steps are skipped. The second round opens the picker again and chooses Th.
    if (data_->setting->lang != c.lang) Tap(picker.touch[engine::Index(c.lang)].get());
    Tap(picker.b_close.get());
    EXPECT_FALSE(picker.root->active_self());
    EXPECT_TRUE(panel->contents->active_self());
    EXPECT_EQ(panel->lang->text->text(), TextData::GetLang(c.lang));
    EXPECT_FLOAT_EQ(panel->lang->text->character_size(), c.size);
  }
}

// The panel is opened through the bar here, so closing it leads back to the open bar, with the
// current menu at Menu. Opened on its own, it leaves None. Three presses therefore undo three
// levels, one each: picker, panel, bar.
TEST_F(UISettingTest, BackKeysCloseThePickerThenThePanelThenFoldTheBar) {
  BootWith(false, nullptr);
  MakeScene();
  UIMenu* menu = UIMenu::Instance();
  menu->touch[0]->ClickUp.Raise();
  Run(0.15f);
  menu->touch[engine::Index(UIMenu::Type::Setting)]->ClickUp.Raise();
  Run(0.1f);
  UISetting* panel = UISetting::Instance();
  ASSERT_TRUE(panel);
  Tap(*panel, Type::Lang);
  // What the back key does for the settings entry of the bar.
  const auto back = [] {
    // The innermost open thing goes first. Without the picker's turn before BackClose, one press
    // would close the whole panel over it.
    if (UIMenu::current_menu == UIMenu::Type::Menu) return UIMenu::BackClose();
    UISetting* open = UISetting::Instance();
    if (open && open->lang_detail->root->active_self()) return open->lang_detail->OnClose();
    UISetting::BackClose();
  };
  back();
  EXPECT_FALSE(panel->lang_detail->root->active_self());
  EXPECT_TRUE(UISetting::Instance());
  back();
  Run(0.07f);
  EXPECT_FALSE(UISetting::Instance());
  EXPECT_EQ(UIMenu::current_menu, UIMenu::Type::Menu);
  Run(0.15f);
  back();
  EXPECT_EQ(UIMenu::current_menu, UIMenu::Type::None);
  EXPECT_EQ(menu->state, UIMenu::State::Close);
}

// Both values are set before Show, as the version text and the debug button are settled when the
// panel is made. The host's 1.4.2 gets the count of 2 added as a fourth part.
TEST_F(UISettingTest, TheVersionCountsTheClockSetBacksAndTheDebugButtonShowsOnlyInDebugMode) {
  BootWith(false, nullptr);
  MakeScene();
  data_->property->time_error_count = 2;
  DataHolder::Instance()->debug_button = true;
  UISetting* panel = UISetting::Show();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->version->text->text(), "1.4.2.2");
  Run(0.1f);
  Tap(*panel, Type::Debug);
  Run(0.07f);
  EXPECT_FALSE(UISetting::Instance()) << "the debug button closes the panel";
}

// The settings are replaced before the boot and outside the economic area, where the policy button
// is shown and can be tapped. Comparing the whole list checks both the address and that three taps
// open just one.
TEST_F(UISettingTest, LinksOpenTheirAddressesAndAnEmptyAddressOpensNothing) {
  assets_.SetSettings({{"cipher_iv", std::string(test::kIv)},
                       {"cipher_key", std::string(test::kKey)},
                       {"social_address", "https://example.org/social"},
                       {"apps_address", ""}});
  BootWith(false, nullptr);
  UISetting* panel = Open();
  ASSERT_TRUE(panel);
  Tap(*panel, Type::Twitter);
  Tap(*panel, Type::Games);
  Tap(*panel, Type::Policy);
  std::vector<std::string> opened;
  for (const auto& c : host_->calls())
    if (c.method == "openURL") opened.push_back(c.args.at(0));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/social"});
}

// A plate of 80 less 4 on each side leaves 72 for a name, and 128 leaves 120. The button's label
// is measured in its own units and multiplied by 12 first, so up to 10 fits. The lower bound of 8
// catches a text that was not measured at all.
TEST_F(UISettingTest, EveryLanguageNameStaysInsideItsPlate) {
  engine::Fonts fonts;
  BootWith(false, &fonts);
  UISetting* panel = Open();
  ASSERT_TRUE(panel);
  // The picker's plates are 80 wide and the language button's 128, each with a margin of 4 on either side.
  for (Lang l : engine::EnumValues<Lang>()) {
    CustomText* label = panel->lang_detail->texts[engine::Index(l)].get();
    ASSERT_TRUE(label) << engine::NameOf(l);
    EXPECT_GT(label->GetTextSize().x, 8) << engine::NameOf(l) << " is measured";
    EXPECT_LE(label->GetTextSize().x, 72) << engine::NameOf(l);
    data_->setting->lang = l;
    panel->ClosedLang();
    EXPECT_LE(panel->lang->GetTextSize().x * 12, 120) << engine::NameOf(l);
  }
}

TEST_F(UISettingTest, TheBarAndThePanelStayOnScreenAtEveryShapeInEveryScript) {
  engine::Fonts fonts;
  BootWith(false, &fonts);
  MakeScene();
  engine::Object* backdrop = engine::Object::Create("backdrop");
  auto* sea = backdrop->AddComponent<engine::Camera>();
  // This camera draws no objects and only lays down the sea colour behind the interface.
  sea->set_layer_mask(0);
  sea->set_background(engine::Color::Hex(0x3392c4));
  UI* ui = UI::Instance();
  UIMenu* menu = UIMenu::Instance();
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{750, 1334}, {720, 1520}, {1280, 720}};
  // Every corner of a renderer's box, in the canvas's pixels, lies inside the canvas.
  const auto on_screen = [&](const engine::SpriteRenderer& sr, const engine::Canvas& canvas) {
    const engine::Vec3 p = sr.object().position();
    const engine::Vec2 half = sr.size() * 0.5f;
    // The mapping is made anew for each canvas, because the same world point falls on different
    // pixels in a tall and in a wide one.
    const engine::Affine to_pixel = ui->ui_camea->WorldToPixel(canvas.width(), canvas.height());
    for (float dx : {-half.x, half.x})
      for (float dy : {-half.y, half.y}) {
        const engine::Vec2 px = to_pixel.Apply(engine::Vec2{p.x + dx, p.y + dy});
        if (px.x < 0 || px.y < 0 || px.x > canvas.width() || px.y > canvas.height()) return false;
      }
    return true;
  };
  // Draws the current state at each shape, checks it and saves it. The checks are EXPECTs, so a
  // button off the screen is reported and its picture is still written. Four languages in four
  // states and three shapes make 48 pictures.
  const auto shoot = [&](const std::string& name) {
    for (const Shape& shape : shapes) {
      engine::Canvas canvas(shape.width, shape.height);
      engine::DrawFrame(*runtime_, canvas);
      const std::string tag = std::to_string(shape.width) + "x" + std::to_string(shape.height);
      for (const auto& button : menu->rednerers) {
        // A folded bar hides some of its buttons, and those need not be on screen.
        if (!button->object().active_in_hierarchy()) continue;
        EXPECT_TRUE(on_screen(*button, canvas)) << name << " " << tag;
      }
      if (UISetting* panel = UISetting::Instance()) {
        auto* frame = Utils::GetComponent<engine::SpriteRenderer>(&panel->object(), "frame");
        EXPECT_TRUE(on_screen(*frame, canvas)) << name << " " << tag;
      }
      std::string error;
      const std::string shot = ::testing::TempDir() + "menu_" + name + "_" + tag + ".png";
      EXPECT_TRUE(canvas.SavePng(shot, error)) << error;
    }
  };
  for (Lang l : {Lang::En, Lang::Ja, Lang::Th, Lang::Ru}) {
    const std::string lang(engine::NameOf(l));
    data_->setting->SetLang(l);
    shoot(lang + "_folded");
    menu->touch[0]->ClickUp.Raise();
    Run(0.15f);
    shoot(lang + "_open");
    menu->touch[engine::Index(UIMenu::Type::Setting)]->ClickUp.Raise();
    Run(0.1f);
    UISetting* panel = UISetting::Instance();
    ASSERT_TRUE(panel);
    shoot(lang + "_settings");
    Tap(*panel, Type::Lang);
    shoot(lang + "_languages");
    Tap(panel->lang_detail->b_close.get());
    // The panel has to be gone before the bar is folded, and the bar folded before the next
    // language, whose first picture expects it so.
    UISetting::BackClose();
    Run(0.25f);
    UIMenu::BackClose();
    Run(0.15f);
  }
  std::printf("pictures: %smenu_*.png\n", ::testing::TempDir().c_str());
}

}  // namespace
}  // namespace game
