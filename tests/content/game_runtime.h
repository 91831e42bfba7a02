#pragma once

// A runtime over the baked content pack, with silent sound and a hand-moved clock, for the game's tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/player_settings.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace game::testing {

/// Saved settings in memory: counts what is stored.
class MemorySettings final : public PlayerSettings {
 public:
  int bgm() const override { return bgm_; }
  int se() const override { return se_; }
  void SetBgm(int onoff) override {
    bgm_ = onoff;
    ++writes;
  }
  void SetSE(int onoff) override {
    se_ = onoff;
    ++writes;
  }
  void PlayedVideo() override { ++videos; }

  int bgm_ = 1;
  int se_ = 1;
  int writes = 0;
  int videos = 0;
};

/// The baked pack, read once for all tests.
inline const engine::Assets& Pack() {
  static const engine::Assets assets = [] {
    engine::Assets a;
    std::string error;
    if (!a.Load(SALTWAKE_PACK, error)) ADD_FAILURE() << error;
    return a;
  }();
  return assets;
}

/// Collects the log lines of one test.
class LogLines {
 public:
  LogLines() {
    engine::SetLogHook([this](engine::LogLevel level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  ~LogLines() { engine::SetLogHook({}); }
  int Count(std::string_view part) const {
    int n = 0;
    for (const auto& l : lines) n += l.second.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

class GameRuntime {
 public:
  /// `assets` defaults to the pack; `host` may be null (no host at all).
  explicit GameRuntime(std::unique_ptr<engine::Host> host, const engine::Assets* assets = nullptr,
                       engine::Locale locale = {}, uint64_t seed = 7) {
    audio_ = engine::Audio::Open(std::filesystem::path(SALTWAKE_PACK).parent_path().string(),
                                 engine::Audio::Backend::Silent);
    auto clock = std::make_unique<engine::ManualClock>(engine::TicksFromDate(2026, 12, 28, 12));
    clock_ = clock.get();
    engine::Services services;
    services.clock = std::move(clock);
    services.seed = seed;
    services.locale = std::move(locale);
    services.host = std::move(host);
    services.assets = const_cast<engine::Assets*>(assets ? assets : &Pack());
    services.audio = audio_.get();
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
  }
  ~GameRuntime() { runtime_.reset(); }

  engine::Runtime& runtime() { return *runtime_; }
  engine::Audio& audio() { return *audio_; }
  engine::ManualClock& clock() { return *clock_; }
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) runtime_->Step();
  }
  /// Steps for that many seconds of game time.
  void Run(float seconds) { Step(static_cast<int>(seconds / engine::Runtime::kStep + 0.5f)); }
  int Playing() const { return static_cast<int>(audio_->PlayingVolumes().size()); }

 private:
  std::unique_ptr<engine::Audio> audio_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace game::testing
