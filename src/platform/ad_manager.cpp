/*
 * Carries interstitials and rewarded videos through request, host answer and callback. Each format
 * has its own state and its own time-out routine; loads and shows go out through WebMediator, and
 * the answers come back to OnMessage, which hands them to the handler of the same name. A show
 * pauses the game and its answer handler resumes it, so a show has to end in one of those
 * handlers, called either by the host's answer or by ShowTimeout. TakeShowAnswer decides which of
 * the two counts.
 */
#include "platform/ad_manager.h"

#include <fmt/format.h>

#include "content/sound.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/clock.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "platform/recommend.h"
#include "platform/web_mediator.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {

namespace {

engine::Handle<AdManager> g_instance;

constexpr uint64_t kTicksPerSecond = static_cast<uint64_t>(engine::Clock::kTicksPerSecond);

}  // namespace

void AdManager::Interstitial::Init(uint64_t now, int delay_seconds) {
  timer = now + static_cast<uint64_t>(delay_seconds) * kTicksPerSecond;
}

// Runs only after an advert that was really shown. A failed show leaves the timer expired, so the
// next attempt need not wait 300 s.
void AdManager::Interstitial::SetTimer(uint64_t now) {
  timer = now + static_cast<uint64_t>(TIME_LIMIT) * kTicksPerSecond;
}

void AdManager::VideoRwd::SetCallback(Action completed_cb, Action failed_cb) {
  play_video_completed_cb = std::move(completed_cb);
  play_video_failed_cb = std::move(failed_cb);
}

void AdManager::Register(engine::Registry& registry) { registry.Add<AdManager>("AdManager", {}); }

// The saved state is taken only when the component is made; a later call returns the same
// component and leaves its data alone.
AdManager* AdManager::Init(Data* data) {
  AdManager* manager = g_instance.get();
  if (!manager) {
    engine::Object* object = engine::Object::Create(std::string(kObjectName));
    manager = object->AddComponent<AdManager>();
    manager->data = data;
    g_instance = manager;
    object->DontDestroyOnLoad();
  }
  // 0 doubles as the mark for "unset", so a call that follows IgnoreInterstitialTimer draws a new
  // random delay and ends the ignoring.
  if (manager->interstitial.timer == 0) {
    const int delay = manager->runtime().random().Range(Interstitial::kFirstDelayMin, Interstitial::kFirstDelayEnd);
    manager->interstitial.Init(manager->Now(), delay);
  }
  return manager;
}

AdManager* AdManager::instance() { return g_instance.get(); }

uint64_t AdManager::Now() const { return static_cast<uint64_t>(runtime().clock().NowTicks()); }

// ---- Interstitial -------------------------------------------------------------------------------------------------

AdManager::State AdManager::GetInterstitialState() {
  const AdManager* manager = instance();
  return manager ? manager->interstitial.state : State::NONE;
}

bool AdManager::LoadInterstitial() {
  AdManager* manager = instance();
  // Only NONE lets a request through: while an advert is loading, loaded or playing, the host is
  // not asked again.
  if (!manager || manager->interstitial.state != State::NONE) return false;
  manager->interstitial.state = State::LOADING;
  WebMediator::LoadInterstitial();
  return true;
}

// On false the callback is dropped and will not run, so the caller has to go on by itself. That
// happens before the timer expires, under the banner, or with no advert ready; in the last case a
// load is started from NONE so that a later call can succeed.
bool AdManager::ShowInterstitial(Action callback) {
  AdManager* manager = instance();
  if (!manager) return false;
  Interstitial& ad = manager->interstitial;
  if (!ad.IsExpired(manager->Now())) return false;
  // No advert over the cross-promotion banner.
  if (Recommend::IsActive()) return false;
  if (ad.state != State::LOAD_COMPLETED) {
    if (ad.state == State::NONE) LoadInterstitial();
    return false;
  }
  Manager::Pause();
  // Callback, state and time-out are in place before the host is asked, so its answer finds them
  // whenever it comes.
  ad.callback = std::move(callback);
  ad.state = State::PLAYING;
  ad.timed_out = false;
  manager->StopRoutine(manager->interstitial_timeout_);
  manager->interstitial_timeout_ = manager->StartRoutine(ShowTimeout(manager, false));
  WebMediator::ShowInterstitial();
  return true;
}

void AdManager::IgnoreInterstitialTimer() {
  if (AdManager* manager = instance()) manager->interstitial.IgnoreTimer();
}

void AdManager::interstitialAdLoaded() { interstitial.state = State::LOAD_COMPLETED; }

// No retry is made here; back at NONE, the next load or show call may ask the host again.
void AdManager::interstitialAdFailedToLoad() {
  engine::Log(engine::LogLevel::Info, "interstitialAdFailedToLoad");
  interstitial.state = State::NONE;
}

void AdManager::interstitialAdShowed() {
  if (!TakeShowAnswer(false)) return;
  // Set before the callback, so that the callback itself may ask for the next load. The game stays
  // paused until the callback has returned, and the wait for the next interstitial counts from
  // this answer, not from the start of the show.
  interstitial.state = State::NONE;
  if (interstitial.callback) interstitial.callback();
  interstitial.SetTimer(Now());
  Manager::Resume();
}

void AdManager::interstitialAdFailedToShow() {
  if (!TakeShowAnswer(false)) return;
  engine::Log(engine::LogLevel::Info, "interstitialAdFailedToShow");
  interstitial.state = State::NONE;
  if (interstitial.callback) interstitial.callback();
  Manager::Resume();
}

// ---- Rewarded video -----------------------------------------------------------------------------------------------

AdManager::State AdManager::GetVideoState() {
  const AdManager* manager = instance();
  return manager ? manager->load_video.state : State::NONE;
}

bool AdManager::IsVideoLoadCompleted() { return GetVideoState() == State::LOAD_COMPLETED; }

bool AdManager::LoadVideo() {
  AdManager* manager = instance();
  if (!manager || !WebMediator::IsNetworkReachable()) return false;
  return manager->loadVideo();
}

bool AdManager::loadVideo() {
  // From NONE a request goes out. While LOADING or LOAD_COMPLETED the result is true without a
  // second request, since a video is coming or ready; only PLAYING gives false.
  if (load_video.state != State::NONE) return load_video.state != State::PLAYING;
  // Set first: in the debug mode the bridge answers inside the call.
  load_video.SetState(State::LOADING);
  WebMediator::LoadVideo();
  return true;
}

// The state is not tested here, so callers ask IsVideoLoadCompleted first. Without a scheduler it
// returns with neither callback run.
void AdManager::PlayVideo(Action completed_cb, Action failed_cb) {
  AdManager* manager = instance();
  if (!manager) return;
  Manager::Pause();
  // Sound is paused apart from the game, so both answer handlers have to resume the two of them.
  Sound::Pause();
  manager->load_video.SetState(State::PLAYING);
  manager->load_video.timed_out = false;
  manager->StopRoutine(manager->video_timeout_);
  manager->video_timeout_ = manager->StartRoutine(ShowTimeout(manager, true));
  WebMediator::PlayVideo();
  manager->load_video.SetCallback(std::move(completed_cb), std::move(failed_cb));
}

void AdManager::videoAdLoaded() {
  // Counts only as the answer to a load: a late or repeated message cannot turn a video that is
  // PLAYING back into a loaded one.
  if (load_video.state == State::LOADING) load_video.SetState(State::LOAD_COMPLETED);
}

void AdManager::videoAdFailedToLoad() {
  if (load_video.state == State::LOADING) load_video.SetState(State::NONE);
}

void AdManager::videoAdPlayed() {
  if (!TakeShowAnswer(true)) return;
  Sound::Resume();
  load_video.SetState(State::NONE);
  if (load_video.play_video_completed_cb) load_video.play_video_completed_cb();
  // Only a video played to its end is counted in the saved settings; the failure handler leaves
  // them untouched.
  if (data) data->setting->PlayedVideo();
  Manager::Resume();
}

void AdManager::videoAdFailedToPlay() {
  if (!TakeShowAnswer(true)) return;
  Sound::Resume();
  load_video.SetState(State::NONE);
  if (load_video.play_video_failed_cb) load_video.play_video_failed_cb();
  Manager::Resume();
}

void AdManager::changedConsentState() { Utils::Log("AdManager: changedConsentState"); }

// ---- Answers ------------------------------------------------------------------------------------------------------

void AdManager::OnMessage(std::string_view method, std::string_view /*arg*/) {
  // The names are the contract with the host and must match letter for letter; a message with
  // another name is ignored without a log entry.
  if (method == "interstitialAdLoaded") return interstitialAdLoaded();
  if (method == "interstitialAdFailedToLoad") return interstitialAdFailedToLoad();
  if (method == "interstitialAdShowed") return interstitialAdShowed();
  if (method == "interstitialAdFailedToShow") return interstitialAdFailedToShow();
  if (method == "videoAdLoaded") return videoAdLoaded();
  if (method == "videoAdFailedToLoad") return videoAdFailedToLoad();
  if (method == "videoAdPlayed") return videoAdPlayed();
  if (method == "videoAdFailedToPlay") return videoAdFailedToPlay();
  if (method == "changedConsentState") return changedConsentState();
}

// If a show times out at 180 s and the host answers at 200 s, the flag is found set: it is
// cleared, and that one answer is dropped. An answer in time finds it clear and stops the waiting
// routine, which would otherwise report a failure later.
bool AdManager::TakeShowAnswer(bool video) {
  bool& timed_out = video ? load_video.timed_out : interstitial.timed_out;
  if (timed_out) {
    timed_out = false;
    Utils::Warning("an advert answered after its time-out: the answer is dropped");
    return false;
  }
  StopRoutine(video ? video_timeout_ : interstitial_timeout_);
  return true;
}

engine::Routine AdManager::ShowTimeout(engine::Handle<AdManager> manager, bool video) {
  co_await engine::WaitSeconds{kShowTimeout};
  // The component may be gone after the long wait, so it is looked up again through the handle.
  AdManager* self = manager.get();
  if (!self) co_return;
  Utils::Warning(
      fmt::format("the host never answered the {} show: it counts as failed", video ? "video" : "interstitial"));
  // Forget this routine's own handle first, so that the failure handler does not stop it under its feet.
  (video ? self->video_timeout_ : self->interstitial_timeout_).reset();
  if (video) {
    self->videoAdFailedToPlay();
    // Set after the handler, not before: the handler asks TakeShowAnswer too, and with the flag
    // already set this failure itself would be dropped, leaving the game paused and the failure
    // callback unrun.
    self->load_video.timed_out = true;
  } else {
    self->interstitialAdFailedToShow();
    self->interstitial.timed_out = true;
  }
}

}  // namespace game
