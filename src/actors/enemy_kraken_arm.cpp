// The Kraken's arms: where they stand around the body, and the loop each keeps up by itself.

#include "actors/enemy_kraken_arm.h"

#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"

namespace game {

namespace {

// Runs each arm's loop of idle, runaway and ascend: Update compares elapsed_time with a limit and
// changes clip and state together. Ready, Escape and Idle place the arm through SetPos, which
// reads the two tables below, and set the state from which Update carries on. Init has to come
// first, since those calls use the id it stores. Hurt has no timer, so a flinching or fallen arm
// rests until another call changes its state.
constexpr std::string_view kBody = "contents/sr_0";

float Random(float lo, float hi) { return engine::Runtime::current()->random().Range(lo, hi); }

}  // namespace

// Rows by wait position: out in the water, beside a bridge, against a wall, in the upper left pool. The arms with
// a negative y stand in front of the body.
const std::array<std::array<engine::Vec2, EnemyKrakenArm::ArmMax>, engine::kCount<EnemyKrakenPos>>
    EnemyKrakenArm::ArmPos{{
        {{{-5, -6}, {4, -6}, {-13, -2}, {13, -2}, {-15, 6}, {15, 6}, {-11, 13}, {11, 13}, {-5, 17}, {5, 17}}},
        {{{-6, -4}, {7, -3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {-6, 15}, {9, 14}, {-2, 23}, {6, 22}}},
        {{{-5, -5}, {3, -9}, {-13, -2}, {9, -2}, {-15, 6}, {9, 14}, {-13, 13}, {-8, 17}, {-5, 22}, {4, 22}}},
        {{{-5, 0}, {4, 0}, {-12, 2}, {12, 2}, {-15, 6}, {15, 6}, {-11, 13}, {11, 13}, {-5, 17}, {5, 17}}},
    }};

// Rows and columns match ArmPos. In the Bridge row arms 2 to 5 are false and their {0, 0} in
// ArmPos are fillers, so showing one there needs a real position as well.
const std::array<std::array<bool, EnemyKrakenArm::ArmMax>, engine::kCount<EnemyKrakenPos>> EnemyKrakenArm::ArmActive{{
    {{true, true, true, true, true, true, true, true, true, true}},
    {{true, true, false, false, false, false, true, true, true, true}},
    {{true, true, true, true, true, true, true, true, true, true}},
    {{true, true, true, true, true, true, true, true, true, true}},
}};

void EnemyKrakenArm::Register(engine::Registry& registry) {
  registry.Add<EnemyKrakenArm>("EnemyKrakenArm", {}, {"Hurt", "FinishedHurt", "Death"});
}

// The engine's own frame call: the arms sway on while the game is paused.
EnemyKrakenArm::EnemyKrakenArm() { SetFrameCalls(true); }

void EnemyKrakenArm::Awake() { Find(); }

void EnemyKrakenArm::Find() {
  animator = object().GetComponent<engine::Animator>();
  body = Utils::GetComponent<engine::SpriteRenderer>(&object(), kBody);
}

void EnemyKrakenArm::Init(int id_) {
  // Binds here as well, so Init does not depend on Awake having run.
  Find();
  if (body) body->set_sprite(nullptr);
  elapsed_time = 0;
  object().SetActive(false);
  id = id_;
}

void EnemyKrakenArm::SetPos(int id_, Pos pos) {
  // Both tables are indexed unchecked below. An id of 10 or a pos of None leaves position and
  // visibility as they were.
  if (id_ < 0 || id_ >= ArmMax || pos == Pos::None || pos == Pos::Max) return;
  const engine::Vec2 at = ArmPos[engine::Index(pos)][static_cast<std::size_t>(id_)];
  Utils::SetPosition(&object(), at);
  object().SetActive(ArmActive[engine::Index(pos)][static_cast<std::size_t>(id_)]);
}

void EnemyKrakenArm::Ready(Pos pos, bool first) {
  state = State::Ascend;
  SetPos(id, pos);
  // Has to follow SetPos, which has just applied the table: at Bridge arm 3 is hidden there and
  // shown again here.
  if (first) object().SetActive(true);
  Play(kAscend, 0);
}

void EnemyKrakenArm::Escape(Pos pos) {
  state = State::Runaway;
  SetPos(id, pos);
  Play(kRunaway, 0);
}

void EnemyKrakenArm::Idle(Pos pos) {
  state = State::Idle;
  SetPos(id, pos);
  // A random starting point keeps arms that idle together from swaying in step.
  Play(kIdle, Random(0, 1));
  elapsed_time = 0;
}

void EnemyKrakenArm::Hurt() {
  Play(kHurt, 0);
  state = State::Hurt;
}

void EnemyKrakenArm::Death() {
  Play(kDeath, 0);
  // Shares the Hurt state, which Update passes over, so the timer cannot raise a fallen arm.
  state = State::Hurt;
}

void EnemyKrakenArm::FinishedHurt() {
  Play(kIdle, Random(0, 1));
  state = State::Idle;
  elapsed_time = 0;
  limit = Random(HurtLimitMin, HurtLimitMax);
}

void EnemyKrakenArm::Update() {
  // Counts on during Hurt too, hence the reset in FinishedHurt.
  elapsed_time += runtime().delta_time();
  switch (state) {
    case State::Idle:
      if (elapsed_time <= limit) return;
      Play(kRunaway, 0);
      state = State::Runaway;
      // The limit is reused for the next stage. An idle of 1.2 seconds, 0.5 under and 1.0 rising
      // make a round of about 2.7 seconds.
      limit = RunawayTime;
      elapsed_time = 0;
      return;
    case State::Runaway:
      if (elapsed_time <= limit) return;
      Play(kAscend, 0);
      state = State::Ascend;
      elapsed_time = 0;
      return;
    case State::Ascend:
      if (elapsed_time <= AscendTime) return;
      Play(kIdle, Random(0, 1));
      state = State::Idle;
      // Drawn anew each round; a value near 0 dips the arm again almost at once.
      limit = Random(0, IdleLimitMax);
      elapsed_time = 0;
      return;
    default: return;
  }
}

void EnemyKrakenArm::OnAnimationEvent(std::string_view method, const engine::EventArg& /*arg*/) {
  if (method == "Hurt") {
    Hurt();
  } else if (method == "FinishedHurt") {
    FinishedHurt();
  } else if (method == "Death") {
    Death();
  }
}

void EnemyKrakenArm::Play(std::string_view clip, float start) { Utils::Play(animator.get(), clip, 1, start, true); }

}  // namespace game
