/*
 * Binds a placed world object to its saved state and turns that state into what the player sees.
 * Init finds the state cell, the category rule and the animation prefix; if the rule or an exempt
 * type lets it go on, _init gathers the numbered child sprites and the touch, blocks nodes and,
 * unless the order is fixed, joins the height sort. The display methods work on the lists filled
 * there, so before that they have nothing to show. SetSortingOrder keeps the back and front orders
 * that the attached effect and the cursor are placed by, and Dispose takes the object out of the
 * sort and hides it.
 */
#include "world/props.h"

#include <charconv>
#include <string>

#include "actors/effect.h"
#include "actors/selector.h"
#include "actors/touch_event.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "tables/props_data.h"
#include "world/light_object.h"
#include "world/map.h"
#include "world/props_manager.h"

namespace game {
namespace {

// The dungeon's objects stand under an object named for their section: "section_" and its number.
constexpr std::string_view kSectionPrefix = "section_";
constexpr std::size_t kSectionPrefixLength = kSectionPrefix.size();
// Also serves as the mark of an object being built: SetVisibility compares its alpha with this
// exact value to keep the lights off, so the Prepare state must go on passing this constant.
constexpr float kPrepareAlpha = 0.5f;
// Smoke in the dungeon rises from the foot of the object rather than its middle.
constexpr float kDangeonSmokeShift = -20;
constexpr int kStairAfterFirstBoss = 6;

template <class E>
engine::FieldSpec Choice(std::string name) {
  std::vector<std::string> names{"None"};
  for (std::string_view member : engine::EnumNames<E>()) names.emplace_back(member);
  return {std::move(name), engine::FieldKind::Choice, false, std::move(names)};
}

// Text that names no member of E gives the fallback. Configure passes the present value there, so
// such a field stays as it was.
template <class E>
E ParseOr(const engine::Fields& fields, std::string_view name, E fallback) {
  return engine::ParseEnum<E>(fields.GetText(name)).value_or(fallback);
}

struct PrefixRemap {
  std::string_view from;
  std::string_view to;
  bool whole;  // the prefix must equal `from`, not just begin with it
};
// GetPrefix takes the first row that matches, so a longer `from` has to stand before a shorter one
// it begins with.
constexpr PrefixRemap kPrefixRemaps[] = {
    {"props_under_ground_rock", "props_rock_1", true},   {"props_dangeon_rock", "props_dangeon_rock_0", false},
    {"props_stalactites", "props_stalactites", false},   {"props_dangeon_tree", "props_dangeon_tree_0", false},
    {"props_dangeon_ivy", "props_dangeon_ivy_0", false}, {"props_dangeon_silver", "props_silver", false},
    {"props_dangeon_mithril", "props_mithril", false},   {"props_dangeon_iron", "props_iron", false},
    {"props_furnace_1", "props_furnace_0", false},
};

}  // namespace

// ---- Identity ---------------------------------------------------------------------------------------------------

bool Props::IsTreasure(Type type) {
  return type == Type::Dangeon_Treasure_0 || type == Type::Lab_Box || type == Type::Dangeon_Scrap;
}

std::string Props::PrefixOf(Type type) { return "props_" + PropsManager::SnakeName(type); }

// A match replaces the entire prefix, not just the part that matched: "props_dangeon_rock_1"
// becomes "props_dangeon_rock_0", and "props_stalactites_2" becomes "props_stalactites", which is
// why a row may map a name to itself. A prefix without a row comes back unchanged.
std::string Props::GetPrefix(std::string_view prefix) {
  for (const PrefixRemap& r : kPrefixRemaps) {
    if (r.whole ? prefix == r.from : prefix.starts_with(r.from)) return std::string(r.to);
  }
  return std::string(prefix);
}

std::vector<engine::FieldSpec> Props::FieldSpecs() {
  using engine::FieldKind;
  return {{"offset", FieldKind::Int},
          {"w_pos", FieldKind::Bool},
          Choice<Category>("category"),
          Choice<Type>("type"),
          {"id", FieldKind::Int},
          {"level", FieldKind::Int},
          Choice<EventsTrigger>("arrived_event"),
          {"order_offset", FieldKind::Int},
          {"selector_offset", FieldKind::Vec2},
          {"help_cursor_offset", FieldKind::Vec2},
          {"fix_order", FieldKind::Bool}};
}

void Props::Register(engine::Registry& registry) { registry.Add<Props>("Props", FieldSpecs()); }

void Props::Configure(const engine::Fields& fields) {
  Updater::Configure(fields);
  category = ParseOr(fields, "category", category);
  type = ParseOr(fields, "type", type);
  // Only the scenery keeps this id: the registry names every other object from its object name.
  id = fields.GetInt("id", id);
  level = fields.GetInt("level", level);
  arrived_event = ParseOr(fields, "arrived_event", arrived_event);
  order_offset = fields.GetInt("order_offset", order_offset);
  selector_offset = fields.GetVec2("selector_offset", selector_offset);
  help_cursor_offset = fields.GetVec2("help_cursor_offset", help_cursor_offset);
  fix_order = fields.GetBool("fix_order", fix_order);
}

// ---- Set-up -------------------------------------------------------------------------------------------------------

void Props::SetStateRef() {
  props_data = Data::PropsData::Get(area, region);
  if (props_data) {
    state = props_data->GetState(Key());
    return;
  }
  // A place without a store keeps nothing across loads; the object still needs a state to show.
  Utils::Warning("No saved world objects for " + std::string(engine::NameOf(area)) + " " +
                 std::string(engine::NameOf(region)) + " : " + object().name());
  // Made only when there is none yet, so binding again keeps the state the object has reached
  // meanwhile.
  if (!state) state = std::make_shared<Data::PropsData::State>(Data::PropsData::State{State::Exist});
}

void Props::Init(Area area_, Region region_, PropsManager* props_m_) {
  m = Manager::Instance();
  area = area_;
  region = region_;
  // Objects kept outside a scene's map (the laboratory's) keep the grid they were given.
  if (AStar* grid = Map::GetAStar(region)) astar = grid;
  // None and Max are not used as indexes into the category table. With a null rule the state check
  // below fails and the touch is switched off.
  cond = category == Category::None || category == Category::Max ? nullptr
                                                                 : &PropsData::CategoryConds()[engine::Index(category)];
  SetStateRef();
  props_m = props_m_;
  prefix = GetPrefix(PrefixOf(type));
  // This needs the state bound above, since a chest joins the treasure list only in Exist, and it
  // must come before _init, which enters the object in the sort under the `ground` found here.
  if (area == Area::Dangeon_0) SetDangeon();
  const bool gen = cond && cond->ChkGen(GetState());
  // The three named types are set up whatever their state or category. Any other object stops here
  // when its rule refuses the state, with its identity and state bound but no sprites, touch or
  // nodes taken.
  if (!gen && type != Type::Dangeon_Gimmick_1 && type != Type::Increasing_Coins && type != Type::Battle_Mob) return;
  _init();
}

void Props::SetDangeon() {
  // The section is the nearest ancestor named for it; the objects stand under its "props" child.
  for (engine::Object* up = object().parent(); up; up = up->parent()) {
    const std::string& name = up->name();
    // A bare "section_" without a number is passed over and the search goes on upward.
    if (name.size() <= kSectionPrefixLength || !name.starts_with(kSectionPrefix)) continue;
    int section = 0;
    const char* first = name.data() + kSectionPrefixLength;
    const char* last = name.data() + name.size();
    // Only the leading number is read: "section_12" gives 12 and "section_3_b" gives 3, while a
    // name with no number after the prefix gives 0.
    if (std::from_chars(first, last, section).ec != std::errc{}) section = 0;
    ground = section;
    break;
  }
  w_pos = true;
  if (type == Type::Dangeon_Treasure_0) JoinTreasureList();
}

// Runs after `ground` is settled, as reach is judged by that section. A chest of level 3 joins
// with a pickaxe of level 3, but not with one of level 2.
void Props::JoinTreasureList() {
  Dangeon* dangeon = Dangeon::GetInstance();
  const Data* data = DataHolder::Get();
  if (!dangeon || !data || GetState() != State::Exist) return;
  // Only a chest the player can reach and open may hide the ring or the gold.
  if (!data->dangeondata->IsSectionArrival(ground) || level > data->item->GetLevel(ItemType::Pickaxe)) return;
  dangeon->treasure_list.emplace_back(this);
}

// The order matters: the sprite lists must be filled before SetVisibility walks them, and joining
// the sort comes last, when there are renderers to number.
void Props::_init() {
  object().SetActive(true);
  meta = props_m ? props_m->GetMeta(Key()) : PropsData::GetMeta(area, region, type, category, id);
  animator = object().GetComponent<engine::Animator>();
  // SetSr and SetLight append to their lists, so a second set-up would enter each sprite twice
  // without this. SetShadow clears its own list.
  renderers.clear();
  lights.clear();
  SetSr(RendererSortingLayer(), order_offset);
  SetShadow(0);
  SetLight(0);
  SetTouch();
  SetInvalidNodes();
  SetVisibility(GetState());
  // An object of fixed order is not entered in the sort here and keeps the orders SetSr gave it.
  if (!fix_order) SetEnabled(true);
}

// The first match decides, so a Fog_0 with `fix_order` lies on the ground layer and not in front.
int Props::RendererSortingLayer() const {
  if (type == Type::Submarine) return Layer::SL_Bg;
  if (type == Type::Arrow || fix_order) return Layer::SL_Ground;
  if (type == Type::Fog_0) return Layer::SL_Front;
  return Layer::SL_Default;
}

void Props::SetSr(int sorting_layer, int order) {
  for (int n = 0; n < kMaxNumbered; ++n) {
    engine::Object* child = object().FindChild("sr_" + std::to_string(n));
    engine::SpriteRenderer* sr_n = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sr_n) break;
    sr_n->set_sorting_layer(sorting_layer);
    // Later parts lie over earlier ones: with an order of 5, "sr_0" gets 5 and "sr_1" gets 6.
    sr_n->set_order(order + n);
    renderers.emplace_back(sr_n);
  }
}

void Props::SetShadow(int order) {
  shadows.clear();
  for (int n = 0; n < kMaxNumbered; ++n) {
    engine::Object* child = object().FindChild("shadow_" + std::to_string(n));
    engine::SpriteRenderer* sr_n = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sr_n) break;
    sr_n->set_order(order);
    sr_n->set_sorting_layer(Layer::SL_Default);
    shadows.emplace_back(sr_n);
  }
}

void Props::SetLight(int order) {
  for (int n = 0; n < kMaxNumbered; ++n) {
    engine::Object* child = object().FindChild("light_" + std::to_string(n));
    engine::SpriteRenderer* sr_n = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sr_n) break;
    sr_n->set_order(order);
    sr_n->set_sorting_layer(Layer::SL_Front);
    lights.emplace_back(sr_n);
    if (LightObject* glow = child->GetComponent<LightObject>()) glow->Init(m.get());
  }
}

void Props::SetTouch() {
  engine::Object* child = object().FindChild("touch");
  touch = child ? child->GetComponent<TouchEvent>() : nullptr;
  if (!touch) return;
  // Cleared first so that setting up again leaves one handler and a tap is answered once.
  touch->ClickUp.RemoveAll();
  // The handler holds a handle rather than `this`, so a tap that comes after the object is gone
  // finds null and does nothing.
  engine::Handle<Props> self(this);
  touch->ClickUp.Add([self] {
    if (Props* p = self.get()) p->OnTouch();
  });
  touch->SetEnabled(cond && cond->ChkTouch(GetState()));
}

// ---- Animation ------------------------------------------------------------------------------------------------

void Props::Play(std::string_view suffix, float speed, float normalized_time) {
  if (!animator) return;
  Utils::Play(animator.get(), prefix + std::string(suffix), speed, normalized_time, true);
}

void Props::StableAction(State s) {
  if (s != State::Exist) return;
  float start = 0;
  if (engine::Runtime* runtime = engine::Runtime::current()) {
    // [0, 1): the end of the loop is its start.
    start = runtime->random().Range(0.0f, 1.0f);
    if (start >= 1) start = 0;
  }
  Play("_" + std::to_string(id), 1, start);
}

void Props::Reaction(Character* /*ch*/) { Play(SuffixEnable, 1, 0); }

// ---- Display --------------------------------------------------------------------------------------------------

void Props::SetVisibility(State s) {
  switch (s) {
    case State::NotExist: SetVisibility(false, 0); break;
    case State::Prepare: SetVisibility(true, kPrepareAlpha); break;
    case State::Exist: SetVisibility(true, 1); break;
    default: break;
  }
}

// The alpha reaches only the main sprites; shadows and lights are just switched on or off.
void Props::SetVisibility(bool visible, float alpha) {
  for (const auto& r : renderers) {
    if (engine::SpriteRenderer* sr_n = r.get()) {
      sr_n->set_enabled(visible);
      sr_n->set_alpha(alpha);
    }
  }
  for (const auto& s : shadows)
    if (engine::SpriteRenderer* sr_n = s.get()) sr_n->set_enabled(visible);
  for (std::size_t i = 0; i < lights.size(); ++i) {
    engine::SpriteRenderer* glow = lights[i].get();
    if (!glow) continue;
    // An object being built stands unlit.
    const bool on = alpha != kPrepareAlpha && visible;
    glow->set_enabled(on);
    // The spark hangs on the last light and is made the first time that light is on. Holding it in
    // `particle` keeps later calls from adding another.
    if (on && i + 1 == lights.size() && !particle && type != Type::Lab_Lamp) {
      if (const engine::TemplateData* spark = PrefabAsset::GetSpark()) {
        if (engine::Runtime* runtime = engine::Runtime::current()) particle = runtime->Instantiate(*spark, &object());
      }
    }
  }
  // Fog is switched as a whole object, so its children go with it, not only the sprites listed
  // here.
  if (type == Type::Fog_0 || type == Type::Fog_1) object().SetActive(visible);
}

void Props::SetEnabled(bool enabled) {
  // Kept once in the sort however often it is switched on.
  SortedManager::Remove(region, ground, this);
  if (enabled) {
    SortedManager::Add(region, ground, this);
    SetVisibility(GetState());
  } else {
    SetVisibility(false, 0);
  }
}

void Props::SetTouchActive(bool active) {
  if (engine::Object* child = object().FindChild("touch")) child->SetActive(active);
}

// Leaves one order free behind the sprites and one in front for the effect and the cursor. From an
// order of 10 with three renderers, two lights and a spark: back is 10, the renderers take 11 to
// 13, front is 14, the lights take 15 and 16, and the spark takes 17, which is returned.
int Props::SetSortingOrder(int order) {
  back_order = order;
  for (std::size_t i = 0; i < renderers.size(); ++i)
    if (engine::SpriteRenderer* sr_n = renderers[i].get()) sr_n->set_order(order + static_cast<int>(i) + 1);
  if (TouchEvent* t = touch.get()) {
    // Nearer the camera the lower the object stands, so that the front one of two overlapping objects is hit.
    Utils::SetLocalPositionZ(&t->object(), 0.01f * std::abs(object().local_position().y) - 1);
  }
  front_order = order + static_cast<int>(renderers.size()) + 1;
  int highest = front_order;
  for (std::size_t i = 0; i < lights.size(); ++i) {
    engine::SpriteRenderer* glow = lights[i].get();
    if (!glow) break;
    highest = front_order + static_cast<int>(i) + 1;
    glow->set_order(highest);
  }
  if (engine::Object* spark = particle.get()) {
    ++highest;
    // The spark's renderers may sit on nested children, so its whole tree is walked and they all
    // share one order.
    spark->Walk([highest](engine::Object& o) {
      if (auto* r = o.GetComponent<engine::Renderer>()) r->set_order(highest);
    });
  }
  if (Effect* e = effect.get()) e->SetSortingOrder(e->order == Effect::Order::Front ? front_order : back_order);
  if (Selector* s = selector.get()) {
    s->SetBackOrder(back_order);
    s->SetFrontOrder(front_order);
  }
  return highest;
}

// Lights are left out and keep the layer SetLight gave them.
void Props::SetLayer(int layer, int sorting_layer) {
  for (const auto* list : {&renderers, &shadows}) {
    for (const auto& r : *list) {
      if (engine::SpriteRenderer* sr_n = r.get()) {
        sr_n->object().set_layer(layer);
        sr_n->set_sorting_layer(sorting_layer);
      }
    }
  }
}

void Props::SetSprite(int renderer_index, const engine::Sprite* sprite) {
  // An index beyond the sprites SetSr found is ignored, which also covers a call made before the
  // list is filled.
  if (renderer_index < 0 || renderer_index >= static_cast<int>(renderers.size())) return;
  if (engine::SpriteRenderer* sr_n = renderers[static_cast<std::size_t>(renderer_index)].get())
    sr_n->set_sprite(sprite);
}

engine::Vec2 Props::LocalPos() const { return Manager::ConvLocalPos(object().position().xy()); }

void Props::SetSmoke(State s, bool forced) {
  // Once the property reports the first boss hunted, this stair makes no smoke at all, not even
  // when forced.
  if (type == Type::Stair && id == kStairAfterFirstBoss) {
    if (Data* data = DataHolder::Get(); data && data->property && data->property->IsHuntFirstBoss()) return;
  }
  const engine::Vec2 shift{0, area == Area::Dangeon_0 ? kDangeonSmokeShift : 0};
  Manager* manager = m ? m.get() : Manager::Instance();
  engine::Object* parent = manager ? &manager->object() : nullptr;
  const engine::Vec2 pos = LocalPos();
  // Comes before the check of the state, so a forced call makes this smoke even for None or Max.
  // When the type also has an offset for the state, a second one rises there.
  if (forced) Effect::Create(EffectType::Smoke, parent, pos + shift);
  if (s == State::None || s == State::Max) return;
  const auto& offsets = PropsData::SmokeOffset()[engine::Index(s)];
  // A state may have no offsets, and a type may be absent from them; neither makes smoke. With the
  // object at height 100 and an offset of 30, the smoke rises at 110 in Dangeon_0 and at 130
  // elsewhere.
  if (!offsets) return;
  if (const engine::Vec2* offset = offsets->Find(type))
    Effect::Create(EffectType::Smoke, parent, pos + *offset + shift);
}

void Props::SetSelector() {
  // The cursor held before is hidden ahead of the early returns, so a move spot or the dungeon
  // exit ends up with none.
  if (Selector* shown = selector.get()) {
    shown->Hide();
    selector.reset();
  }
  if (type == Type::MoveSpot_0 || type == Type::Dangeon_Exit) return;
  Selector* s = PropsManager::GetSelector(region);
  if (!s) return;
  selector = s;
  s->Show(LocalPos() + selector_offset, type, id);
  // These are the orders kept by the last SetSortingOrder; later calls renumber the cursor through
  // `selector`.
  s->SetBackOrder(back_order);
  s->SetFrontOrder(front_order);
}

// NotExist is only reported, not written to `state` here. The report comes last, when the object
// is already out of the sort, hidden and inactive.
void Props::Dispose(bool notify) {
  HelpCursor::PropsDispose(help_cursor);
  UnsetInvalidNodes();
  SortedManager::Remove(region, ground, this);
  SetVisibility(false, 0);
  object().SetActive(false);
  if (notify) PropsManager::Notify(this, State::NotExist);
}

// ---- Hints --------------------------------------------------------------------------------------------------------

void Props::SetHelpCursor(HelpType help) {
  // The hand already up stays: asking for a different hint while one is held changes nothing.
  if (help_cursor) return;
  const engine::Vec3 p = object().local_position();
  help_cursor = HelpCursor::Set(help, engine::Vec2{p.x, p.y} + help_cursor_offset, nullptr);
  if (help == HelpType::LaboElevator) HelpCursor::SetPopupLayer(help_cursor);
}

void Props::DisposeHelpCursor() { HelpCursor::Dispose(help_cursor); }

}  // namespace game
