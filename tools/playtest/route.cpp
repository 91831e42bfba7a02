#include "route.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "actors/character_main.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/enum.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/touch.h"
#include "route_chapters.h"
#include "route_dungeon.h"
#include "route_escape.h"
#include "route_story.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/help_data.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/property.h"
#include "story/events_trigger.h"
#include "story/help_type.h"
#include "story/ui_serif.h"
#include "ui/ui_heart.h"
#include "ui/ui_manufact.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/props.h"
#include "world/props_manager.h"
#include "world/props_reuse.h"

namespace playtest {

namespace {

using game::CharacterState;
using game::PropsState;

constexpr double kLook = 0.1;         // game seconds between two looks at the screen
constexpr double kSettle = 0.5;       // the player waits that long after play comes back before the next tap
constexpr double kRest = 2;           // game seconds the screen takes to come to rest after the last step
constexpr int kTries = 6;             // taps on one object that change nothing before the route gives up
constexpr double kOwnIdeaAfter = 60;  // game seconds without a hand before the player finds his own way
constexpr double kThinkAgain = 1;     // game seconds before a player who saw nothing to do looks again
constexpr double kNoUseFor = 120;     // game seconds the player leaves alone a thing whose tap gave nothing
constexpr double kSourceRest = 60;    // game seconds a gathering player leaves alone a source whose tap gave nothing
constexpr double kLost = 300;         // game seconds with neither a hand nor an idea of his own: the route is lost
constexpr double kHandLimit = 1200;   // game seconds the hand chapter may take; past that it has lost its way
constexpr double kBoot = 9;           // game seconds of the title, the loading and the opening after a start
// The tents the castaway rests in: the beach's on the island, the camp's in the underground, the base camp's.
constexpr const char* kTents[] = {"props_spot/tent_0_0", "props_spot/tent_2_0", "props_spot/tent_3_0"};

std::string Words(game::ItemType item) { return std::string(engine::NameOf(item)); }

std::string NameOf(const game::Props& p) {
  return std::string(engine::NameOf(p.type)) + " " + std::string(engine::NameOf(p.category)) + " " +
         std::to_string(p.id);
}

double UsualLimit(Deed deed) {
  switch (deed) {
    case Deed::Gather: return 1800;
    case Deed::Build:
    case Deed::Craft:
    case Deed::Rest: return 90;
    default:
      if (IsEscapeDeed(deed)) return EscapeLimit(deed);
      if (IsDungeonDeed(deed)) return DungeonLimit(deed);
      return IsStoryDeed(deed) ? StoryLimit(deed) : 60;
  }
}

std::string DeedWords(const RouteStep& step) {
  switch (step.deed) {
    case Deed::Pick: return "pick up " + step.object;
    case Deed::Clear: return "clear " + step.object;
    case Deed::Build: return "build " + step.object;
    case Deed::Rest: return "rest in " + step.object;
    case Deed::Gather: return "gather " + std::to_string(step.count) + " " + Words(step.item);
    case Deed::Craft: return "get a " + Words(step.item) + " from " + step.object;
    case Deed::Visit: return "hear the story of " + step.object;
    default:
      if (IsEscapeDeed(step.deed)) return EscapeWords(step);
      return IsDungeonDeed(step.deed) ? DungeonWords(step) : StoryWords(step);
  }
}

/// A moment at which the route kills the game: so many seconds into a step (each wait counted as a look at most).
struct KillMoment {
  std::size_t step;  // counted over the chapters from the beach, from 0
  double into;
  bool operator<(const KillMoment& other) const { return step != other.step ? step < other.step : into < other.into; }
};
// The kills fall within that many seconds of a step's start; past a step's end they come as the next one begins.
constexpr double kKillWithin = 60;

/// The player at the screen: looks at what is shown, taps, waits.
class Player : public RoutePlayer {
 public:
  Player(Driver& driver, const RouteOptions& options) : driver_(driver), options_(options) {}

  /// Plays one step until its goal holds; false with `why` when it does not get there in time.
  bool Do(const RouteStep& step, std::string& why);
  /// Taps where the hand points until the sword is held; false with `why` when no hand leads on.
  bool FollowHand(std::string& why);
  /// Waits a little for the screen to come to rest, as the player would before looking back at it.
  void Settle() {
    WaitFor([this] { return Ready(); }, 10);
    Wait(kRest);  // the last popup and the hearts that still fly to the gauge
  }
  /// Game seconds played so far.
  double played() const override { return played_; }
  /// How often the castaway has been seen fallen so far.
  int falls() const { return falls_; }
  void AcceptLoggedErrors() override { engine::ResetLoggedErrorCount(); }

 private:
  Driver& driver() override { return driver_; }
  void Wait(double seconds) override {
    // A long wait (for something to grow back, a scene to end) counts as one look towards the next kill, so that
    // the kills fall where the player acts about as often as where he waits.
    const double counted = waking_ ? 0 : std::min(seconds, kLook);
    // The planned kill comes in the middle of the wait, on the frame it falls on; one planned for a step that ended
    // sooner comes at once.
    if (counted > 0 && next_kill_ < kill_at_.size()) {
      const KillMoment& next = kill_at_[next_kill_];
      if (next.step < step_ || (next.step == step_ && into_ + counted >= next.into)) {
        const double part = next.step < step_ ? 0 : seconds * std::max(next.into - into_, 0.0) / counted;
        driver_.Wait(part);
        played_ += part;
        into_ += counted * part / seconds;
        ++next_kill_;
        throw Killed{};
      }
    }
    driver_.Wait(seconds);
    WatchFalls();
    played_ += seconds;
    into_ += counted;
    RouteEarnings().Look();
  }
  // Counts each time the castaway is seen fallen.
  void WatchFalls() {
    const bool down = Hero() && Hero()->state == CharacterState::Death;
    if (down && !down_) ++falls_;
    down_ = down;
  }
  static game::Data* Saved() { return game::DataHolder::Get(); }
  static game::CharacterMain* Hero() { return game::Manager::Main(); }
  game::Props* PropsOf(const std::string& object) {
    engine::Object* o = driver_.Find(ScenePath(object));
    return o ? o->GetComponent<game::Props>() : nullptr;
  }
  int Held(game::ItemType item) const {
    const game::Data* data = Saved();
    return data && data->item ? std::max(data->item->GetItemCount(item), 0) : 0;
  }
  /// Whether the screen and the world take taps, no screen is open and the castaway stands ready.
  bool Ready() override {
    const game::Manager* m = game::Manager::Instance();
    const game::CharacterMain* hero = Hero();
    if (!m || !m->running || !hero || !game::UIHeart::IsValid()) return false;
    const auto takes = [](const game::TouchManager& router, game::TouchMode mode) {
      return std::find(router.mode.begin(), router.mode.end(), mode) != router.mode.end();
    };
    if (!takes(m->touch_m, game::TouchMode::ITEM)) return false;
    if (hero->state != CharacterState::Idle && hero->state != CharacterState::Recover) return false;
    return !ScreenButton("b_ok") && !ScreenButton("b_cancel");
  }
  bool ScreenOpen() override { return ScreenButton("b_ok") || ScreenButton("b_cancel"); }
  /// The tappable button of that name on an open screen, if one is shown.
  std::optional<engine::Vec2> ScreenButton(const std::string& name) {
    engine::Object* ui = driver_.Find("UI");
    if (!ui) return std::nullopt;
    std::vector<std::string> paths;
    ui->Walk([&](engine::Object& o) {
      if (o.name() == name && o.active_in_hierarchy() && o.GetComponent<engine::BoxCollider>())
        paths.push_back(o.Path());
    });
    for (const std::string& path : paths) {
      std::string ignored;
      if (auto pixel = driver_.PixelOf(path, ignored)) return pixel;
    }
    return std::nullopt;
  }
  /// Waits, answering the OK of any screen that opens, until `done` holds or `seconds` have passed.
  bool WaitFor(const std::function<bool()>& done, double seconds) override {
    for (double t = 0; t < seconds; t += kLook) {
      if (done()) return true;
      if (AnswerScreen()) continue;
      Wait(kLook);
    }
    return done();
  }
  /// Taps the OK of an open screen; when its OK cannot be tapped (the player cannot pay), backs out through its
  /// cancel. True when there was a button to tap.
  bool AnswerScreen() {
    // The words under a picture story take a tap once they have shown for a while.
    if (const game::UISerif* serif = game::UISerif::Instance();
        serif && serif->type == game::UISerifType::PicStory && serif->touch) {
      std::string ignored;
      if (auto words = driver_.PixelOf(serif->touch->object().Path(), ignored)) {
        driver_.Tap(*words);
        Wait(kSettle);
        return true;
      }
    }
    if (auto ok = ScreenButton("b_ok")) {
      ScreenShot();
      ForgetWant();
      driver_.Tap(*ok);
      Wait(kSettle);
      return true;
    }
    if (auto cancel = ScreenButton("b_cancel")) {
      ScreenShot();
      declined_ = Busy();
      RememberWant();
      driver_.Tap(*cancel);
      Wait(kSettle);
      return true;
    }
    return false;
  }
  /// A shot of each screen the route answers, when asked for.
  void ScreenShot() {
    if (!options_.screen_shots) return;
    const std::string file =
        (std::filesystem::path(options_.out_folder) / ("route_screen_" + std::to_string(++screens_) + ".png")).string();
    std::string error;
    if (!driver_.Shot(file, error)) std::fprintf(stderr, "route: %s\n", error.c_str());
  }
  /// Taps what is at `path` once play is ready and waits until the castaway is done with it.
  bool TapAndWork(const std::string& path, const std::function<bool()>& goal, std::string& why) override;
  /// Rests in the tent at `tent` until the hearts are full.
  bool RestInTent(const std::string& tent, std::string& why);
  bool Rest(const std::string& tent, std::string& why) override { return RestInTent(tent, why); }
  /// The path of the scene's tent, standing or not; empty in a scene without one.
  std::string TentHere() {
    for (const char* tent : kTents)
      if (PropsOf(tent)) return tent;
    return {};
  }
  /// Whether the work on `p` may be paid in hearts now; rests first when the tent stands.
  bool EnsureHearts(game::Props& p, std::string& why) override;
  bool Play(const RouteStep& step, std::string& why);
  bool Goal(const RouteStep& step, const game::Props* p) const;
  /// Why play is not ready, in words.
  std::string Busy() override;
  std::string HintsOpen();
  /// What a new player does when no hand has shown for a while: builds a site that waits to be built, rests when
  /// out of hearts, or works the nearest thing on screen he can work with what he holds. False when he sees
  /// nothing to do.
  bool OwnIdea(std::string& why);
  /// Whether the castaway can work `p` now with what he holds and the hearts he has.
  bool Workable(const game::Props& p) const;
  /// Taps an object of the player's own choosing and waits it out; a tap that changes nothing puts it aside.
  bool TryOwn(const std::string& what, game::Props& p, std::string& why);
  /// When the castaway stands on a node that an object now covers, which: no walk can start from there.
  std::string Trapped();
  /// Sits through the start and sees the castaway wake where he can play on.
  bool Woke(std::string& why);

 public:
  /// Fallen, the player answers the screen that tells him so and sees him wake at his base.
  bool WakeFromFall() {
    return WaitFor([this] { return Hero() && Hero()->state != CharacterState::Death && Ready(); }, 60);
  }

 private:
  /// Everything held and the hearts, to tell whether a tap brought anything.
  std::vector<int> Holdings() const;
  /// Whether the castaway can walk to `p` from where he stands: the player sees a trail lead there.
  bool Reachable(const game::Props& p) const;
  struct Want {
    std::string villager;  // the path of the villager or site whose screen it was
    std::vector<std::pair<game::ItemType, int>> items;
  };
  /// What a crafting screen asked for when the player closed it because he could not pay, and whose it was.
  void RememberWant();
  /// The screen about to be paid: its price is off his mind.
  void ForgetWant();
  /// The remembered price of `path`'s screen, if any.
  const Want* WantOf(const std::string& path) const;
  /// Whether everything `want` asks for is held.
  bool Met(const Want& want) const;
  /// Whether `p` gave something `want` asks for and the castaway is short of, or has never been worked, so might.
  bool MayGive(const game::Props& p, const Want& want) const;
  /// Notes what a tap on `p` brought, from the holdings before it.
  void NoteGain(const game::Props& p, const std::vector<int>& before);

  Driver& driver_;
  const RouteOptions& options_;
  double played_ = 0;
  int falls_ = 0;
  bool down_ = false;  // fallen at the last look
  bool rested_ = false;
  int screens_ = 0;
  std::string declined_;                                  // the last screen closed through its cancel, and why
  std::map<std::string, double> no_use_until_;            // own choices whose tap gave nothing, left alone until then
  int own_ideas_ = 0;                                     // the steps the player took without a hand
  std::set<std::string> met_;                             // the villagers he has walked up to
  std::map<std::string, std::set<game::ItemType>> gave_;  // what each thing he worked gave him
  std::vector<Want> wants_;          // the prices of the crafting screens he could not pay, first asked first
  std::vector<KillMoment> kill_at_;  // the moments at which the game is killed, the earliest first
  std::size_t next_kill_ = 0;        // the first of them still to come
  std::size_t step_ = 0;             // the step under way, counted over the chapters from the beach
  double into_ = 0;  // seconds of it so far, each wait counted as a look at most, the starts after a kill not at all
  bool waking_ = false;  // the game is starting again after a kill

 public:
  int own_ideas() const { return own_ideas_; }
  /// Thrown out of a wait when play reaches the next moment at which the game is killed; whatever step was under
  /// way unwinds, holding nothing of the game that is about to go.
  struct Killed {};
  void PlanKills(std::vector<KillMoment> moments) {
    kill_at_ = std::move(moments);
    next_kill_ = 0;
  }
  /// The moments still to come are let go: the route is over.
  std::size_t StopKills() {
    const std::size_t left = kill_at_.size() - next_kill_;
    next_kill_ = kill_at_.size();
    return left;
  }
  /// Step `number` begins, or begins again after a kill.
  void BeginStep(std::size_t number) {
    step_ = number;
    into_ = 0;
  }
  /// Sits through the title, the loading and the opening at the start.
  void Start() { Wait(kBoot); }
  /// Where play stands and what the screen shows, in words.
  std::string OnScreen();
  /// Sits through the start again after a kill and sees whether the game woke fit to play on: the castaway in a
  /// scene, on a node he can walk from, seen on screen.
  bool WokeWell(std::string& why);
  /// Where a chapter goes on after a kill in step `killed`. The game may start again short of where the route stood:
  /// a story's scene whose trigger had not been saved yet plays again from the step that led to it (the walk to a
  /// master's floor or a villager's side, the boarding before the departure), and a walk through the laboratory, or
  /// work on one of its objects, that wakes outside it goes in again by the door it last came in by. Each step on the
  /// way is passed over when its goal still holds.
  std::size_t WhereItStood(const std::vector<RouteStep>& steps, std::size_t killed) const {
    const auto story = [](Deed deed) {
      return deed == Deed::WalkTo || deed == Deed::WaitFor || deed == Deed::Fight || deed == Deed::Visit ||
             deed == Deed::Ending || deed == Deed::TheEnd;
    };
    // The steps that lead into a scene: the walks, and the boarding that the departure follows.
    const auto lead = [](Deed deed) {
      return deed == Deed::Stairs || deed == Deed::Ride || deed == Deed::Enter || deed == Deed::Leave ||
             deed == Deed::Underground || deed == Deed::Room || deed == Deed::Warp || deed == Deed::Escape;
    };
    // The steps played in the laboratory: its walks and vases, and the work on its objects.
    const auto in_labo = [](const RouteStep& step) {
      return step.deed == Deed::Stairs || step.deed == Deed::Ride || step.deed == Deed::Vases ||
             step.deed == Deed::Underground || step.object.starts_with("labo/");
    };
    std::size_t back = killed;
    if (story(steps[back].deed)) {
      while (back > 0 && story(steps[back - 1].deed)) --back;
      if (back > 0 && lead(steps[back - 1].deed)) --back;
    }
    const game::Data* data = Saved();
    if (in_labo(steps[back]) && data && data->property->region != game::Region::Popup)
      for (std::size_t door = back; door > 0; --door)
        if (steps[door - 1].deed == Deed::Enter) return door - 1;
    return back;
  }
  /// Whether the scene shows the step's work done, for a step whose work lies in an object set up in the scene:
  /// something picked up, cleared, built or a villager's story told. Empty for the rest, and for an object of a
  /// floor or a room not set up now.
  std::optional<bool> ShowsDone(const RouteStep& step) {
    switch (step.deed) {
      case Deed::Pick:
      case Deed::Clear:
      case Deed::Build:
      case Deed::Visit: {
        const game::Props* p = PropsOf(step.object);
        if (!p || p->GetState() == PropsState::None) return std::nullopt;
        return Goal(step, p);
      }
      default: return std::nullopt;
    }
  }
};

std::string Player::OnScreen() {
  std::string out = driver_.game().runtime().scene_name();
  if (const game::Data* data = Saved()) {
    out += " (" + std::string(engine::NameOf(data->property->area)) + " " +
           std::string(engine::NameOf(data->property->region));
    if (data->ch_main) out += ", node " + std::to_string(data->ch_main->node_id);
    out += ")";
  }
  if (const game::UISerif* serif = game::UISerif::Instance())
    out += ", words of kind " + std::string(engine::NameOf(serif->type)) + " shown";
  return out + ", " + Busy();
}

bool Player::WokeWell(std::string& why) {
  // No kill falls on the start again after one: the moments are spread over the route's own play.
  waking_ = true;
  const bool woke = Woke(why);
  waking_ = false;
  return woke;
}

bool Player::Woke(std::string& why) {
  // In the dungeon he wakes among the room's creatures, which strike at once: the player takes over as soon as
  // play comes back to him there.
  if (InDungeon()) {
    for (double t = 0; t < kBoot && !Ready(); t += kLook) Wait(kLook);
  } else {
    Wait(kBoot);
  }
  if (!WaitFor([] { return Hero() && game::Manager::Instance(); }, 30)) {
    why = "the game started again with no castaway in a scene: " + driver_.game().runtime().scene_name();
    return false;
  }
  // Killed with the drink offered after a lethal blow, he has fallen all the same: the player answers the screen
  // that tells him so and wakes at his base.
  if (Hero()->state == CharacterState::Death) {
    std::printf("         he had fallen: %s\n", OnScreen().c_str());
    if (!WaitFor([this] { return Hero() && Hero()->state != CharacterState::Death && Ready(); }, 60)) {
      why = "the castaway did not wake at his base after falling: " + Busy();
      return false;
    }
  }
  // A node under a standing object is no trap: the game lets a walker step off the node he stands on. Should
  // no walk start, the next step says so, naming what blocks him.
  // The camera comes to him as the scene opens.
  const std::string hero = Hero()->object().Path();
  if (!WaitFor([&] { return driver_.ScreenPoint(hero).has_value(); }, 5)) {
    why = "the castaway woke where the screen does not show him";
    return false;
  }
  return true;
}

bool Player::Goal(const RouteStep& step, const game::Props* p) const {
  const game::Data* data = Saved();
  if (!data) return false;
  switch (step.deed) {
    case Deed::Pick:
    case Deed::Clear: return p && p->GetState() == PropsState::NotExist;
    case Deed::Build: return p && p->GetState() == PropsState::Exist;
    case Deed::Rest:
      return rested_ && data->property->recovered != 0 && data->property->heart.min == data->property->heart.max &&
             game::UIHeart::IsValid();
    case Deed::Gather: return Held(step.item) >= step.count;
    case Deed::Craft: return Held(step.item) >= 1;
    case Deed::Visit: return p && data->events->IsOccured(p->arrived_event);
    default: break;
  }
  return false;
}

std::string Player::Busy() {
  const game::Manager* m = game::Manager::Instance();
  const game::CharacterMain* hero = Hero();
  if (!m || !hero) return "the scene has no manager or no castaway";
  if (!m->running) return "the game is paused";
  std::string out = "the castaway is in " + std::string(engine::NameOf(hero->state));
  if (const game::Props* target = hero->target_props.get()) out += " at " + NameOf(*target);
  if (ScreenButton("b_cancel"))
    out += ScreenButton("b_ok") ? ", a screen is open" : ", a screen is open and its OK cannot be tapped";
  else
    out += ", no screen is open";
  if (!game::UIHeart::IsValid()) out += ", the hearts are still changing";
  return out;
}

bool Player::EnsureHearts(game::Props& p, std::string& why) {
  const game::Data* data = Saved();
  // In the dungeon the tent lies rooms away: he turns back while the hearts still carry him there.
  if (InDungeon()) return !p.HasConsumeHeart() || !HeartsLow() || RestFromDungeon(*this, why);
  if (!p.HasConsumeHeart() || data->property->heart.min > 1) return true;
  const std::string path = TentHere();
  game::Props* tent = PropsOf(path);
  if (!tent || tent->GetState() != PropsState::Exist) {
    why = "no heart is left for " + NameOf(p) + " and there is no tent to rest in yet";
    return false;
  }
  return RestInTent(path, why);
}

bool Player::RestInTent(const std::string& tent, std::string& why) {
  rested_ = false;
  // The saved state is read afresh each time: a death on the way loads it again.
  const auto full = [&] {
    const game::Data* data = Saved();
    return rested_ && data && data->property->heart.min == data->property->heart.max && game::UIHeart::IsValid() &&
           Ready();
  };
  for (int tries = 0; tries < kTries && !full(); ++tries) {
    if (!WaitFor([&] { return Ready(); }, 30)) break;
    std::string error;
    auto pixel = driver_.PixelOf("Manager/" + tent + "/touch", error);
    if (!pixel) {
      why = "the tent cannot be tapped: " + error;
      return false;
    }
    driver_.Tap(*pixel);
    // He walks there and lies down; the bar runs and the hearts fly back.
    // The castaway may be gone for a moment meanwhile: a fall and the scene set up again.
    const auto lying = [] { return Hero() && Hero()->state == CharacterState::Recover; };
    WaitFor(lying, 30);
    if (!lying()) continue;  // the tap did not send him to bed: tap again
    rested_ = true;
    WaitFor(full, 30);
  }
  if (!full()) {
    const game::Data* data = Saved();
    why = "resting in the tent did not bring the hearts back";
    if (data)
      why += " (" + std::to_string(data->property->heart.min) + " of " + std::to_string(data->property->heart.max) +
             " points)";
    return false;
  }
  return true;
}

bool Player::TapAndWork(const std::string& path, const std::function<bool()>& goal, std::string& why) {
  if (!WaitFor([&] { return goal() || Ready(); }, 30)) {
    why = "play did not come back to the player: " + Busy();
    return false;
  }
  if (goal()) return true;
  std::string error;
  auto pixel = driver_.PixelOf(path, error);
  if (!pixel) {
    // A failure notice or a popup may lie over it for a moment.
    Wait(1);
    pixel = driver_.PixelOf(path, error);
  }
  if (!pixel) {
    why = error;
    return false;
  }
  driver_.Tap(*pixel);
  // He sets off, walks, works or opens a screen; the player waits until he stands ready again.
  WaitFor([&] { return goal() || !Ready(); }, 2);
  WaitFor([&] { return goal() || Ready(); }, 60);
  return true;
}

bool Player::Do(const RouteStep& step, std::string& why) {
  if (Play(step, why)) return true;
  if (const game::Props* p = PropsOf(step.object))
    why += "; " + NameOf(*p) + " is " + std::string(engine::NameOf(p->GetState()));
  return false;
}

bool Player::Play(const RouteStep& step, std::string& why) {
  const double limit = step.limit > 0 ? step.limit : UsualLimit(step.deed);
  const double start = played_;
  if (IsEscapeDeed(step.deed)) return PlayEscape(*this, step, limit, why);
  if (IsStoryDeed(step.deed)) return PlayStory(*this, step, limit, why);
  if (IsDungeonDeed(step.deed)) return PlayDungeon(*this, step, limit, why);
  if (step.deed == Deed::Rest) {
    // The dungeon has no tent of its own: he goes up to the camp's and comes back down to the room he left.
    if (InDungeon()) return RestFromDungeon(*this, why);
    if (!RestInTent(step.object, why)) return false;
    return true;
  }
  game::Props* target = PropsOf(step.object);
  if (!target) {
    why = "the scene has no object " + step.object;
    return false;
  }
  int tries = 0;
  // Sources on which a tap changed nothing (out of reach, or robbed by a thief on the way) are left alone a while.
  std::map<std::string, double> no_use;
  // The game may rebuild its objects while the castaway works (a fall loads the game again): every look at the
  // target goes by its path.
  while (!Goal(step, target = PropsOf(step.object))) {
    if (played_ - start > limit) {
      why = "the goal did not hold within " + std::to_string(static_cast<int>(limit)) + " s";
      return false;
    }
    std::string object = step.object;
    game::Props* p = target;
    if (step.deed == Deed::Gather) {
      // The first of the sources that has grown back, one he sees a way to before one he does not; none: wait as
      // a player would.
      p = nullptr;
      for (const bool only_reachable : {true, false}) {
        for (const std::string& source : step.sources) {
          auto* reuse = dynamic_cast<game::PropsReuse*>(PropsOf(source));
          const bool resting = no_use.contains(source) && no_use[source] > played_;
          if (reuse && !resting && reuse->GetState() == PropsState::Exist && reuse->IsPassedTime() &&
              (!only_reachable || Reachable(*reuse))) {
            p = reuse;
            object = source;
            break;
          }
        }
        if (p) break;
      }
      if (!p) {
        Wait(1);
        continue;
      }
    }
    if (!p) {
      why = "the scene has no object " + step.object + " any more";
      return false;
    }
    if (!EnsureHearts(*p, why)) return false;
    // A rest on the way may have loaded the game again.
    if (!(p = PropsOf(object))) continue;
    const int held_before = step.item != game::ItemType::None ? Held(step.item) : 0;
    const PropsState state_before = p->GetState();
    const auto goal = [&] { return Goal(step, PropsOf(step.object)); };
    // A walk cut short on the way (a thief to strike in passing) may leave the cursor on the target while the
    // castaway stands: a tap then only takes the cursor away, and the player taps once more to send him.
    if (p->selector && Ready()) {
      std::string error;
      if (auto pixel = driver_.PixelOf(ScenePath(object) + "/touch", error)) {
        driver_.Tap(*pixel);
        Wait(0.5);
      }
      if (!(p = PropsOf(object))) continue;
    }
    if (!TapAndWork(ScenePath(object) + "/touch", goal, why)) return false;
    const game::Props* after = PropsOf(object);
    // A thief beside a wooden fence may smash it the moment it stands: a site gone while he built it was built.
    if (step.deed == Deed::Build && state_before == PropsState::Prepare && after &&
        after->GetState() == PropsState::NotExist)
      return true;
    const bool changed = !after || after->GetState() != state_before ||
                         (step.item != game::ItemType::None && Held(step.item) != held_before);
    if (!changed && step.deed == Deed::Gather) no_use[object] = played_ + kSourceRest;
    tries = changed ? 0 : tries + 1;
    if (tries >= kTries) {
      why = "tapped " + object + " " + std::to_string(kTries) + " times and nothing came of it";
      if (after && !Reachable(*after) && Hero() && Hero()->node)
        why += "; he finds no way to it from node " + std::to_string(Hero()->node->id);
      if (!declined_.empty()) why += "; the last screen was closed by its cancel: " + declined_;
      return false;
    }
  }
  return true;
}

// The island's hints and the object each one points at.
struct HintTarget {
  game::HelpType hint;
  const char* object;
};
constexpr HintTarget kIslandHints[] = {
    {game::HelpType::GetShovel, "props_item/shovel_0"},
    {game::HelpType::FirstTree_0, "props_obstacle/tree_1_0"},
    {game::HelpType::FirstTree_1, "props_obstacle/tree_1_1"},
    {game::HelpType::FirstTree_2, "props_obstacle/tree_1_14"},
    {game::HelpType::TreeForPath, "props_obstacle/tree_1_2"},
    {game::HelpType::Recover, "props_spot/tent_0_0"},
    {game::HelpType::Mob_1_Pickaxe, "props_ch/mob_1"},
    {game::HelpType::Rock_0, "props_reuse/rock_0_0"},
    {game::HelpType::Rock_1, "props_reuse/rock_0_1"},
    {game::HelpType::TreeForMole_0, "props_obstacle/tree_0_0"},
    {game::HelpType::TreeForMole_1, "props_obstacle/tree_0_1"},
    {game::HelpType::Mob_2_Tree, "props_obstacle/tree_0_5"},
    {game::HelpType::Mob_2_Second, "props_ch/mob_2"},
};

std::string Player::HintsOpen() {
  const game::Data* data = Saved();
  if (!data) return {};
  std::string out;
  for (const HintTarget& h : kIslandHints) {
    if (data->help->IsCompleted(h.hint)) continue;
    const game::Props* p = PropsOf(h.object);
    out += "\n  open hint " + std::string(engine::NameOf(h.hint)) + " on " + h.object + " (" +
           (p ? std::string(engine::NameOf(p->GetState())) : std::string("missing")) + ")";
  }
  return out;
}

std::string Player::Trapped() {
  const game::CharacterMain* hero = Hero();
  if (!hero || !hero->node || !hero->node->IsRestrict(hero->category)) return {};
  const int at = hero->node->id;
  std::string out = "; he stands on node " + std::to_string(at) + ", which is blocked";
  for (engine::Object* root : driver_.game().runtime().Roots())
    root->Walk([&](engine::Object& o) {
      const auto* p = o.GetComponent<game::Props>();
      if (p && std::find(p->invalid_nodes.begin(), p->invalid_nodes.end(), at) != p->invalid_nodes.end())
        out += " by " + NameOf(*p) + " (" + std::string(engine::NameOf(p->GetState())) + ")";
    });
  return out + ", so no walk can start";
}

std::vector<int> Player::Holdings() const {
  std::vector<int> held;
  for (game::ItemType item : game::Data::Item::Order()) held.push_back(Held(item));
  held.push_back(Saved() ? Saved()->property->heart.min : 0);
  return held;
}

bool Player::Reachable(const game::Props& p) const {
  const game::CharacterMain* hero = Hero();
  if (!hero || !hero->node || !hero->astar || p.astar != hero->astar) return false;
  const int goal = p.GetEventNodeId(game::Manager::ConvLocalPos(hero->object().position().xy()), hero);
  if (goal == -1) return false;
  if (goal == hero->node->id) return true;
  // The game's own route search, as the tap would run it; a route it cannot find is no trail the player sees.
  game::AStar::Routes route;
  return hero->astar->Set(route, goal, {hero->node->id, hero->category}, false);
}

void Player::RememberWant() {
  const game::UIManufact* screen = game::UIManufact::Instance();
  const game::CharacterMain* hero = Hero();
  const game::Props* at = hero ? hero->target_props.get() : nullptr;
  if (!screen || screen->closing || !at || screen->consume_items.empty()) return;
  Want want{at->object().Path(), {}};
  for (const game::Data::Item& need : screen->consume_items) want.items.emplace_back(need.type, need.count);
  // The same screen again keeps its place; it may ask for something new.
  for (Want& known : wants_)
    if (known.villager == want.villager) {
      known = want;
      return;
    }
  wants_.push_back(want);
}

void Player::ForgetWant() {
  const game::UIManufact* screen = game::UIManufact::Instance();
  const game::CharacterMain* hero = Hero();
  const game::Props* at = hero ? hero->target_props.get() : nullptr;
  if (!screen || screen->closing || !at) return;
  std::erase_if(wants_, [&](const Want& w) { return w.villager == at->object().Path(); });
}

const Player::Want* Player::WantOf(const std::string& path) const {
  for (const Want& want : wants_)
    if (want.villager == path) return &want;
  return nullptr;
}

bool Player::Met(const Want& want) const {
  return std::all_of(want.items.begin(), want.items.end(),
                     [this](const auto& need) { return Held(need.first) >= need.second; });
}

bool Player::MayGive(const game::Props& p, const Want& want) const {
  const auto it = gave_.find(p.object().Path());
  if (it == gave_.end()) return true;
  return std::any_of(want.items.begin(), want.items.end(), [&](const auto& need) {
    return Held(need.first) < need.second && it->second.contains(need.first);
  });
}

void Player::NoteGain(const game::Props& p, const std::vector<int>& before) {
  const std::vector<game::ItemType>& order = game::Data::Item::Order();
  std::set<game::ItemType>& gave = gave_[p.object().Path()];
  for (size_t i = 0; i < order.size() && i < before.size(); ++i)
    if (Held(order[i]) > before[i]) gave.insert(order[i]);
}

bool Player::Workable(const game::Props& p) const {
  const game::Data* data = Saved();
  const game::PropsArrivedAction* rule = p.GetArrivedAction();
  if (!data || !rule || p.GetState() != PropsState::Exist) return false;
  const CharacterState action = rule->action[engine::Index(PropsState::Exist)];
  if (p.category == game::PropsCategory::Ch) return action == CharacterState::Manufact;  // a villager who crafts
  if (p.category != game::PropsCategory::Obstacle && p.category != game::PropsCategory::Reuse) return false;
  if (p.category == game::PropsCategory::Reuse) {
    const auto* reuse = dynamic_cast<const game::PropsReuse*>(&p);
    if (!reuse || !reuse->IsPassedTime()) return false;
  }
  // Bushes, trees and rocks: the tool the work takes, at the object's level.
  const game::ItemType tool = game::Data::Item::GetActionItem(action);
  if (tool == game::ItemType::None || Held(tool) < 1 || p.level > data->item->GetLevel(tool)) return false;
  return !p.HasConsumeHeart() || data->property->heart.min > 1;
}

bool Player::TryOwn(const std::string& what, game::Props& p, std::string& why) {
  const std::string path = p.object().Path();
  ++own_ideas_;
  std::printf("%6.0f s  own idea %d: %s %s\n", played_, own_ideas_, what.c_str(), path.c_str());
  std::fflush(stdout);
  if (p.category == game::PropsCategory::Ch) met_.insert(path);
  const std::vector<int> before = Holdings();
  const PropsState state_before = p.GetState();
  if (!TapAndWork(
          path + "/touch", [] { return false; }, why))
    return false;
  NoteGain(p, before);
  // A screen whose price he now knows was worth the tap; he comes back when he holds it.
  const Want* asked = WantOf(path);
  if (p.GetState() == state_before && Holdings() == before && !(asked && !Met(*asked)))
    no_use_until_[path] = played_ + kNoUseFor;
  return true;
}

bool Player::OwnIdea(std::string& why) {
  const game::Data* data = Saved();
  const game::CharacterMain* hero = Hero();
  if (!data || !hero) return false;
  // The world objects in play, nearest the castaway first. Whether one shows on screen and takes a tap there is
  // asked last, of the few that would do: looking for the pixel of every object on each look is what makes a long
  // run crawl while he waits for something to grow back.
  const engine::Vec2 at = hero->object().position().xy();
  std::vector<std::pair<float, game::Props*>> seen;
  for (engine::Object* root : driver_.game().runtime().Roots())
    root->Walk([&](engine::Object& o) {
      auto* p = o.GetComponent<game::Props>();
      if (!p || !o.active_in_hierarchy()) return;
      if (auto it = no_use_until_.find(o.Path()); it != no_use_until_.end() && it->second > played_) return;
      const engine::Vec2 d = o.position().xy() - at;
      seen.emplace_back(d.x * d.x + d.y * d.y, p);
    });
  std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto tappable = [&](const game::Props& p) {
    std::string ignored;
    return Reachable(p) && driver_.PixelOf(p.object().Path() + "/touch", ignored).has_value();
  };
  const auto first = [&](const std::function<bool(const game::Props&)>& fits) -> game::Props* {
    for (const auto& [distance, p] : seen)
      if (fits(*p) && tappable(*p)) return p;
    return nullptr;
  };
  const auto unpaid = [&](const game::Props& p) {
    const Want* asked = WantOf(p.object().Path());
    return asked && !Met(*asked);
  };
  // A site that waits to be built, unless he knows he cannot pay for it yet.
  if (game::Props* site = first([&](const game::Props& p) {
        const game::PropsArrivedAction* rule = p.GetArrivedAction();
        return p.GetState() == PropsState::Prepare && rule && !unpaid(p) &&
               rule->action[engine::Index(PropsState::Prepare)] == CharacterState::Manufact;
      }))
    return TryOwn("build", *site, why);
  // Out of hearts with a tent to rest in.
  game::Props* tent = PropsOf("props_spot/tent_0_0");
  if (data->property->heart.min <= 1 && tent && tent->GetState() == PropsState::Exist) {
    ++own_ideas_;
    std::printf("%6.0f s  own idea %d: rest in the tent\n", played_, own_ideas_);
    std::fflush(stdout);
    return RestInTent(kTents[0], why);
  }
  // Back to the first villager whose screen asked for what he now holds.
  for (const Want& want : wants_) {
    if (!Met(want)) continue;
    const auto it = std::find_if(seen.begin(), seen.end(),
                                 [&](const auto& s) { return s.second->object().Path() == want.villager; });
    if (it != seen.end() && tappable(*it->second)) return TryOwn("bring what was asked for to", *it->second, why);
  }
  // A villager he has not walked up to yet, who crafts or has something to tell.
  if (game::Props* villager = first([&](const game::Props& p) {
        return p.category == game::PropsCategory::Ch && p.GetState() == PropsState::Exist &&
               !met_.contains(p.object().Path()) &&
               (Workable(p) ||
                (p.arrived_event != game::EventsTrigger::None && !data->events->IsOccured(p.arrived_event)));
      }))
    return TryOwn("walk up to", *villager, why);
  // What the screens asked for, the first asked first, from the things that gave it before or have never been
  // tried.
  bool wanting = false;
  for (const Want& want : wants_) {
    if (Met(want)) continue;
    wanting = true;
    if (game::Props* source = first([&](const game::Props& p) {
          return p.category == game::PropsCategory::Reuse && Workable(p) && MayGive(p, want);
        }))
      return TryOwn("gather for the screen at", *source, why);
  }
  // What stands in the way.
  if (game::Props* obstacle =
          first([&](const game::Props& p) { return p.category == game::PropsCategory::Obstacle && Workable(p); }))
    return TryOwn("clear", *obstacle, why);
  // Anything else he can work now; while short of a price, nothing that would not help pay it.
  if (game::Props* other = first(
          [&](const game::Props& p) { return Workable(p) && !(wanting && p.category == game::PropsCategory::Reuse); }))
    return TryOwn("work on", *other, why);
  return false;
}

bool Player::FollowHand(std::string& why) {
  double since_hand = 0;  // game seconds since the last tap where a hand pointed
  double since_step = 0;  // game seconds since the last tap of any kind
  int tries = 0;
  std::string last;
  std::vector<int> held_before;
  std::map<std::string, double> aside;  // hands whose taps gave nothing, ignored until then
  std::vector<int> gained = Holdings();
  double gained_at = played_;  // when the castaway last got or spent anything
  double think_again_at = 0;   // with nothing of his own to do, he looks the screen over again then
  const double began = played_;
  while (Held(game::ItemType::Sword) < 1) {
    AnswerScreen();
    if (played_ - began > kHandLimit) {
      why = "no sword after " + std::to_string(static_cast<int>(kHandLimit)) + " s of play; hearts " +
            std::to_string(Saved()->property->heart.min) + " of " + std::to_string(Saved()->property->heart.max) +
            "; " + Busy() + Trapped() + HintsOpen();
      return false;
    }
    if (Holdings() != gained) {
      gained = Holdings();
      gained_at = played_;
    } else if (played_ - gained_at > kLost) {
      why = "nothing tapped has brought or cost anything for " + std::to_string(static_cast<int>(kLost)) +
            " s; hearts " + std::to_string(Saved()->property->heart.min) + " of " +
            std::to_string(Saved()->property->heart.max) + "; " + Busy() + Trapped() + HintsOpen();
      return false;
    }
    // The first hand on screen, and what it points at: the screen button it hangs under, or the world object that
    // holds it (world objects' hands hang under the manager, over the object).
    std::string tap;
    game::Props* pointed = nullptr;  // the world object the hand points at, if it is one
    std::vector<engine::Object*> hands;
    for (engine::Object* root : driver_.game().runtime().Roots())
      root->Walk([&](engine::Object& o) {
        if (o.name() == "help_cursor" && o.active_in_hierarchy()) hands.push_back(&o);
      });
    // A hand he has set aside does not hold his eye: with two hands shown he tries the other.
    const auto heeded = [&](const std::string& path) {
      const auto it = aside.find(path);
      return it == aside.end() || it->second <= played_;
    };
    for (engine::Object* hand : hands) {
      if (!tap.empty()) break;
      engine::Object* parent = hand->parent();
      if (parent && parent->GetComponent<engine::BoxCollider>()) {
        if (heeded(parent->Path())) tap = parent->Path();
        continue;
      }
      for (engine::Object* root : driver_.game().runtime().Roots())
        root->Walk([&](engine::Object& o) {
          auto* p = o.GetComponent<game::Props>();
          if (tap.empty() && p && p->help_cursor.root.get() == hand && heeded(o.Path() + "/touch")) {
            tap = o.Path() + "/touch";
            pointed = p;
          }
        });
    }
    if (tap.empty() || !Ready()) {
      if (Ready() && since_hand >= kOwnIdeaAfter && played_ >= think_again_at) {
        why.clear();
        if (OwnIdea(why)) {
          since_step = 0;
          continue;
        }
        if (!why.empty()) return false;
        think_again_at = played_ + kThinkAgain;
      }
      Wait(kLook);
      since_hand += kLook;
      since_step += kLook;
      if (since_step > kLost) {
        why = "neither a hand nor anything to work has shown for " + std::to_string(static_cast<int>(kLost)) +
              " s; hearts " + std::to_string(Saved()->property->heart.min) + " of " +
              std::to_string(Saved()->property->heart.max) + HintsOpen();
        return false;
      }
      continue;
    }
    // The same hand again after a tap that brought nothing: the player stops heeding it for a while.
    tries = tap == last && Holdings() == held_before ? tries + 1 : 0;
    last = tap;
    if (tries >= 2) {
      std::printf("%6.0f s  the hand on %s leads nowhere for now\n", played_, tap.c_str());
      aside[tap] = played_ + kNoUseFor;
      tries = 0;
      continue;
    }
    // Work that costs a heart with none left: he knows the tent gives them back.
    game::Props* tent = PropsOf("props_spot/tent_0_0");
    if (pointed && pointed->HasConsumeHeart() && Saved()->property->heart.min <= 1 && tent &&
        tent->GetState() == PropsState::Exist) {
      ++own_ideas_;
      std::printf("%6.0f s  own idea %d: rest in the tent before the hand's work\n", played_, own_ideas_);
      std::fflush(stdout);
      if (!RestInTent(kTents[0], why)) return false;
      continue;
    }
    since_hand = 0;
    since_step = 0;
    held_before = Holdings();
    std::printf("%6.0f s  the hand points at %s\n", played_, tap.c_str());
    std::fflush(stdout);
    if (pointed && pointed->category == game::PropsCategory::Ch) met_.insert(pointed->object().Path());
    if (!TapAndWork(
            tap, [] { return false; }, why))
      return false;
    if (pointed) NoteGain(*pointed, held_before);
  }
  return true;
}

}  // namespace

bool RunRoute(Driver& driver, const RouteOptions& options) {
  std::string error;
  // Only what the game logs during this run counts against it, not what ran before it in the same process; and only
  // what this run's play brings in may be topped up.
  engine::ResetLoggedErrorCount();
  RouteEarnings().Reset();
  if (!driver.EnsureBooted(error)) {
    std::fprintf(stderr, "route: %s\n", error.c_str());
    return false;
  }
  // A run stopped early by --until is named after the chapter it stops after, and so are its screenshots.
  const std::string name = options.follow_hand     ? std::string("hand")
                           : options.until.empty() ? options.chapter
                                                   : options.until;
  const auto shot = [&](const std::string& what) {
    std::string file = (std::filesystem::path(options.out_folder) / ("route_" + name + "_" + what + ".png")).string();
    std::string e;
    if (!driver.Shot(file, e)) std::fprintf(stderr, "route: %s\n", e.c_str());
    return file;
  };
  Player player(driver, options);
  // The kills fall on the steps to be played, any of them as likely as another, at random moments into each.
  const auto plan_kills = [&](std::size_t first, std::size_t end, double within) {
    if (options.kills <= 0 || first >= end) return;
    std::mt19937_64 random(options.kill_seed);
    std::uniform_int_distribution<std::size_t> step(first, end - 1);
    std::uniform_real_distribution<double> into(0, within);
    std::vector<KillMoment> moments;
    for (int k = 0; k < options.kills; ++k) {
      const std::size_t at = step(random);
      moments.push_back({at, into(random)});
    }
    std::sort(moments.begin(), moments.end());
    player.PlanKills(std::move(moments));
    std::printf("route: %d kills on seed %llu over steps %zu to %zu\n", options.kills,
                static_cast<unsigned long long>(options.kill_seed), first + 1, end);
  };
  // The kills so far, and where the route stood for the next one's line.
  int kills = 0;
  int lost = 0;  // steps whose work a kill took away
  std::string where;
  // Kills the game (the process dies: only what it saved itself is left), starts it again from its save and sees
  // it wake fit to play. False with `why` when it does not come back.
  const auto revive = [&](std::string& why) {
    std::printf("%6.0f s  kill %d in %s; on screen: %s\n", player.played(), ++kills, where.c_str(),
                player.OnScreen().c_str());
    std::fflush(stdout);
    if (!driver.Restart(false, why) || !player.WokeWell(why)) return false;
    std::printf("         woke in %s\n", player.OnScreen().c_str());
    std::fflush(stdout);
    return true;
  };
  // Plays `part` to its end, killed and started again on the way at each moment that falls in it.
  const auto surviving = [&](const std::function<bool(std::string&)>& part, std::string& why) {
    for (;;) {
      try {
        return part(why);
      } catch (const Player::Killed&) {
        if (!revive(why)) {
          why = "after kill " + std::to_string(kills) + ": " + why;
          return false;
        }
      }
    }
  };
  // The title, the loading and the opening: the castaway wakes on the beach.
  player.Start();
  const auto stuck = [&](const std::string& step, const std::string& why) {
    const std::string file = shot("stuck");
    std::fprintf(stderr, "route %s: stuck at %s after %.0f s of play: %s\n  last screen: %s\n  state: %s\n",
                 name.c_str(), step.c_str(), player.played(), why.c_str(), file.c_str(), driver.StateJson().c_str());
    return false;
  };
  RouteChapter chapter;
  if (!options.follow_hand && !LoadRouteChapter(options.routes_folder, options.chapter, chapter, error)) {
    std::fprintf(stderr, "route: %s\n", error.c_str());
    return false;
  }
  if (options.follow_hand || chapter.follow_hand) {
    where = "the pointing hand";
    plan_kills(0, 1, kHandLimit);
    if (!surviving([&](std::string& why) { return player.FollowHand(why); }, error))
      return stuck("the pointing hand",
                   error + "\n  " + std::to_string(player.own_ideas()) + " steps of the player's own idea");
  } else {
    std::vector<RouteChapter> chain;
    if (!ChaptersFromTheBeach(options.routes_folder, options.chapter, chain, error)) {
      std::fprintf(stderr, "route: %s\n", error.c_str());
      return false;
    }
    if (!options.until.empty() &&
        std::none_of(chain.begin(), chain.end(), [&](const RouteChapter& c) { return c.name == options.until; })) {
      std::fprintf(stderr, "route: %s does not come on the way to %s\n", options.until.c_str(),
                   options.chapter.c_str());
      return false;
    }
    std::size_t steps = 0;
    for (const RouteChapter& c : chain) steps += c.steps.size();
    // A save that stands past some chapters goes on from the first it does not.
    const std::size_t behind = ChaptersBehind(chain);
    std::size_t number = 0;
    for (std::size_t c = 0; c < behind; ++c) number += chain[c].steps.size();
    plan_kills(number, steps, kKillWithin);
    number = 0;
    for (std::size_t c = 0; c < chain.size(); ++c) {
      const RouteChapter& chapter = chain[c];
      if (c < behind) {
        std::printf("route: the save stands past %s\n", chapter.name.c_str());
      } else {
        std::printf("route: chapter %s\n", chapter.name.c_str());
        std::vector<double> finished(chapter.steps.size());  // when each step got there, in game seconds
        // The steps played again, each as often as so many: a puzzle that did not hold, a fall in the dungeon.
        constexpr int kAgain = 6;
        std::map<std::size_t, int> again;
        bool beat_the_room = false;  // woken in the dungeon, among the room's creatures
        for (std::size_t i = 0; i < chapter.steps.size();) {
          const RouteStep& s = chapter.steps[i];
          const std::string step =
              "step " + std::to_string(number + i + 1) + " of " + std::to_string(steps) + " (" + DeedWords(s) + ")";
          where = "chapter " + chapter.name + ", " + step;
          player.BeginStep(number + i);
          bool done = false;
          const int falls = player.falls();
          const int room = InDungeon() ? CurrentRoom() : -1;
          // Struck down in the dungeon, on the step or on the way to it.
          const auto fell = [&] { return room >= 0 && player.falls() > falls; };
          try {
            // A kill that cut a trip to the camp short: first back to where it set out from.
            bool ready = BackFromTrip(player, error);
            if (ready && beat_the_room) {
              ready = BeatTheRoom(player, error);
              beat_the_room = false;
            }
            if (!ready && !fell()) return stuck(step, error);
            if (const std::optional<BrokenRun> broken = ready ? BrokenPuzzle(player, chapter.steps, i) : std::nullopt;
                broken && again[broken->first] < kAgain) {
              ++again[broken->first];
              std::printf(
                  "         the puzzle did not hold from step %zu on: %s\n", number + broken->first + 1,
                  broken->afresh ? "out of the room and in again, and the stones once more" : "the switches once more");
              if (broken->afresh && !PuzzleAfresh(player, chapter.steps[broken->first], error))
                return stuck(step, error);
              i = broken->first;
              continue;
            }
            done = ready && player.Do(s, error);
          } catch (const Player::Killed&) {
            // The chapter's steps whose work shows in the scene as the game dies.
            std::vector<std::size_t> shown;
            const double killed_at = player.played();
            const int room_at_kill = InDungeon() ? CurrentRoom() : -1;
            for (std::size_t j = 0; j < i; ++j)
              if (player.ShowsDone(chapter.steps[j]).value_or(false)) shown.push_back(j);
            if (!revive(error)) return stuck(step, "after kill " + std::to_string(kills) + ": " + error);
            // Struck down as the game died, he wakes fallen, in the camp: back down to the room. In the dungeon the
            // room's creatures wake with him.
            if (room_at_kill >= 0 && !InDungeon()) ComeBackTo(room_at_kill);
            if (InDungeon()) beat_the_room = true;
            // The route goes on where the castaway woke; a step done before that whose work the save has lost comes
            // first again.
            if (const std::size_t back = player.WhereItStood(chapter.steps, i); back < i) {
              std::printf("         the route goes on from step %zu (%s)\n", number + back + 1,
                          DeedWords(chapter.steps[back]).c_str());
              i = back;
            }
            for (std::size_t j : shown)
              if (j < i && !player.ShowsDone(chapter.steps[j]).value_or(true)) {
                ++lost;
                std::printf("         the save lost step %zu (%s), done %.0f s before the kill: played again\n",
                            number + j + 1, DeedWords(chapter.steps[j]).c_str(), killed_at - finished[j]);
                i = j;
                break;
              }
            continue;
          }
          // A fall in the dungeon wakes him in the camp, whether or not the step got there: back down to the room
          // and the step once more. A fight given up as he fell leaves the screen that tells him so for the player to
          // answer first.
          if (fell() && again[i] < kAgain && InDungeon() && !done) player.WakeFromFall();
          if (fell() && !InDungeon() && again[i] < kAgain) {
            ++again[i];
            std::printf("%6.0f s  he fell in room %d and woke in the camp; the step once more\n", player.played(),
                        room);
            ComeBackTo(room);
            continue;
          }
          if (!done) return stuck(step, error);
          if (engine::LoggedErrorCount() > 0) return stuck(step, "the game logged an error");
          // The hearts after each step show where a long chapter wears the castaway down.
          const game::Data* data = game::DataHolder::Get();
          std::printf("%6.0f s  %s, hearts %d of %d\n", player.played(), step.c_str(),
                      data ? data->property->heart.min : 0, data ? data->property->heart.max : 0);
          std::fflush(stdout);
          finished[i++] = player.played();
        }
      }
      number += chapter.steps.size();
      if (!options.keep_folder.empty() && !KeepSave(driver, options.keep_folder, chapter.name, error)) {
        std::fprintf(stderr, "route: %s\n", error.c_str());
        return false;
      }
      if (chapter.name == options.until) break;
    }
  }
  const std::size_t unused = player.StopKills();
  player.Settle();
  if (options.follow_hand || chapter.follow_hand)
    std::printf("route %s: %d steps of the player's own idea, with no hand to follow\n", name.c_str(),
                player.own_ideas());
  if (options.kills > 0)
    std::printf(
        "route %s: killed %d times and started again, every time fit to play on; %d steps done before a "
        "kill were lost with it; %zu of the %d moments came after the end\n",
        name.c_str(), kills, lost, unused, options.kills);
  std::printf("route %s: done after %.0f s of play\n  last screen: %s\n  state: %s\n", name.c_str(), player.played(),
              shot("end").c_str(), driver.StateJson().c_str());
  return true;
}

}  // namespace playtest
