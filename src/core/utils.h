#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/dir.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "savedata/lang.h"

namespace engine {
class Animator;
struct TemplateData;
class BoxCollider;
class Renderer;
class SpriteMask;
class SpriteRenderer;
class TextMesh;
struct Sprite;
}  // namespace engine

namespace game {

/// Small functions that every part of the game calls. It keeps no scene state: only a few scratch tables.
class Utils {
 public:
  using Dir = ::game::Dir;
  using Action = std::function<void()>;
  using Transform = engine::Object;
  using Lang = ::game::Lang;

  class MinMax;
  class ObjectList;
  class Corner;
  class Circle;

  // ---- Log ----------------------------------------------------------------------------------------------------
  /// The line is the message, " t:" and the millisecond of the local time, unpadded.
  static void Log(std::string_view message);
  static void Warning(std::string_view message);
  /// Logs at error level and asks the application to quit; the caller's step goes on.
  static void Error(std::string_view message);
  static void Quit();
  /// Decimal digits of a non-negative number; 1 for 0.
  static int Digit(int num);

  // ---- Clock (local-clock ticks, 100 ns) -----------------------------------------------------------------------
  /// Whole seconds since `start_time`, cut toward zero; negative for a start in the future. The result is held
  /// inside the range of a 32-bit integer.
  static int PassedTime(int64_t start_time);
  static int PassedTime(int64_t cur_time, int64_t start_time);
  /// False for an `expire` of -1 (never expires).
  static bool IsPassedTime(int64_t time, int expire);
  static int64_t StartMeasure();
  static void EndMeasure(int64_t starttime, std::string_view prefix);
  /// Adds game time to `elapsed_time`; true (and back to 0) once it reaches `expire_time`. Below 0: never.
  static bool IsExpireTimePassed(float expire_time, float& elapsed_time, float times_speed);
  /// Logs the frame rate once a second; call once a frame.
  static void ShowFps();

  // ---- Scene objects -------------------------------------------------------------------------------------------
  /// Follows a "/" path of child names (inactive children included) and answers the found object's
  /// component of kind T, or the object itself when T is the object; null when anything is missing.
  template <class T>
  static T* GetComponent(const engine::Object* root, std::string_view name);
  template <class T>
  static T* GetChild(const engine::Object* parent, std::string_view name) {
    return GetComponent<T>(parent, name);
  }
  /// Builds the template at `path` under `parent` (null: the top of the scene), keeping its name and place.
  static engine::Object* Load(std::string_view path, engine::Object* parent);
  /// Builds `templ` under `parent` and answers its component of kind T. A template without one is a fault of
  /// the content: it is logged as `what` ("the item panel") and the half-made object goes. Null also when there
  /// is no template, no parent or no running game.
  template <class T>
  static T* Make(const engine::TemplateData* templ, engine::Object* parent, std::string_view what);
  /// Builds `templ` under `parent`; null without a template, a parent or a running game.
  static engine::Object* Instantiate(const engine::TemplateData* templ, engine::Object* parent);
  /// Appends the component of kind T of every descendant, depth first; a descendant carrying a component whose
  /// kind `excluded` answers true for is skipped, with (`excluded_continue`) or without its subtree.
  template <class T>
  static void SetList(engine::Object* parent, std::vector<T*>& list, bool excluded_continue = false,
                      const std::function<bool(const engine::Object&)>& excluded = {});
  /// For every child (and below, when `recursive`) that carries a component of kind U, appends its T.
  template <class T, class U>
  static void SetList(engine::Object* parent, std::vector<T*>& list, bool recursive, bool need_active);
  static void SetLayer(engine::Object* obj, int layer);
  /// Every sprite renderer below `obj`; its own renderer stays as it is.
  static void SetSortingLayer(engine::Object* obj, int layer);
  /// The renderer itself and every sprite renderer below it.
  static void SetSortingLayer(engine::SpriteRenderer* sr, int layer);
  /// Renumbers the renderers of `obj` and its descendants from `base_order_in_layer`, keeping their order.
  static void SetOrderInLayer(engine::Object* obj, int base_order_in_layer);
  static void SortByOrderInLayer(std::vector<engine::Renderer*>& list);
  static void DestoryChildren(engine::Object* t);
  static int GetObjectCount(const engine::Object* obj, bool active_only);
  static std::string GetPath(const engine::Object* obj);

  // ---- Positions and rounding ----------------------------------------------------------------------------------
  /// Local x and y; z kept. No rounding.
  static void SetPosition(engine::Object* t, engine::Vec2 pos);
  static void SetPosition(engine::Object* t, engine::Vec3 pos);
  static void SetLocalPositionX(engine::Object* t, float x);
  static void SetLocalPositionY(engine::Object* t, float y);
  static void SetLocalPositionZ(engine::Object* t, float z);
  static void SetPositionX(engine::Object* t, float x);
  static void SetPositionY(engine::Object* t, float y);
  static void SetPositionZ(engine::Object* t, float z);
  static void WorldToLocalPosition(engine::Object* t, engine::Vec2 position);
  /// One step of `speed` toward `pos`, rounded to hundredths, z set to 0; true within 0.01 of `pos`.
  static bool MoveTowards(engine::Object* t, engine::Vec2 pos, float speed);
  /// Two decimals, an exact half to the even hundredth.
  static float Ceil3rd(float value);
  static engine::Vec3 Ceil3rd(engine::Vec3 vec);
  /// Two decimals, a value with more than three decimals first nudged one hundredth away from zero.
  static float Ceil3rdUp(float value);
  static engine::Vec3 Ceil3rdUp(engine::Vec3 vec);
  static engine::Vec3 CeilToInt(engine::Vec3 vec);
  static int Round(int value, int t);
  static float Per(int num, int denom);
  static void CopyLocal(engine::Object* dst, const engine::Object* src);
  static engine::Vec2 GetTextureSize(const engine::Sprite* sprite);

  // ---- Colours -------------------------------------------------------------------------------------------------
  static engine::Color Alpha(engine::Color c, float a);
  /// Not clamped: a `per` above 1 goes beyond `to`.
  static engine::Color Lerp(engine::Color from, engine::Color to, float per);
  /// r, g and b from 0 to 255, a from 0 to 1.
  static engine::Color Color(float r, float g, float b, float a);

  // ---- Copies of components ------------------------------------------------------------------------------------
  static void Copy(engine::SpriteRenderer* sr, const engine::SpriteRenderer* sample);
  static void Copy(engine::SpriteMask* mask, const engine::SpriteMask* sample);
  static void Copy(engine::BoxCollider* dst, const engine::BoxCollider* src);
  static void Copy(engine::TextMesh* dst, const engine::TextMesh* src);

  // ---- Animation (the content's state machines scale their playback by "Speed") --------------------------------
  static constexpr bool NonRebind = false;
  static void Play(engine::Animator* animator, std::string_view name, float speed, float start_frame, bool rebind);
  /// Always from the start; `rebind` is not consulted.
  static void Play(engine::Animator* animator, std::string_view name, float speed, bool rebind);
  // A start point without the rebind switch would turn into the switch silently.
  static void Play(engine::Animator* animator, std::string_view name, float speed, float start_frame) = delete;
  static void Reverse(engine::Animator* animator, std::string_view name, float speed);
  static void Reverse(engine::Animator* animator, std::string_view name, float speed, float start_frame);
  static void Stop(engine::Animator* animator);
  static void Restart(engine::Animator* animator);
  static bool IsPlaying(const engine::Animator* animator);
  static bool IsMoreRound(const engine::Animator* animator);
  static bool IsReversePlaying(const engine::Animator* animator);

  // ---- Random draws --------------------------------------------------------------------------------------------
  /// Index with probability proportional to its weight; -1 when the weights sum to no positive total.
  static int GetRandomVariableIndex(std::span<const int> weight_table);
  /// The same over three weights, kept in `weightTable`: not reentrant.
  static int GetRandomIndex(int weight_0, int weight_1, int weight_2);
  /// `per` percent.
  static bool ProbabilityOf(int per);
  static bool DetectFromPercent(float percent);
  static bool DetectFromPercent(int percent);

  // ---- Texts ---------------------------------------------------------------------------------------------------
  /// Snake case of a type or member name: PropsReuse gives props_reuse, BaseCamp_0 base_camp_0.
  static std::string CorrectStr(std::string_view str);
  static std::string SecToMinute(int sec);
  /// Digits grouped by three with the device culture's separator.
  static std::string SepareTo3Digit(int num);
  static std::string StrExclusion(std::string_view str, std::span<const std::string> exclusion);
  static int StrLargest(std::string_view str);
  static int GetCharCount(char c, std::string_view str);
  /// Languages whose texts are laid out character by character.
  static bool IsJaZh(Lang lang);

  // ---- Lists ---------------------------------------------------------------------------------------------------
  static int Sum(std::span<const int> array);
  template <class V>
  static V Min(std::span<const V> values) {
    return *std::min_element(values.begin(), values.end());
  }
  template <class V>
  static V Max(std::span<const V> values) {
    return *std::max_element(values.begin(), values.end());
  }
  template <class V>
  static int MinIndex(std::span<const V> values) {
    if (values.size() < 2) return 0;
    return static_cast<int>(std::min_element(values.begin(), values.end()) - values.begin());
  }
  template <class V>
  static int MaxIndex(std::span<const V> values) {
    if (values.size() < 2) return 0;
    return static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
  }
  /// Every bit of `flag` set in `self`. Two enumerations of different types cannot be compared.
  template <class E, class F>
  static bool HasFlag(E self, F flag) {
    if constexpr (std::is_same_v<E, F>) {
      const auto f = static_cast<uint64_t>(flag);
      return (static_cast<uint64_t>(self) & f) == f;
    } else {
      Log("Enum Type NG...");
      return false;
    }
  }
  template <class T>
  static void CheckAdd(std::vector<T>& self, const T& element) {
    if (std::find(self.begin(), self.end(), element) == self.end()) self.push_back(element);
  }
  /// Moves the matching elements out, scanning from the back, so they come out in reverse order.
  template <class T, class P>
  static std::vector<T> Pullout(std::vector<T>& src, P match) {
    std::vector<T> out;
    for (auto i = static_cast<std::ptrdiff_t>(src.size()) - 1; i >= 0; --i) {
      if (match(src[i])) {
        out.push_back(std::move(src[i]));
        src.erase(src.begin() + i);
      }
    }
    return out;
  }
  template <class T>
  static int SetArray(int new_count, std::vector<T>& array) {
    array.resize(static_cast<std::size_t>(std::max(new_count, 0)));
    return new_count;
  }
  template <class T>
  static std::vector<T> ToArray(const std::set<T>& hash) {
    return {hash.begin(), hash.end()};
  }

  // ---- Tweens and delays (built idle; the caller starts them on a scene object) ---------------------------------
  /// `resolution` hundredths of a second of game time; ends at `per_max` of the way (`to` itself from 1 on).
  static engine::Routine Move(engine::Handle<Transform> t, engine::Vec2 from, engine::Vec2 to, Action action,
                              float resolution, float per_max = 1);
  /// A move that switches its object on from the second step.
  static engine::Routine CollectItem(engine::Handle<Transform> t, engine::Vec2 from, engine::Vec2 to, Action action,
                                     float resolution, float per_max = 1);
  static engine::Routine MoveArc(engine::Handle<Transform> t, engine::Vec2 from, engine::Vec2 to, engine::Vec2 relay,
                                 Action action, float resolution, float per_max = 1);
  /// Back and forth for ever, resting `interval` seconds at each end.
  static engine::Routine MoveCycle(engine::Handle<Transform> t, engine::Vec2 p1, engine::Vec2 p2, float resolution,
                                   float interval);
  /// Alpha over `resolution` hundredths of a second of game time.
  static engine::Routine TransitionAlpha(engine::Handle<engine::SpriteRenderer> sr, float from, float to, Action action,
                                         float resolution);
  /// Alpha over `resolution` waits of 0.01 s; 0 or less sets `to` and calls back inside the start call.
  static engine::Routine Fade(engine::Handle<engine::SpriteRenderer> sr, float from, float to, Action action,
                              float resolution);
  /// Local scale (v, v), one step of `resolution` every `interval` seconds.
  static engine::Routine Scaling(engine::Handle<Transform> t, float from, float to, float interval, float resolution,
                                 Action callback);
  static engine::Routine Scaling(engine::Handle<Transform> t, engine::Vec2 from, engine::Vec2 to, float interval,
                                 float resolution, Action callback);
  /// The draw size of a sprite renderer, in steps of 0.1.
  static engine::Routine Scaling(engine::Handle<engine::SpriteRenderer> sr, engine::Vec2 from, engine::Vec2 to,
                                 float interval, Action callback);
  static engine::Routine Scaling(engine::Handle<engine::SpriteRenderer> sr, float from_x, float to_x, float interval,
                                 Action callback);
  /// `count` x 4 swings of one unit around `initial_x`, 0.05 s apart, then back to `initial_x`.
  static engine::Routine Shake(engine::Handle<Transform> t, float initial_x, int count, Action callback);
  /// Calls `action` after `sec` seconds, never inside the start call.
  static engine::Routine Delay(float sec, Action action);
  static engine::Routine Resume(Action action, float wait_for_seconds);

  /// Stops the previous routine (if any) on `owner` and starts `routine` there.
  static engine::RoutineHandle RunCoroutine(engine::Component& owner, engine::Routine routine,
                                            engine::RoutineHandle previous);
  /// Stops the routine in the field, if any, and empties the field.
  static void StopCoroutine(engine::Component& owner, engine::RoutineHandle& field);
  static engine::RoutineHandle StopCoroutineLegacy(engine::Component& owner, engine::RoutineHandle handle);

  // ---- Directions and geometry (degrees, counter-clockwise from +x) ---------------------------------------------
  static float GetAngle(engine::Vec2 from, engine::Vec2 to);
  /// Straight up or down keeps `current_dir`.
  static Dir GetDir(Dir current_dir, engine::Vec2 from, engine::Vec2 to);
  static Dir GetRandomDir(std::span<const Dir> dir);
  static float GetTurnAngle(float angle);
  /// The circle constant is taken as 3.14.
  static float ConvToTheta(float angle);
  static float DeltaAngle(float a1, float a2);
  static engine::Vec2 GetTargetPos(engine::Vec2 from, float dis, float angle);
  static engine::Vec2 GetArcPos(engine::Vec2 from, engine::Vec2 to, float radius, bool right_side);
  static bool GetIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Vec2& p);
  static bool IsIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
  static engine::Vec2 Nearest(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p);
  /// `vectors` must not be empty; distances are compared by their whole part.
  static engine::Vec2 Nearest(engine::Vec2 target, std::span<const engine::Vec2> vectors);

 private:
  static const std::set<Lang> HashJaZh;
  static std::array<int, 3> weightTable;
  static float m_updateInterval;
  static float m_accum;
  static int m_frames;
  static float m_timeleft;
  static float m_fps;
  static float fps_time;
};

/// An integer range; a `max` of -1 is a fixed value.
class Utils::MinMax {
 public:
  MinMax(int min_, int max_) : min(min_), max(max_) {}
  int Get() const;
  bool IsEquals() const { return min == max; }
  int min;
  int max;
};

class Utils::ObjectList {
 public:
  std::vector<engine::Handle<engine::Object>> objs;
};

class Utils::Circle {
 public:
  Circle() = default;
  Circle(engine::Vec2 a, float b) : center(a), radius(b) {}
  engine::Vec2 center;
  float radius = 0;
};

template <class T>
T* Utils::GetComponent(const engine::Object* root, std::string_view name) {
  if (!root) return nullptr;
  engine::Object* found = root->Find(name);
  if (!found) return nullptr;
  if constexpr (std::is_same_v<T, engine::Object>)
    return found;
  else
    return found->GetComponent<T>();
}

template <class T>
T* Utils::Make(const engine::TemplateData* templ, engine::Object* parent, std::string_view what) {
  engine::Object* made = Instantiate(templ, parent);
  if (!made) return nullptr;
  T* component = made->GetComponent<T>();
  if (!component) {
    Warning("The template of " + std::string(what) + " has nothing to run it");
    made->Destroy();
  }
  return component;
}

template <class T>
void Utils::SetList(engine::Object* parent, std::vector<T*>& list, bool excluded_continue,
                    const std::function<bool(const engine::Object&)>& excluded) {
  if (!parent) return;
  for (int i = 0; i < parent->child_count(); ++i) {
    engine::Object* child = parent->child(i);
    if (child->destroyed()) continue;
    if (excluded && excluded(*child)) {
      if (excluded_continue) SetList(child, list, excluded_continue, excluded);
      continue;
    }
    if constexpr (std::is_same_v<T, engine::Object>) {
      list.push_back(child);
    } else if (T* c = child->GetComponent<T>()) {
      list.push_back(c);
    }
    SetList(child, list, excluded_continue, excluded);
  }
}

template <class T, class U>
void Utils::SetList(engine::Object* parent, std::vector<T*>& list, bool recursive, bool need_active) {
  if (!parent) return;
  for (int i = 0; i < parent->child_count(); ++i) {
    engine::Object* child = parent->child(i);
    if (child->destroyed() || (need_active && !child->active_self())) continue;
    if (child->GetComponent<U>()) list.push_back(child->GetComponent<T>());
    if (recursive) SetList<T, U>(child, list, recursive, need_active);
  }
}

}  // namespace game
