/*
 * Tests the dungeon's puzzles on a small hand-built dungeon instead of the real scene. A typical
 * test writes saved states, places props, calls Start to register them, and then enters a room
 * with SetMoveSection. Wins come either from touches judged by CheckGimmic or straight from
 * SetGimmickSuccess. Most wins start a timed scene that holds the input back through
 * gimmick_success, so the tests advance time with Run and look at the props between steps. Saved
 * states must be written before Start, because it sets the props up from the store.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "actors/character_state.h"
#include "actors/touch_event.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "dungeon/dangeon.h"
#include "engine/animator.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/touch.h"
#include "platform/game_center_manager.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "ui/ui.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_art.h"
#include "world/props_door.h"
#include "world/props_item.h"
#include "world/props_manager.h"
#include "world/props_obstacle.h"
#include "world/props_reuse.h"
#include "world/props_spot.h"

namespace game {
namespace {

using Type = PropsType;
using Category = PropsCategory;
using State = PropsState;

// A dungeon in miniature: the manager of the dungeon area with its camera, sorter, map and registry, the UI root's
// film, and the controller with its 25 rooms, each with its river and waves. A test places the world objects its
// rooms need, in those rooms, and runs the game by steps.
class DangeonPuzzleTest : public ::testing::Test {
 protected:
  // The order matters: the save names the area first, then come the UI and the manager, then the
  // grid and rooms, and last the controller and the prop registry that work on them. What a scene
  // file would normally link is linked here by hand.
  DangeonPuzzleTest() : game_(nullptr) {
    RegisterGameComponents();
    Data& data = game_.Saved();
    data.property->SetArea(Area::Dangeon_0);
    data.property->SetRegion(Region::Dangeon);
    engine::Object::Create("camera")->AddComponent<engine::Camera>();
    engine::Object* ui_root = engine::Object::Create(std::string(UI::kObjectName));
    UI::instance = ui_root->AddComponent<UI>();
    engine::Object* film = engine::Object::Create("film", ui_root);
    film->SetActive(false);
    UI::instance->film = film->AddComponent<engine::SpriteRenderer>();
    engine::Object* o = engine::Object::Create(std::string(Manager::kObjectName));
    o->AddComponent<SortedManager>();
    o->AddComponent<Map>();
    // The object is switched off while the manager is added and given its area and region, and
    // back on once the prop manager is there too. No component after this line is first enabled
    // with those fields unset.
    o->SetActive(false);
    manager_ = o->AddComponent<Manager>();
    manager_->area = Area::Dangeon_0;
    manager_->region = Region::Dangeon;
    o->AddComponent<PropsManager>();
    o->SetActive(true);
    Manager::SetInstance(manager_);
    SortedManager::Init(manager_);
    Layer::Init();
    SpriteAsset::Init();
    PrefabAsset::Init();
    GameCenterManager::Init();
    // Drops the grid the map holds and makes one owned by the fixture, with free ground for ids 0
    // to 63. Every placed prop points to it.
    Map::Instance()->astar.reset();
    grid_ = AStar::Init(Region::Dangeon);
    for (int id = 0; id < kNodes; ++id) grid_->AddNode(id, ANode::Type::Ground);
    dungeon_object_ = engine::Object::Create("dangeon");
    std::vector<engine::Handle<engine::Object>> roots;
    // Rooms are created in the order of their numbers, so the index in roots is the section
    // number. The names bg, river and props matter as well, as rooms are searched by them.
    for (int s = 0; s < Dangeon::NORMAL_STAGE_SECTION_MAX; ++s) {
      engine::Object* section = engine::Object::Create("section_" + std::to_string(s), dungeon_object_);
      engine::Object* bg = engine::Object::Create("bg", section);
      for (const char* water : {"river", "wave_1"}) Water(engine::Object::Create(water, bg));
      roots.emplace_back(engine::Object::Create("props", section));
    }
    engine::Object* river = Water(engine::Object::Create("river_bg", dungeon_object_));
    engine::Object* stone_bridge = engine::Object::Create("stone_bridge_bg", dungeon_object_);
    stone_bridge->set_local_position({-28, 112, 0});
    dungeon_ = dungeon_object_->AddComponent<Dangeon>();
    // Both backgrounds have to be set before Init. The bridge starts at (-28, 112), the raised
    // position a later test expects to find again.
    dungeon_->river_bg = river;
    dungeon_->stone_bridge_bg = stone_bridge;
    dungeon_->Init();
    pm_ = PropsManager::Init(Area::Dangeon_0, Region::Dangeon, o);
    pm_->props_obj = roots;
    // The registry gets a pointer to an empty table, so the table is a member of the fixture and
    // not a local of this constructor.
    pm_->metas = &metas_;
  }

  // ---- Building the rooms ----------------------------------------------------------------------------------------

  template <class T>
  T* Place(int section, Type type, Category category, int id) {
    // The id goes into the object's name alone and is not set on the component, so the name has to
    // end in it for a lookup by id to find the prop. The sprite child gives the tests a colour to
    // read, and the touch child carries the collider and its event.
    engine::Object* props = dungeon_->SectionObject(section)->FindChild("props");
    engine::Object* o = engine::Object::Create(PropsManager::SnakeName(type) + "_" + std::to_string(id), props);
    engine::Object::Create("sr_0", o)->AddComponent<engine::SpriteRenderer>();
    engine::Object* t = engine::Object::Create("touch", o);
    t->AddComponent<engine::BoxCollider>();
    t->AddComponent<TouchEvent>();
    T* p = o->AddComponent<T>();
    p->type = type;
    p->category = category;
    p->astar = grid_.get();
    return p;
  }
  // Both ends are included: 13 to 24 places twelve props.
  void PlaceRange(int section, Type type, Category category, int first, int last) {
    for (int id = first; id <= last; ++id) Place<Props>(section, type, category, id);
  }
  /// A lever whose pull ends in the lever event, as the real one's.
  PropsSpot* Lever(int section, int id) {
    // Only lever_on carries an event, so playing lever_off never reports a pull. The event fires
    // at the end of the clip, half a second after the pull begins.
    PropsSpot* lever = Place<PropsSpot>(section, Type::Lever, Category::Spot, id);
    engine::Animator* a = lever->object().AddComponent<engine::Animator>();
    a->AddState(&AddClip("lever_on", 0.5f, "EndLeverAnimation"));
    a->AddState(&AddClip("lever_off", 0.5f, ""));
    return lever;
  }
  /// A breakable wall of room 17, with its two looks.
  PropsArt* Wall(int id) {
    // Neither clip carries an event, so a wall's animation only shows which look was chosen and
    // sets nothing else going.
    PropsArt* wall = Place<PropsArt>(17, Type::Dangeon_Wall, Category::Art, id);
    engine::Animator* a = wall->object().AddComponent<engine::Animator>();
    a->AddState(&AddClip("wall_normal", 0.5f, ""));
    a->AddState(&AddClip("wall_break", 0.5f, ""));
    return wall;
  }
  /// Registers what was placed and sets it up, as the scene's start does, then shows only the room `current`.
  void Start(int current) {
    // The section is stored first, then the props are registered, and only then are the rooms
    // hidden and one shown again. Prepare thus runs with the current room already known.
    game_.Saved().dangeondata->SetCurrentSection(current);
    pm_->Prepare();
    dungeon_->SectionAllActive(false);
    dungeon_->SectionObject(current)->SetActive(true);
  }

  // ---- Reading the game ------------------------------------------------------------------------------------------

  Props* Get(Type type, Category category, int id) {
    return PropsManager::GetProps(Region::Dangeon, type, category, id, true);
  }
  // A prop that was never placed gives None, so a wrong id shows up as a failed comparison and not
  // as a crash.
  State StateOf(Type type, Category category, int id) {
    Props* p = Get(type, category, id);
    return p ? p->GetState() : State::None;
  }
  /// Writes a state into the store as an earlier session would have left it.
  void Saved(Type type, Category category, int id, State state) {
    // The store is looked up for the dungeon's area and region, the same pair the manager is built
    // with. Called after Start, this would change the store without setting up the prop again.
    Data::PropsData& store = *Data::PropsData::Get(Area::Dangeon_0, Region::Dangeon);
    store.SetState(*store.GetState(type, category, id), type, category, id, state);
  }
  // Results are appended, so a vector passed twice holds the answers of both calls.
  void Hit(std::initializer_list<int> ids, std::vector<bool>* answers = nullptr) {
    for (int id : ids) {
      const bool won = Dangeon::CheckGimmic(id);
      if (answers) answers->push_back(won);
    }
  }
  // A null object or one without an animator reads the same as one that has played nothing, so a
  // test can ask about either without checking first.
  static std::string Playing(const engine::Object* o) {
    const engine::Animator* a = o ? o->GetComponent<engine::Animator>() : nullptr;
    return a ? a->current_state() : "";
  }
  engine::Vec2 PosOf(Props* p) const { return p->object().local_position().xy(); }
  // Scenes freeze the game by stopping the map, so the map's running flag tells whether the player
  // has control.
  bool InputOn() const { return Map::Instance()->running; }
  // Sent achievements are counted in the log, so sending one twice gives 2. The prefix has to
  // match the logged text exactly, spelling included.
  int Sent(std::string_view achievement) const { return log_.Count("Achivement!!!! :" + std::string(achievement)); }
  void Run(float seconds) { game_.Run(seconds); }

  static constexpr int kNodes = 64;

  testing::GameRuntime game_;
  testing::LogLines log_;
  Manager* manager_ = nullptr;
  PropsManager* pm_ = nullptr;
  Dangeon* dungeon_ = nullptr;
  engine::Object* dungeon_object_ = nullptr;
  std::unique_ptr<AStar> grid_;
  PropsData::MetaMap metas_;

 private:
  // Every water object gets all five clips from the real content, so whichever the controller
  // picks for a room can be played and then read back by name.
  engine::Object* Water(engine::Object* o) {
    engine::Animator* a = o->AddComponent<engine::Animator>();
    for (const char* clip : {"s4_river", "s11_river", "s16_river", "s19_wave", "s24_wave"})
      a->AddState(game_.runtime().assets().clip(clip));
    return o;
  }
  // Returns a reference that an animator goes on using. The event time equals the length, so the
  // event comes when the clip has run out.
  engine::Clip& AddClip(std::string name, float length, std::string event) {
    engine::Clip& c = clips_.emplace_back();
    c.name = std::move(name);
    c.length = length;
    if (!event.empty()) c.events.push_back({length, std::move(event), {}});
    return c;
  }
  // A deque keeps its elements in place as it grows. A vector would move them, leaving the
  // animators with pointers to clips that are gone.
  std::deque<engine::Clip> clips_;
};

// ---- The puzzles' rules ---------------------------------------------------------------------------------------------

TEST_F(DangeonPuzzleTest, EachRoomWinsOnlyAtTheTouchThatCompletesItsAnswer) {
  struct Case {
    const char* what;
    int section;
    // One answer belongs to each touch, so the two lists must have the same length.
    std::vector<int> hits;
    std::vector<bool> answers;
  };
  // Rooms 4, 6 and 9 compare the order of the touches, while room 12 compares only the set. In
  // room 6 a sixth touch makes the list longer than the answer, so a win turns back into a failed
  // check.
  const std::vector<Case> cases = {
      {"room 4 in order", 4, {0, 1, 2, 3, 4}, {false, false, false, false, true}},
      {"room 4, a wrong first stone spoils the rest",
       4,
       {1, 0, 2, 3, 4, 0, 1},
       {false, false, false, false, false, false, false}},
      {"room 9 wants 12 before 11", 9, {9, 10, 11, 12}, {false, false, false, false}},
      {"room 9 in order", 9, {9, 10, 12, 11}, {false, false, false, true}},
      {"room 12 in any order", 12, {23, 14, 20, 17, 16}, {false, false, false, false, true}},
      {"room 12, one stone of the wrong set", 12, {14, 16, 17, 20, 13, 23}, {false, false, false, false, false, false}},
      {"room 6 in order", 6, {31, 44, 28, 46, 34}, {false, false, false, false, true}},
      {"room 6, a sixth stone after the win", 6, {31, 44, 28, 46, 34, 31}, {false, false, false, false, true, false}},
      {"room 6, a wrong stone", 6, {31, 28, 44, 46, 34}, {false, false, false, false, false}},
      {"room 5 has no puzzle", 5, {0, 1, 2, 3, 4}, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.Saved().dangeondata->SetCurrentSection(c.section);
    // Entering the room empties the list of touches. Without it, the touches of one case would
    // spoil the next.
    dungeon_->SetMoveSection(c.section);
    std::vector<bool> answers;
    for (int id : c.hits) answers.push_back(Dangeon::CheckGimmic(id));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(dungeon_->gimmick_success, c.answers.back()) << "a win holds the input back; a failed check lets it go";
    // Lowers the flag by hand, since no time passes here and the scene that would lower it never
    // runs to its end.
    dungeon_->gimmick_success = false;
  }
  game_.Saved().dangeondata->SetCurrentSection(12);
  dungeon_->SetMoveSection(12);
  // Touched as 23, 14, 20, 17, 16 and kept as 14, 16, 17, 20, 23: sorting is what lets room 12
  // accept any order with a plain comparison.
  Hit({23, 14, 20, 17, 16});
  EXPECT_EQ(dungeon_->temporary_hit_gimmick, (std::vector<int>{14, 16, 17, 20, 23})) << "the list is kept sorted";
}

TEST_F(DangeonPuzzleTest, AWrongStoneSpoilsTheRoomUntilItIsEnteredAgain) {
  game_.Saved().dangeondata->SetCurrentSection(4);
  std::vector<bool> answers;
  // The last five touches are the right answer in the right order, yet they fail too, because the
  // wrong first stone is still at the head of the list.
  Hit({1, 0, 2, 3, 4, 0, 1, 2, 3, 4}, &answers);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 0);
  // Entering again is what clears the list; after it the same five touches win.
  dungeon_->SetMoveSection(4);
  EXPECT_TRUE(dungeon_->temporary_hit_gimmick.empty());
  Hit({0, 1, 2, 3}, &answers);
  EXPECT_TRUE(Dangeon::CheckGimmic(4));
}

TEST_F(DangeonPuzzleTest, TheDishesWinWhenAllTenShowTheirColourAndOutsideTheDungeonNothingCounts) {
  game_.Saved().dangeondata->SetCurrentSection(21);
  // The position is the dish's id and the value its colour, with 0 for a dish that is off. Dish 7
  // has to show 1.
  const std::vector<int> answer = {2, 1, 2, 2, 1, 1, 1, 1, 2, 2};
  std::copy(answer.begin(), answer.end(), dungeon_->lab_culture_medeium_color.begin());
  dungeon_->lab_culture_medeium_color[7] = 0;
  EXPECT_FALSE(Dangeon::CheckGimmic(7)) << "a dish switched off";
  dungeon_->lab_culture_medeium_color[7] = 1;
  // The touched dish only prompts the check. What counts is all ten colours together, so setting
  // dish 7 right completes the answer.
  EXPECT_TRUE(Dangeon::CheckGimmic(7));
  EXPECT_TRUE(dungeon_->gimmick_success);

  // The colours still form the answer, so the area is the only thing that can refuse the win here.
  game_.Saved().property->SetArea(Area::BaseCamp_0);
  dungeon_->SetMoveSection(21);
  EXPECT_FALSE(Dangeon::CheckGimmic(7));
  EXPECT_TRUE(dungeon_->temporary_hit_gimmick.empty()) << "nothing is recorded outside the dungeon";
  EXPECT_FALSE(dungeon_->gimmick_success);
}

TEST_F(DangeonPuzzleTest, OnlyRoom17sBookOpensItsWalls) {
  // Both the item and the number have to fit: the book with 4 and the map with 3 each give an
  // empty action, and only the book with 3 gives one that can be called.
  EXPECT_FALSE(Dangeon::GetGimmicAction(ItemType::AlchemyBook, 4));
  EXPECT_FALSE(Dangeon::GetGimmicAction(ItemType::Map, 3));
  const Dangeon::Action open = Dangeon::GetGimmicAction(ItemType::AlchemyBook, 3);
  ASSERT_TRUE(open);
  // The flag and the frozen input have to be there at once, before any time passes, so the player
  // cannot act between using the book and the scene's first frame.
  open();
  EXPECT_TRUE(dungeon_->gimmick_success);
  EXPECT_FALSE(InputOn());

  // A room without a scene freezes nothing.
  dungeon_->gimmick_success = false;
  // Gives the input back by hand, so the checks after it speak of room 5 and not of the scene just
  // begun.
  Map::SetEnabled(true);
  Dangeon::SetGimmickSuccess(5);
  EXPECT_FALSE(dungeon_->gimmick_success);
  EXPECT_TRUE(InputOn());
}

TEST_F(DangeonPuzzleTest, LoadingRepairsRoom4FromTheRoomsReachedAndSendsWhatTheSaveProves) {
  Data& data = game_.Saved();
  // Seven are gained and one is given up. Six remain, so the achievement must go by the books held
  // and not by those ever gained.
  data.item->AddItem(ItemType::AlchemyBook, 7);
  data.item->DelItem(ItemType::AlchemyBook, 1);
  dungeon_->RecoveryDangeon();
  EXPECT_FALSE(data.dangeondata->IsGimmickAchievement(DangeonGimmick::Section4));
  EXPECT_EQ(Sent("Clear_Section6"), 0) << "six books";

  // The seventh book and the two arrivals are all that changes between the two calls, so whatever
  // the second one sends must follow from them.
  data.item->AddItem(ItemType::AlchemyBook, 1);
  data.dangeondata->SetSectionArrival(9);
  data.dangeondata->SetSectionArrival(22);
  dungeon_->RecoveryDangeon();
  EXPECT_TRUE(data.dangeondata->IsGimmickAchievement(DangeonGimmick::Section4));
  // Reading the stored value, with -1 for a missing one, shows that the repair is written out and
  // not only set in memory.
  EXPECT_EQ(Data::GetInt(Prefix::DANGEON_GIMMICK_ACHIEVEMENT, -1, {engine::ToInt(DangeonGimmick::Section4)}), 1)
      << "stored at once";
  for (const char* sent : {"Clear_Section4", "Clear_Section6", "Clear_Section21"}) EXPECT_EQ(Sent(sent), 1) << sent;
  for (const char* unsent : {"Clear_Section9", "Clear_Section11", "Clear_Section12"})
    EXPECT_EQ(Sent(unsent), 0) << unsent;
}

// ---- Setting rooms up
// ------------------------------------------------------------------------------------------------

TEST_F(DangeonPuzzleTest, AResetMovesOnlyAnObjectInTheOppositeStateAndThenShowsIt) {
  // Holds the state in the save, the state asked for and the state expected, and whether the
  // object is switched on by the request.
  struct Case {
    State saved, after, expected;
    bool activated;
  };
  // Exist and Prepare are each reached only from their opposite: Exist from NotExist, Prepare from
  // Exist. That is why a prop that is NotExist refuses Prepare in the fourth row and stays hidden.
  const std::vector<Case> cases = {
      {State::Exist, State::Exist, State::Exist, false},      {State::NotExist, State::Exist, State::Exist, true},
      {State::Exist, State::Prepare, State::Prepare, true},   {State::NotExist, State::Prepare, State::NotExist, false},
      {State::Exist, State::NotExist, State::NotExist, true},
  };
  std::vector<PropsArt*> stands;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Saved(Type::Dangeon_Stand, Category::Art, static_cast<int>(i), cases[i].saved);
    stands.push_back(Place<PropsArt>(12, Type::Dangeon_Stand, Category::Art, static_cast<int>(i)));
  }
  Start(12);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // Hidden by hand, so that being active afterwards can only come from the reset itself.
    stands[i]->object().SetActive(false);
    Dangeon::ResetProps(Type::Dangeon_Stand, Category::Art, static_cast<int>(i), c.after);
    EXPECT_EQ(stands[i]->GetState(), c.expected);
    EXPECT_EQ(stands[i]->object().active_self(), c.activated);
    // A prop in Prepare is drawn at half strength and one in Exist in full. A prop that is gone is
    // left out, as its colour tells nothing.
    if (c.activated && c.expected != State::NotExist) {
      EXPECT_FLOAT_EQ(stands[i]->renderers[0]->color().a, c.expected == State::Prepare ? 0.5f : 1.0f);
    }
  }
}

TEST_F(DangeonPuzzleTest, EnteringRoom4UnsolvedStandsItsBrokenStonesUpAndLetsTheRiverRun) {
  PlaceRange(4, Type::Dangeon_Gimmick_0, Category::Art, 0, 6);
  for (int id = 0; id <= 4; ++id) Place<PropsObstacle>(4, Type::Dangeon_Gimmick_1, Category::Obstacle, id);
  // Two of the five stones start broken, one at the end of the row and one inside it. The other
  // three must come through the reset unchanged.
  for (int id : {0, 3}) Saved(Type::Dangeon_Gimmick_1, Category::Obstacle, id, State::NotExist);
  Start(4);
  Props* stone0 = Get(Type::Dangeon_Gimmick_1, Category::Obstacle, 0);
  ASSERT_FALSE(stone0->object().active_self());

  dungeon_->SetMoveSection(4);
  for (int id = 0; id <= 4; ++id)
    EXPECT_EQ(StateOf(Type::Dangeon_Gimmick_1, Category::Obstacle, id), State::Exist) << id;
  EXPECT_TRUE(stone0->object().active_self());
  EXPECT_FLOAT_EQ(stone0->renderers[0]->color().a, 1);
  // Room 4's water is the dungeon's own river background, not the river object inside the room.
  EXPECT_EQ(Playing(dungeon_->river_bg.get()), "s4_river");
}

TEST_F(DangeonPuzzleTest, EnteringAndLoadingDifferRoomByRoom) {
  Data& data = game_.Saved();
  // Room 12 unsolved, its stand up, four books held; room 19's bridges gone; room 5's car out with the lever off.
  Place<PropsArt>(12, Type::Dangeon_Stand, Category::Art, 1);
  // All twelve stones of the field are standing and no win is recorded, so room 12 counts as
  // unsolved throughout.
  PlaceRange(12, Type::Dangeon_Gimmick_1, Category::Obstacle, 13, 24);
  for (int id = 0; id < 6; ++id) {
    Place<Props>(19, Type::Dangeon_Bridge, Category::Path, id);
    Saved(Type::Dangeon_Bridge, Category::Path, id, State::NotExist);
  }
  Place<PropsSpot>(5, Type::Minecar, Category::Spot, 1);
  data.item->AddItem(ItemType::AlchemyBook, 4);
  Start(12);
  // Moves the bridge off its place, so that finding it at (-28, 112) later shows that loading put
  // it there.
  dungeon_->stone_bridge_bg->set_local_position({0, 0, 0});

  // PostSectionInit is the loading path and runs for all rooms, while SetMoveSection is the
  // entering path and runs for one. The checks between the two calls must stay there, since
  // entering changes the same stand.
  for (int s = 0; s < Dangeon::NORMAL_STAGE_SECTION_MAX; ++s) dungeon_->PostSectionInit(s);
  EXPECT_EQ(StateOf(Type::Dangeon_Stand, Category::Art, 1), State::Exist) << "loading leaves the stand";
  EXPECT_EQ(dungeon_->stone_bridge_bg->local_position().xy(), (engine::Vec2{-28, 112}));
  for (int id = 0; id < 6; ++id) EXPECT_EQ(StateOf(Type::Dangeon_Bridge, Category::Path, id), State::Prepare) << id;
  EXPECT_EQ(StateOf(Type::Minecar, Category::Spot, 1), State::Exist) << "loading sets no mine car up";
  // The clip's number is not the room's: s11_river belongs to the river of room 12. It plays
  // because room 12 is the one shown.
  EXPECT_EQ(Playing(dungeon_->SectionObject(12)->Find("bg/river")), "s11_river");
  EXPECT_EQ(Playing(dungeon_->SectionObject(11)->Find("bg/river")), "") << "a hidden room's river is not played";

  dungeon_->SetMoveSection(12);
  EXPECT_EQ(StateOf(Type::Dangeon_Stand, Category::Art, 1), State::NotExist) << "entering with four books";
  // The car was still out after loading. Entering its room with the lever off is what takes it
  // away.
  dungeon_->SetMoveSection(5);
  EXPECT_EQ(StateOf(Type::Minecar, Category::Spot, 1), State::NotExist) << "the lever is off";
  EXPECT_TRUE(dungeon_->temporary_hit_gimmick.empty());
}

// The stand before the block field's stair once gave way only while the field was unsolved: a player who solved the
// field with fewer than four books could never climb to the falls.
TEST_F(DangeonPuzzleTest, TheBlockFieldsStandGivesWayToFourBooksSolvedOrNot) {
  struct Case {
    bool solved;
    int books;
    State stand;
  };
  // Unsolved first: a solved field stays solved.
  const Case cases[] = {
      {false, 3, State::Exist}, {false, 4, State::NotExist}, {true, 3, State::Exist}, {true, 4, State::NotExist}};
  Data& data = game_.Saved();
  Place<PropsArt>(12, Type::Dangeon_Stand, Category::Art, 1);
  PlaceRange(12, Type::Dangeon_Gimmick_1, Category::Obstacle, 13, 24);
  Start(12);
  for (const Case& c : cases) {
    // Brings the stand back after a case that removed it; where it is already standing this
    // changes nothing.
    Dangeon::ResetProps(Type::Dangeon_Stand, Category::Art, 1, State::Exist);
    ASSERT_EQ(StateOf(Type::Dangeon_Stand, Category::Art, 1), State::Exist);
    // All books are taken away before the wanted number is added, because AddItem adds to what is
    // held: 3 and then 4 would otherwise make 7.
    data.item->DelItem(ItemType::AlchemyBook, data.item->GetItemCount(ItemType::AlchemyBook));
    data.item->AddItem(ItemType::AlchemyBook, c.books);
    if (c.solved) data.dangeondata->SetGimmickAchievement(DangeonGimmick::Section12);
    dungeon_->SetMoveSection(12);
    EXPECT_EQ(StateOf(Type::Dangeon_Stand, Category::Art, 1), c.stand)
        << (c.solved ? "solved" : "unsolved") << ", " << c.books << " books";
  }
}

TEST_F(DangeonPuzzleTest, RoomElevensSolvedLookIsOnItsOwnLeverAndStartsNoScene) {
  Data& data = game_.Saved();
  // A second lever of the same type but with id 0 in another room, there to show that only the
  // lever with id 1 is posed.
  PropsSpot* car_lever = Lever(1, 0);
  PropsSpot* lever = Lever(11, 1);
  Place<PropsArt>(11, Type::Dangeon_Wall, Category::Art, 27);
  Place<PropsArt>(11, Type::Dangeon_Wall, Category::Art, 28);
  Place<PropsArt>(11, Type::Dangeon_Anonymous, Category::Art, 13);
  Start(11);
  // The win is recorded after Start, so the solved look can only come from entering the room.
  data.dangeondata->SetGimmickAchievement(DangeonGimmick::Section11);

  dungeon_->SetMoveSection(11);
  // One second is longer than the half-second clip, so an end event that started the scene would
  // have shown up by now.
  Run(1);
  EXPECT_EQ(Playing(&lever->object()), "lever_on");
  EXPECT_EQ(Playing(&car_lever->object()), "") << "the mine car's lever is not touched";
  EXPECT_FALSE(data.dangeondata->IsMineCarLeverOn());
  EXPECT_FALSE(dungeon_->gimmick_success) << "a posed lever plays no scene";
  EXPECT_EQ(PosOf(Get(Type::Dangeon_Wall, Category::Art, 27)), Dangeon::kWall27Pos);
  EXPECT_EQ(PosOf(Get(Type::Dangeon_Wall, Category::Art, 28)), Dangeon::kWall28Pos);
  EXPECT_EQ(StateOf(Type::Dangeon_Anonymous, Category::Art, 13), State::NotExist);
}

// ---- The success scenes
// ----------------------------------------------------------------------------------------------

TEST_F(DangeonPuzzleTest, Room4sSceneDamsTheRiverShowsTheChestsAndRecordsTheWin) {
  PlaceRange(4, Type::Dangeon_Gimmick_0, Category::Art, 0, 6);
  std::vector<PropsObstacle*> stones;
  for (int id = 0; id <= 4; ++id)
    stones.push_back(Place<PropsObstacle>(4, Type::Dangeon_Gimmick_1, Category::Obstacle, id));
  for (int id = 6; id <= 9; ++id) Place<PropsReuse>(4, Type::Dangeon_Treasure_0, Category::Reuse, id);
  Start(4);
  // Rock 0 is the one that slides. Its x of 37 is the test's own choice and has to survive, since
  // the slide changes only the height.
  Props* rock = Get(Type::Dangeon_Gimmick_0, Category::Art, 0);
  rock->object().set_local_position({37, 191, 0});
  // Broken in order, each stone tells the room as it goes.
  for (PropsObstacle* stone : stones) stone->FinishedAction(CharacterState::Mining, nullptr);
  // The stones go in the order 0 to 4, so the fifth completes the answer and the scene starts
  // without a direct call to CheckGimmic.
  ASSERT_TRUE(dungeon_->gimmick_success);
  EXPECT_FALSE(InputOn());

  Run(4.1f);
  EXPECT_EQ(StateOf(Type::Dangeon_Gimmick_0, Category::Art, 6), State::NotExist) << "the last rock at 4.0 s";
  // Now 8.5 s into the scene: the rock has left its height of 191 but has not arrived, and the
  // input is still held.
  Run(4.4f);
  EXPECT_EQ(PosOf(rock).x, 37);
  EXPECT_LT(PosOf(rock).y, 191) << "sliding";
  EXPECT_TRUE(dungeon_->gimmick_success);
  // At 10.5 s everything is over: the rock lies at its final height, the river is off, the win is
  // recorded and sent once, and the player has control again.
  Run(2);
  EXPECT_EQ(PosOf(rock), (engine::Vec2{37, Dangeon::river_big_rock_after_pos_y}));
  EXPECT_FALSE(dungeon_->river_bg->active_self());
  for (int id = 6; id <= 9; ++id) EXPECT_EQ(StateOf(Type::Dangeon_Treasure_0, Category::Reuse, id), State::Exist) << id;
  EXPECT_EQ(StateOf(Type::Dangeon_Gimmick_0, Category::Art, 1), State::NotExist);
  EXPECT_TRUE(game_.Saved().dangeondata->IsGimmickAchievement(DangeonGimmick::Section4));
  EXPECT_EQ(Sent("Clear_Section4"), 1);
  EXPECT_FALSE(dungeon_->gimmick_success);
  EXPECT_TRUE(InputOn());

  // Entering again finds the same room.
  dungeon_->SetMoveSection(4);
  EXPECT_EQ(PosOf(rock), (engine::Vec2{37, Dangeon::river_big_rock_after_pos_y}));
  // A solved room does not stand its stones up again, unlike an unsolved one on entering.
  EXPECT_EQ(StateOf(Type::Dangeon_Gimmick_1, Category::Obstacle, 0), State::NotExist);
}

TEST_F(DangeonPuzzleTest, Room6sSceneTakesHalfASecondForEachStoneStillStanding) {
  PlaceRange(6, Type::Dangeon_Gimmick_1, Category::Obstacle, 25, 49);
  Place<PropsItem>(6, Type::Alchemy_Book, Category::Item, 6);
  Start(6);
  // Entering comes before the stones are removed: an unsolved room sets its field up again, and
  // entering later would undo the removal.
  dungeon_->SetMoveSection(6);
  Props* book = Get(Type::Alchemy_Book, Category::Item, 6);
  EXPECT_FALSE(book->object().active_self()) << "kept out of sight while the room is unsolved";
  for (int id : {25, 26, 27, 29, 30})
    PropsManager::RequestStateTransition(Region::Dangeon, PKey(Type::Dangeon_Gimmick_1, Category::Obstacle, id),
                                         State::NotExist, false);
  // Starts the scene without solving the puzzle. Of the 25 stones from 25 to 49 five are gone, so
  // 20 remain and take 20 x 0.5 = 10 s.
  Dangeon::SetGimmickSuccess(6);

  // Twenty stones from 2.0 s, half a second apart; the book at 13.0 s and the end a second later. Each wait
  // ends on a whole frame, so the scene runs a little late, never early.
  Run(12.95f);
  EXPECT_EQ(StateOf(Type::Dangeon_Gimmick_1, Category::Obstacle, 49), State::NotExist);
  EXPECT_FALSE(book->object().active_self());
  // Reaches 13.4 s, a little past the book's moment at 13.0 s, to leave room for waits that end
  // late. The flag is still up, since the end comes a second after the book.
  Run(0.45f);
  EXPECT_EQ(book->GetState(), State::Exist);
  EXPECT_TRUE(book->object().active_self());
  EXPECT_TRUE(dungeon_->gimmick_success);
  Run(1.2f);
  EXPECT_FALSE(dungeon_->gimmick_success);
  EXPECT_TRUE(game_.Saved().dangeondata->IsGimmickAchievement(DangeonGimmick::Section6));
}

TEST_F(DangeonPuzzleTest, Room11sLeverSlidesItsWallsInTwoLegsAndRecordsNothingMore) {
  PropsSpot* lever = Lever(11, 1);
  Place<PropsArt>(11, Type::Dangeon_Wall, Category::Art, 27);
  Place<PropsArt>(11, Type::Dangeon_Wall, Category::Art, 28);
  Place<PropsArt>(11, Type::Dangeon_Anonymous, Category::Art, 13);
  Start(11);
  Props* left = Get(Type::Dangeon_Wall, Category::Art, 27);
  Props* right = Get(Type::Dangeon_Wall, Category::Art, 28);
  // Two different x values at the same height make the legs distinguishable: the first changes
  // only y, the second moves the walls aside.
  left->object().set_local_position({40, 120, 0});
  right->object().set_local_position({60, 120, 0});

  lever->TouchLever();
  // The win is recorded at the touch itself, before the lever has finished moving, so leaving
  // during the pull would not lose it.
  EXPECT_TRUE(game_.Saved().dangeondata->IsGimmickAchievement(DangeonGimmick::Section11));
  // The pull lasts half a second; its end starts the scene, whose walls move from 2.0 s, 3 s a leg.
  Run(0.6f);
  EXPECT_TRUE(dungeon_->gimmick_success);
  // 5.7 s after the touch the scene is 5.2 s old. The first leg ran from 2.0 s to 5.0 s, so the
  // second has only just begun, which is why x gets a tolerance of 1 and y none.
  Run(5.1f);
  // Both walls have risen at their own x, and have barely begun their way aside.
  EXPECT_EQ(PosOf(left).y, 168);
  EXPECT_NEAR(PosOf(left).x, 40, 1);
  EXPECT_EQ(PosOf(right).y, 168);
  EXPECT_NEAR(PosOf(right).x, 60, 1);
  // The scene is now 8.3 s old, just past the end of the second leg at 8.0 s, and both walls must
  // stand exactly at their final places.
  Run(3.1f);
  EXPECT_EQ(PosOf(left), Dangeon::kWall27Pos);
  EXPECT_EQ(PosOf(right), Dangeon::kWall28Pos);
  EXPECT_FALSE(dungeon_->gimmick_success);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(Sent("Clear_Section11"), 1) << "sent by the lever alone";
}

TEST_F(DangeonPuzzleTest, Room12sSceneLowersTheStoneBridgeAndPassesOverStonesNotStanding) {
  PlaceRange(12, Type::Dangeon_Gimmick_1, Category::Obstacle, 13, 24);
  Place<PropsArt>(12, Type::Dangeon_Anonymous, Category::Art, 12);
  // Ten stones are gone, 23 is in Prepare and 24 stands. Only the standing one should take up time
  // in the scene.
  for (int id = 13; id <= 22; ++id) Saved(Type::Dangeon_Gimmick_1, Category::Obstacle, id, State::NotExist);
  Saved(Type::Dangeon_Gimmick_1, Category::Obstacle, 23, State::Prepare);
  Start(12);
  Dangeon::SetGimmickSuccess(12);

  // One stone standing: the slide runs from 4.5 s to 7.5 s, full black at about 8.0 s, the end at about 8.6 s.
  Run(2.1f);
  EXPECT_EQ(StateOf(Type::Dangeon_Gimmick_1, Category::Obstacle, 24), State::NotExist);
  EXPECT_EQ(StateOf(Type::Dangeon_Gimmick_1, Category::Obstacle, 23), State::Prepare) << "left in Prepare";
  // Brings the total to 9.1 s, beyond the end at about 8.6 s.
  Run(7);
  EXPECT_EQ(dungeon_->stone_bridge_bg->local_position().xy(), (engine::Vec2{-28, Dangeon::stone_bridge_after_pos_y}));
  EXPECT_EQ(StateOf(Type::Dangeon_Anonymous, Category::Art, 12), State::NotExist);
  EXPECT_FALSE(dungeon_->gimmick_success);
  EXPECT_EQ(Sent("Clear_Section12"), 1);
}

TEST_F(DangeonPuzzleTest, Room17sBookBreaksFiveWallsAtFullBlackAndRecordsNothing) {
  std::vector<PropsArt*> walls;
  for (int id : {11, 13, 15, 18, 20}) walls.push_back(Wall(id));
  // Wall 12 is not among the five and has to keep its look, which shows that the scene picks walls
  // by id and does not break the whole room.
  PropsArt* kept = Wall(12);
  // Stand 1 is in room 12, which is hidden, and stand 2 in room 17. The scene has to remove both,
  // so it must reach a prop whose room is not shown.
  for (int id : {1, 2}) Place<PropsArt>(id == 1 ? 12 : 17, Type::Dangeon_Stand, Category::Art, id);
  Start(17);
  Dangeon::GetGimmicAction(ItemType::AlchemyBook, 3)();

  // The quake from 2.0 s to 4.0 s, then 2.5 s of black-out: nothing has broken before full black.
  Run(6);
  // At 6 s the quake is over, but the black-out that began at 4.0 s lasts until 6.5 s. A change
  // now would be seen by the player.
  EXPECT_EQ(Playing(&walls[0]->object()), "");
  EXPECT_EQ(StateOf(Type::Dangeon_Stand, Category::Art, 2), State::Exist);
  // At 7.6 s the screen has been fully black and the scene has ended, so walls, stands, flag and
  // input can be checked together.
  Run(1.6f);
  for (PropsArt* wall : walls) EXPECT_EQ(Playing(&wall->object()), "wall_break");
  EXPECT_EQ(Playing(&kept->object()), "");
  EXPECT_EQ(StateOf(Type::Dangeon_Stand, Category::Art, 1), State::NotExist);
  EXPECT_EQ(StateOf(Type::Dangeon_Stand, Category::Art, 2), State::NotExist);
  EXPECT_FALSE(dungeon_->gimmick_success);
  EXPECT_TRUE(InputOn());
  // Goes through every achievement, so a win recorded under the wrong room would be noticed as
  // well.
  for (int g = 0; g < engine::ToInt(DangeonGimmick::Max); ++g)
    EXPECT_FALSE(game_.Saved().dangeondata->IsGimmickAchievement(static_cast<DangeonGimmick>(g))) << g;
}

TEST_F(DangeonPuzzleTest, Room21sSceneOpensTheDoorOnceAndASecondWinRecordsAgain) {
  PropsDoor* door = Place<PropsDoor>(21, Type::Lab_Door, Category::Door, 4);
  Place<PropsArt>(21, Type::Dangeon_Anonymous, Category::Art, 10);
  Start(21);
  // The second round starts with the door already open and the prop already gone, so the scene
  // must also run to its end when there is nothing left to change.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Dangeon::SetGimmickSuccess(21);
    // Stops just after 2 s, when the door is open but the scene is still holding the input; the
    // further second takes it past its end.
    Run(2.05f);
    EXPECT_TRUE(door->is_open);
    EXPECT_EQ(StateOf(Type::Dangeon_Anonymous, Category::Art, 10), State::NotExist);
    EXPECT_TRUE(dungeon_->gimmick_success);
    Run(1);
    EXPECT_FALSE(dungeon_->gimmick_success);
    // The log is never cleared between rounds, so the total equals the round number only if each
    // win sends exactly once.
    EXPECT_EQ(Sent("Clear_Section21"), round);
  }
}

}  // namespace
}  // namespace game
