/*
 * Simulates and draws short-lived particles. Play turns on the per-frame calls, and each Update
 * then ages and moves the particles, removes the expired ones, emits new ones and marks the
 * picture changed. Emission can end well before the particles do, so frame calls continue until
 * both are over, and then the stop callback runs. Draw and Bounds only read the particle list that
 * Update leaves behind.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {

ParticleSystem::ParticleSystem() : cache_(TextureCache::Shared()) {}
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::set_sprite(const Sprite* sprite) {
  sprite_ = sprite;
  texture_ = cache_->Get(sprite);
}

void ParticleSystem::Play() {
  if (emitting_) return;
  // Seeded on the first Play only, so a later Play continues the random sequence instead of
  // repeating the first effect.
  if (!seeded_) {
    random_.Seed(object().id());
    seeded_ = true;
  }
  emitting_ = true;
  running_ = true;
  time_ = 0;
  to_emit_ = 0;
  SetFrameCalls(true);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Awake() {
  if (play_on_awake_) Play();
}

void ParticleSystem::Emit() {
  const float speed = random_.Range(speed_.x, speed_.y);
  const float angle = random_.Range(0.0f, 2 * std::numbers::pi_v<float>);
  Vec2 from = object().position().xy();
  if (area_.x > 0) from.x += random_.Range(-area_.x / 2, area_.x / 2);
  if (area_.y > 0) from.y += random_.Range(-area_.y / 2, area_.y / 2);
  particles_.push_back({from, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
}

void ParticleSystem::Update() {
  const float dt = runtime().delta_time();
  // Taken before the removal below, so the step in which the last particle dies still marks a
  // change and its pixels get cleared.
  const bool had_particles = !particles_.empty();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity_ * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime_; });

  if (emitting_) {
    // Emission stops at the end of the duration unless it loops; a cycle's remainder carries over.
    float emit_time = dt;
    time_ += dt;
    if (duration_ > 0 && time_ >= duration_) {
      if (loop_) {
        time_ = std::fmod(time_, duration_);
      } else {
        // Only the part of the step inside the duration emits: with duration 1, time_ 1.05 and dt
        // 0.1, emit_time is 0.05.
        emit_time -= time_ - duration_;
        emitting_ = false;
      }
    }
    // At rate 10 a step of 0.25 adds 2.5: two particles now, 0.5 carried over. The max matters
    // when the duration was shortened below the elapsed time, which makes emit_time negative.
    to_emit_ += rate_ * std::max(0.0f, emit_time);
    while (to_emit_ >= 1) {
      Emit();
      to_emit_ -= 1;
    }
  }
  if (had_particles || !particles_.empty()) runtime().MarkVisualChange();

  if (running_ && !emitting_ && particles_.empty()) {
    // Both are switched off before the callback, so a Play inside it can turn them on again.
    running_ = false;
    SetFrameCalls(false);
    // Copied: the callback may replace itself or destroy this system.
    const std::function<void()> callback = on_stopped_;
    if (callback) callback();
  }
}

Rect ParticleSystem::Bounds() const {
  if (particles_.empty()) return {};
  // The margin is the sprite's longer side, scaled: an 8 by 4 sprite at size 2 gives 16 on every
  // side, enough for any pivot within the sprite.
  const float extent = size_ * (sprite_ ? static_cast<float>(std::max(sprite_->width, sprite_->height)) : 1.0f);
  float x0 = particles_.front().position.x, x1 = x0, y0 = particles_.front().position.y, y1 = y0;
  for (const Particle& p : particles_) {
    x0 = std::min(x0, p.position.x);
    x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y);
    y1 = std::max(y1, p.position.y);
  }
  return {x0 - extent, y0 - extent, x1 - x0 + 2 * extent, y1 - y0 + 2 * extent};
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty() || size_ <= 0 || lifetime_ <= 0) return;
  Paint paint;
  paint.order = order();
  paint.lit = !unlit();
  for (const Particle& p : particles_) {
    // Clamped because the lifetime may have been shortened since the last Update, leaving ages
    // beyond it.
    const float t = std::clamp(p.age / lifetime_, 0.0f, 1.0f);
    paint.tint = {
        start_color_.r + (end_color_.r - start_color_.r) * t, start_color_.g + (end_color_.g - start_color_.g) * t,
        start_color_.b + (end_color_.b - start_color_.b) * t, start_color_.a + (end_color_.a - start_color_.a) * t};
    const Affine to_pixel = context.world_to_pixel * Affine{size_, 0, 0, size_, p.position.x, p.position.y};
    // A sprite the cache rejects has no texture either, and is drawn as a plain square.
    if (texture_)
      DrawTexture(context, *texture_, to_pixel,
                  {-sprite_->pivot.x, -sprite_->pivot.y, static_cast<float>(sprite_->width),
                   static_cast<float>(sprite_->height)},
                  paint);
    else
      FillRect(context, to_pixel, {-0.5f, -0.5f, 1, 1}, paint);
  }
}

void ParticleSystem::Configure(const Fields& fields) {
  Renderer::Configure(fields);
  set_sprite(fields.GetSprite("sprite"));
  rate_ = fields.GetFloat("rate", rate_);
  lifetime_ = fields.GetFloat("lifetime", lifetime_);
  speed_ = fields.GetVec2("speed", speed_);
  size_ = fields.GetFloat("size", size_);
  start_color_ = fields.GetColor("start_color", start_color_);
  end_color_ = fields.GetColor("end_color", end_color_);
  gravity_ = fields.GetFloat("gravity", gravity_);
  loop_ = fields.GetBool("loop", loop_);
  duration_ = fields.GetFloat("duration", duration_);
  area_ = fields.GetVec2("area", area_);
  play_on_awake_ = fields.GetBool("play_on_awake", play_on_awake_);
}

}  // namespace engine
