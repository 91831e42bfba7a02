/*
 * Signs in to the games service through the host and passes reached achievements on to the bridge.
 * GameCenterManager and GPGS are each made once from a template and kept; the first starts a
 * silent sign-in as soon as it exists. The answer returns as a message to OnMessage, which logs
 * the result and, after a silent success, asks for an access code. No sign-in state is stored, so
 * achievements are passed on whether or not a sign-in succeeded.
 */
#include "platform/game_center_manager.h"

#include <vector>

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/content.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/kept_object.h"
#include "platform/web_mediator.h"

namespace game {

namespace {

engine::Handle<GameCenterManager> g_manager;
engine::Handle<GPGS> g_gpgs;

// Keeps out numbers beyond the enum as well as Max and Test, so the code that follows this test
// can rely on NameOf having a real achievement to name.
bool Reportable(AchievementType type) {
  return engine::ToInt(type) >= 0 && type < AchievementType::Max && type != AchievementType::Test;
}

// The games service behind the host; false (and nothing sent) when there is no host.
bool CallService(std::string_view method, const std::vector<std::string>& args) {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime || !runtime->has_host()) return false;
  // A host that does not know the method replies Missing, which gives false just as having no host
  // does.
  return !runtime->host().Call(method, args).missing();
}

void SignIn(std::string_view method, std::string_view answer) {
  // The argument names the object that is to receive the answer; it must be the name this
  // component's kept object goes by, or OnMessage never hears of it.
  if (CallService(method, {std::string(GameCenterManager::GameCenterManagerPath)})) return;
  // A host without a games service still answers in a later frame, as a failure.
  if (engine::Runtime* runtime = engine::Runtime::current())
    runtime->PostMessage(std::string(GameCenterManager::GameCenterManagerPath), std::string(answer), "NoGamesService");
}

// The component of a kept instance of its own template.
template <class T>
T* MakeKept(std::string_view name) {
  // Null means that either the object or its component is absent; only the second case is logged
  // here.
  engine::Object* object = InstantiateKept(name);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (object && !component) Utils::Error(fmt::format("template '{}' lacks its component", name));
  return component;
}

}  // namespace

void GameCenterManager::Register(engine::Registry& registry) {
  registry.Add<GameCenterManager>("GameCenterManager", {});
}

GameCenterManager* GameCenterManager::Init() {
  if (g_manager) return g_manager.get();
  GameCenterManager* manager = MakeKept<GameCenterManager>(GameCenterManagerPath);
  if (!manager) return nullptr;
  // Set only after a successful make, so a failed Init can be tried again by the next call, and
  // set before the sign-in, so that instance() already works by then.
  g_manager = manager;
  manager->LoginGooglePlayGames();
  return manager;
}

GameCenterManager* GameCenterManager::instance() { return g_manager.get(); }

void GameCenterManager::Post(float /*time*/) {}

// Returns a reference, hence the static empty text for a type that is not reportable, a missing
// runtime or a missing setting. Sword_Lv41 is looked up as "achievement_Sword_Lv41".
const std::string& GameCenterManager::AchivementCode(AchievementType type) {
  static const std::string kNone;
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime || !Reportable(type)) return kNone;
  // The codes are content: read from the settings of the run, they are never stale after a restart.
  const std::string* code = runtime->assets().Setting("achievement_" + std::string(engine::NameOf(type)));
  return code ? *code : kNone;
}

void GameCenterManager::LoginGooglePlayGames() { SignIn("signInSilently", "silentSignInAnswered"); }

void GameCenterManager::ManualLoginGooglePlayGames() { SignIn("signInInteractively", "interactiveSignInAnswered"); }

void GameCenterManager::OnMessage(std::string_view method, std::string_view arg) {
  if (method == "silentSignInAnswered") {
    // Whatever differs from kSuccess is a failure, including the "NoGamesService" that SignIn
    // posts itself.
    if (arg != kSuccess) return engine::Log(engine::LogLevel::Info, "Login Unsuccessful");
    engine::Log(engine::LogLevel::Info, "Login with Google Play games successful.");
    // A fresh one-time code is asked for; whatever comes back is neither read nor kept.
    CallService("requestServerAccessCode", {"force"});
  } else if (method == "interactiveSignInAnswered") {
    ProcessAuthentication(arg);
  }
}

void GameCenterManager::ProcessAuthentication(std::string_view status) {
  if (status == kSuccess) return engine::Log(engine::LogLevel::Info, "Login Successful!!!!!");
  engine::Logf(engine::LogLevel::Info, "Login Unsuccessful : {}", status);
}

void GameCenterManager::SendAchievement(AchievementType type, bool /*force*/) {
  if (!Reportable(type)) {
    Utils::Warning(fmt::format("achievement {} is not reported", engine::ToInt(type)));
    return;
  }
  // Without a manager the achievement is dropped silently; nothing is queued for later.
  if (GameCenterManager* manager = instance()) manager->SendAchivementforAndroid(type);
}

void GameCenterManager::SendAchivementforAndroid(AchievementType type) {
  if (!Reportable(type)) return;
  Utils::Log(fmt::format("Achivement!!!! :{}", engine::NameOf(type)));
  WebMediator::SendAchievementsforAndroid(type);
}

void GPGS::Register(engine::Registry& registry) { registry.Add<GPGS>("GPGS", {}); }

GPGS* GPGS::Init() {
  if (g_gpgs) return g_gpgs.get();
  GPGS* gpgs = MakeKept<GPGS>(GPGS_Path);
  // A failed make stores null, which leaves the handle empty, so the next call tries again.
  g_gpgs = gpgs;
  return gpgs;
}

GPGS* GPGS::instance() { return g_gpgs.get(); }

}  // namespace game
