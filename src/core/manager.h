#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "actors/touch_manager.h"
#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/area.h"
#include "savedata/region.h"

namespace engine {
class Camera;
}

namespace game {

class CharacterMain;
class Data;
class Map;
class SortedManager;
class Updater;

/// The spine of an area scene, on its object "Manager": it sets the scene's services up in a fixed order, drives
/// the registered per-frame objects, re-sorts the draw order after each frame, and owns game time and pause.
class Manager : public MyMono {
 public:
  using Area = ::game::Area;
  using Region = ::game::Region;
  using List = std::vector<engine::Handle<Updater>>;

  static constexpr float SkipUpdateTime = 10.0f;
  static constexpr std::string_view kObjectName = "Manager";

  Manager();

  static Manager* Instance() { return instance.get(); }
  static void SetInstance(Manager* m) { instance = m; }
  /// Queues `b` to join the per-frame list at the end of the next registry step; takes back a queued removal.
  static void AddUpdate(Updater* b);
  /// Queues `b` to leave the per-frame list at the end of the next registry step.
  static void RemoveUpdate(Updater* b);
  static void AddLateUpdate(Updater* b);
  static void RemoveLateUpdate(Updater* b);
  /// Game time of this frame in seconds: 10 a frame while fast-forwarding.
  static float DeltaTime();
  static void Pause();
  static void Resume();
  /// The back key: true when it acted.
  static bool BackKey();
  /// The back key with a menu panel open: closes the innermost thing open.
  static void OnCloseMenu();
  /// Closes the first open of the manufacture screen, the item sale shop, the heart store, the review request
  /// and the reward offer, as the back key would; true when one was open.
  static bool OnCloseUI();
  /// The scene's hero; null before set-up or in a scene without one.
  static CharacterMain* Main();
  /// A world point in the manager's local coordinates, rounded to hundredths.
  static engine::Vec2 ConvLocalPos(engine::Vec2 position);
  static engine::Vec2 ConvWorldPos(engine::Vec2 pos);
  /// The earthquake shake of the main camera.
  static void ShakeCamera(std::function<void()> callback, int count, bool bgm_unpause);
  /// A short silent shake of the given camera.
  static void ShakeCamera(engine::Camera* camera);

  void Init();
  void Post();
  /// The end of the opening: play begins.
  void Run();
  /// The area's music and ambient loop, by the saved current area.
  void SetBGM();
  void SetScene();
  void CheckTimeIncorrect();
  /// Sets the badges of the camp's working alchemy pots up again, paying out what finished meanwhile.
  void CheckAlchemy();
  void Adjust();
  void DoUpdate();
  void DoLateUpdate();
  /// Screen and world both take the pointer; the menu bar is lit.
  void SetModeAll();
  /// Only the screen takes the pointer.
  void SetModeUIEvent(bool menu_enable);
  /// Nothing takes the pointer.
  void DisabledMode();
  /// Starts or stops the characters of the scene: the hero (and the enemy pools once they exist).
  void SetChEnabled(bool enabled);
  void RequestTouchError();
  void RequestTouchUIError();
  /// Signs in to the games service again.
  void SetLogin();
  /// Takes the hero out of the scene.
  void RemoveMain();
  /// Catches the dungeon's coin fountain up, as a return from the background does.
  void CheckIncreasingCoin();

  void Configure(const engine::Fields& fields) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  static engine::Handle<Manager> instance;

  Area area = Area::None;
  Region region = Region::None;
  bool running = false;
  Data* data = nullptr;
  List updates;
  List late_updates;
  List add_updates;
  List add_late_updates;
  List remove_updates;
  List remove_late_updates;
  engine::Handle<SortedManager> sorted_m;
  engine::Handle<Map> map;
  engine::Handle<CharacterMain> main;
  /// The world's router, through the world camera, and the screen's, through the screen camera.
  TouchManager touch_m;
  TouchManager touch_ui;
  engine::Handle<engine::Camera> world_camera;
  engine::Handle<engine::Camera> ui_camera;
  bool initialization = false;
  bool skip_update = false;
  float skip_update_time = SkipUpdateTime;
  bool onApplicationPause = false;

 private:
  /// One registry step: call, then apply the queued additions and removals.
  template <class Call>
  static void Step(List& list, List& adds, List& removes, Call call);
  static void Queue(Updater* b, List& adds, List& removes);
};

}  // namespace game
