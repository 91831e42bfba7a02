/*
 * Plays keyframed clips on an object and the parts found from it by path. Configure and AddState
 * fill a list of named clips, Play picks one and poses it at once, and Advance then moves the time
 * on, writes the pose and fires the events passed on the way. A handler may call Play or destroy
 * the animator in mid-step, so the serial raised by Play and the liveness flag tell the firing
 * loops when to stop. Clips are held by plain pointer and must outlive their use here.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/content.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr std::string_view kSpeedParameter = "Speed";
// A clip shorter than a step still fires its events on every cycle, but a pathological speed must not
// stall the step.
constexpr int kMaxCyclesPerStep = 64;

// Value of a numeric track at a time: held at the ends, held or linear between keys.
float SampleNumber(const ClipTrack& track, float time) {
  // The track needs at least one key, which ApplyPose checks, and keys sorted by time for the
  // binary search. The two early returns keep the search result off both ends, so the key before
  // it exists.
  const auto& keys = track.keys;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  if (track.step || b.time == a.time) return a.value;
  const float f = (time - a.time) / (b.time - a.time);
  // With keys 10 at 0 s and 20 at 0.5 s, time 0.25 gives f = 0.5 and the value 15; a step track
  // would still give 10.
  return a.value + (b.value - a.value) * f;
}

// The key in force at a time, for tracks that cannot blend.
const ClipKey& KeyAt(const ClipTrack& track, float time) {
  const auto& keys = track.keys;
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  // A key takes force exactly at its own time; before the first key, the first one already holds.
  return next == keys.begin() ? keys.front() : *(next - 1);
}

Color SampleColor(const ClipTrack& track, float time) {
  const auto& keys = track.keys;
  if (track.step || time <= keys.front().time || time >= keys.back().time) return KeyAt(track, time).color;
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  // The search gives a.time <= time < b.time, so the divisor is above zero even where keys share a
  // time.
  const float f = (time - a.time) / (b.time - a.time);
  const auto mix = [f](float x, float y) { return x + (y - x) * f; };
  return {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)};
}

}  // namespace

void Animator::Configure(const Fields& fields) {
  for (const std::string& name : fields.GetList("clips")) {
    // Without a context every name counts as missing; a missing clip is logged and skipped, and
    // the rest still load.
    const Clip* clip = fields.context ? fields.context->FindClip(name) : nullptr;
    if (clip)
      AddState(clip);
    else
      Logf(LogLevel::Error, "{}: no clip named '{}'", fields.Find("clips")->source, name);
  }
  default_state_ = fields.GetText("default");
  speed_ = fields.GetFloat("speed", 1);
}

void Animator::Awake() { runtime().RegisterAnimator(this); }

void Animator::OnEnable() {
  // Enabling again keeps the clip and time already held; the default starts only while nothing has
  // been played.
  if (!clip_ && !default_state_.empty()) Play(default_state_);
}

void Animator::AddState(const Clip* clip) {
  if (!clip) return;
  for (const Clip*& existing : states_) {
    if (existing->name == clip->name) {
      // A clip of the same name takes over the slot, but a playing clip_ keeps pointing at the old
      // one until the next Play.
      existing = clip;
      return;
    }
  }
  states_.push_back(clip);
}

const Clip* Animator::FindState(std::string_view state) const {
  for (const Clip* clip : states_)
    if (clip->name == state) return clip;
  return nullptr;
}

// A refused call returns false and leaves the current clip running untouched.
bool Animator::Play(std::string_view state, float speed, float normalized_time) {
  if (!liveness()->alive || !object().active_in_hierarchy()) return false;
  const Clip* clip = FindState(state);
  if (!clip) {
    Logf(LogLevel::Warning, "'{}' has no animation state '{}'", object().Path(), state);
    return false;
  }
  // Raised even when the same state restarts, so an event loop still at work on the earlier run
  // stops.
  ++serial_;
  clip_ = clip;
  state_ = clip->name;
  play_speed_ = speed;
  const float t = std::clamp(normalized_time, 0.0f, 1.0f);
  time_ = t * clip->length;
  // A one-shot clip started at its very end just holds that pose: Advance returns early and no
  // events fire.
  finished_ = !clip->loop && t >= 1.0f;
  fire_start_ = true;
  ApplyPose(*clip, time_);
  return true;
}

// Poses without touching the playing clip, its time or its events; a running clip writes its own
// tracks again on the next Advance.
void Animator::Sample(std::string_view state, float normalized_time) {
  const Clip* clip = FindState(state);
  if (!clip) {
    Logf(LogLevel::Warning, "'{}' has no animation state '{}' to sample", object().Path(), state);
    return;
  }
  ApplyPose(*clip, std::clamp(normalized_time, 0.0f, 1.0f) * clip->length);
}

void Animator::SetFloat(std::string_view name, float value) {
  for (Parameter& p : parameters_) {
    if (p.name == name) {
      p.value = value;
      return;
    }
  }
  parameters_.push_back({std::string(name), value});
}

float Animator::GetFloat(std::string_view name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return p.value;
  // An unset speed reads as 1 so that it leaves the rate in Advance unchanged.
  return name == kSpeedParameter ? 1.0f : 0.0f;
}

float Animator::normalized_time() const {
  if (!clip_) return 0;
  return clip_->length > 0 ? time_ / clip_->length : 1.0f;
}

void Animator::Advance(float delta_time) {
  if (!clip_ || finished_) return;
  // The three factors multiply: 2 * 0.5 with the parameter unset gives 1. A NaN rate fails the
  // test below as well and holds the pose.
  const float rate = play_speed_ * speed_ * GetFloat(kSpeedParameter);
  // Playing backwards is not something the game does; a non-positive rate holds the pose.
  if (!(rate > 0)) return;
  const Clip& clip = *clip_;
  const float from = time_;
  float to = from + delta_time * rate;
  if (!clip.loop || clip.length <= 0) {
    if (to >= clip.length) {
      to = clip.length;
      finished_ = true;
    }
    time_ = to;
  } else {
    // Only the stored time wraps; `to` stays unwrapped because FireEvents counts the crossed
    // cycles from it.
    time_ = std::fmod(to, clip.length);
  }
  ApplyPose(clip, time_);
  // Events come last, after time and pose are stored, so a handler's Play is not overwritten by
  // this step.
  FireEvents(from, to);
}

void Animator::FireEvents(float from, float to) {
  const Clip& clip = *clip_;
  const uint64_t serial = serial_;
  const bool include_start = fire_start_;
  // Cleared before any handler runs, since a Play inside one sets it again for the new clip.
  fire_start_ = false;
  if (!clip.loop || clip.length <= 0) {
    Fire(from, to, include_start, serial);
    return;
  }
  // A loop fires each cycle it crosses: the rest of this one, then every later one from its start.
  float lo = from;
  bool include_lo = include_start;
  // For length 1, from 0.75 to 2.25 fires (0.75, 1], then [0, 1], then [0, 0.25]. Cycles beyond
  // the cap lose their events, but the time is already right.
  for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
    const float hi = std::min(to, clip.length);
    if (!Fire(lo, hi, include_lo, serial)) return;
    if (to < clip.length) return;
    if (to == clip.length) {
      // Landed exactly on the end: the next cycle's start belongs to the next advance.
      fire_start_ = true;
      return;
    }
    to -= clip.length;
    lo = 0;
    include_lo = true;
  }
}

// Fires the events in (lo, hi], or [lo, hi]; false once a handler switched the clip or destroyed this.
bool Animator::Fire(float lo, float hi, bool include_lo, uint64_t serial) {
  const Clip& clip = *clip_;
  for (const ClipEvent& e : clip.events) {
    // The open lower end keeps an event on a step's boundary from firing twice: one at 0.5 belongs
    // to (0.25, 0.5], not to (0.5, 0.75].
    const bool inside = (e.time > lo || (include_lo && e.time == lo)) && e.time <= hi;
    if (!inside) continue;
    // Handlers can change the component list, so the calls go over a copy and check each listener
    // again just before its turn.
    std::vector<Component*> listeners;
    for (int i = 0; i < object().component_count(); ++i)
      if (object().component(i)->liveness()->alive) listeners.push_back(object().component(i));
    for (Component* c : listeners) {
      if (c->liveness()->alive) c->OnAnimationEvent(e.method, e.arg);
      if (!liveness()->alive || serial_ != serial) return false;
    }
  }
  return true;
}

void Animator::ApplyPose(const Clip& clip, float time) {
  for (const ClipTrack& track : clip.tracks) {
    if (track.keys.empty()) continue;
    Object* target = object().Find(track.path);
    // A track whose part is missing (destroyed, or absent from this variant) animates nothing.
    if (!target) continue;
    switch (track.property) {
      case ClipProperty::PositionX: {
        // The position is read afresh so that separate X and Y tracks do not undo each other.
        Vec3 p = target->local_position();
        p.x = SampleNumber(track, time);
        target->set_local_position(p);
        break;
      }
      case ClipProperty::PositionY: {
        Vec3 p = target->local_position();
        p.y = SampleNumber(track, time);
        target->set_local_position(p);
        break;
      }
      case ClipProperty::ScaleX: target->set_local_scale({SampleNumber(track, time), target->local_scale().y}); break;
      case ClipProperty::ScaleY: target->set_local_scale({target->local_scale().x, SampleNumber(track, time)}); break;
      case ClipProperty::Rotation: target->set_local_rotation(SampleNumber(track, time)); break;
      case ClipProperty::Active: target->SetActive(KeyAt(track, time).value != 0); break;
      case ClipProperty::Sprite:
      case ClipProperty::Alpha:
      case ClipProperty::Tint:
      case ClipProperty::FlipX:
      case ClipProperty::Order: {
        auto* renderer = target->GetComponent<SpriteRenderer>();
        if (!renderer) break;
        if (track.property == ClipProperty::Sprite) {
          renderer->set_sprite(KeyAt(track, time).sprite);
        } else if (track.property == ClipProperty::Alpha) {
          Color c = renderer->color();
          c.a = SampleNumber(track, time);
          renderer->set_color(c);
        } else if (track.property == ClipProperty::Tint) {
          // Tint writes alpha too, so when a part has both Tint and Alpha tracks, the later one in
          // the clip decides the alpha.
          renderer->set_color(SampleColor(track, time));
        } else if (track.property == ClipProperty::FlipX) {
          renderer->set_flip_x(KeyAt(track, time).value != 0);
        } else {
          // Rounded, since a plain cast would turn 2.9999 into 2.
          renderer->set_order(static_cast<int>(std::lround(KeyAt(track, time).value)));
        }
        break;
      }
    }
    // A track's change may end this animator's life; the remaining tracks are then dropped.
    if (!liveness()->alive) return;
  }
}

}  // namespace engine
