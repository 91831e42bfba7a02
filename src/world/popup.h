#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "savedata/area.h"

namespace engine {
class Camera;
class Object;
class Registry;
}  // namespace engine

namespace game {

class AStar;
class Character;
class CharacterMain;
class CustomText;
class Data;
class Map;
class PropsManager;

/// The inset window of the island scene: a second play region with its own 20 x 20 walk grid, world-object
/// registry and camera, opened and shut by two frame bars that slide apart and together. While it is open the hero
/// walks inside it and the field's objects take no taps. What the window holds is its subclass's business; the
/// base hands the hero and the input over between the field and the window.
class Popup : public MyMono {
 public:
  using Area = ::game::Area;
  /// A run of nodes: (first, extra) opens the ids first .. first + extra.
  using NodeRun = std::array<int, 2>;

  /// Where the hero stands on the field once the window has shut: in front of the laboratory's door.
  static constexpr int FieldReturnNode = 1486;

  /// The two bars and the mask between them. The mask's height follows the gap between the bars, so that the
  /// window's contents show only inside the frame while it opens and shuts.
  class Frame {
   public:
    /// Local heights of the bars when the window is shut: 7 units apart.
    static constexpr float UpperStarPos = 1;
    static constexpr float LowerStartPos = -6;
    /// Steps of a bar move: about a tenth of a second.
    static constexpr float MoveResolution = 10;

    Frame(engine::Object* t, Popup* owner);

    /// The open heights of the bars and the caption, for the next opening.
    void SetParts(float upper_frame_pos, float lower_frame_pos, float label_y);
    void SetLabelText(const std::string& label_str);
    void Open();
    void Close();
    void Move(engine::Object* t, float from_y, float to_y, std::function<void()> callback);
    /// Starts the mask at `initial_y` and keeps it on the gap until stopped.
    engine::Routine MaskScaling(float initial_y);
    void SetMaskScale();
    void OnCompleted();
    void OnHideCompleted();

    engine::Handle<engine::Object> root;
    engine::Handle<engine::Object> label;
    engine::Handle<CustomText> label_text;
    engine::Handle<engine::Object> upper_frame;
    engine::Handle<engine::Object> lower_frame;
    engine::Handle<engine::Object> mask;
    engine::Handle<Popup> owner;
    float upper_frame_pos = UpperStarPos;
    float lower_frame_pos = LowerStartPos;
    float label_pos = 0;
    engine::RoutineHandle mask_routine;

   private:
    void StopMask();
  };

  static void Register(engine::Registry& registry);

  static void Open(bool resume);
  static void Close();
  /// From the opening until the window is hidden again.
  static bool IsOpen();
  static engine::Camera* GetPopupCamera();
  static Popup* Instance() { return instance.get(); }

  /// Blocks every node of the grid, frees the nodes of characters that are gone, and opens the runs.
  void SetNode(std::span<const NodeRun> nodes);

  virtual void Init(Map* map, Area area);
  virtual void _Open(bool resume);
  virtual void OnCompleted();
  virtual void _Close();
  virtual void OnHideCompleted();
  /// After every step of the hero inside the window, before the area's own node triggers.
  virtual void EventTrigger(int node_id, Character* ch);

  void Configure(const engine::Fields& fields) override;

  Popup();
  ~Popup() override;

  static engine::Handle<Popup> instance;

  Data* data = nullptr;
  engine::Handle<Map> map;
  std::unique_ptr<AStar> astar;
  Area area = Area::None;
  engine::Handle<CharacterMain> main;
  std::unique_ptr<Frame> frame;
  engine::Handle<PropsManager> props_m;
  engine::Handle<engine::Camera> popup_camera;
};

}  // namespace game
