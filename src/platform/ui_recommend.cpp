/*
 * Draws one of two products on the banner and handles its two buttons. Init finds the child views
 * on its first run, picks a product at random and passes to ShowBanner, which chooses pictures and
 * caption by the language in the save. A tap hands the product number to LinkEvent, while the back
 * button closes the banner through Recommend.
 */
#include "platform/ui_recommend.h"

#include <string>

#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/sprite_asset.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/link_event.h"
#include "platform/recommend.h"
#include "savedata/data.h"
#include "savedata/lang.h"
#include "savedata/setting.h"

namespace game {
namespace {

constexpr std::string_view kImage = "image";
constexpr std::string_view kImageSub = "image_sub";
constexpr std::string_view kBack = "back";
constexpr std::string_view kText = "text";
constexpr int kProducts = 2;

}  // namespace

void UIRecommend::Register(engine::Registry& registry) { registry.Add<UIRecommend>("UIRecommend", {}); }

void UIRecommend::Init(Data* data) {
  d = data;
  if (!bound) {
    // A banner set up again keeps one listener a button.
    bound = true;
    banner = Utils::GetComponent<engine::SpriteRenderer>(&object(), kImage);
    banner_title = Utils::GetComponent<engine::SpriteRenderer>(&object(), kImageSub);
    // The tap area sits on the banner's own object, while the close button is the child named by
    // kBack.
    b_recommend = object().GetComponent<TouchEvent>();
    if (TouchEvent* t = b_recommend.get()) t->ClickUp.Add([this] { OnTap(); });
    b_cancel = Utils::GetComponent<TouchEvent>(&object(), kBack);
    if (TouchEvent* t = b_cancel.get()) t->ClickUp.Add([] { Delete(); });
    text = Utils::GetComponent<CustomText>(&object(), kText);
    if (CustomText* t = text.get()) t->Init();
  }
  // The pick is made on every Init, so a banner that is already up may change its product.
  app_number = runtime().random().Range(0, kProducts);
  ShowBanner();
}

void UIRecommend::ShowBanner() {
  const Lang lang = d ? d->setting->lang : Lang::En;
  // One index picks the sprite, the title position and the caption: 1 for Japanese, 0 for every
  // other language and for missing data. Product 1 in Japanese puts its title at x = 83, y = 8.
  const int index = lang == Lang::Ja ? 1 : 0;
  engine::SpriteRenderer* title = banner_title.get();
  if (app_number == 1) {
    if (engine::SpriteRenderer* sr = banner.get()) sr->set_sprite(SpriteAsset::GetUIRecommendPellowin(index));
    if (title) {
      title->set_sprite(SpriteAsset::GetUIRecommendPellowinTitle(index));
      Utils::SetPosition(&title->object(), engine::Vec3{RELEASE_TEXT_POS[index], kTitleY, 0});
    }
  } else {
    if (engine::SpriteRenderer* sr = banner.get()) sr->set_sprite(SpriteAsset::GetUIRecommend(index));
    // This product has no title picture, so one left from an earlier draw of product 1 must be
    // cleared.
    if (title) title->set_sprite(nullptr);
  }
  if (CustomText* t = text.get()) t->SetText(std::string(RELEASE_TEXT[index]), -1);
}

void UIRecommend::OnTap() { LinkEvent::GoToRecommend(app_number); }

// Going through Recommend clears its handle together with the object, so the next Show builds a
// new banner.
void UIRecommend::Delete() { Recommend::Dispose(); }

}  // namespace game
