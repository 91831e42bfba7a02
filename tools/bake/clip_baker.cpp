/*
 * Reads clip files into engine clips, checking names, times, sprites and events on the way. One
 * ClipBaker goes through all files: ReadFile picks out the clips, Clip settles the frame rate and
 * builds the tracks, and Events comes last because it measures against the finished length.
 * Sprites and frame sets must be baked already, and components registered, since clips refer to
 * them by name. A mistake in a single key or event is reported and reading goes on; one that
 * spoils the whole clip keeps it out of the assets.
 */
#include "clip_baker.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/fields.h"

namespace bake {
namespace {

using engine::ClipProperty;

// Ties the spelling used in clip files to the engine's property and to whether its values jump
// when the track doesn't say.
struct PropertyName {
  const char* name;
  ClipProperty property;
  bool step;  // pictures, flags and draw order jump; numbers and colours glide
};

// The error text in Track spells out these names again, so a new property belongs in both places,
// and in the switch there if its value is not a plain number.
constexpr std::array kProperties = {
    PropertyName{"Sprite", ClipProperty::Sprite, true},
    PropertyName{"PositionX", ClipProperty::PositionX, false},
    PropertyName{"PositionY", ClipProperty::PositionY, false},
    PropertyName{"ScaleX", ClipProperty::ScaleX, false},
    PropertyName{"ScaleY", ClipProperty::ScaleY, false},
    PropertyName{"Rotation", ClipProperty::Rotation, false},
    PropertyName{"Alpha", ClipProperty::Alpha, false},
    PropertyName{"Tint", ClipProperty::Tint, false},
    PropertyName{"Active", ClipProperty::Active, true},
    PropertyName{"FlipX", ClipProperty::FlipX, true},
    PropertyName{"Order", ClipProperty::Order, true},
};

// Any other key is reported, which catches misspellings. The message in Clip repeats this list by
// hand.
const std::set<std::string> kClipKeys = {"frames", "fps", "path", "loop", "length", "tracks", "events"};

class ClipBaker {
 public:
  ClipBaker(const FrameSets& sets, engine::Assets& out, Diagnostics& diag) : sets_(sets), out_(out), diag_(diag) {}

  // Clips are read in the order they are written, so `_defaults` reaches only those below it in
  // the same file.
  void ReadFile(const SourceFile& file) {
    const YAML::Node root = LoadYaml(file, diag_);
    if (!root) return;
    if (!root.IsMap()) return diag_.Error(Where(file, root), "a clip file is a map of clip names");
    YAML::Node defaults;
    for (const auto& entry : root) {
      const std::string name = entry.first.Scalar();
      if (name == "_defaults") {
        defaults = entry.second;
        continue;
      }
      if (!entry.second.IsMap()) {
        diag_.Error(Where(file, entry.first), "clip '" + name + "' is a map");
        continue;
      }
      // The name is taken before the clip is read, so a second definition is reported even if the
      // first turns out to be faulty. The set lives as long as the baker, which makes names unique
      // across files.
      if (!names_.insert(name).second) {
        diag_.Error(Where(file, entry.first), "clip '" + name + "' is defined twice");
        continue;
      }
      Clip(file, name, entry.second, defaults);
    }
  }

 private:
  // A key of the clip, or of the file's defaults when the clip leaves it out.
  static YAML::Node Get(const YAML::Node& body, const YAML::Node& defaults, const char* key) {
    // The clip's own value wins. Only fps, loop and path are asked for through here; frames,
    // tracks, length and events in the defaults have no effect.
    if (Present(body[key])) return body[key];
    return Present(defaults) && defaults.IsMap() ? defaults[key] : body[key];
  }

  // Times are in frames when the clip has an fps, in seconds otherwise.
  bool ReadTime(const SourceFile& file, const YAML::Node& node, float fps, float& seconds) {
    // At 12 fps "6" is 0.5 seconds; without an fps it is 6 seconds. Negative times are refused,
    // and on failure `seconds` keeps its old value.
    float t = 0;
    if (!ParseFloat(node.Scalar(), t) || t < 0) {
      diag_.Error(Where(file, node),
                  "'" + node.Scalar() + "' is not a time (" + (fps > 0 ? "frames" : "seconds") + ")");
      return false;
    }
    seconds = fps > 0 ? t / fps : t;
    return true;
  }

  // The order matters: fps first, since the times depend on it, then frames and tracks, which push
  // `end` outwards, then the length, and the events last. Returning early drops the clip, while an
  // unknown key or sprite is only reported, so that one run shows as many mistakes as possible.
  void Clip(const SourceFile& file, const std::string& name, const YAML::Node& body, const YAML::Node& defaults) {
    for (const auto& entry : body)
      if (!kClipKeys.count(entry.first.Scalar()))
        diag_.Error(Where(file, entry.first), "clip key '" + entry.first.Scalar() +
                                                  "' is not one of frames, fps, "
                                                  "path, loop, length, tracks, events");
    engine::Clip clip;
    clip.name = name;
    // Zero stands for no fps and makes times count in seconds; a written fps of 0 is refused.
    float fps = 0;
    if (const YAML::Node n = Get(body, defaults, "fps"); n && (!ParseFloat(n.Scalar(), fps) || fps <= 0))
      return diag_.Error(Where(file, n), "fps is a number above 0");
    if (const YAML::Node n = Get(body, defaults, "loop"); n && !ParseBool(n.Scalar(), clip.loop))
      return diag_.Error(Where(file, n), "loop is true or false");
    const YAML::Node path = Get(body, defaults, "path");

    float end = 0;
    // The short form for a plain picture sequence. A scalar names a frame set, whose stored count
    // gives the frames from 0 up; a list names the sprites one by one.
    if (const YAML::Node frames = body["frames"]) {
      if (fps <= 0) return diag_.Error(Where(file, frames), "a frame clip needs fps");
      std::vector<std::string> names;
      if (frames.IsScalar()) {
        const auto set = sets_.find(frames.Scalar());
        if (set == sets_.end()) return diag_.Error(Where(file, frames), "unknown frame set '" + frames.Scalar() + "'");
        for (int i = 0; i < set->second; ++i) names.push_back(FrameName(set->first, i));
      } else if (frames.IsSequence()) {
        for (const auto& f : frames) names.push_back(f.Scalar());
      }
      // Catches an empty set or list as well as a value of the wrong kind.
      if (names.empty()) return diag_.Error(Where(file, frames), "frames is a frame set or a list of sprites");
      engine::ClipTrack track;
      track.path = Present(path) ? path.Scalar() : "";
      for (size_t i = 0; i < names.size(); ++i) {
        engine::ClipKey key;
        key.time = static_cast<float>(i) / fps;
        key.sprite = out_.sprite(names[i]);
        if (!key.sprite)
          diag_.Error(Where(file, frames.IsSequence() ? frames[i] : frames), "unknown sprite '" + names[i] + "'");
        track.keys.push_back(key);
      }
      clip.tracks.push_back(std::move(track));
      // The last picture is shown for a full frame too: four pictures at 8 fps have keys at 0,
      // 0.125, 0.25 and 0.375, and the clip ends at 0.5.
      end = static_cast<float>(names.size()) / fps;
    }

    if (const YAML::Node tracks = body["tracks"]) {
      if (!tracks.IsSequence()) return diag_.Error(Where(file, tracks), "tracks is a list");
      for (const auto& t : tracks) Track(file, t, fps, path, clip, end);
    }
    // A clip may consist of events alone. Its end is then 0, so without a written length only
    // events at time 0 fit in.
    if (clip.tracks.empty() && !body["events"]) return diag_.Error(Where(file, body), "clip '" + name + "' is empty");

    clip.length = end;
    // The length may go beyond the last key but not cut it off: at 10 fps with a last key at frame
    // 5, a length of 4 is 0.4 against 0.5 and is refused.
    if (const YAML::Node n = body["length"]) {
      if (!ReadTime(file, n, fps, clip.length)) return;
      if (clip.length < end) return diag_.Error(Where(file, n), "length is shorter than the clip's keys");
    }
    if (const YAML::Node events = body["events"]) Events(file, events, fps, clip);
    out_.AddClip(std::move(clip));
  }

  // Adds one track to the clip and moves `end` out to its last key. An error that returns from
  // here loses this track only; the clip carries on with the others.
  void Track(const SourceFile& file, const YAML::Node& t, float fps, const YAML::Node& default_path, engine::Clip& clip,
             float& end) {
    const std::string property = t["property"].IsScalar() ? t["property"].Scalar() : "";
    const auto known =
        std::find_if(kProperties.begin(), kProperties.end(), [&](const PropertyName& p) { return property == p.name; });
    if (known == kProperties.end())
      return diag_.Error(Where(file, t["property"] ? t["property"] : t),
                         "track property '" + property +
                             "' is not one of Sprite, PositionX, PositionY, ScaleX, "
                             "ScaleY, Rotation, Alpha, Tint, Active, FlipX, Order");
    engine::ClipTrack track;
    track.property = known->property;
    track.step = known->step;
    const YAML::Node path = Present(t["path"]) ? t["path"] : default_path;
    track.path = Present(path) ? path.Scalar() : "";
    // A written step overrides what the property would do by itself.
    if (t["step"] && !ParseBool(t["step"].Scalar(), track.step))
      return diag_.Error(Where(file, t["step"]), "step is true or false");
    const YAML::Node keys = t["keys"];
    if (!keys.IsMap() || keys.size() == 0) return diag_.Error(Where(file, t), "a track has keys: {time: value}");
    for (const auto& k : keys) {
      engine::ClipKey key;
      // Without a valid time the key has no place and is skipped; a key with a bad value is
      // reported but still added.
      if (!ReadTime(file, k.first, fps, key.time)) continue;
      const std::string value = k.second.Scalar();
      bool flag = false;
      switch (track.property) {
        case ClipProperty::Sprite:
          key.sprite = out_.sprite(value);
          if (!key.sprite) diag_.Error(Where(file, k.second), "unknown sprite '" + value + "'");
          break;
        case ClipProperty::Tint:
          if (!engine::ParseColor(value, key.color))
            diag_.Error(Where(file, k.second), "'" + value + "' is not a colour");
          break;
        case ClipProperty::Active:
        case ClipProperty::FlipX:
          if (!ParseBool(value, flag)) diag_.Error(Where(file, k.second), "'" + value + "' is not true or false");
          // Keys hold numbers, so a flag is stored as 1 or 0.
          key.value = flag ? 1.0f : 0.0f;
          break;
        default:
          if (!ParseFloat(value, key.value)) diag_.Error(Where(file, k.second), "'" + value + "' is not a number");
      }
      // Unlike a picture in the frames form, a last key adds no time of its own: at 60 fps a key
      // at 30 ends the track at 0.5.
      end = std::max(end, key.time);
      track.keys.push_back(key);
    }
    // Keys may be written in any order. Two spellings of one time, such as 1 and 1.0, keep the
    // order of the file.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const engine::ClipKey& a, const engine::ClipKey& b) { return a.time < b.time; });
    clip.tracks.push_back(std::move(track));
  }

  // `Hit` or `[PlaySound, Axe_0]`; a list holding such lists gives several events at one time.
  void Event(const SourceFile& file, const YAML::Node& e, float time, engine::Clip& clip) {
    engine::ClipEvent event;
    event.time = time;
    const YAML::Node method = e.IsSequence() ? e[0] : e;
    if (!method.IsScalar() || (e.IsSequence() && e.size() > 2))
      return diag_.Error(Where(file, e), "an event is Method or [Method, argument]");
    event.method = method.Scalar();
    // Refuses a misspelled method here, before it can end up in a clip that nothing answers.
    if (!engine::Registry::Get().KnowsEvent(event.method))
      return diag_.Error(Where(file, method), "no component handles the event '" + event.method + "'");
    if (e.IsSequence() && e.size() == 2) {
      const YAML::Node arg = e[1];
      using Kind = engine::EventArg::Kind;
      // yaml-cpp gives quoted scalars the tag "!", so "3" in quotes stays text while a bare 3
      // becomes a number.
      const bool quoted = arg.Tag() == "!";
      // Whole numbers are tried first, because 3 would also pass as a float; 3.5 falls through to
      // Float, and a word such as Axe_0 to Text.
      if (!quoted && ParseInt(arg.Scalar(), event.arg.i))
        event.arg.kind = Kind::Int;
      else if (!quoted && ParseFloat(arg.Scalar(), event.arg.f))
        event.arg.kind = Kind::Float;
      else
        event.arg.kind = Kind::Text, event.arg.text = arg.Scalar();
    }
    clip.events.push_back(std::move(event));
  }

  // Needs the final clip length. An event exactly at the end is accepted, a later one is reported
  // and skipped.
  void Events(const SourceFile& file, const YAML::Node& events, float fps, engine::Clip& clip) {
    if (!events.IsMap()) return diag_.Error(Where(file, events), "events is a map {time: Method}");
    for (const auto& entry : events) {
      float time = 0;
      if (!ReadTime(file, entry.first, fps, time)) continue;
      if (time > clip.length) {
        diag_.Error(Where(file, entry.first), "event at " + entry.first.Scalar() + " is after the clip's end");
        continue;
      }
      const YAML::Node& e = entry.second;
      // One inner list is enough to make the value a list of events: [[PlaySound, Axe_0], Hit]
      // gives two, while [PlaySound, Axe_0] is a single event with its argument.
      const bool several =
          e.IsSequence() && std::any_of(e.begin(), e.end(), [](const YAML::Node& n) { return n.IsSequence(); });
      if (several)
        for (const auto& one : e) Event(file, one, time, clip);
      else
        Event(file, e, time, clip);
    }
    // Stable, so that events sharing a time stay in the order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const engine::ClipEvent& a, const engine::ClipEvent& b) { return a.time < b.time; });
  }

  const FrameSets& sets_;
  engine::Assets& out_;
  Diagnostics& diag_;
  std::set<std::string> names_;
};

}  // namespace

void BakeClips(const std::vector<SourceFile>& files, const FrameSets& frame_sets, engine::Assets& out,
               Diagnostics& diag) {
  // Shared by all files, so that a clip name used in two of them is noticed.
  ClipBaker baker(frame_sets, out, diag);
  for (const auto& file : files) baker.ReadFile(file);
}

}  // namespace bake
