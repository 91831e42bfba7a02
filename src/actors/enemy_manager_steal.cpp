// The island's steal targets and the fences that guard them, and the underground's gatekeepers.

#include <algorithm>

#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "content/layer.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/runtime.h"
#include "savedata/enemy_managed.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "tables/props_data.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"
#include "world/props_reuse.h"

namespace game {

namespace {

using T = PropsType;
using C = PropsCategory;

// Each fence is looked up with category Art and id 0, so the guard lists below test just that one
// piece of each fence type.
PKey Fence(T type) { return PKey(type, C::Art, 0); }

}  // namespace

// The iron fence in this list has no row in IgnoreAffectsLevel, so while it stands no thief of any
// level is sent to the silver.
const std::vector<PKey> EnemyManager::AffectsSilver = PropsData::PropsList({Fence(T::FenceIron_2)});
// Every fence listed must be down or breakable. With the wooden one alone standing, a level 1
// thief can be sent to break it; with the iron one standing, nobody is sent.
const std::vector<PKey> EnemyManager::AffectsAborigines =
    PropsData::PropsList({Fence(T::FenceIron_0), Fence(T::FenceWood_0)});
const std::vector<PKey> EnemyManager::AffectsMine =
    PropsData::PropsList({Fence(T::FenceIron_1), Fence(T::FenceWood_1)});
// Lowest enemy level that may break a fence. A fence without a row here cannot be broken by a
// thief and blocks its target for as long as it stands.
const std::vector<std::pair<PKey, int>> EnemyManager::IgnoreAffectsLevel{{Fence(T::FenceWood_0), 1},
                                                                         {Fence(T::FenceWood_1), 1}};

// The order is the priority, because GetStealProps takes the first entry that fits. The second
// argument lists the guarding fences, with nullopt for a target that is open to everyone. The
// third is the node for breaking them, and -1 means there is none.
std::vector<EnemyManager::StealInfo> EnemyManager::MakeStealInfoData() {
  const auto reuse = [](T type, int id) { return PKey(type, C::Reuse, id); };
  return {
      StealInfo(reuse(T::Silver, 0), AffectsSilver, 1198),    StealInfo(reuse(T::Iron, 0), AffectsMine, 1138),
      StealInfo(reuse(T::Rock_0, 0), AffectsAborigines, 713), StealInfo(reuse(T::Rock_0, 1), AffectsAborigines, 713),
      StealInfo(reuse(T::Rock_1, 4), std::nullopt, 1198),     StealInfo(reuse(T::Tree_0, 10), std::nullopt, -1),
      StealInfo(reuse(T::Tree_0, 15), std::nullopt, -1),      StealInfo(reuse(T::Tree_1, 1), std::nullopt, -1),
      StealInfo(reuse(T::Tree_1, 2), std::nullopt, -1),
  };
}

// ---- Choosing what a thief goes for -------------------------------------------------------------------------------

EnemyManager::StealInfo* EnemyManager::GetStealProps(int enemy_id) {
  // The result points into StealInfoData, so it must not be kept across a change to that vector.
  // This search does not fill in the entry's enemy; until that is set, the next call can return
  // the same target.
  for (StealInfo& info : StealInfoData) {
    if (info.enemy || !CanSteal(info.target)) continue;
    // The action is reset before the fence check because that check may switch it to Destroy, and
    // a value left by an earlier query would otherwise stick.
    info.SetAction(StealInfo::Action::Steal);
    if (ChkAffectsInvalidation(info, enemy_id)) return &info;
  }
  return nullptr;
}

// A target has to be in the scene and in state Exist. A Reuse object must also have its waiting
// time behind it, so one that was harvested recently is passed over; other categories need only
// exist.
bool EnemyManager::CanSteal(const PKey& key) const {
  const Props* props = PropsManager::GetProps(Region::Field, key, true);
  if (!props || props->GetState() != Props::State::Exist) return false;
  if (props->category != Props::Category::Reuse) return true;
  const auto* reuse = dynamic_cast<const PropsReuse*>(props);
  return reuse && reuse->IsPassedTime();
}

// Fence states are read from the saved data of this manager's area and region, not from scene
// objects. With no such data, no fence counts as standing and the target is open.
bool EnemyManager::ChkAffectsInvalidation(StealInfo& info, int enemy_id) const {
  if (!info.affects_invalidation) return true;
  const Data::PropsData* store = Data::PropsData::Get(area, region);
  for (const PKey& fence : *info.affects_invalidation) {
    const bool standing = store && store->GetState(fence)->state == Props::State::Exist;
    // One standing fence that the thief cannot break is enough to refuse the target, whatever the
    // remaining fences are.
    if (standing && !ChkIgnoreAffectsLevel(fence, enemy_id, info)) return false;
  }
  return true;
}

// True means the fence does not stop this thief, and it also changes the entry's action to
// Destroy. The level limit is inclusive: with a row of 1, level 0 is refused and level 1 passes. A
// target with no destroy node is refused at any level, as there would be nowhere to send the
// thief.
bool EnemyManager::ChkIgnoreAffectsLevel(const PKey& fence, int enemy_id, StealInfo& info) const {
  const auto entry = std::find_if(IgnoreAffectsLevel.begin(), IgnoreAffectsLevel.end(),
                                  [&fence](const std::pair<PKey, int>& e) { return e.first == fence; });
  if (entry == IgnoreAffectsLevel.end()) return false;
  if (Enemy::GetLevel(enemy_id) < entry->second || info.destroy_node_id == -1) return false;
  info.SetAction(StealInfo::Action::Destroy);
  return true;
}

// ---- Gatekeepers --------------------------------------------------------------------------------------------------

int EnemyManager::GetGateKeeperID(int /*index*/) const {
  // All posts share one enemy id, so the index has no influence. Outside the underground the
  // answer is -1.
  return data && data->property->area == Area::UnderGround ? GateKeeperEnemyId : -1;
}

// Puts one gatekeeper at each post that still exists. The number k ties together the post's name,
// its map node and its saved slot: k = 2 uses the post with suffix 2, nodes[2] and
// slots[GateKeeperSlot + 2].
void EnemyManager::SetStayEnemy() {
  Manager* manager = m.get();
  engine::Runtime* runtime = engine::Runtime::current();
  if (!data || data->property->area != Area::UnderGround || !manager || !runtime || !enemy_managed) return;
  engine::Object* posts = manager->object().Find(kGateKeeperRoot);
  const engine::TemplateData* templ = runtime->assets().templ(kTemplate);
  if (!posts || !templ) return;
  std::vector<Data::EnemyData>& slots = enemy_managed->GetEnemies(area, region);
  const auto& nodes = Map::GatekeeperNodesUnderGround;
  for (int k = 0; GateKeeperSlot + k < static_cast<int>(slots.size()); ++k) {
    engine::Object* post = posts->Find(std::string(kGateKeeperPost) + std::to_string(k));
    // Posts must be numbered without gaps, since the first missing name ends the search. A post
    // that is found but no longer exists is just skipped, which keeps k in step for the later
    // ones.
    if (!post) break;
    const Props* props = post->GetComponent<Props>();
    if (!props || props->GetState() != Props::State::Exist) continue;
    if (k >= static_cast<int>(nodes.size())) break;
    engine::Object* made = runtime->Instantiate(*templ, &manager->object());
    Enemy* enemy = made ? made->GetComponent<Enemy>() : nullptr;
    // A template without an Enemy component would fail for each post alike, so the stray object is
    // removed and the whole setup stops.
    if (!enemy) {
      if (made) made->Destroy();
      return;
    }
    made->set_name(std::string(kGateKeeperName) + std::to_string(k));
    enemy->SetLayer(region == Region::Field ? Layer::Main : Layer::Popup);
    const int slot_index = GateKeeperSlot + k;
    Data::EnemyData& slot = slots[static_cast<std::size_t>(slot_index)];
    enemy->Init(manager, &slot, area, region);
    // Id, node and purpose are written to the slot after Init and before GateKeeping, so the slot
    // is complete when guarding starts.
    slot.SetId(GetGateKeeperID(k));
    slot.node_id = nodes[static_cast<std::size_t>(k)];
    slot.SetPurpose(EnemyPurpose::GateKeep);
    enemy->SetGateKeeperPropsID(k);
    enemy->GateKeeping();
    enemies.emplace_back(enemy);
  }
}

// Gatekeepers are appended to the list by SetStayEnemy, so the search runs from the back and
// returns the latest match. The match goes by object name, which is why the names given there
// matter. Emptied handles are skipped.
Enemy* EnemyManager::GetActiveGatekeeper(Region region) {
  EnemyManager* self = Live(region);
  if (!self || !self->m) return nullptr;
  for (auto it = self->enemies.rbegin(); it != self->enemies.rend(); ++it)
    if (Enemy* enemy = it->get(); enemy && self->IsNotSubjectExtinction(enemy->object().name())) return enemy;
  return nullptr;
}

}  // namespace game
