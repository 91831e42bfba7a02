#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/math.h"
#include "shell/game_process.h"

namespace engine {
class Object;
class Camera;
}  // namespace engine

namespace playtest {

/// What every command is given: --seed, --size and --save.
struct Settings {
  uint64_t seed = 1;
  int width = 750, height = 1334;
  std::string save_folder;  // empty: a new empty folder
  std::string assets_folder;
  std::string lang;  // forced device language, empty for the default
};

/// Something that takes a tap now, where to tap it.
struct Tappable {
  std::string path;
  engine::Vec2 pixel;
};

/// Runs the real game without a window, faster than real time, and acts on it only through the pointer,
/// the keys, the clock and the store, as a player and the platform would.
class Driver {
 public:
  explicit Driver(Settings settings);
  ~Driver();

  /// Boots when the game is not running; false with `error` set when it cannot.
  bool EnsureBooted(std::string& error);
  bool booted() const { return game_.running(); }
  /// Boots again, with or without the flush at quit.
  bool Restart(bool flush, std::string& error);

  /// Runs steps for that many seconds of game time; the clock moves with them.
  void Wait(double seconds);
  void Steps(int count);
  void Press(engine::Vec2 pixel);
  void Move(engine::Vec2 pixel);
  void Release();
  void Tap(engine::Vec2 pixel);
  void Back();
  void SetBackground(bool background);
  void MoveClock(double seconds) { clock_.Advance(seconds); }
  /// The window takes a new size, as when the player turns the device or drags its edge; kept on a restart.
  void Resize(int width, int height);
  /// Writes a stored entry, for the next boot.
  void Store(const std::string& key, const std::string& value);

  /// The pixel at which `path` takes a tap: the middle of its box, or the part of the box nearest the middle that
  /// nothing else covers; empty with `error` when it is off screen, cannot be touched or is covered all over.
  std::optional<engine::Vec2> PixelOf(const std::string& path, std::string& error);
  /// The pixel at which a tap lands on the walk grid's node `id` (the middle of its cell); empty with `error` when
  /// the scene has no such node, the ground takes no taps now, the node is off screen or something else would take
  /// the tap there.
  std::optional<engine::Vec2> PixelOfNode(int id, std::string& error);
  std::vector<Tappable> TappableObjects();
  /// The pixel at which the camera that shows `path` draws its position, when that falls on the screen.
  std::optional<engine::Vec2> ScreenPoint(const std::string& path);
  /// The object at `path` (the root's name, then child names), or null.
  engine::Object* Find(const std::string& path);
  /// Whether the screen or the world takes the pointer now (the state line's `input`).
  bool TakesInput();
  /// Steps run since the driver was made, over every restart.
  uint64_t frames() const { return frames_; }
  /// One JSON line with what the game shows of its state.
  std::string StateJson();
  /// Draws the screen into a PNG; a relative `file` goes under the shot folder when one is set.
  bool Shot(const std::string& file, std::string& error);
  void SetShotFolder(std::string folder) { shot_folder_ = std::move(folder); }

  shell::GameProcess& game() { return game_; }
  const Settings& settings() const { return settings_; }

 private:
  void OneStep();
  engine::Camera* CameraFor(const engine::Object& object);

  Settings settings_;
  std::string shot_folder_;
  engine::ManualClock clock_;
  shell::GameProcess game_;
  std::string temp_save_;
  bool held_ = false;
  engine::Vec2 pointer_;
  uint64_t frames_ = 0;
};

}  // namespace playtest
