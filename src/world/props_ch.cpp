/*
 * Plays the short story scenes of characters standing on the map. A picture scene runs Opening,
 * waits kSceneDelay, then sets a hazy mark and a panel; the panel's destroy callback ends the
 * scene, closing the film and handing on to the next step. The map mob's scene ends from its
 * speech bubble instead, and a transformation ends from an animation event. Whatever a scene
 * switches off stays off until its ending, or the event that follows it, switches it on again.
 */
#include "world/props_ch.h"

#include <utility>

#include "actors/character_main.h"
#include "actors/effect.h"
#include "actors/enemy_manager.h"
#include "actors/selector.h"
#include "content/layer.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "story/events.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_cash.h"
#include "ui/ui_menu.h"
#include "world/map.h"
#include "world/props_art.h"
#include "world/props_manager.h"

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using I = ItemType;

// The pack the map mob hands over with the map, in the order it is added.
constexpr std::array<std::pair<I, int>, 11> kMapPack{{{I::Map, 1},
                                                      {I::Rock, 40},
                                                      {I::Wood, 40},
                                                      {I::Iron, 30},
                                                      {I::Silver, 30},
                                                      {I::Mithril, 30},
                                                      {I::Bone_0, 20},
                                                      {I::Bone_1, 20},
                                                      {I::Bone_2, 20},
                                                      {I::Ivy, 30},
                                                      {I::FairyItem, 20}}};

Manager* TheManager() { return Manager::Instance(); }

engine::Object* ManagerObject() {
  Manager* m = TheManager();
  return m ? &m->object() : nullptr;
}

engine::Object* UIObject() {
  UI* ui = UI::Instance();
  return ui ? &ui->object() : nullptr;
}

void SetMapRunning(bool running) {
  if (Map* map = Map::Instance()) map->running = running;
}

void SetCharacters(bool enabled) {
  if (Manager* m = TheManager()) m->SetChEnabled(enabled);
}

}  // namespace

// The event name listed here has to match the string that OnAnimationEvent compares with.
void PropsCh::Register(engine::Registry& r) { r.Add<PropsCh>("PropsCh", Props::FieldSpecs(), {"FinishedTrans"}); }

std::string PropsCh::GetAnimationName(PicType type) {
  return std::string(kPicClip) + std::to_string(engine::ToInt(type));
}

void PropsCh::Init(Area area_, Region region_, PropsManager* props_m_) {
  Props::Init(area_, region_, props_m_);
  StableAction(GetState());
}

void PropsCh::StateTransition(State activate, bool forced) {
  Props::StateTransition(activate, forced);
  StableAction(activate);
}

void PropsCh::SetAnimation() { Play(IdleSuffix(), 1, 0); }

void PropsCh::OnAnimSpeedUp(float speed) { Play(IdleSuffix(), speed, 0); }

void PropsCh::OnAnimationEvent(std::string_view method, const engine::EventArg& /*arg*/) {
  if (method == "FinishedTrans") {
    FinishedTrans();
  }
}

// ---- Marks and panels ------------------------------------------------------------------------------------------

Effect* PropsCh::EffectHazy(PicType type) {
  // For a character at (100, 50), KrakenWarning puts the mark at (106, 88) and the other stories
  // at (111, 88).
  Effect* e = Effect::Create(Effect::Type::Hazy, ManagerObject(), LocalPos() + HazyOffset[engine::Index(type)]);
  if (e) e->object().set_name("hazy");
  // Set even when no effect was made, so a mark from an earlier scene is not handed to the next
  // panel.
  hazy_mark = engine::Handle<Effect>(e);
  return e;
}

Effect* PropsCh::EffectHappy() {
  Effect* e =
      Effect::Create(Effect::Type::Happy, ManagerObject(), LocalPos() + engine::Vec2{HappyOffsetX, HappyOffsetY});
  if (e) e->object().set_name("happy");
  return e;
}

Effect* PropsCh::MakePic(PicType type, std::function<void()> on_end) {
  // For a character at (100, 50), KrakenWarning puts the panel at (95, 68) and the other stories
  // at (100, 68).
  Effect* e = Effect::Create(Effect::Type::PicStory, ManagerObject(), LocalPos() + PicStoryOffset[engine::Index(type)]);
  if (!e) return nullptr;
  // The end of the scene hangs on this callback, so it is attached before the clip is started.
  e->SetDestroyCb(std::move(on_end));
  // The handle is copied here, so EffectHazy has to run before the panel of the same scene is
  // made.
  e->hazy = hazy_mark;
  e->PlayPic(GetAnimationName(type));
  return e;
}

Effect* PropsCh::EffectPicStory() {
  // The panel is a separate object and may outlast this character, so the callback keeps a handle
  // and checks it instead of holding a bare pointer.
  engine::Handle<PropsCh> self(this);
  return MakePic(PicType::EnemyAppearance, [self] {
    PropsCh* ch = self.get();
    if (!ch) return;
    if (Manager* m = TheManager()) m->SetModeAll();
    SetMapRunning(true);
    ch->Closing();
    // Fired last: a scene started by the event may switch touch or the map off, and restoring them
    // afterwards would undo that.
    Events::Fire(EventsTrigger::AppearSkeleton, ch->area, ch->region, nullptr, false);
  });
}

Effect* PropsCh::EffectPicStoryFairy() {
  engine::Handle<PropsCh> self(this);
  return MakePic(PicType::FairyHelp, [self] {
    PropsCh* ch = self.get();
    if (!ch) return;
    if (Manager* m = TheManager()) m->SetModeAll();
    SetMapRunning(true);
    ch->Closing();
  });
}

Effect* PropsCh::EffectPicStoryKraken() {
  engine::Handle<PropsCh> self(this);
  return MakePic(PicType::KrakenWarning, [self] {
    PropsCh* ch = self.get();
    if (!ch) return;
    // Touch, the map and the characters stay off: the Kraken's arrival takes the scene over.
    Sound::PauseBgm();
    ch->Closing();
    Events::Fire(EventsTrigger::AppearKraken, ch->area, ch->region, nullptr, false);
  });
}

Effect* PropsCh::EffectPicStoryBasecampFirstMob() {
  engine::Handle<PropsCh> self(this);
  // The ending has two stages. The panel's end lifts the film and starts the fog's fade; control,
  // characters and music come back only in fog_gone, once the fade is over.
  Effect* panel = MakePic(PicType::BasecampFirst, [self] {
    PropsCh* ch = self.get();
    if (!ch) return;
    ch->Closing();
    // Only fog 0 is faded, while fog_gone removes both 0 and 1. If fog 0 is not registered or is
    // no PropsArt, the pointer is null and fog_gone runs at once, so the scene still ends.
    auto* fog = dynamic_cast<PropsArt*>(PropsManager::GetProps(ch->region, T::Fog_1, C::Art, 0, false));
    auto fog_gone = [self] {
      PropsCh* c = self.get();
      if (!c) return;
      PropsManager::RequestStateTransition(c->region, PKey(T::Fog_1, C::Art, 0), State::NotExist, false);
      PropsManager::RequestStateTransition(c->region, PKey(T::Fog_1, C::Art, 1), State::NotExist, false);
      c->GiveBack(true);
      c->SetLayer(Layer::Main, Layer::SL_Default);
      Sound::UnPauseBgm();
    };
    if (fog) {
      fog->SetStateTransition(fog_gone);
    } else {
      fog_gone();
    }
  });
  UISerif::Show(UIObject(), UISerif::Type::PicStory, UISerif::TextType::MobBesideFirstBasecamp, kFirstMobSerifY, panel,
                {});
  return panel;
}

Effect* PropsCh::EffectPicStoryBasecampPrincess() {
  engine::Handle<PropsCh> self(this);
  Effect* panel = MakePic(PicType::BasecampPrincess, [self] {
    PropsCh* ch = self.get();
    if (!ch) return;
    ch->Closing();
    // The follow-up mob is requested before control returns to the player.
    PropsManager::RequestStateTransition(ch->region, PKey(T::Mob, C::Ch, 22), State::Exist, false);
    ch->GiveBack(true);
    ch->SetLayer(Layer::Main, Layer::SL_Default);
  });
  UISerif::Show(UIObject(), UISerif::Type::PicStory, UISerif::TextType::PrincessFirst, kPrincessSerifY, panel, {});
  return panel;
}

// ---- Scenes --------------------------------------------------------------------------------------------------------

void PropsCh::Opening() {
  UI::SetFilm(true, true);
  if (Manager* m = TheManager()) m->DisabledMode();
  SetMapRunning(false);
}

// Touch, the map and the characters are not restored here; that is left to GiveBack or to the
// caller, since the Kraken scene closes without giving them back.
void PropsCh::Closing() {
  UI::SetFilm(false, true);
  if (Selector* s = selector.get()) s->Hide();
  selector.reset();
  hazy_mark.reset();
}

// Pass true when the scene has switched the characters off; otherwise they are left as they are.
void PropsCh::GiveBack(bool characters) {
  if (Manager* m = TheManager()) m->SetModeAll();
  SetMapRunning(true);
  if (characters) SetCharacters(true);
}

// The action is taken by value so that it lives in the coroutine across the wait. No member is
// used after the wait, which lets the manager or the UI run this routine after the character is
// gone; keep it so.
engine::Routine PropsCh::After(float seconds, std::function<void()> action) {
  co_await engine::WaitSeconds{seconds};
  if (action) action();
}

void PropsCh::SetPicStorySkeleton() {
  Opening();
  // This routine runs on the character itself and captures it directly, unlike the one in
  // BasecampPrincess.
  StartRoutine(After(kSceneDelay, [this] {
    EffectHazy(PicType::EnemyAppearance);
    EffectPicStory();
  }));
}

void PropsCh::SetPicStoryFairy() {
  Opening();
  StartRoutine(After(kSceneDelay, [this] {
    EffectHazy(PicType::FairyHelp);
    EffectPicStoryFairy();
  }));
}

void PropsCh::SetPicStoryKraken() {
  SetTouchActive(false);
  Opening();
  SetCharacters(false);
  StartRoutine(After(kSceneDelay, [this] {
    EffectHazy(PicType::KrakenWarning);
    EffectPicStoryKraken();
  }));
}

void PropsCh::BasecampFirstContact() {
  Opening();
  SetCharacters(false);
  StartRoutine(After(kSceneDelay, [this] {
    EffectHazy(PicType::BasecampFirst);
    EffectPicStoryBasecampFirstMob();
  }));
}

void PropsCh::BasecampPrincess() {
  Opening();
  SetCharacters(false);
  // On the manager: the routine must outlive a character that the scene might hide meanwhile.
  engine::Handle<PropsCh> self(this);
  if (Manager* m = TheManager())
    m->StartRoutine(After(kSceneDelay, [self] {
      if (PropsCh* ch = self.get()) {
        ch->EffectHazy(PicType::BasecampPrincess);
        ch->EffectPicStoryBasecampPrincess();
      }
    }));
}

void PropsCh::BasecampMapMob() {
  UI::SetFilm(true, true);
  if (Manager* m = TheManager()) m->SetModeUIEvent(false);
  SetMapRunning(false);
  SetCharacters(false);
  const Data* data = DataHolder::Get();
  // Read once, before the bubble opens, and passed on to MapMobEnd: the text shown and the ending
  // then agree, and the map added in that ending cannot change the choice.
  const bool had_map = data && data->item->HasItem(I::Map, 1);
  engine::Handle<PropsCh> self(this);
  UISerif::Show(UIObject(), UISerif::Type::SelfDispose,
                had_map ? UISerif::TextType::MobPinkDisappear : UISerif::TextType::MobPinkMap, kSerifY, nullptr,
                [self, had_map] {
                  if (PropsCh* ch = self.get()) ch->MapMobEnd(had_map);
                });
}

void PropsCh::MapMobEnd(bool had_map) {
  UI::SetFilm(false, true);
  Closing();
  GiveBack(true);
  // A hero who already owns the map gets no pack; the mob and two decorations go and another
  // decoration appears.
  if (had_map) {
    PropsManager::RequestStateTransition(region, PKey(T::Anonymous, C::Art, 3), State::NotExist, false);
    PropsManager::RequestStateTransition(region, PKey(T::Anonymous, C::Art, 4), State::NotExist, false);
    PropsManager::RequestStateTransition(region, PKey(T::Anonymous, C::Art, 2), State::Exist, false);
    PropsManager::RequestStateTransition(region, PKey(T::Mob, C::Ch, 24), State::NotExist, false);
    return;
  }
  Data* data = DataHolder::Get();
  if (!data) return;
  // The whole pack is added silently; only the map gets the hero's item action below.
  for (const auto& [item, count] : kMapPack) data->item->AddItem(item, count);
  if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(I::Map, -1, -1);
  // Keys are looked up per region, so the field is named here instead of using this character's
  // own region.
  PropsManager::RequestStateTransition(Region::Field, PKey(T::Anvil_1, C::Spot, 0), State::Exist, false);
  PropsManager::RequestStateTransition(Region::Field, PKey(T::Mob, C::Ch, 28), State::Exist, false);
  // Saved after the pack is added; an earlier save would leave the map and the materials out of
  // the store.
  data->Save();
  // The lambda captures nothing and runs on the UI, so the coins arrive even if the mob has gone
  // by then.
  if (UI* ui = UI::Instance()) ui->StartRoutine(After(kCoinDelay, [] { UICash::CoinAction(kMapCoins, nullptr); }));
}

void PropsCh::Trans() {
  Sound::PauseBgm();
  if (Manager* m = TheManager()) m->DisabledMode();
  SetMapRunning(false);
  // The doctor, id 6, plays "_6_trans". The event at the end of that clip leads to FinishedTrans,
  // which carries the scene on.
  Play(IdleSuffix() + std::string(kTransSuffix), 1, 0);
  if (CharacterMain* hero = Manager::Main()) hero->CancelMove();
}

void PropsCh::FinishedTrans() {
  Dispose(true);
  SetSmoke(State::NotExist, false);
  // There are three outcomes: mob 25 has its boss called to node 1393 at once, mob 6 has his
  // called to node 209 after kBossDelay, and any other character just leaves in smoke.
  if (type == T::Mob && id == kBombMobId) {
    if (Manager* m = TheManager()) m->SetModeUIEvent(false);
    UIMenu::DisabledAll();
    if (EnemyManager* pool = EnemyManager::GetInstance(region)) pool->AppearDangeonBoss(D_DrNodeId);
    return;
  }
  if (type != T::Mob || id != kDoctorId) return;
  // On the manager: the doctor's own object is gone with the smoke.
  const Region at = region;
  // The lambda carries a copy of the region and reads nothing from the character.
  if (Manager* m = TheManager())
    m->StartRoutine(After(kBossDelay, [at] {
      // The boss is called before the map and touch return, so that play does not resume ahead of
      // him.
      if (EnemyManager* pool = EnemyManager::GetInstance(at)) pool->AppearDr(kDrNode);
      SetMapRunning(true);
      if (Manager* manager = TheManager()) manager->SetModeAll();
      Sound::PlayBgm(Sound::BgmType::Boss_0, true, false);
      Sound::UnPauseBgm();
      Sound::StopLoopSe(Sound::Type::Se);
      UIMenu::DisabledAll();
    }));
}

void PropsCh::SetRecoveryDrink() {
  const PKey drink(T::RecoveryDrink, C::Reuse, 0);
  Props* p = PropsManager::GetProps(Region::Field, drink, false);
  // Any state other than NotExist counts as already handled, so repeated calls do not reset a
  // drink that is standing or announced.
  if (!p || p->GetState() != State::NotExist) return;
  PropsManager::RequestStateTransition(Region::Field, drink, State::Exist, true);
}

}  // namespace game
