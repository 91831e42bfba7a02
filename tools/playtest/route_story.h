#pragma once

#include <functional>
#include <string>

#include "route_chapters.h"

namespace game {
class Props;
}  // namespace game

namespace playtest {

/// Holds a flag true for as long as it lives: a kill thrown out of a walk unwinds through it and lets the flag go.
class Holding {
 public:
  explicit Holding(bool& flag) : flag_(flag) { flag_ = true; }
  ~Holding() { flag_ = false; }
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;

 private:
  bool& flag_;
};

class Driver;

/// What the story's steps need of the player at the screen.
class RoutePlayer {
 public:
  virtual ~RoutePlayer() = default;
  virtual Driver& driver() = 0;
  /// Lets that many game seconds pass.
  virtual void Wait(double seconds) = 0;
  /// Waits, answering the OK of any screen that opens (or its cancel, when its OK cannot be tapped), until `done`
  /// holds or `seconds` have passed.
  virtual bool WaitFor(const std::function<bool()>& done, double seconds) = 0;
  /// Whether the screen and the world take taps, no screen is open and the castaway stands ready.
  virtual bool Ready() = 0;
  /// Taps what is at `path` once play is ready and waits until the castaway is done with it.
  virtual bool TapAndWork(const std::string& path, const std::function<bool()>& goal, std::string& why) = 0;
  /// Whether the work on `p` may be paid in hearts now; rests in the beach tent first when none is left.
  virtual bool EnsureHearts(game::Props& p, std::string& why) = 0;
  /// Lies down in the tent at `tent` (a path under the manager) until the hearts are full.
  virtual bool Rest(const std::string& tent, std::string& why) = 0;
  /// Whether a screen with an OK or a cancel to tap is open.
  virtual bool ScreenOpen() = 0;
  /// Why play is not ready, in words.
  virtual std::string Busy() = 0;
  /// Game seconds played so far.
  virtual double played() const = 0;
  /// The errors the game has logged so far were foreseen by the step (a scene the game does not have yet): they are
  /// forgiven and do not stop the route.
  virtual void AcceptLoggedErrors() = 0;
};

/// The scene path of an object a step names: the dungeon's rooms from the scene's top, the rest under "Manager".
std::string ScenePath(const std::string& object);

/// Whether the story's steps play this deed.
bool IsStoryDeed(Deed deed);
/// The game seconds a story step may take unless its line says otherwise.
double StoryLimit(Deed deed);
/// What the step sets out to do, in words.
std::string StoryWords(const RouteStep& step);
/// Plays one of the story's steps until its goal holds; false with `why` when it does not get there within
/// `limit` game seconds or cannot go on.
bool PlayStory(RoutePlayer& player, const RouteStep& step, double limit, std::string& why);

}  // namespace playtest
