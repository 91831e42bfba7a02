#include "platform/link_event.h"

#include <string_view>

#include "engine/content.h"
#include "engine/runtime.h"
#include "platform/web_mediator.h"

namespace game {
namespace {

constexpr std::string_view kAppsAddress = "apps_address";
constexpr std::string_view kSocialAddress = "social_address";
constexpr std::string_view kListingPrefix = "store_listing_prefix";
constexpr std::string_view kPackageId = "package_id";

std::string SettingOf(std::string_view name) {
  engine::Runtime* runtime = engine::Runtime::current();
  const std::string* value = runtime ? runtime->assets().Setting(name) : nullptr;
  return value ? *value : std::string();
}

}  // namespace

std::string LinkEvent::APPS_ANDROID_LINK() { return SettingOf(kAppsAddress); }
std::string LinkEvent::TWITTER_LINK() { return SettingOf(kSocialAddress); }
std::string LinkEvent::_androidID() { return SettingOf(kPackageId); }

std::string LinkEvent::ReviewLink() {
  const std::string prefix = SettingOf(kListingPrefix);
  const std::string id = _androidID();
  // Half an address would open the store's front page or nothing useful: both parts or nothing.
  return prefix.empty() || id.empty() ? std::string() : prefix + id;
}

void LinkEvent::GoToApps() { WebMediator::OpenURL(APPS_ANDROID_LINK()); }
void LinkEvent::GoToSns() { WebMediator::OpenURL(TWITTER_LINK()); }
void LinkEvent::GoToPrivacyPolicy() { WebMediator::OpenURL(WebMediator::GetPrivacyPolicy()); }
void LinkEvent::GoReview() { WebMediator::OpenURL(ReviewLink()); }
// The banner promotes nothing that has a page: its tap opens nothing.
void LinkEvent::GoToRecommend(int /*index*/) {}

}  // namespace game
