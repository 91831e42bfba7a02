#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/content.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"

namespace engine {
class Audio;
class Fonts;
class InstanceLock;
class Store;
}  // namespace engine

namespace shell {

/// How one run of the game is set up. The game itself takes no options: the app passes the defaults and the
/// playtest tool its own.
struct Options {
  std::string assets_folder;                    // holds saltwake.pack and the sound files
  std::string save_folder;                      // empty: the user's data folder
  uint64_t seed = 0;                            // 0: from the clock
  engine::ManualClock* manual_clock = nullptr;  // null: the system clock; else borrowed, outlives the process
  int width = 750, height = 1334;
  bool audio = true;  // false: silent, whatever the machine has
};

/// The device language from the environment (LC_ALL, LC_MESSAGES, LANG), "en" when none is set.
engine::Locale DetectLocale();
/// The folder of the running executable's assets: `<executable folder>/assets`.
std::string DefaultAssetsFolder();

/// One run of the game: content, fonts, the save and its lock, sound and the runtime with its first scene.
/// Boot and Shutdown can be repeated in one process (the playtest tool restarts the game this way).
class GameProcess {
 public:
  static constexpr const char* kAppFolder = "saltwake";
  static constexpr const char* kFirstScene = "load";

  GameProcess();
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;

  /// Reads the content of `assets_folder` ahead of Boot, which then finds it read; safe on another thread while
  /// this thread does anything but use the process. A failure is left for Boot to meet and tell.
  void Preload(const std::string& assets_folder);
  /// Brings everything up and loads the first scene. False with one line for the player in `error`.
  bool Boot(const Options& options, std::string& error);
  /// Ends the run. With `flush` false the unsaved changes are lost, as when the process is killed.
  void Shutdown(bool flush);
  bool running() const { return runtime_ != nullptr; }

  void Step();
  void Draw();
  engine::Runtime& runtime() { return *runtime_; }
  engine::Canvas& canvas() { return canvas_; }
  engine::Store& store() { return *store_; }
  const std::string& save_folder() const { return save_folder_; }

  /// Lines the player has been told (a save set aside, a save that cannot be written).
  const std::vector<std::string>& notices() const { return notices_; }

 private:
  void Tell(std::string message);

  engine::Assets assets_;
  std::string loaded_assets_folder_;
  std::unique_ptr<engine::Fonts> fonts_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<engine::InstanceLock> lock_;
  std::unique_ptr<engine::Store> store_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Canvas canvas_;
  std::string save_folder_;
  std::vector<std::string> notices_;
  bool scene_shown_ = false;
};

}  // namespace shell
