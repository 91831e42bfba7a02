/*
 * Keeps one registry of world objects per region and passes state changes on to objects that
 * depend on each other. Init has to run before Prepare, since registration finds the registry
 * through the shared instance table. Prepare registers the objects, builds those whose state
 * allows it, links the rules and disposes of the rest. From then on Notify goes from a changed
 * object to the owners of rules about it, and GenerateDepedent changes an owner once all of its
 * rule's targets agree.
 */
#include "world/props_manager.h"

#include <charconv>
#include <string>

#include "actors/selector.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "savedata/props_data.h"
#include "tables/props_data.h"
#include "world/map.h"
#include "world/props.h"

namespace game {

// These are handles, so Get returns null for a region whose manager is gone or was never set up.
std::array<engine::Handle<PropsManager>, PropsManager::kRegions> PropsManager::instance;

namespace {

// The key of Mob, Ch and 22 reads "Mob Ch 22" in the log.
std::string KeyText(const PKey& key) {
  return std::string(engine::NameOf(static_cast<PropsType>(key.parts[0]))) + " " +
         std::string(engine::NameOf(static_cast<PropsCategory>(key.parts[1]))) + " " + std::to_string(key.parts[2]);
}

bool InRange(PropsManager::Region region) {
  return engine::ToInt(region) >= 0 && engine::ToInt(region) < PropsManager::kRegions;
}

}  // namespace

void PropsManager::Register(engine::Registry& registry) {
  // The roots hold the region's world objects; the cursor is the region's one selection cursor.
  registry.Add<PropsManager>("PropsManager",
                             {{"props_obj", engine::FieldKind::Object, true}, {"selector", engine::FieldKind::Object}});
}

void PropsManager::Configure(const engine::Fields& fields) {
  // Cleared first so that configuring again does not list the roots twice; paths that lead to no
  // object are skipped.
  props_obj.clear();
  for (const std::string& path : fields.GetList("props_obj")) {
    if (engine::Object* o = fields.context ? fields.context->FindObject(path) : nullptr) props_obj.emplace_back(o);
  }
  if (engine::Object* o = fields.GetObject("selector")) selector = o->GetComponent<Selector>();
}

PropsManager* PropsManager::Init(Area area, Region region, engine::Object* t) {
  PropsManager* pm = t ? t->GetComponent<PropsManager>() : nullptr;
  if (!pm) {
    Utils::Warning("No world-object registry on " + (t ? t->name() : std::string("nothing")));
    return nullptr;
  }
  pm->area = area;
  pm->region = region;
  pm->props_data = Data::PropsData::Get(area, region);
  pm->metas = PropsData::GetMeta(area, region);
  if (InRange(region)) instance[engine::Index(region)] = pm;
  pm->m = Manager::Instance();
  return pm;
}

PropsManager* PropsManager::Get(Region region) {
  return InRange(region) ? instance[engine::Index(region)].get() : nullptr;
}

// ---- Registration ---------------------------------------------------------------------------------------------

void PropsManager::Prepare() {
  // Emptied together so that Prepare can run again; the two lists must hold the same keys, as the
  // region-wide walks rely on it.
  list.clear();
  list_order.clear();
  dispose_list.clear();
  for (const auto& root : props_obj) {
    engine::Object* r = root.get();
    // Objects under an inactive root are neither registered nor disposed of.
    if (r && r->active_self()) InitProps(r);
  }
  // Linking waits until every root has been read, because a rule may name a target under a later
  // root. The objects set aside are disposed of only after that.
  SetDependent();
  for (const auto& p : dispose_list)
    if (Props* props = p.get()) props->Dispose(false);
  dispose_list.clear();
  if (Selector* s = selector.get()) s->object().SetActive(false);
}

// These types go through Init even when their state keeps them out of the world, and are then
// disposed of like the others.
bool PropsManager::IsSetUpThenDisposed(Type type) {
  return type == Type::Dangeon_Gimmick_1 || type == Type::Increasing_Coins || type == Type::Battle_Mob;
}

void PropsManager::InitProps(engine::Object* root) {
  std::vector<Props*> found;
  Utils::SetList<Props>(root, found);
  for (Props* p : found) {
    // Scenery gets no id and no entry, so it cannot be found by key or be the target of a rule; it
    // still takes part in the state check and Init below.
    if (p->category != Category::Scenery && p->category != Category::SceneryGround) {
      SetId(p);
      p->ChkError();
      AddProps(region, p);
    }
    // The registry's store holds the cell; an object set aside below can still be asked to change state.
    p->area = area;
    p->region = region;
    p->SetStateRef();
    const PropsCategoryCond* cond = p->category == Category::None || p->category == Category::Max
                                        ? nullptr
                                        : &PropsData::CategoryConds()[engine::Index(p->category)];
    // Categories None and Max have no condition, so their objects always end up on the dispose
    // list.
    if (cond && cond->ChkGen(p->GetState())) {
      p->Init(area, region, this);
      continue;
    }
    if (IsSetUpThenDisposed(p->type)) p->Init(area, region, this);
    dispose_list.emplace_back(p);
  }
}

std::string PropsManager::SnakeName(Type type) { return Utils::CorrectStr(engine::NameOf(type)); }

// Reads the id from an object's name by removing the type's marker. If the marker is "fog_1_",
// then "fog_1_12" gives 12 and "fog_1_x" gives -1. As -1 also means failure, an object numbered -1
// is reported as misnamed.
int PropsManager::ParseId(Type type, std::string_view name) {
  const std::string marker = SnakeName(type) + "_";
  std::string rest(name);
  for (std::size_t at = rest.find(marker); at != std::string::npos; at = rest.find(marker, at))
    rest.erase(at, marker.size());
  // Blanks around the number and a sign are allowed; anything else is a misnamed object.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t first = 0, last = rest.size();
  while (first < last && blank(rest[first])) ++first;
  while (last > first && blank(rest[last - 1])) --last;
  const char* begin = rest.data() + first;
  const char* end = rest.data() + last;
  // std::from_chars takes a minus sign but no plus sign, so a plus is stepped over by hand.
  if (begin != end && *begin == '+') ++begin;
  int value = -1;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // Rejects an empty rest, a number too large for int, and text after the number such as "12a".
  if (ec != std::errc{} || ptr != end || begin == end) return -1;
  return value;
}

void PropsManager::SetId(Props* p) {
  p->id = ParseId(p->type, p->object().name());
  if (p->id == -1) Utils::Error("Naming error : " + p->object().name());
}

void PropsManager::AddProps(Region region, Props* p) {
  PropsManager* pm = Get(region);
  if (!pm || !p) return;
  const PKey key = p->Key();
  // An existing entry is kept along with its rule links, and its key is not added to list_order
  // again, so the walks visit each key once.
  auto [it, added] = pm->list.try_emplace(key);
  if (!added)
    Utils::Warning("World object registered twice : " + KeyText(key));
  else
    pm->list_order.push_back(key);
  // The later object of a doubled key takes the place, as a map assignment would.
  it->second.props = p;
}

PropsManager::DependentProps* PropsManager::Find(const PKey& key) {
  const auto it = list.find(key);
  return it == list.end() ? nullptr : &it->second;
}

// With null_check true the caller deals with a missing object itself and nothing is logged; with
// false a warning is written. Null is returned in both cases.
Props* PropsManager::GetProps(Region region, const PKey& key, bool null_check) {
  PropsManager* pm = Get(region);
  DependentProps* entry = pm ? pm->Find(key) : nullptr;
  Props* p = entry ? entry->props.get() : nullptr;
  if (!p && !null_check) Utils::Warning("No world object registered : " + KeyText(key));
  return p;
}

Props* PropsManager::GetProps(Region region, Type type, Category category, int id, bool null_check) {
  return GetProps(region, PKey(type, category, id), null_check);
}

void PropsManager::RequestStateTransition(Region region, const PKey& key, State activate, bool forced) {
  if (Props* p = GetProps(region, key, false)) p->StateTransition(activate, forced);
}

// ---- Rules ------------------------------------------------------------------------------------------------------

const PropsMeta* PropsManager::GetMeta(const PKey& key) const {
  if (!metas) return nullptr;
  const auto* found = metas->Find(key);
  return found ? found->get() : nullptr;
}

void PropsManager::SetDependent() {
  if (!metas) return;
  for (const auto& [owner, meta] : *metas) {
    if (!meta) continue;
    // Turns the rules round: they are written on the owner, but a change starts at a target. If a
    // door's rule names A and B, the entries of both A and B list the door, so a change of either
    // one leads to it.
    const auto link = [this, &owner_key = owner](const std::optional<PropsDependent>& rule, bool exist) {
      if (!rule) return;
      for (const PKey& target : rule->targets) {
        DependentProps* entry = Find(target);
        // An unregistered target cannot announce a change, but GenerateDepedent still checks its
        // stored state.
        if (!entry) continue;
        std::optional<PropsKeySet>& set = exist ? entry->exist_dependent : entry->not_exist_dependent;
        if (!set) set.emplace();
        set->Add(owner_key);
      }
    };
    link(meta->exist_dependent, true);
    link(meta->not_exist_dependent, false);
  }
}

void PropsManager::Notify(Props* props, State state) {
  if (!props) return;
  PropsManager* pm = Get(props->region);
  DependentProps* entry = pm ? pm->Find(props->Key()) : nullptr;
  if (!entry) {
    Utils::Log("State change of an unregistered world object : " + KeyText(props->Key()));
  } else if (state == State::NotExist || state == State::Exist) {
    // Only Exist and NotExist reach this point; a change to any other state sets off no rule.
    const bool exist = state == State::Exist;
    // Copied: an owner's transition may rebuild nothing here, but the set must not move under the walk.
    const std::optional<PropsKeySet> owners = exist ? entry->exist_dependent : entry->not_exist_dependent;
    if (owners) {
      for (const PKey& owner : *owners) {
        const PropsMeta* meta = pm->GetMeta(owner);
        const std::optional<PropsDependent>* rule =
            meta ? (exist ? &meta->exist_dependent : &meta->not_exist_dependent) : nullptr;
        if (rule && *rule) pm->GenerateDepedent(owner, state, **rule);
      }
    }
  }
  // The gates whose allow lists follow this object.
  Map::SetArrowNodes(props->area, props->region, props->type, props->category, props->id);
}

void PropsManager::GenerateDepedent(const PKey& owner, State cond, const PropsDependent& rule) {
  for (const PKey& target : rule.targets) {
    // Without stored data every target counts as existing, so only rules that wait for Exist can
    // go through.
    const State s = props_data ? props_data->GetState(target)->state : State::Exist;
    // All targets have to agree. With two targets, the first to change finds the other one still
    // different and stops here; the second change lets the rule through.
    if (s != cond) return;
  }
  // Asked without the general warning, because the one below says that a rule's owner is missing.
  Props* p = GetProps(region, owner, true);
  if (!p) {
    Utils::Warning("Rule owner not registered : " + KeyText(owner));
    return;
  }
  // A rule that announces an object does not tear down one that is already built.
  if (rule.activate == State::Prepare && p->GetState() == State::Exist) return;
  p->StateTransition(rule.activate, false);
}

// ---- Region-wide switches --------------------------------------------------------------------------------------

void PropsManager::SetTouchActive(Region region, bool active) {
  PropsManager* pm = Get(region);
  if (!pm) return;
  // Goes by list_order to keep the order of registration. Every key in it has an entry, so the
  // lookup by index adds none.
  for (const PKey& key : pm->list_order)
    if (Props* p = pm->list[key].props.get()) p->SetTouchActive(active);
}

void PropsManager::Disabled() {
  for (const PKey& key : list_order)
    if (Props* p = list[key].props.get()) p->SetEnabled(false);
}

Selector* PropsManager::GetSelector(Region region) {
  PropsManager* pm = Get(region);
  return pm ? pm->selector.get() : nullptr;
}

}  // namespace game
