// The inset window: its set-up, the grid of its region, and the hand-over of the hero and the input between the
// field and the window.

#include "world/popup.h"

#include "actors/character_main.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props_manager.h"

namespace game {

// Opening and closing each run in two phases around the frame's slide. _Open and _Close hide the
// hero and switch off the modes and ground taps, then OnCompleted or OnHideCompleted gives them
// back once the bars have arrived. The static entries reach the window through this handle, which
// Init sets; before that they do nothing. A subclass that overrides a phase has to keep both
// halves paired, or the hero stays hidden and ground taps stay off.
engine::Handle<Popup> Popup::instance;

namespace {

constexpr std::string_view kFrame = "frame";

}  // namespace

Popup::Popup() = default;
Popup::~Popup() = default;

void Popup::Register(engine::Registry& registry) {
  registry.Add<Popup>("Popup", {{"popup_camera", engine::FieldKind::Object}});
}

void Popup::Configure(const engine::Fields& fields) {
  // Without the object the camera handle stays empty, and GetPopupCamera answers null.
  if (engine::Object* o = fields.GetObject("popup_camera")) popup_camera = o->GetComponent<engine::Camera>();
}

// ---- Static entries -------------------------------------------------------------------------------------------------

void Popup::Open(bool resume) {
  if (Popup* popup = Instance()) popup->_Open(resume);
}

void Popup::Close() {
  if (Popup* popup = Instance()) popup->_Close();
}

bool Popup::IsOpen() {
  const Popup* popup = Instance();
  // The window object stays active while the bars close, so this turns false in OnHideCompleted,
  // not in _Close.
  return popup && popup->object().active_in_hierarchy();
}

engine::Camera* Popup::GetPopupCamera() {
  const Popup* popup = Instance();
  return popup ? popup->popup_camera.get() : nullptr;
}

// ---- Set-up ---------------------------------------------------------------------------------------------------------

void Popup::Init(Map* map_, Area area_) {
  instance = this;
  data = DataHolder::Get();
  main = Manager::Main();
  map = map_;
  astar = AStar::Init(Region::Popup);
  // Every cell gets a node once; later layouts just block and unblock these nodes through SetNode.
  for (int id = 0; id < ANode::GetNodesAll(Region::Popup); ++id) astar->AddNode(id, ANode::Type::Ground);
  area = area_;
  frame = std::make_unique<Frame>(object().FindChild(std::string(kFrame)), this);
  props_m = PropsManager::Init(area, Region::Popup, &object());
  // The window starts shut, and IsOpen is false until the first _Open.
  object().SetActive(false);
}

void Popup::SetNode(std::span<const NodeRun> nodes) {
  const int count = ANode::GetNodesAll(Region::Popup);
  for (int id = 0; id < count; ++id) {
    ANode* n = astar->GetNode(id);
    if (!n) continue;
    // A character that has gone since the last opening no longer holds its node; a live one keeps it.
    if (!n->occupied_ch) n->occupied_ch.reset();
    n->RemoveArrowAll();
    // Blocks and allow lists of the previous layout are dropped before the new block is set, so
    // nothing carries over between layouts.
    n->ClearRestrict();
    n->SetRestrict();
  }
  // The second number is an extra count, not an end: {5, 3} opens 5, 6, 7 and 8. This must follow
  // the loop above, which would block the nodes again.
  for (const NodeRun& run : nodes)
    for (int id = run[0]; id <= run[0] + run[1]; ++id)
      if (ANode* n = astar->GetNode(id)) n->UnsetRestrict();
}

// ---- Opening and closing --------------------------------------------------------------------------------------------

void Popup::_Open(bool /*resume*/) {
  // Field objects stay untouchable until OnHideCompleted, whereas ground taps return in
  // OnCompleted because the hero walks inside the open window.
  PropsManager::SetTouchActive(Region::Field, false);
  object().SetActive(true);
  if (CharacterMain* hero = main.get()) hero->SetVisibility(false);
  if (PropsManager* pm = props_m.get()) pm->Prepare();
  if (frame) frame->Open();
  if (Manager* m = Manager::Instance()) m->DisabledMode();
  Map::SetEnabled(false);
}

void Popup::OnCompleted() {
  if (CharacterMain* hero = main.get()) hero->SetVisibility(true);
  if (Manager* m = Manager::Instance()) m->SetModeAll();
  Map::SetEnabled(true);
}

void Popup::_Close() {
  if (PropsManager* pm = props_m.get()) pm->Disabled();
  if (frame) frame->Close();
  if (CharacterMain* hero = main.get()) hero->SetVisibility(false);
  if (Manager* m = Manager::Instance()) m->DisabledMode();
  Map::SetEnabled(false);
}

void Popup::OnHideCompleted() {
  PropsManager::SetTouchActive(Region::Field, true);
  if (CharacterMain* hero = main.get()) {
    // The hero changes region while still hidden, so he does not show on the field before he
    // stands at the return node.
    hero->ChgRegion(Region::Field, 0, FieldReturnNode);
    hero->SetVisibility(true);
  }
  object().SetActive(false);
  if (Manager* m = Manager::Instance()) m->SetModeAll();
  Map::SetEnabled(true);
}

void Popup::EventTrigger(int /*node_id*/, Character* /*ch*/) {}

}  // namespace game
