#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "platform/achievement_type.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

/// Signs the player in to the games service (silently once per run, or when the player asks) and reports
/// achievements to the host through the bridge. The game keeps no record of what it has reported, and a
/// report does not depend on the sign-in.
///
/// The games service is reached through the host: "signInSilently" and "signInInteractively" take the name
/// of this object and answer later with the message "silentSignInAnswered" or "interactiveSignInAnswered",
/// whose argument is "Success" or the name of the failure.
class GameCenterManager : public engine::Component {
 public:
  using AchievementType = ::game::AchievementType;
  static constexpr std::string_view GameCenterManagerPath = "GameCenterManager";
  static constexpr std::string_view kSuccess = "Success";

  static void Register(engine::Registry& registry);

  /// Creates the manager once per run and starts the silent sign-in; later calls change nothing.
  static GameCenterManager* Init();
  static GameCenterManager* instance();
  /// A sign-in the player starts from the settings panel.
  static void ManualLoginGooglePlayGames();
  /// Reports one achievement; `force` changes nothing. Test and values outside the kinds are never sent.
  static void SendAchievement(AchievementType type, bool force);
  /// Places the games service's access point after `time` seconds at a scene start. The desktop's games service
  /// shows no access point, so there is nothing to place.
  static void Post(float time);
  /// The games-service code of a kind, from the settings file; Test has the empty code.
  static const std::string& AchivementCode(AchievementType type);

  /// The silent sign-in.
  void LoginGooglePlayGames();
  /// The answer to the player's sign-in.
  void ProcessAuthentication(std::string_view status);
  void SendAchivementforAndroid(AchievementType type);

  void OnMessage(std::string_view method, std::string_view arg) override;
};

/// A second process-wide games-service component, created and kept like the manager.
class GPGS : public engine::Component {
 public:
  static constexpr std::string_view GPGS_Path = "GPGS";
  static void Register(engine::Registry& registry);
  static GPGS* Init();
  static GPGS* instance();
};

}  // namespace game
