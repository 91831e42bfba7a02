#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/object.h"
#include "engine/routine.h"
#include "platform/ad_state.h"

namespace engine {
class Registry;
}  // namespace engine

namespace game {

class Data;

/// Decides when a full-screen advert may be shown and follows the interstitial and the rewarded video through
/// their states. It lives on the object "AdManager", which receives the host's answers as messages.
///
/// A show that the host never answers ends as a failed show after kShowTimeout, so the game cannot stay
/// paused under an advert that never comes; an answer that arrives after that is dropped.
class AdManager : public engine::Component {
 public:
  using State = AdState;
  using Action = std::function<void()>;

  struct Interstitial {
    /// Seconds between a shown interstitial and the next.
    static constexpr int TIME_LIMIT = 300;
    // The first interstitial of a run may come a random 30 to 299 s after the first area scene.
    static constexpr int kFirstDelayMin = 30;
    static constexpr int kFirstDelayEnd = 300;

    State state = State::NONE;
    /// Local-clock ticks before which no interstitial is shown; 0 = not set.
    uint64_t timer = 0;
    Action callback;
    bool timed_out = false;

    void Init(uint64_t now, int delay_seconds);
    bool IsExpired(uint64_t now) const { return now >= timer; }
    void SetTimer(uint64_t now);
    void IgnoreTimer() { timer = 0; }
  };
  struct VideoRwd {
    State state = State::NONE;
    Action play_video_completed_cb;
    Action play_video_failed_cb;
    bool timed_out = false;

    void SetState(State s) { state = s; }
    void SetCallback(Action completed_cb, Action failed_cb);
  };

  static constexpr std::string_view kObjectName = "AdManager";
  /// Longer than any advert the host shows, shorter than a player would wait at a frozen screen.
  static constexpr float kShowTimeout = 180;

  static void Register(engine::Registry& registry);

  /// Creates the scheduler once per run and sets the first interstitial time when it is unset.
  /// `data`, the saved state, counts the videos watched.
  static AdManager* Init(Data* data);
  static AdManager* instance();

  static State GetInterstitialState();
  static bool LoadInterstitial();
  /// True when the advert is being shown: `callback` then runs once, after it closed or failed to show.
  static bool ShowInterstitial(Action callback);
  static void IgnoreInterstitialTimer();
  static State GetVideoState();
  static bool IsVideoLoadCompleted();
  static bool LoadVideo();
  /// Exactly one of the two callbacks runs when the video ends.
  static void PlayVideo(Action completed_cb, Action failed_cb);

  void OnMessage(std::string_view method, std::string_view arg) override;

  void interstitialAdLoaded();
  void interstitialAdFailedToLoad();
  void interstitialAdShowed();
  void interstitialAdFailedToShow();
  void videoAdLoaded();
  void videoAdFailedToLoad();
  void videoAdPlayed();
  void videoAdFailedToPlay();
  void changedConsentState();
  /// The video load without the tests for a scheduler and for the network.
  bool loadVideo();

  Interstitial interstitial;
  VideoRwd load_video;
  Data* data = nullptr;

 private:
  uint64_t Now() const;
  static engine::Routine ShowTimeout(engine::Handle<AdManager> manager, bool video);
  // True when this show answer still counts; clears a time-out that came first.
  bool TakeShowAnswer(bool video);

  engine::RoutineHandle interstitial_timeout_;
  engine::RoutineHandle video_timeout_;
};

}  // namespace game
