/*
 * Frames a chosen object with four corner brackets that close in on it. Show gets a row of
 * offsets, either looked up by type and id or handed in by the caller, moves the selector to the
 * position and starts Run. Run slides each bracket from its Outward point to its Target point,
 * both relative to the selector. Mirrored objects take their row from a second table, and types
 * without a row use DefaultCursorPos.
 */
#include "actors/selector.h"

#include <algorithm>
#include <utility>

#include "content/layer.h"
#include "content/sound.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// The brackets start this far outside their places and close in.
constexpr float kOutward = 2;
// Run depends on this value adding up to exactly 1. A step of 0.1f, for example, sums to slightly
// more than 1 after ten additions, so the loop would end with the brackets at about 0.9 of the
// way.
constexpr float kStep = 0.2f;
constexpr float kStepWait = 0.01f;

struct Entry {
  PropsType type;
  Selector::Row row;
};

// Types that are not listed keep an empty entry, which RowFor turns into the default. If a type is
// listed twice, the later row wins.
Selector::Rows Build(std::initializer_list<Entry> entries) {
  Selector::Rows rows;
  for (const Entry& e : entries) rows[engine::Index(e.type)] = e.row;
  return rows;
}

}  // namespace

// The numbers are left, right, top and bottom offsets from the position given to Show, with y
// growing upwards. Tree_0 thus gets a frame 24 wide and 10 high. The frame need not surround the
// position: FenceWood_0 lies wholly to the right of it and below it. The table is built on the
// first call and shared afterwards.
const Selector::Rows& Selector::PropsCusorPos() {
  // Kinds that are never chosen (walls, fog, stands, the machines' bases, the islanders who speak first) have no
  // row; the others frame the object's footprint, taller things a little higher.
  static const Rows rows = Build({
      {PropsType::Tree_0, {-12, 12, 2, -8}},
      {PropsType::Tree_1, {-12, 12, 2, -8}},
      {PropsType::Rock_0, {-9, 9, 4, -7}},
      {PropsType::Rock_1, {-9, 9, 4, -7}},
      {PropsType::Tent_0, {-16, 16, 6, -10}},
      {PropsType::Anvil_0, {-12, 12, 6, -8}},
      {PropsType::Labo, {-16, 16, 6, -10}},
      {PropsType::Path_0, {-4, 19, 9, -5}},
      {PropsType::Path_1, {-4, 19, 9, -5}},
      {PropsType::Path_2, {-4, 19, 9, -5}},
      {PropsType::Path_3, {-4, 19, 9, -5}},
      {PropsType::Path_4, {-4, 19, 9, -5}},
      {PropsType::Path_5, {-4, 19, 9, -5}},
      {PropsType::Path_6, {-4, 19, 9, -5}},
      {PropsType::Arrow, {-6, 6, 4, -6}},
      {PropsType::Shovel, {-6, 6, 4, -6}},
      {PropsType::Iron, {-9, 9, 4, -7}},
      {PropsType::Silver, {-9, 9, 4, -7}},
      {PropsType::Mob, {-7, 7, 12, -5}},
      {PropsType::FenceWood_0, {4, 26, -7, -19}},
      {PropsType::FenceWood_1, {-22, -1, -3, -15}},
      {PropsType::FenceIron_0, {4, 26, -7, -19}},
      {PropsType::FenceIron_1, {-22, -1, -3, -15}},
      {PropsType::FenceIron_2, {-20, 20, 6, -10}},
      {PropsType::Stair, {-10, 10, 10, -8}},
      {PropsType::LaboLid, {-16, 16, 6, -10}},
      {PropsType::TreasureBox, {-12, 12, 6, -8}},
      {PropsType::Boots, {-6, 6, 4, -6}},
      {PropsType::Ivy_0, {-12, 12, 2, -8}},
      {PropsType::Tent_2, {-16, 16, 6, -10}},
      {PropsType::Bridge_0, {-5, 17, -2, -23}},
      {PropsType::Prison_0, {-5, 13, 24, -5}},
      {PropsType::DefensiveWall_0, {-16, 16, 6, -10}},
      {PropsType::Lamp_0, {-12, 12, 6, -8}},
      {PropsType::SpiderWeb_0, {-10, 10, 10, -8}},
      {PropsType::Transfer, {-7, 7, 12, -5}},
      {PropsType::FallRock, {-9, 9, 4, -7}},
      {PropsType::FairyItem, {-6, 6, 4, -6}},
      {PropsType::UnderGroundRock, {-9, 9, 4, -7}},
      {PropsType::GateKeeper, {-7, 7, 12, -5}},
      {PropsType::Tent_3, {-16, 16, 6, -10}},
      {PropsType::Anvil_1, {-12, 12, 6, -8}},
      {PropsType::RecoveryDrink, {-12, 12, 6, -8}},
      {PropsType::MoveSpot_0, {-10, 10, 10, -8}},
      {PropsType::Dangeon_Lamp_0, {-12, 12, 6, -8}},
      {PropsType::Dangeon_Exit, {-10, 10, 10, -8}},
      {PropsType::Dangeon_Tree_0, {-12, 12, 2, -8}},
      {PropsType::Dangeon_Rock_0, {-9, 9, 4, -7}},
      {PropsType::Dangeon_Ivy_0, {-12, 12, 2, -8}},
      {PropsType::Dangeon_Treasure_0, {-12, 12, 6, -8}},
      {PropsType::Shell_Fossils, {-6, 6, 4, -6}},
      {PropsType::White_Pearl, {-6, 6, 4, -6}},
      {PropsType::Alchemy_Book, {-6, 6, 4, -6}},
      {PropsType::Dangeon_Key_0, {-6, 6, 4, -6}},
      {PropsType::WarpSpot, {-10, 10, 10, -8}},
      {PropsType::Dangeon_iron, {-9, 9, 4, -7}},
      {PropsType::Dangeon_silver, {-9, 9, 4, -7}},
      {PropsType::Dangeon_Rock_1, {-9, 9, 4, -7}},
      {PropsType::Dangeon_Tree_1, {-12, 12, 2, -8}},
      {PropsType::Dangeon_Ivy_1, {-12, 12, 2, -8}},
      {PropsType::Stalactites_0, {-9, 9, 4, -7}},
      {PropsType::Stalactites_1, {-9, 9, 4, -7}},
      {PropsType::Dangeon_Copper, {-9, 9, 4, -7}},
      {PropsType::Lab_Lamp, {-12, 12, 6, -8}},
      {PropsType::Dangeon_Mithril, {-9, 9, 4, -7}},
      {PropsType::Bomb, {-12, 12, 6, -8}},
      {PropsType::Rusty_Accessory, {-6, 6, 4, -6}},
      {PropsType::Dangeon_Gimmick_1, {-12, 12, 6, -8}},
      {PropsType::Dangeon_BigStone, {-9, 9, 4, -7}},
      {PropsType::Dangeon_Scrap, {-9, 9, 4, -7}},
      {PropsType::Dangeon_Bridge, {-20, 20, 6, -10}},
      {PropsType::Black_Pearl, {-6, 6, 4, -6}},
      {PropsType::Ruby, {-6, 6, 4, -6}},
      {PropsType::Aquamarine, {-6, 6, 4, -6}},
      {PropsType::Monster_Fossil, {-6, 6, 4, -6}},
      {PropsType::Lab_Door, {-16, 16, 6, -10}},
      {PropsType::Lab_Box, {-12, 12, 6, -8}},
      {PropsType::Lab_Certification, {56, 74, 1, -13}},
      {PropsType::Dangeon_Transfer, {-7, 7, 12, -5}},
      {PropsType::Minecar, {-16, 16, 6, -10}},
      {PropsType::Transfer_Hole, {-10, 10, 10, -8}},
      {PropsType::Lab_Culturemedium, {-12, 12, 6, -8}},
      {PropsType::Lever, {-12, 12, 6, -8}},
      {PropsType::Submarine, {23, 60, 42, 28}},
      {PropsType::AlchemyMachine, {-16, 16, 6, -10}},
      {PropsType::Dirty_Ring, {-6, 6, 4, -6}},
      {PropsType::Dangeon_Transfer_Mob, {-7, 7, 12, -5}},
      {PropsType::Pillar_Ruby, {-9, 9, 4, -7}},
      {PropsType::Increasing_Coins, {-6, 6, 4, -6}},
      {PropsType::Battle_Mob, {-7, 7, 12, -5}},
      {PropsType::Dangeon_Hint_Mob, {-7, 7, 12, -5}},
      {PropsType::Dangeon_Lamp_1, {-12, 12, 6, -8}},
      {PropsType::LaboElevator, {-16, 16, 6, -10}},
      {PropsType::UndergroundElevator, {-16, 16, 6, -10}},
  });
  return rows;
}

// Holds rows only for the types that IsReverse can report. The mirrored prison reaches from -14 to
// 5 where the plain one reaches from -5 to 13; the bridge differs by one unit on the right.
const Selector::Rows& Selector::PropsCusorPosReverse() {
  static const Rows rows = Build({
      {PropsType::Bridge_0, {-5, 18, -2, -23}},
      {PropsType::Prison_0, {-14, 5, 24, -5}},
  });
  return rows;
}

// A type added here also needs a row in PropsCusorPosReverse. Without one, RowFor falls back to
// the default and not to the type's plain row.
bool Selector::IsReverse(PropsType type, int id) {
  // The first prison and the first two bridges stand one way, the later ones are mirrored.
  return (type == PropsType::Prison_0 && id > 0) || (type == PropsType::Bridge_0 && id > 1);
}

// Prison_0 with id 0 gives {-5, 13, 24, -5} and with id 1 gives {-14, 5, 24, -5}. Bridge_0 with id
// 1 still uses the plain table, and id 2 is the first to use the mirrored one.
Selector::Row Selector::RowFor(PropsType type, int id) {
  // None and Max are not real kinds, so they are answered before their index is used on a table.
  if (type == PropsType::None || type == PropsType::Max) return DefaultCursorPos;
  const Rows& table = IsReverse(type, id) ? PropsCusorPosReverse() : PropsCusorPos();
  return table[engine::Index(type)].value_or(DefaultCursorPos);
}

// The last case covers RB, so any value other than the three named corners also ends up at the
// bottom right.
engine::Vec2 Selector::Target(const Row& row, Cusor corner) {
  switch (corner) {
    case Cusor::LT: return {row.left, row.top};
    case Cusor::RT: return {row.right, row.top};
    case Cusor::LB: return {row.left, row.bottom};
    default: return {row.right, row.bottom};
  }
}

// Moves the corner away from the frame on both axes. For Tree_0 the LT target (-12, 2) becomes
// (-14, 4), and the RB target (12, -8) becomes (14, -10).
engine::Vec2 Selector::Outward(const Row& row, Cusor corner) {
  const engine::Vec2 t = Target(row, corner);
  const bool left = corner == Cusor::LT || corner == Cusor::LB;
  const bool top = corner == Cusor::LT || corner == Cusor::RT;
  return {t.x + (left ? -kOutward : kOutward), t.y + (top ? kOutward : -kOutward)};
}

void Selector::Register(engine::Registry& registry) {
  registry.Add<Selector>("Selector", {{"cursor", engine::FieldKind::Object, true}});
}

// The listed paths must follow the order of the Cusor values, because each bracket is later picked
// by its enum index. A bracket that is not found stays empty and is skipped when drawing and
// ordering.
void Selector::Configure(const engine::Fields& fields) {
  const std::vector<std::string>& paths = fields.GetList("cursor");
  for (std::size_t i = 0; i < cursor.size() && i < paths.size(); ++i) {
    engine::Object* o = fields.context ? fields.context->FindObject(paths[i]) : nullptr;
    cursor[i] = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
}

// Both overloads leave placing, animation and sound to show. They differ in where the row comes
// from and in the layers they set afterwards.
void Selector::Show(engine::Vec2 pos, PropsType type, int id) {
  show(pos, RowFor(type, id));
  Utils::SetSortingLayer(&object(), Layer::SL_Default);
}

void Selector::Show(engine::Vec2 pos, const Row& cursor_pos) {
  show(pos, cursor_pos);
  Utils::SetLayer(&object(), Layer::UI);
  Utils::SetSortingLayer(&object(), Layer::SL_UI);
}

// The selector is switched on first, since Hide leaves it inactive and the routine is to run on
// it.
void Selector::show(engine::Vec2 pos, const Row& cursor_pos) {
  object().SetActive(true);
  Utils::SetPosition(&object(), pos);
  StartRoutine(Run(cursor_pos));
  Sound::PlaySe(SeType::Select_0);
}

// The brackets keep their last places while hidden. That does not matter, as Run puts them back at
// their outward points on its first pass.
void Selector::Hide() { object().SetActive(false); }

// The upper brackets get their own order, separate from the lower ones in SetFrontOrder, so the
// framed object can be drawn between the two pairs.
void Selector::SetBackOrder(int order) {
  for (Cusor c : {Cusor::LT, Cusor::RT})
    if (engine::SpriteRenderer* s = cursor[engine::Index(c)].get()) s->set_order(order);
}

void Selector::SetFrontOrder(int order) {
  for (Cusor c : {Cusor::LB, Cusor::RB})
    if (engine::SpriteRenderer* s = cursor[engine::Index(c)].get()) s->set_order(order);
}

// The row is taken by value because the routine goes on after show has returned. A reference could
// then point to a row that no longer exists.
engine::Routine Selector::Run(Row cursor_pos) {
  // Single-precision steps of 0.2 reach exactly 1, so the last placement is the target itself.
  for (float t = 0; t <= 1; t += kStep) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    // Start and end are worked out anew for each bracket in each pass, so nothing has to be stored
    // between the waits.
    for (Cusor c : engine::EnumValues<Cusor>()) {
      engine::SpriteRenderer* s = cursor[engine::Index(c)].get();
      if (!s) continue;
      const engine::Vec2 from = Outward(cursor_pos, c);
      const engine::Vec2 to = Target(cursor_pos, c);
      // For the LT bracket of Tree_0 at k = 0.4, going from (-14, 4) to (-12, 2) gives (-13.2,
      // 3.2).
      Utils::SetPosition(&s->object(), from + (to - from) * k);
    }
    // The wait is outside the bracket loop, so all four corners move in the same step. There are
    // six placements, from t = 0 to t = 1.
    co_await engine::WaitSeconds{kStepWait};
  }
}

}  // namespace game
