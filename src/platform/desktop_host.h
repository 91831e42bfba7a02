#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"

namespace game {

/// The host of the desktop game. It has no adverts: an interstitial fails to load (and to show), while a
/// rewarded video loads and counts as played at once, so that what only a video gives stays within reach.
/// The network counts as reachable, there is no consent to ask for, a sign-in to the games service fails
/// by name, and achievements are written to the log. Every later answer arrives in the next step.
class DesktopHost : public engine::QueueingHost {
 public:
  /// The games service's failure: the desktop has none.
  static constexpr std::string_view kSignInFailure = "NoGamesService";

  engine::HostReply Call(std::string_view method, const std::vector<std::string>& args) override;

 private:
  // The bridge names the receiver of advert answers in "Init"; until then it is the scheduler's object.
  std::string receiver_ = "AdManager";
};

}  // namespace game
