#pragma once

#include <string>

namespace game {

/// Opens the pages outside the game: the maker's list of apps in the app store, the maker's social page, the
/// privacy policy and the game's own store listing. Every address is a fixed setting of the game, never built
/// from outside input; it is handed to the host and the game learns nothing of what happens to it. An empty
/// address opens nothing.
class LinkEvent {
 public:
  static void GoToApps();
  static void GoToSns();
  static void GoToPrivacyPolicy();
  /// The store listing: the listing prefix followed by the game's package id.
  static void GoReview();
  /// The cross-promotion banner's tap: it opens nothing.
  static void GoToRecommend(int index);

  /// The addresses, read from the game's settings.
  static std::string APPS_ANDROID_LINK();
  static std::string TWITTER_LINK();
  static std::string _androidID();
  static std::string ReviewLink();
};

}  // namespace game
