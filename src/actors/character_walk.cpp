// A character's walk over the grid, node by node, and the occupancy of the node it stands on.

#include "actors/character.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "savedata/character_data.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"

namespace game {

// Runs one frame of the current state. A stopped character does nothing and reports false; a state
// without a case here is left to whatever else drives it, and still reports true.
bool Character::update() {
  if (stop) return false;
  switch (state) {
    case State::Idle: OnIdle(); break;
    case State::Run: OnMove(); break;
    case State::Doing:
    case State::Jump: WaitForTime(1); break;
    case State::Down: OnDown(); break;
    default: break;
  }
  return true;
}

// The time beyond the limit is dropped, not carried over. With a limit of 1 and frames of 0.4 it
// answers false at 0.4 and 0.8, true at 1.2, and then counts from 0 again.
bool Character::WaitForTime(float limit) {
  elapsed_time += Manager::DeltaTime();
  if (elapsed_time < limit) return false;
  elapsed_time = 0;
  return true;
}

bool Character::CanMove() const {
  return state == State::Idle || state == State::Run || state == State::Jump || state == State::Recover;
}

// Plans from the node he stands on, so a character without a node is refused. The walk starts only
// when the search succeeds.
bool Character::RequestMove(int node_id, bool chk_occupied) {
  if (!CanMove() || node_id == -1 || !astar || !astar->HasNode(node_id)) return false;
  if (!node || !astar->Set(routes, node_id, {node->id, category}, chk_occupied)) return false;
  return DoMove(false, false);
}

// The target changes only once the walk is accepted; a refused request leaves the old one in
// place.
bool Character::RequestMove(int node_id, Props* props) {
  if (!RequestMove(node_id, false)) return false;
  target_props = props;
  return true;
}

// Frees his node on setting off. The route may begin with the node he stands on, which gives no
// direction, so his facing is then kept.
bool Character::DoMove(bool /*marking*/, bool /*pending*/) {
  Release();
  SetMove();
  if (!routes.empty() && routes.front() != node) SetDir(NextDir(*routes.front()));
  return true;
}

// Moves towards the first node of the route and goes on below only on the frame he reaches it.
void Character::OnMove() {
  if (routes.empty()) return;
  if (!MoveTowards(routes.front()->pos, NodeMargin, 0)) return;
  if (NextNode()) {
    Occupy();
    StopMove();
    Arrived();
  } else {
    if (category == Category::Enemy && area == Area::Dangeon_0) ++move_count;
    ANode* next = routes.front();
    SetDir(NextDir(*next));
    if (next->occupied_ch) {
      Occupy();
      // A detour cannot help when the blocked node is the goal itself, so he waits for it; a block
      // further back is walked around.
      if (IsLastNode(*next))
        WaitForNodeFree();
      else
        Replan();
    }
  }
  if (node) Map::EventFire(area, region, node->id, this);
  if (ExistEnemy()) {
    StopMove();
    SetAttackIntervalOnPassing();
  }
}

// Searches again for the same goal, this time with the check for occupied nodes. An empty route
// gives -1, which RequestMove refuses.
void Character::Replan() {
  if (!RequestMove(GetLastNode(), true)) WaitForNodeFree();
}

bool Character::SetDetour() {
  if (RequestMove(GetLastNode(), true)) return true;
  WaitForNodeFree();
  return false;
}

// Keeps the route, unlike StopMove, so GetLastNode still names the goal while he waits.
void Character::WaitForNodeFree() {
  ChangeState(State::Idle);
  Occupy();
}

void Character::StopMove() {
  routes.clear();
  if (node) {
    if (ch_data) ch_data->SetNode(node->id);
    if (Data* data = DataHolder::Get()) data->Save();
  }
  ChangeState(State::Idle);
  Occupy();
}

// True when the route is used up. For a route of A and B, the first call puts him on A and answers
// false, the second puts him on B and answers true.
bool Character::NextNode() {
  if (routes.empty()) return true;
  ANode* next = routes.front();
  SetNode(node, next);
  routes.erase(routes.begin());
  return routes.empty();
}

Character::Dir Character::NextDir(const ANode& next) const {
  return Utils::GetDir(dir, object().local_position().xy(), next.pos);
}

int Character::GetLastNode() const { return routes.empty() ? -1 : routes.back()->id; }

bool Character::IsLastNode(const ANode& n) const { return n.id == GetLastNode(); }

// Null only clears the node: he is not moved and nothing is saved. Otherwise he snaps to the
// node's position with his own z kept.
void Character::SetNode(ANode* /*prev_node*/, ANode* next_node) {
  node = next_node;
  if (!node) return;
  const float z = object().local_position().z;
  object().set_local_position({node->pos, z});
  SaveNode(node->id);
}

void Character::SaveNode(int node_id) {
  if (ch_data) ch_data->SetNode(node_id);
  if (Data* data = DataHolder::Get()) data->Save();
}

void Character::Occupy() {
  if (node) node->SetOccupied(engine::Handle<Character>(this));
}

void Character::Release() {
  if (node) node->UnsetOccupied(this);
}

}  // namespace game
