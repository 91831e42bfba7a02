#pragma once

// A runtime over the baked content pack, with silent sound, a hand-moved clock and an empty save in a fresh
// folder, for the game's tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../savedata/save_fixture.h"
#include "core/data_holder.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/store/store.h"
#include "savedata/aes.h"
#include "savedata/data.h"

namespace game::testing {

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
    // The process keeps the first cipher texts it is given: the same test texts as every other test.
    AES::Init(test::kIv, test::kKey);
    char pattern[] = "/tmp/game_runtime_XXXXXX";
    folder_ = mkdtemp(pattern);
    engine::OpenReport report;
    store_ = engine::Store::Open(folder_, report);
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
    services.store = store_.get();
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
  }
  ~GameRuntime() {
    runtime_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  engine::Runtime& runtime() { return *runtime_; }
  engine::Audio& audio() { return *audio_; }
  engine::ManualClock& clock() { return *clock_; }
  engine::Store& store() { return *store_; }
  /// The saved state of the holder, made and loaded on first use as a scene start does.
  Data& Saved() { return *DataHolder::Init(); }
  /// A plain stored entry as the store holds it now; -1 when it has none.
  int StoredInt(Data::Prefix prefix) const { return store_->GetInt(Data::GetKey(prefix, {}), -1); }
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) runtime_->Step();
  }
  /// Steps for that many seconds of game time.
  void Run(float seconds) { Step(static_cast<int>(seconds / engine::Runtime::kStep + 0.5f)); }
  int Playing() const { return static_cast<int>(audio_->PlayingVolumes().size()); }

 private:
  std::string folder_;
  std::unique_ptr<engine::Store> store_;
  std::unique_ptr<engine::Audio> audio_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace game::testing
