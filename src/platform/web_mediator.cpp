/*
 * Turns the game's requests into named host calls and sees that advert requests get an answer.
 * Install builds the kept bridge, fills its setting and sends that to the host through
 * InstallPlatform. After that most static methods choose between a log line, fixed result or
 * simulated answer in the no_native mode and a real call otherwise. Real calls go through
 * CallWithAnswer when a message is expected later, and through CallPlain when none is. Install
 * must come before the advert calls, because failure and simulated answers take the receiver's
 * name from the bridge.
 */
#include "platform/web_mediator.h"

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/runtime.h"
#include "platform/app_version.h"
#include "platform/game_center_manager.h"
#include "platform/kept_object.h"

namespace game {

namespace {

engine::Handle<WebMediator> g_instance;
bool g_no_native = false;

std::string SettingOf(const engine::Assets& assets, std::string_view name) {
  const std::string* value = assets.Setting(name);
  return value ? *value : std::string();
}

// Returns void, so a void method can log and leave in one statement with return Note(...).
void Note(std::string_view line) { Utils::Log(line); }

}  // namespace

WebMediator::NativeSetting WebMediator::NativeSetting::FromSettings(const engine::Assets& assets) {
  NativeSetting s;
  s.log_tag = SettingOf(assets, "bridge_log_tag");
  s.publisher_id = SettingOf(assets, "bridge_publisher_id");
  s.privacy_policy_url = SettingOf(assets, "privacy_policy_address");
  s.android.app = SettingOf(assets, "bridge_app_id");
  s.android.banner = SettingOf(assets, "bridge_banner_id");
  s.android.interstitial = SettingOf(assets, "bridge_interstitial_id");
  s.android.video = SettingOf(assets, "bridge_video_id");
  s.android.rewardinterstitial = SettingOf(assets, "bridge_reward_interstitial_id");
  s.object_name = SettingOf(assets, "bridge_receiver");
  return s;
}

void WebMediator::Register(engine::Registry& registry) { registry.Add<WebMediator>("WebMediator", {}); }

void WebMediator::Install(bool no_native) {
  if (g_instance) return;
  // Stored before the bridge is built, because InstallPlatform below branches on it. If the build
  // fails, g_instance stays empty and a later Install tries again with its own flag.
  g_no_native = no_native;
  engine::Object* object = InstantiateKept(WebMediatorPath);
  WebMediator* bridge = object ? object->GetComponent<WebMediator>() : nullptr;
  if (!bridge) {
    Utils::Error(fmt::format("template '{}' has no bridge: the host is never reached", WebMediatorPath));
    return;
  }
  // The setting and then the handle must be in place before InstallPlatform, which reads the
  // setting through instance() and does nothing without a bridge.
  bridge->setting = NativeSetting::FromSettings(bridge->runtime().assets());
  g_instance = bridge;
  InstallPlatform();
}

bool WebMediator::IsThereInstance() { return static_cast<bool>(g_instance); }

bool WebMediator::no_native() { return g_no_native; }

WebMediator* WebMediator::instance() { return g_instance.get(); }

// ---- Host plumbing ------------------------------------------------------------------------------------------------

engine::HostReply WebMediator::Call(std::string_view method, const std::vector<std::string>& args) {
  engine::Runtime* runtime = engine::Runtime::current();
  // No runtime, no host and an unknown method all look the same to the caller: a missing reply.
  if (!runtime || !runtime->has_host()) return engine::HostReply::Missing();
  return runtime->host().Call(method, args);
}

// Having no host at all counts as a missing method too, so an advert request still ends in an
// answer. LoadVideo on a host without "loadVideo" posts "videoAdFailedToLoad" to the object named
// in object_name.
void WebMediator::CallWithAnswer(std::string_view method, std::string_view failure) {
  if (!Call(method).missing()) return;
  Utils::Warning(fmt::format("the host has no method '{}': answering {}", method, failure));
  const WebMediator* bridge = instance();
  engine::Runtime* runtime = engine::Runtime::current();
  // Posted rather than delivered here, so the caller can finish setting its own state before the
  // failure reaches it. Without a bridge there is no receiver name and nothing is posted.
  if (bridge && runtime) runtime->PostMessage(bridge->setting.object_name, std::string(failure), "");
}

void WebMediator::CallPlain(std::string_view method, const std::vector<std::string>& args) {
  // Without a host at all there is nobody to tell: the call does nothing.
  const engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime || !runtime->has_host()) return;
  if (Call(method, args).missing()) Utils::Warning(fmt::format("the host has no method '{}'", method));
}

// The wait runs as a routine of the bridge, so without a bridge no simulated answer comes.
void WebMediator::AnswerLater(std::string method) {
  WebMediator* bridge = instance();
  if (!bridge) return;
  bridge->StartRoutine(DelayedAnswer(bridge->setting.object_name, std::move(method), kDebugAnswerDelay));
}

// The strings are taken by value on purpose: the coroutine keeps its own copies across the wait,
// while references would point at data that AnswerLater has already let go.
engine::Routine WebMediator::DelayedAnswer(std::string receiver, std::string method, float delay) {
  co_await engine::WaitSeconds{delay};
  Deliver(receiver, method);
}

// Sends the message inside this call. The receiver is looked up by name at this moment, so after a
// delayed answer it is the object that exists when the wait ends, not when the request was made.
void WebMediator::Deliver(const std::string& receiver, const std::string& method) {
  engine::Runtime* runtime = engine::Runtime::current();
  engine::Object* target = runtime ? runtime->FindObject(receiver) : nullptr;
  if (!target) {
    Utils::Warning(fmt::format("answer '{}' has no receiver '{}': dropped", method, receiver));
    return;
  }
  target->SendMessage(method, "");
}

// ---- Host calls ---------------------------------------------------------------------------------------------------

void WebMediator::InstallPlatform() {
  if (g_no_native) return Note("InstallPlatform");
  const WebMediator* bridge = instance();
  if (!bridge) return;
  const NativeSetting& s = bridge->setting;
  // The host receives nine strings by position, so their order is part of the agreement with it
  // and differs from the field order of NativeSetting. A setting that is absent travels as an
  // empty text and keeps its place.
  CallPlain("Init", {s.log_tag, s.publisher_id, s.android.app, s.android.banner, s.android.interstitial,
                     s.android.video, s.android.rewardinterstitial, s.privacy_policy_url, s.object_name});
}

bool WebMediator::IsEEA() {
  if (g_no_native) return false;
  return Call("isEEA").AsBool();
}

std::string WebMediator::GetVersion() {
  // With no host to ask, the debug mode reports the version built into the game.
  if (g_no_native) return std::string(kAppVersion);
  return Call("getVersion").AsText();
}

void WebMediator::SetConsentForm() {
  if (g_no_native) return Note("SetContentForm...");
  CallPlain("setConsentForm");
}

void WebMediator::LoadInterstitial() {
  if (g_no_native) {
    Note("no_native: LoadInterstitial");
    return AnswerLater("interstitialAdLoaded");
  }
  CallWithAnswer("loadInterstitial", "interstitialAdFailedToLoad");
}

void WebMediator::ShowInterstitial() {
  if (g_no_native) {
    Note("no_native: ShowInterstitial");
    return AnswerLater("interstitialAdShowed");
  }
  CallWithAnswer("showInterstitial", "interstitialAdFailedToShow");
}

void WebMediator::LoadVideo() {
  if (g_no_native) {
    // The one answer given inside the call: the scheduler has set its state before calling.
    if (const WebMediator* bridge = instance()) Deliver(bridge->setting.object_name, "videoAdLoaded");
    return;
  }
  CallWithAnswer("loadVideo", "videoAdFailedToLoad");
}

void WebMediator::PlayVideo() {
  if (g_no_native) return AnswerLater("videoAdPlayed");
  CallWithAnswer("showVideo", "videoAdFailedToPlay");
}

void WebMediator::ShowAchievements() {
  if (g_no_native) return Note("native Show Achievements : ");
  CallPlain("showAchievements");
}

void WebMediator::SendAchievementsforAndroid(AchievementType achievement) {
  // Looked up before the mode is tested, so the debug log shows the same code that the host would
  // get. No kind is filtered out here.
  const std::string& code = GameCenterManager::AchivementCode(achievement);
  if (g_no_native) return Note("native send Achievements : " + code);
  CallPlain("sendAchievementsforAndroid", {code});
}

void WebMediator::ManualLogin() {
  if (g_no_native) return Note("google play Login");
  CallPlain("manualLogin");
}

void WebMediator::ShowBanner() {
  if (!g_no_native) CallPlain("showBanner");
}

void WebMediator::RemoveBanner() {
  if (!g_no_native) CallPlain("removeBanner");
}

bool WebMediator::ChkAmazon() { return false; }

void WebMediator::LoadRewardInterstitial() {
  if (g_no_native) {
    Note("LoadRewardInterstitial");
    return AnswerLater("rewardinterstitialAdLoaded");
  }
  CallWithAnswer("loadRewardInterstitial", "rewardinterstitialAdFailedToLoad");
}

void WebMediator::ShowRewardInterstitial() {
  if (g_no_native) {
    Note("ShowRewardInterstitial");
    // The debug answer goes straight to the end of the advert, with no separate message for its
    // showing.
    return AnswerLater("rewardinterstitialAdEnded");
  }
  CallWithAnswer("showRewardInterstitial", "rewardinterstitialAdFailedToShow");
}

void WebMediator::CancelRewardInterstitial() {
  if (g_no_native) return Note("CancelRewardInterstitial");
  CallPlain("cancelRewardInterstitial");
}

void WebMediator::PostReportMail(const std::vector<std::string>& filePaths) {
  if (g_no_native) {
    Note("PostReportMail...");
    for (const std::string& path : filePaths) Note(" -> Report File Name [ " + path + " ]");
    return;
  }
  // The host gathers the report in steps, so the order matters: begin the list, add one path a
  // call, then post. Two files make four calls; an empty list still makes the first and the last.
  CallPlain("initFilePathData");
  for (const std::string& path : filePaths) CallPlain("addFilePathData", {path});
  CallPlain("postReportMail");
}

// This call, SaveGallery and Quit do not look at no_native: they reach the host in either mode,
// and do nothing when there is none.
void WebMediator::DoTweet(const std::string& tweet, const std::string& path) { CallPlain("doTweet", {tweet, path}); }

void WebMediator::SaveGallery(const std::string& path) { CallPlain("doSaveGallery", {path}); }

void WebMediator::Quit() { CallPlain("quit"); }

void WebMediator::OpenURL(const std::string& address) {
  // Tested before the mode, so a link whose setting is absent ends here without a log line or a
  // host call.
  if (address.empty()) return;
  if (g_no_native) return Note("OpenURL : " + address);
  CallPlain("openURL", {address});
}

bool WebMediator::IsNetworkReachable() { return Call("isNetworkReachable").AsBool(); }

// ---- Local --------------------------------------------------------------------------------------------------------

std::string WebMediator::GetPrivacyPolicy() {
  const WebMediator* bridge = instance();
  // The address comes from the copy taken at Install, not from a new look at the settings.
  return bridge ? bridge->setting.privacy_policy_url : std::string();
}

// The whole screen counts as usable, with its origin at 0, 0: a 1920 by 1080 screen gives {0, 0,
// 1920, 1080}. Without a runtime all four values are 0, so a caller that divides by the size must
// check it.
WebMediator::ScreenInfo WebMediator::GetScreenInfo() {
  const engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return {};
  return {0, 0, static_cast<float>(runtime->screen_width()), static_cast<float>(runtime->screen_height())};
}

}  // namespace game
