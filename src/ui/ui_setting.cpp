/*
 * Runs the settings panel: Show builds it, Init binds the buttons by child name with their touch
 * off, and OnCompleted turns the touches on. OnClose turns them off again and OnHideCompleted
 * clears the shared instance. The music and effects switches flip a stored setting and redraw
 * themselves from it. The language picker is a helper object on the same panel with a pointer back
 * to its owner: OnLang swaps the panel's contents for the picker, picks go into the owner's save
 * data, and ClosedLang swaps the contents back.
 */
#include "ui/ui_setting.h"

#include <string>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/game_center_manager.h"
#include "platform/link_event.h"
#include "platform/web_mediator.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "savedata/setting.h"
#include "ui/ui.h"
#include "ui/ui_debug.h"

namespace game {
namespace {

constexpr std::string_view kContents = "contents";
constexpr std::string_view kTitle = "title";
constexpr std::string_view kLangText = "lang/text";
constexpr std::string_view kVersionText = "version/text";
constexpr std::string_view kLangDetail = "lang_detail";
constexpr std::string_view kButton = "button";
constexpr std::string_view kText = "text";
constexpr std::string_view kClose = "b_close";
// The picker: the current language's plate and the plate of the others.
constexpr int kCurrentForm = 2;
constexpr int kSelectableForm = 0;

// A button's child name: its enumeration name in lower case, the same on every device.
template <class E>
std::string ChildName(E value) {
  // Type::Gdpr gives "gdpr" and so finds the child "gdpr". Renaming an enumeration value therefore
  // unbinds its button until the prefab's child is renamed too.
  std::string name(engine::NameOf(value));
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

// Anything other than On turns to On, so even an unexpected stored value comes out as one of the
// two valid settings.
int Toggled(int onoff) { return onoff != Data::On ? Data::On : Data::Off; }

}  // namespace

// Read by the index of the language, so the entries must keep the order of Lang. Index 13 alone
// has the smaller 0.6.
const std::array<float, UISetting::kLangs> UISetting::ButtonTextSize = {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f,
                                                                        0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.6f, 0.7f, 0.7f};

void UISetting::Register(engine::Registry& registry) { registry.Add<UISetting>("UISetting", {}); }

UISetting* UISetting::Show() {
  UI* ui = UI::Instance();
  UISetting* panel =
      Utils::Make<UISetting>(PrefabAsset::GetUISetting(), ui ? &ui->object() : nullptr, "the settings panel");
  if (!panel) return nullptr;
  Sound::PlaySe(SeType::Smoke_0);
  panel->Init();
  // Set after Init, so whoever reads Instance() gets a panel that has already been through its
  // binding. A failed build returns earlier and leaves the previous value alone.
  instance = panel;
  return panel;
}

void UISetting::BackClose() {
  if (UISetting* panel = instance.get()) panel->OnClose();
}

void UISetting::Init() {
  UIMenuContents::Init();
  contents = object().FindChild(kContents);
  // Returning here leaves the label handles empty and lang_detail null, which is why the later
  // methods test each of them before use.
  if (!contents) {
    Utils::Error("The settings panel has no contents");
    return;
  }
  title = Utils::GetComponent<CustomText>(contents.get(), kTitle);
  if (CustomText* t = title.get()) t->Init();
  SetButton(
      Type::Bgm, [this] { OnBGM(); }, false);
  SetButton(
      Type::Se, [this] { OnSE(); }, false);
  SetButton(
      Type::Lang, [this] { OnLang(); }, false);
  SetButton(
      Type::Twitter, [] { LinkEvent::GoToSns(); }, false);
  SetButton(
      Type::Games, [] { LinkEvent::GoToApps(); }, false);
  SetButton(
      Type::Login, [this] { OnGoogleLogin(); }, false);
  SetButton(
      Type::Achievement, [this] { ShowGoogleAchievement(); }, false);
  // The two buttons take opposite flags, so exactly one is meant to be visible: with eea true the
  // policy is hidden and the consent form shown, with eea false the reverse.
  const bool eea = WebMediator::IsEEA();
  SetButton(
      Type::Policy, [] { LinkEvent::GoToPrivacyPolicy(); }, eea);
  SetButton(
      Type::Gdpr, [] { WebMediator::SetConsentForm(); }, !eea);
  // The switch sprites can be set only now, because SetSprite draws through the renderers that the
  // SetButton calls above have stored.
  if (data) {
    SetSprite(Type::Bgm, SpriteAsset::GetToggleButton(data->setting->bgm));
    SetSprite(Type::Se, SpriteAsset::GetToggleButton(data->setting->se));
  }
  lang = Utils::GetComponent<CustomText>(contents.get(), kLangText);
  if (CustomText* t = lang.get()) t->Init();
  SetLangLabel();
  version = Utils::GetComponent<CustomText>(contents.get(), kVersionText);
  if (CustomText* t = version.get()) {
    t->Init();
    // The count of time errors is appended as a last part: version "1.2" with 3 errors reads
    // "1.2.3", and without save data the last part is 0.
    const int errors = data ? data->property->time_error_count : 0;
    t->SetText(WebMediator::GetVersion() + "." + std::to_string(errors), -1);
  }
  // The picker keeps a plain pointer to this panel. The panel owns it through a unique_ptr, so the
  // picker cannot outlive its owner.
  lang_detail = std::make_unique<LangDetail>(*this);
  if (TouchEvent* close = b_close.get()) Utils::SetLocalPositionY(&close->object(), CLOSE_DEFAULT_POS_Y);
  SetButton(
      Type::Debug, [this] { OnDebug(); }, !DataHolder::DebugMode());
}

// Undoes the SetEnabled(false) that SetButton gave each bound button, so taps count only from here
// on.
void UISetting::OnCompleted() {
  UIMenuContents::OnCompleted();
  SetTouchAll(true);
}

// Touches go off as the closing starts, so no button can be pressed while the panel leaves. The
// instance stays set until OnHideCompleted.
void UISetting::OnClose() {
  Sound::PlaySe(SeType::Cancel_0);
  UIMenuContents::OnClose();
  SetTouchAll(false);
}

void UISetting::OnHideCompleted() {
  UIMenuContents::OnHideCompleted();
  instance.reset();
}

void UISetting::SetTouchAll(bool enabled) {
  for (const auto& handle : touch)
    if (TouchEvent* button = handle.get()) button->SetEnabled(enabled);
}

// Looks for contents/<name>/button and stores the handles under the type's index. A missing child
// only logs a warning and leaves the slot empty, which SetSprite and SetTouchAll skip. A disabled
// button keeps its handles too, but its whole place is inactive.
void UISetting::SetButton(Type type, Action action, bool disable) {
  const std::size_t i = engine::Index(type);
  engine::Object* place = contents ? contents->FindChild(ChildName(type)) : nullptr;
  engine::Object* button = place ? place->FindChild(kButton) : nullptr;
  if (!button) {
    Utils::Warning("The settings panel lacks the button " + ChildName(type));
    return;
  }
  renderers[i] = button->GetComponent<engine::SpriteRenderer>();
  touch[i] = button->GetComponent<TouchEvent>();
  if (disable) {
    place->SetActive(false);
    return;
  }
  if (TouchEvent* t = touch[i].get()) {
    t->ClickUp.Add(std::move(action));
    // Every button waits for the end of the slide in.
    t->SetEnabled(false);
  }
}

void UISetting::SetSprite(Type type, const engine::Sprite* sprite) {
  if (engine::SpriteRenderer* sr = renderers[engine::Index(type)].get()) sr->set_sprite(sprite);
}

// Called from Init and again after the picker closes. The size is set along with the text because
// it depends on the language.
void UISetting::SetLangLabel() {
  CustomText* label = lang.get();
  if (!label || !data) return;
  const Lang current = data->setting->lang;
  label->SetText(TextData::GetLang(current), -1);
  label->SetCharacterSize(ButtonTextSize[engine::Index(current)]);
}

void UISetting::OnBGM() {
  Sound::PlaySe(SeType::Click_0);
  if (!data) return;
  const int value = Toggled(data->setting->bgm);
  Sound::SetBgm(value, true);
  // Drawn from the setting read back after SetBgm rather than from value, so the switch shows what
  // is actually stored.
  SetSprite(Type::Bgm, SpriteAsset::GetToggleButton(data->setting->bgm));
}

void UISetting::OnSE() {
  Sound::PlaySe(SeType::Click_0);
  if (!data) return;
  const int value = Toggled(data->setting->se);
  Sound::SetSe(value, true);
  SetSprite(Type::Se, SpriteAsset::GetToggleButton(data->setting->se));
}

// The panel's own close button is hidden as well as the contents, so that while the picker is open
// only the picker's close button leads out, by way of LangDetail::OnClose.
void UISetting::OnLang() {
  Sound::PlaySe(SeType::Click_0);
  if (TouchEvent* close = b_close.get()) close->object().SetActive(false);
  if (contents) contents->SetActive(false);
  if (lang_detail && data) lang_detail->Show(data->setting->lang);
}

// The reverse of OnLang, called by the picker. The label is redrawn because the language may have
// changed in the meantime.
void UISetting::ClosedLang() {
  Sound::PlaySe(SeType::Cancel_0);
  if (TouchEvent* close = b_close.get()) close->object().SetActive(true);
  if (contents) contents->SetActive(true);
  SetLangLabel();
}

void UISetting::OnGoogleLogin() { GameCenterManager::ManualLoginGooglePlayGames(); }

void UISetting::ShowGoogleAchievement() { WebMediator::ShowAchievements(); }

void UISetting::OnDebug() {
  UIDebug::Show();
  OnClose();
}

// ---- The language picker --------------------------------------------------------------------------------------

UISetting::LangDetail::LangDetail(UISetting& owner_) : owner(&owner_) {
  root = owner_.object().FindChild(kLangDetail);
  if (!root) {
    Utils::Error("The settings panel has no language picker");
    return;
  }
  for (Lang l : engine::EnumValues<Lang>()) SetButton(l);
  b_close = Utils::GetComponent<TouchEvent>(root.get(), kClose);
  if (TouchEvent* close = b_close.get()) {
    close->ClickUp.Add([this] { OnClose(); });
    // Enabled at once: SetTouchAll walks only the panel's own touch array and would never reach
    // this button.
    close->SetEnabled(true);
  }
  root->SetActive(false);
}

void UISetting::LangDetail::SetButton(Lang l) {
  const std::size_t i = engine::Index(l);
  engine::Object* place = root ? root->FindChild(ChildName(l)) : nullptr;
  if (!place) {
    Utils::Warning("The language picker lacks the button " + ChildName(l));
    return;
  }
  texts[i] = Utils::GetComponent<CustomText>(place, kText);
  if (CustomText* t = texts[i].get()) t->Init();
  if (engine::Object* button = place->FindChild(kButton)) {
    buttons[i] = button->GetComponent<engine::SpriteRenderer>();
    touch[i] = button->GetComponent<TouchEvent>();
    // The language is captured by value, so each button reports its own one long after the
    // constructor's loop has ended.
    if (TouchEvent* t = touch[i].get()) t->ClickUp.Add([this, l] { OnTouch(l); });
  }
}

// Serves both to open the picker and to redraw it after a pick. Every language is restated, so the
// one chosen before becomes selectable again without having to be remembered.
void UISetting::LangDetail::Show(Lang current) {
  if (!root) return;
  root->SetActive(true);
  for (Lang l : engine::EnumValues<Lang>()) SetState(l, current);
}

void UISetting::LangDetail::SetState(Lang l, Lang current) {
  const std::size_t i = engine::Index(l);
  const bool is_current = l == current;
  if (engine::SpriteRenderer* sr = buttons[i].get()) {
    sr->set_sprite(is_current ? SpriteAsset::GetCommonForm(kCurrentForm) : SpriteAsset::GetButtonForm(kSelectableForm));
    sr->set_color(is_current ? ColorGrey : engine::Color::White());
  }
  if (CustomText* t = texts[i].get()) t->SetColor(is_current ? ColorWhite : ColorGrey);
  if (TouchEvent* t = touch[i].get()) t->SetEnabled(!is_current);
}

// The picker stays open after a pick. Save is called in OnClose, so trying three languages in a
// row leads to one Save from here.
void UISetting::LangDetail::OnTouch(Lang l) {
  Sound::PlaySe(SeType::Click_0);
  if (Data* data = owner ? owner->data : nullptr) data->setting->SetLang(l);
  Show(l);
}

void UISetting::LangDetail::OnClose() {
  Sound::PlaySe(SeType::Cancel_0);
  if (Data* data = owner ? owner->data : nullptr) data->Save();
  if (owner) owner->ClosedLang();
  if (root) root->SetActive(false);
}

}  // namespace game
