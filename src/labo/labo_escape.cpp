// The escape: from any floor the player may go back to the cottage, where the elevator puts him down.

#include "actors/character_main.h"
#include "actors/touch_event.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/object.h"
#include "labo/labo.h"
#include "savedata/data.h"
#include "ui/ui_menu.h"
#include "ui/ui_transfer.h"

namespace game {

namespace {

constexpr std::string_view kEscape = "frame/escape/touch";
// The hero slides this far toward the elevator, over two seconds, while the window closes.
constexpr float kSlide = 20;
constexpr float kSlideResolution = 200;
constexpr float kTransferWait = 0.2f;

void GiveBackPlay() {
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* m = Manager::Instance()) {
    m->SetModeAll();
    m->SetChEnabled(true);
  }
}

}  // namespace

void Labo::InitEscape() {
  engine::Object* button = object().Find(kEscape);
  auto* touch = button ? button->GetComponent<TouchEvent>() : nullptr;
  if (!touch) return;
  engine::Handle<Labo> self(this);
  touch->ClickUp.RemoveAll();
  touch->ClickUp.Add([self] {
    if (Labo* labo = self.get()) labo->OnEscape();
  });
}

void Labo::OnEscape() {
  UIMenu::DisabledAll();
  Map::SetEnabled(false);
  if (Manager* m = Manager::Instance()) {
    m->SetModeUIEvent(false);
    m->SetChEnabled(false);
  }
  engine::Handle<Labo> self(this);
  UITransfer::Show(
      [self] {
        Labo* labo = self.get();
        if (!labo) return;
        if (CharacterMain* hero = labo->main.get()) {
          hero->target_props.reset();
          const engine::Vec3 p = hero->object().local_position();
          labo->escape_slide =
              labo->StartRoutine(Utils::Move(engine::Handle<engine::Object>(&hero->object()), {p.x, p.y},
                                             {p.x + kSlide, p.y}, nullptr, kSlideResolution, 1));
        }
        labo->StartRoutine(labo->Ontransfer());
        GiveBackPlay();
      },
      [] { GiveBackPlay(); }, UITransfer::Type::Labo);
}

engine::Routine Labo::Ontransfer() {
  co_await engine::WaitSeconds{kTransferWait};
  // The slide ends before the floor changes, so that it cannot carry the hero off his new node; and the way back
  // keeps what happened on the way, whatever floor it starts from.
  StopRoutine(escape_slide);
  escape_slide.reset();
  Data::DeterSaved(false);
  ChgFloor(0, _1F_Elevator);
  if (Data* d = DataHolder::Get()) d->Save();
}

}  // namespace game
