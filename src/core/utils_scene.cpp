/*
 * Helpers that act on scene objects, their transforms, renderers and animators, keeping no state
 * of their own. Calls that affect a whole subtree gather their targets or walk it, then apply one
 * change to each. The Play and Reverse overloads all go through PlayStep, which writes the play
 * speed into the animator's Speed parameter; Stop, Restart and the playing queries then work on
 * that same parameter. Many helpers accept a null object and do nothing, but the position setters
 * and the Copy overloads dereference their arguments unchecked.
 */
#include <algorithm>
#include <cmath>

#include "content/resource_path.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/text/text_mesh.h"
#include "engine/touch.h"

namespace game {

namespace {

constexpr std::string_view kSpeed = "Speed";
// Within this distance a walker counts as standing on its target.
constexpr float kArrivalMargin = 0.01f;

void CollectRenderers(engine::Object& obj, std::vector<engine::Renderer*>& out) {
  obj.Walk([&out](engine::Object& o) { o.GetComponents(out); });
}

// The play step shared by the animator plays.
void PlayStep(engine::Animator* animator, std::string_view name, float speed, float start_frame, bool rebind) {
  // A play asked for while the object is inactive is dropped, not kept for later, so activate the
  // object first.
  if (!animator || !animator->object().active_in_hierarchy()) return;
  // The engine's clips find their targets by path at every pose, so there is nothing to bind afresh.
  static_cast<void>(rebind);
  // The off-on switch comes before the speed and the play, so neither is set on an animator that
  // is about to be disabled.
  animator->set_enabled(false);
  animator->set_enabled(true);
  animator->SetFloat(kSpeed, speed);
  animator->Play(name, 1, start_frame);
}

}  // namespace

// ---- Scene objects ---------------------------------------------------------------------------------------------

engine::Object* Utils::Load(std::string_view path, engine::Object* parent) {
  const std::string_view name = TemplateName(path);
  engine::Runtime* runtime = engine::Runtime::current();
  const engine::TemplateData* data = runtime ? runtime->assets().templ(name) : nullptr;
  // A missing runtime ends here too, with the same log line as an unknown template.
  if (!data) {
    Error("No template " + std::string(path));
    return nullptr;
  }
  engine::Object* made = runtime->Instantiate(*data, parent);
  if (made) made->set_name(data->name);
  return made;
}

// Unlike Load, this refuses a null parent, logs nothing and leaves the new object's name as the
// runtime made it.
engine::Object* Utils::Instantiate(const engine::TemplateData* templ, engine::Object* parent) {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!templ || !parent || !runtime) return nullptr;
  return runtime->Instantiate(*templ, parent);
}

void Utils::SetLayer(engine::Object* obj, int layer) {
  if (!obj) return;
  obj->Walk([layer](engine::Object& o) { o.set_layer(layer); });
}

void Utils::SetSortingLayer(engine::Object* obj, int layer) {
  std::vector<engine::SpriteRenderer*> list;
  SetList(obj, list);
  for (engine::SpriteRenderer* sr : list) sr->set_sorting_layer(layer);
}

// Sets the given renderer first, then hands its object to the overload above for the rest of the
// renderers.
void Utils::SetSortingLayer(engine::SpriteRenderer* sr, int layer) {
  if (!sr) return;
  sr->set_sorting_layer(layer);
  SetSortingLayer(&sr->object(), layer);
}

// The sort is stable, so renderers with equal orders keep the sequence in which they were
// collected.
void Utils::SortByOrderInLayer(std::vector<engine::Renderer*>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const engine::Renderer* a, const engine::Renderer* b) { return a->order() < b->order(); });
}

// Renumbers the renderers of the subtree without gaps while keeping their relative order. With
// base 10, renderers A, B and C of orders 5, 2 and 2 are sorted to B, C, A and get 10, 11 and 12.
void Utils::SetOrderInLayer(engine::Object* obj, int base_order_in_layer) {
  if (!obj) return;
  std::vector<engine::Renderer*> list;
  CollectRenderers(*obj, list);
  SortByOrderInLayer(list);
  int order = base_order_in_layer;
  for (engine::Renderer* r : list) r->set_order(order++);
}

void Utils::DestoryChildren(engine::Object* t) {
  if (!t) return;
  // Counting down keeps the lower indexes valid whether or not Destroy takes the child out of the
  // list at once.
  for (int i = t->child_count() - 1; i >= 0; --i) t->child(i)->Destroy();
}

// Counts the descendants, leaving out obj itself. With active_only, an inactive direct child still
// counts as one but nothing below it does; deeper levels are not tested. A child that is inactive
// and has three children adds 1, or 4 without the flag.
int Utils::GetObjectCount(const engine::Object* obj, bool active_only) {
  if (!obj) return 0;
  int count = 0;
  for (int i = 0; i < obj->child_count(); ++i) {
    engine::Object* child = obj->child(i);
    if (child->destroyed()) continue;
    ++count;
    if (active_only && !child->active_self()) continue;
    int below = -1;  // the child itself is counted above
    child->Walk([&below](engine::Object&) { ++below; });
    count += below;
  }
  return count;
}

std::string Utils::GetPath(const engine::Object* obj) { return obj ? obj->Path() : std::string(); }

// ---- Positions -----------------------------------------------------------------------------------------------

void Utils::SetPosition(engine::Object* t, engine::Vec2 pos) { t->set_local_position({pos, t->local_position().z}); }

void Utils::SetPosition(engine::Object* t, engine::Vec3 pos) { t->set_local_position(pos); }

void Utils::SetLocalPositionX(engine::Object* t, float x) {
  engine::Vec3 p = t->local_position();
  p.x = x;
  t->set_local_position(p);
}

void Utils::SetLocalPositionY(engine::Object* t, float y) {
  engine::Vec3 p = t->local_position();
  p.y = y;
  t->set_local_position(p);
}

void Utils::SetLocalPositionZ(engine::Object* t, float z) {
  engine::Vec3 p = t->local_position();
  p.z = z;
  t->set_local_position(p);
}

// Works in world space, unlike SetLocalPositionX. Under an unrotated, unscaled parent at x 100,
// passing 30 leaves a local x of -70.
void Utils::SetPositionX(engine::Object* t, float x) {
  engine::Vec3 p = t->position();
  p.x = x;
  t->set_position(p);
}

void Utils::SetPositionY(engine::Object* t, float y) {
  engine::Vec3 p = t->position();
  p.y = y;
  t->set_position(p);
}

void Utils::SetPositionZ(engine::Object* t, float z) {
  engine::Vec3 p = t->position();
  p.z = z;
  t->set_position(p);
}

// Places t at a world position by way of its local one. Without a parent the two are the same, and
// SetPosition keeps the current z.
void Utils::WorldToLocalPosition(engine::Object* t, engine::Vec2 position) {
  engine::Object* parent = t->parent();
  if (!parent) {
    SetPosition(t, position);
    return;
  }
  // The inverse matrix undoes the parent's whole world transform. For a parent merely shifted to
  // (100, 0), world (130, 20) becomes local (30, 20).
  const engine::Vec2 local = parent->WorldMatrix().Inverse().Apply(position);
  // The negated z cancels the parent's own depth instead of keeping the old local z.
  t->set_local_position({local, -parent->position().z});
}

// Moves one step in local space and tells whether the target is reached. The speed is a distance
// per call, not per second: before rounding, a target 10 away at speed 3 is approached at 3, 6 and
// 9, and the fourth call lands on it.
bool Utils::MoveTowards(engine::Object* t, engine::Vec2 pos, float speed) {
  const engine::Vec2 current = t->local_position().xy();
  const engine::Vec2 delta = pos - current;
  const float d2 = delta.SqrLength();
  engine::Vec2 next = pos;
  // A remaining distance within one step lands on the target itself, which prevents overshooting;
  // the zero test also avoids dividing by zero. A negative speed fails the range test and so moves
  // away from the target.
  if (!(d2 == 0 || (speed >= 0 && d2 <= speed * speed))) next = current + delta / std::sqrt(d2) * speed;
  next = {Ceil3rd(next.x), Ceil3rd(next.y)};
  // The local z is reset to 0 on every step, so a depth set beforehand does not survive the walk.
  t->set_local_position({next, 0});
  // Measured after Ceil3rd, so the margin has to cover what the rounding changes.
  return (pos - next).Length() <= kArrivalMargin;
}

// Only local values are copied, so under different parents the two objects can still differ in
// world space.
void Utils::CopyLocal(engine::Object* dst, const engine::Object* src) {
  dst->set_local_position(src->local_position());
  dst->set_local_rotation(src->local_rotation());
  dst->set_local_scale(src->local_scale());
}

engine::Vec2 Utils::GetTextureSize(const engine::Sprite* sprite) {
  if (!sprite) return {};
  // One art pixel is one world unit.
  return {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

// ---- Copies --------------------------------------------------------------------------------------------------

void Utils::Copy(engine::SpriteRenderer* sr, const engine::SpriteRenderer* sample) {
  // The transform and the enabled state are left alone; only the drawing properties below are
  // taken over.
  sr->set_sprite(sample->sprite());
  sr->set_color(sample->color());
  sr->set_flip_x(sample->flip_x());
  sr->set_flip_y(sample->flip_y());
  sr->set_blend(sample->blend());
  sr->set_draw_mode(sample->draw_mode());
  sr->set_size(sample->size());
  sr->set_sorting_layer(sample->sorting_layer());
  sr->set_order(sample->order());
  sr->set_mask(sample->mask());
}

void Utils::Copy(engine::SpriteMask* mask, const engine::SpriteMask* sample) {
  mask->set_size(sample->size());
  mask->set_offset(sample->offset());
  mask->set_range(sample->back_order(), sample->front_order());
}

void Utils::Copy(engine::BoxCollider* dst, const engine::BoxCollider* src) {
  dst->set_offset(src->offset());
  dst->set_size(src->size());
}

// Takes over the look of the text but not the string.
void Utils::Copy(engine::TextMesh* dst, const engine::TextMesh* src) {
  dst->set_color(src->color());
  dst->set_character_size(src->character_size());
  dst->set_line_spacing(src->line_spacing());
  dst->set_anchor(src->anchor());
  dst->set_alignment(src->alignment());
  dst->set_face(src->face());
}

// ---- Animation -----------------------------------------------------------------------------------------------

void Utils::Play(engine::Animator* animator, std::string_view name, float speed, float start_frame, bool rebind) {
  PlayStep(animator, name, speed, start_frame, rebind);
}

// The last argument is ignored: the play starts from 0 either way.
void Utils::Play(engine::Animator* animator, std::string_view name, float speed, bool /*rebind*/) {
  PlayStep(animator, name, speed, 0, true);
}

// Plays backwards by negating the speed and starting at 1, the value at which IsPlaying regards a
// clip as finished. A speed of 2 becomes -2.
void Utils::Reverse(engine::Animator* animator, std::string_view name, float speed) {
  PlayStep(animator, name, -speed, 1, true);
}

void Utils::Reverse(engine::Animator* animator, std::string_view name, float speed, float start_frame) {
  PlayStep(animator, name, -speed, start_frame, true);
}

// Freezes through the Speed parameter alone; the animator stays enabled and in its state, so
// Restart can go on from there.
void Utils::Stop(engine::Animator* animator) {
  if (animator) animator->SetFloat(kSpeed, 0);
}

void Utils::Restart(engine::Animator* animator) {
  // The former speed is not remembered: a play at speed 2, or a reversed one, continues forwards
  // at 1.
  if (animator) animator->SetFloat(kSpeed, 1);
}

bool Utils::IsPlaying(const engine::Animator* animator) {
  if (!animator) return false;
  const engine::Clip* clip = animator->FindState(animator->current_state());
  // A clip that does not loop is over once its time reaches 1, even though Speed is still nonzero.
  // Looping clips and unknown states are judged by Speed alone.
  if (clip && !clip->loop && animator->normalized_time() >= 1) return false;
  return animator->GetFloat(kSpeed) != 0;
}

bool Utils::IsMoreRound(const engine::Animator* animator) {
  return animator->normalized_time() >= 1 || animator->GetFloat(kSpeed) == 0;
}

// The counterpart of IsPlaying for Reverse, whose time runs down towards 0. The animator must not
// be null here or in IsMoreRound.
bool Utils::IsReversePlaying(const engine::Animator* animator) {
  return animator->normalized_time() > 0 && animator->GetFloat(kSpeed) != 0;
}

}  // namespace game
