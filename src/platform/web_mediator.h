#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "platform/achievement_type.h"

namespace engine {
class Assets;
class Registry;
}  // namespace engine

namespace game {

/// The one place where the game talks to the host around it: named calls for adverts, consent, version and
/// achievements, and the configuration that names the object receiving the host's later answers. In the
/// debug mode `no_native` the calls the game makes reach no host: results are fixed and the advert answers
/// are given by the bridge itself.
///
/// A host call that the host does not have fails: a call with a later answer gets its failure answer in the
/// next frame, and the others are logged.
class WebMediator : public engine::Component {
 public:
  /// The advert network's ids of the app.
  struct AdmobUnitID {
    std::string app;
    std::string banner;
    std::string interstitial;
    std::string video;
    std::string rewardinterstitial;
  };
  /// The configuration handed to the host once per run; its values come from the game's settings file.
  struct NativeSetting {
    std::string log_tag;
    std::string publisher_id;
    std::string privacy_policy_url;
    AdmobUnitID android;
    std::string object_name;

    /// From the settings file; a missing name gives the empty text.
    static NativeSetting FromSettings(const engine::Assets& assets);
  };
  /// The usable part of the screen, in pixels.
  struct ScreenInfo {
    float Xper = 0;
    float Yper = 0;
    float Width = 0;
    float Height = 0;
  };

  static constexpr std::string_view WebMediatorPath = "WebMediator";
  /// The delay of the debug mode's advert answers.
  static constexpr float kDebugAnswerDelay = 0.1f;

  static void Register(engine::Registry& registry);

  /// Makes the bridge once per run and hands the host its configuration; later calls change nothing.
  static void Install(bool no_native);
  static bool IsThereInstance();
  static bool no_native();
  static WebMediator* instance();

  static void InstallPlatform();
  static bool IsEEA();
  static std::string GetVersion();
  static void SetConsentForm();
  static void LoadInterstitial();
  static void ShowInterstitial();
  static void LoadVideo();
  static void PlayVideo();
  static void ShowAchievements();
  static void SendAchievementsforAndroid(AchievementType achievement);
  static void ManualLogin();
  static void ShowBanner();
  static void RemoveBanner();
  /// False on this platform, which is never the one that has that store.
  static bool ChkAmazon();
  static void LoadRewardInterstitial();
  static void ShowRewardInterstitial();
  static void CancelRewardInterstitial();
  static void PostReportMail(const std::vector<std::string>& filePaths);
  static void DoTweet(const std::string& tweet, const std::string& path);
  static void SaveGallery(const std::string& path);
  static void Quit();
  /// Whether the platform can reach the network now; asked of the host whatever the debug mode.
  static bool IsNetworkReachable();

  /// Opens an outside address on the platform; an empty one opens nothing.
  static void OpenURL(const std::string& address);
  /// The privacy-policy address; empty before Install.
  static std::string GetPrivacyPolicy();
  static ScreenInfo GetScreenInfo();

  NativeSetting setting;

 private:
  // A host call; Missing when there is no host or the host lacks the method.
  static engine::HostReply Call(std::string_view method, const std::vector<std::string>& args = {});
  // A call whose answer comes later: a missing method is answered with `failure` in the next frame.
  static void CallWithAnswer(std::string_view method, std::string_view failure);
  // A call with no answer: a missing method is logged.
  static void CallPlain(std::string_view method, const std::vector<std::string>& args = {});
  static void AnswerLater(std::string method);
  static void Deliver(const std::string& receiver, const std::string& method);
  static engine::Routine DelayedAnswer(std::string receiver, std::string method, float delay);
};

}  // namespace game
