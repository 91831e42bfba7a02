// A character's set-up, its states and what it shows.

#include "actors/character.h"

#include <array>
#include <cctype>

#include "actors/enemy_kraken.h"
#include "actors/enemy_manager.h"
#include "content/sound_unit.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/render/raster.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/property.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game {

namespace {

// The body hangs under "contents" and so is mirrored with it by SetDir; the shadow is looked up
// directly under the character and keeps its own scale.
constexpr std::string_view kContents = "contents";
constexpr std::string_view kBody = "contents/sr_0";
constexpr std::string_view kShadow = "shadow_0";

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for a negative char, so the byte passes through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void Character::Configure(const engine::Fields& fields) {
  Updater::Configure(fields);
  // A missing, unknown or None category leaves the value the character already holds, so a
  // subclass default survives.
  if (auto c = engine::ParseEnum<Category>(fields.GetText("category", "None")); c && *c != Category::None)
    category = *c;
  stop = fields.GetBool("stop", false);
  const std::string sound = fields.GetText("sound_unit");
  if (engine::Object* o = !sound.empty() && fields.context ? fields.context->FindObject(sound) : nullptr)
    sound_unit = o->GetComponent<SoundUnit>();
}

void Character::Awake() {
  // Fallback for a character whose fields named no sound object: the SoundUnit on its own object,
  // if it has one.
  if (!sound_unit) sound_unit = object().GetComponent<SoundUnit>();
}

// Returns the next free order for whatever is drawn after it: given 7, the body draws at 7 and 8
// comes back. The slot is used up even without a body.
int Character::SetSortingOrder(int order) {
  if (body) body->set_order(order);
  return order + 1;
}

void Character::_Update() {
  // A paused character's guard waits with it.
  if (!running) return;
  update();
  // The guard runs down after update(), so a hurt taken inside update() loses this frame's time at
  // once: 0.5 s with a 0.02 s frame leaves 0.48.
  UpdateGuardTimer();
}

void Character::UpdateGuardTimer() {
  if (guard_time > 0) guard_time = std::max(0.0f, guard_time - Manager::DeltaTime());
}

// ---- Set-up and end -------------------------------------------------------------------------------------------

void Character::Init(Manager* m_, Data::CharacterData* ch_data_, Area area_, Region region_) {
  // Resources come first because SetDir flips "contents", which SetResource finds.
  SetResource(m_, ch_data_);
  // Assigned directly, since SetState would refuse to take a dead hero out of Death. Starting from
  // None also makes the ChangeState(Idle) in Ready a real change, so the idle clip plays.
  state = State::None;
  static constexpr std::array<Dir, 2> kDirs{Dir::Left, Dir::Right};
  SetDir(Utils::GetRandomDir(kDirs));
  Ready(area_, region_);
}

void Character::SetResource(Manager* m_, Data::CharacterData* ch_data_) {
  m = m_;
  ch_data = ch_data_;
  animator = object().GetComponent<engine::Animator>();
  contents = object().Find(kContents);
  body = Utils::GetComponent<engine::SpriteRenderer>(&object(), kBody);
  shadow = Utils::GetComponent<engine::SpriteRenderer>(&object(), kShadow);
  // SetSortingOrder moves the body alone; the shadow stays at order 0.
  if (shadow) shadow->set_order(0);
  // Puts back the default on each call, so a subclass with its own interval has to set it after
  // this.
  AttackInterval = DefaultAttackInterval;
}

void Character::Ready(Area area_, Region region_) {
  area = area_;
  region = region_;
  // In the dungeon the region's enemies draw with the section the hero is in, whichever section the scene began in.
  if (area == Area::Dangeon_0) {
    const Data* data = DataHolder::Get();
    EnemyManager::ChangeGround(Region::Dangeon, data ? data->dangeondata->GetCurrentSection() : 0);
  }
  const bool main = category == Category::Main;
  // Without saved data nobody is placed. A character with no saved node stays hidden too, except
  // the hero, who goes on to the forced node below. This return comes before the character is
  // given a node or filed.
  if (!ch_data || (ch_data->node_id == Data::CharacterData::kNoNode && !main)) {
    SetVisibility(false);
    return;
  }
  astar = Map::GetAStar(region);
  // The prefix must be known before ChangeState below, because ClipName builds the clip's name
  // from it.
  SetPrefix();
  ANode* start = astar ? astar->GetNode(ch_data->node_id) : nullptr;
  if (!start && main) {
    // A node the grid lacks, or none at all, would leave the hero hidden or off the map: put him somewhere safe.
    const Data* data = DataHolder::Get();
    Utils::Warning("Exception node_id : " + std::to_string(ch_data->node_id) +
                   "    ///// data area : " + std::string(engine::NameOf(data ? data->property->area : Area::None)) +
                   "     ////// scene area : " + std::string(engine::NameOf(m ? m->area : Area::None)));
    const int forced = data ? data->ForcedMainNode() : Data::CharacterData::kNoNode;
    Utils::Log("Force node_id : " + std::to_string(forced));
    start = astar ? astar->GetNode(forced) : nullptr;
  }
  if (!start) {
    Utils::Warning("No node for " + object().name() + " : " + std::to_string(ch_data->node_id));
    SetVisibility(false);
    return;
  }
  // The node is set before Occupy, which marks the node the character holds.
  SetNode(nullptr, start);
  ChangeState(State::Idle);
  Occupy();
  // A character readied twice (the escape's boss is readied to wait, then again when the fight sends it off) is
  // filed once.
  if (!filed) {
    SortedManager::Add(region, ground, this);
    Manager::AddUpdate(this);
    filed = true;
  }
  SetVisibility(true);
  SetMask(region == Region::Popup ? engine::MaskMode::Inside : engine::MaskMode::None);
}

void Character::Post() {
  // A character that Ready could not place has no node and is not started.
  if (!node) return;
  running = true;
  Utils::Restart(animator.get());
  // Fired last, so that a trigger which pauses the character through SetEnabled is not overruled
  // by the start above.
  Map::EventFire(area, region, node->id, this);
}

void Character::Dispose() {
  target_props.reset();
  // Set directly, past the refusal in SetState, so that a dead hero can be cleared as well.
  state = State::None;
  Release();
  SetVisibility(false);
  running = false;
  Utils::Stop(animator.get());
  // Uses the same region and ground the character was filed under, so neither may change in
  // between without refiling.
  SortedManager::Remove(region, ground, this);
  Manager::RemoveUpdate(this);
  // Lets a later Ready file the character again.
  filed = false;
}

// ---- States and display -----------------------------------------------------------------------------------------

bool Character::SetState(State next) {
  if (category == Category::Main && state == State::Death && next != State::Death) {
    // A late call (a dialog closing, a scripted walk) must not raise the dead hero; he stays down.
    Utils::Warning(object().name() + " : death -> " + std::string(engine::NameOf(next)) + " refused");
    return false;
  }
  state = next;
  return true;
}

bool Character::ChangeState(State next) {
  // Asking for the current state counts as success and does not restart its clip.
  if (state == next) return true;
  if (!SetState(next)) return false;
  Play();
  return true;
}

void Character::SetIdle() {
  ChangeState(State::Idle);
  // Runs whatever ChangeState answered, so a character that was idle already marks its node again.
  Occupy();
}

void Character::SetMove() { ChangeState(State::Run); }

// These three set the state without Play, so the animator is left as it was.
void Character::SetTransfer() { SetState(State::Transfer); }
void Character::SetMinecarSide() { SetState(State::MinecarSide); }
void Character::SetMinecarFront() { SetState(State::MinecarFront); }

void Character::SetEnabled(bool enabled) {
  // The flag halts _Update, and with it the guard and attack timers; the animator has to be
  // stopped separately.
  running = enabled;
  if (enabled)
    Utils::Restart(animator.get());
  else
    Utils::Stop(animator.get());
}

void Character::SetDir(Dir d) {
  dir = d;
  // The pictures face right at scale 1, so facing left is a horizontal flip.
  if (contents) contents->set_local_scale({d == Dir::Left ? -1.0f : 1.0f, 1.0f});
}

void Character::Play() { Play(state, dir, 1, 0); }

void Character::Play(State _state, Dir /*_dir*/, float speed, float start_time) {
  if (_state == State::None || state == State::None) return;
  // The clip follows the member state; the _state argument matters just for the None test above.
  Utils::Play(animator.get(), ClipName(state), speed, start_time, Utils::NonRebind);
}

// With prefix "ch_main", Idle gives "ch_main_idle".
std::string Character::ClipName(State s) const { return prefix + "_" + Lower(engine::NameOf(s)); }

void Character::SetMask(engine::MaskMode mask) {
  if (body) body->set_mask(mask);
}

void Character::SetVisibility(bool visibility) {
  // Switches the renderers, not the object, so a hidden character can still be updated.
  if (body) body->set_enabled(visibility);
  if (shadow) shadow->set_enabled(visibility);
}

void Character::SetLayer(int layer) {
  if (body) body->object().set_layer(layer);
  if (shadow) shadow->object().set_layer(layer);
}

void Character::PlaySound(SeType se_type) {
  if (sound_unit) sound_unit->PlaySe(se_type);
}

// ---- Fighting -----------------------------------------------------------------------------------------------------

bool Character::ExistEnemy() {
  const Data* data = DataHolder::Get();
  if (data && data->property->area == Area::BaseCamp_0) return false;
  if (state != State::Idle && state != State::Run) return false;
  // While a failure notice hangs on the character it does not look for a fight.
  return !ui_failure;
}

bool Character::OnIdle() {
  attack_time += Manager::DeltaTime();
  // With nobody in reach the time keeps growing past the interval, so the swing starts on the
  // first idle frame an opponent is found. SetAttack does not reset the time; Attacked does, when
  // the blow lands.
  if (attack_time >= AttackInterval && ExistEnemy()) {
    SetAttack();
    // False tells the caller that the idle frame went to an attack.
    return false;
  }
  return true;
}

void Character::SetAttack() {
  if (state != State::Idle && state != State::Run) return;
  if (enemies.empty() || ui_failure) return;
  Character* first = enemies.front().get();
  // The handle is empty when the opponent is gone; then no swing starts.
  if (!first) return;
  // Turned before the clip starts, towards the first listed opponent, though the blow may reach
  // several.
  SetDir(Utils::GetDir(dir, object().local_position().xy(), first->object().local_position().xy()));
  ChangeState(State::Attack);
}

void Character::Attacked() {
  // The list is the one the swing was aimed at; a hit may change the opponents' own lists.
  const std::vector<engine::Handle<Character>> targets = enemies;
  for (const engine::Handle<Character>& target : targets) {
    // While the Kraken is about, a boss is reached only from the nodes that reach the Kraken where it stands.
    const bool hit = target && node &&
                     (target->category == Category::Boss && EnemyKraken::instance
                          ? EnemyKraken::IsHit(node->id)
                          : target->node && node->IsAround(target->node->id));
    if (hit) target->SetHurt(GetDamage(target.get()));
    // Reset for a miss as well as a hit; a blow with an empty list leaves the time alone.
    attack_time = 0;
  }
  // SetAttack refuses an empty list, so the next swing needs ExistEnemy to fill it afresh.
  enemies.clear();
}

int Character::GetDamage(Character* /*ch*/) { return 0; }

void Character::SetAttackIntervalOnPassing() {
  // Starts the wait between half done and done: at an interval of 1 s, a value of 0.7 leaves 0.3 s
  // of idling before a swing.
  attack_time = AttackInterval * engine::Runtime::current()->random().Range(0.5f, 1.0f);
}

bool Character::SetHurt(int /*damage*/) {
  if (state != State::Idle && state != State::Run) return false;
  // Needed besides the state test: a character back in Idle before the 0.5 s are over would
  // otherwise be hurt again.
  if (guard_time > 0) return false;
  guard_time = GuardLimit;
  // The base only shows the hurt; the damage is left to overrides.
  ChangeState(State::Hurt);
  return true;
}

bool Character::SetDeath() {
  // A second death is turned away before it can stop routines or restart the clip.
  if (state == State::Death) return false;
  // Ends running routines so that none of them carries on with a dead character.
  StopAllRoutines();
  if (!SetState(State::Death)) return false;
  Play();
  return true;
}

}  // namespace game
