#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

struct Clip;

/// Plays clips on its object and the objects below it: poses from the clip tracks, and clip events as
/// OnAnimationEvent calls to every component of its own object. Its states are its clips, by name.
/// It moves during the runtime's animation phase, so hits and deaths happen without a window.
class Animator final : public Component {
 public:
  /// Starts the state at a normalised time; false (and nothing happens) while the object is inactive in the
  /// tree or when the state is unknown. At speed 0 the pose is applied at once and no event fires.
  bool Play(std::string_view state, float speed = 1, float normalized_time = 0);
  /// Applies the pose of a state at a normalised time without changing what is playing.
  void Sample(std::string_view state, float normalized_time);

  /// Parameters by name; "Speed" (1 unless set) multiplies playback, others are 0 unless set.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  /// How far through the current state, from 0 to 1.
  float normalized_time() const;
  const std::string& current_state() const { return state_; }
  /// A state is set and has not reached the end of a clip that does not loop.
  bool IsPlaying() const { return clip_ != nullptr && !finished_; }
  /// Multiplies every state's playback.
  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }

  /// Adds a state (for animators built in code); a clip of the same name replaces it.
  void AddState(const Clip* clip);
  const Clip* FindState(std::string_view state) const;

  /// One step of the animation phase.
  void Advance(float delta_time);

  void Configure(const Fields& fields) override;
  void Awake() override;
  void OnEnable() override;

 private:
  struct Parameter {
    std::string name;
    float value;
  };
  void ApplyPose(const Clip& clip, float time);
  void FireEvents(float from, float to);
  bool Fire(float lo, float hi, bool include_lo, uint64_t serial);

  std::vector<const Clip*> states_;
  std::vector<Parameter> parameters_;
  std::string default_state_;
  std::string state_;
  const Clip* clip_ = nullptr;
  float time_ = 0;  // seconds into the clip
  float play_speed_ = 1;
  float speed_ = 1;
  bool finished_ = false;
  bool fire_start_ = false;  // the next advance also fires events exactly at its start time
  uint64_t serial_ = 0;      // counts plays, so that firing stops when a handler switches the clip
};

}  // namespace engine
