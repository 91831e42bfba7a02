/*
 * Answers the bridge's calls by method name on the desktop. Plain questions are settled in the
 * return value, while adverts and sign-ins return true at once and send their outcome through
 * Answer as a message to a named object.
 */
#include "platform/desktop_host.h"

#include "engine/log.h"
#include "platform/app_version.h"

namespace game {

namespace {

// The receiver is the last of the nine configuration texts of "Init".
constexpr std::size_t kInitTexts = 9;

}  // namespace

engine::HostReply DesktopHost::Call(std::string_view method, const std::vector<std::string>& args) {
  engine::HostReply done = engine::HostReply::Bool(true);
  // An argument that was not passed reads as an empty text instead of reaching past the end of the
  // list.
  const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : std::string(); };

  if (method == "Init") {
    // With another count of texts or an empty last one, the earlier receiver stays and the call
    // still reports success.
    if (args.size() == kInitTexts && !args.back().empty()) receiver_ = args.back();
    return done;
  }
  if (method == "isEEA") return engine::HostReply::Bool(false);
  if (method == "getVersion") return engine::HostReply::Text(std::string(kAppVersion));
  if (method == "isNetworkReachable") return engine::HostReply::Bool(true);
  if (method == "setConsentForm") return done;
  if (method == "loadInterstitial") {
    Answer(receiver_, "interstitialAdFailedToLoad", "");
    return done;
  }
  // Answered even though no interstitial ever loads here, because a show without an answer would
  // keep the game paused until the time-out.
  if (method == "showInterstitial") {
    Answer(receiver_, "interstitialAdFailedToShow", "");
    return done;
  }
  if (method == "loadVideo") {
    Answer(receiver_, "videoAdLoaded", "");
    return done;
  }
  if (method == "showVideo") {
    Answer(receiver_, "videoAdPlayed", "");
    return done;
  }
  // Sign-in answers go to the object named in the first argument, not to the receiver of the
  // adverts.
  if (method == "signInSilently") {
    Answer(arg(0), "silentSignInAnswered", std::string(kSignInFailure));
    return done;
  }
  if (method == "signInInteractively") {
    Answer(arg(0), "interactiveSignInAnswered", std::string(kSignInFailure));
    return done;
  }
  if (method == "sendAchievementsforAndroid") {
    engine::Logf(engine::LogLevel::Info, "achievement reached: {}", arg(0));
    return done;
  }
  // The address is the game's own setting; the desktop only notes it and opens nothing.
  if (method == "openURL") {
    engine::Logf(engine::LogLevel::Info, "outside page: {}", arg(0));
    return done;
  }
  if (method == "showAchievements") {
    engine::Log(engine::LogLevel::Info, "achievements: the desktop has no games service to show them");
    return done;
  }
  // Lets a caller tell an unknown method from a failed one: SignIn, for example, posts its own
  // failure on such a reply.
  return engine::HostReply::Missing();
}

}  // namespace game
