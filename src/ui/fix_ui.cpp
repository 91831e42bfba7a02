/*
 * Fits scene objects to the screen from lists given as text. Configure turns the parallel lists
 * into anchor entries and scale groups, and Init notes the depths, makes the first fit and
 * publishes the instance that Refresh and GetOrientation depend on. From then on a fit is
 * triggered by comparing the runtime's screen size with the stored width and height. Storing the
 * size is what ends a change, so it has to follow the fit.
 */
#include "ui/fix_ui.h"

#include <cstdlib>
#include <string>

#include "engine/fields.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"

namespace game {
namespace {

float ParseFloat(const std::string& text, float fallback) {
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // strtof leaves `end` at the start when it reads no number, which tells unreadable text from a
  // real 0.
  return end == text.c_str() ? fallback : value;
}

engine::Object* ObjectAt(const engine::Fields& fields, const std::string& path) {
  return fields.context ? fields.context->FindObject(path) : nullptr;
}

}  // namespace

// It watches the screen size early and late in every frame.
FixUI::FixUI() { SetFrameCalls(true); }

void FixUI::Register(engine::Registry& registry) {
  using engine::FieldKind;
  // Anchored objects are the entries of four parallel lists; scaled objects name the group they belong to, and
  // each group its reference resolution (750 x 1334 when not given).
  registry.Add<FixUI>("FixUI", {{"pos_obj", FieldKind::Object, true},
                                {"pos_x", FieldKind::Float, true},
                                {"pos_y", FieldKind::Float, true},
                                {"pos_camera", FieldKind::Object, true},
                                {"scale_obj", FieldKind::Object, true},
                                {"scale_group", FieldKind::Int, true},
                                {"scale_reference", FieldKind::Vec2, true},
                                {"width", FieldKind::Float},
                                {"height", FieldKind::Float}});
}

void FixUI::Configure(const engine::Fields& fields) {
  const auto& objs = fields.GetList("pos_obj");
  const auto& xs = fields.GetList("pos_x");
  const auto& ys = fields.GetList("pos_y");
  const auto& cameras = fields.GetList("pos_camera");
  FixPosList.clear();
  for (std::size_t i = 0; i < objs.size(); ++i) {
    FixPos entry;
    entry.obj = ObjectAt(fields, objs[i]);
    // A missing or unreadable fraction becomes -1, which SetFixPos takes as leaving that
    // coordinate alone.
    entry.posx = i < xs.size() ? ParseFloat(xs[i], -1) : -1;
    entry.posy = i < ys.size() ? ParseFloat(ys[i], -1) : -1;
    // One camera given serves every entry after it that names none.
    const std::string* camera = i < cameras.size() ? &cameras[i] : (cameras.empty() ? nullptr : &cameras.back());
    if (engine::Object* o = camera ? ObjectAt(fields, *camera) : nullptr)
      entry.target = o->GetComponent<engine::Camera>();
    // Entries whose object or camera was not found are kept too; SetFixPos passes over them.
    FixPosList.push_back(std::move(entry));
  }
  const auto& scaled = fields.GetList("scale_obj");
  const auto& groups = fields.GetList("scale_group");
  const auto& references = fields.GetList("scale_reference");
  // Scaled objects without any reference still need one group, which then keeps the default
  // resolution.
  FixScaleList.assign(std::max<std::size_t>(references.size(), scaled.empty() ? 0 : 1), FixScale{});
  for (std::size_t g = 0; g < references.size(); ++g) {
    engine::Fields one;
    // Wraps the single text in a field set of its own so that GetVec2 can parse it.
    one.values.push_back({"v", {references[g]}, ""});
    FixScaleList[g].ReferenceResultion = one.GetVec2("v", BaseResultion);
  }
  for (std::size_t i = 0; i < scaled.size(); ++i) {
    // A missing group number, or text that atoi cannot read, puts the object in group 0.
    int group = i < groups.size() ? std::atoi(groups[i].c_str()) : 0;
    if (group < 0) group = 0;
    // A number past the references adds groups at the default resolution: group 3 with one
    // reference grows the list to 4.
    if (static_cast<std::size_t>(group) >= FixScaleList.size()) FixScaleList.resize(group + 1);
    FixScaleList[group].ObjList.emplace_back(ObjectAt(fields, scaled[i]));
  }
  // Zero differs from any real screen, so Init fits at once; a given size that equals the screen's
  // makes Init skip that fit.
  width = fields.GetFloat("width", 0);
  height = fields.GetFloat("height", 0);
}

namespace {

engine::Vec2 ScreenSize() {
  const engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return {};
  return {static_cast<float>(runtime->screen_width()), static_cast<float>(runtime->screen_height())};
}

}  // namespace

bool FixUI::ScreenChanged() const {
  const engine::Vec2 size = ScreenSize();
  // Exact comparison works because the stored size normally comes from the same conversion of
  // whole pixel counts.
  return size.x != width || size.y != height;
}

void FixUI::Init() {
  instance = this;
  // The depths are noted before the first fit, since SetFixPos writes them back every time it
  // moves an object.
  for (FixPos& entry : FixPosList)
    if (engine::Object* o = entry.obj.get()) entry.default_z = o->position().z;
  if (ScreenChanged()) {
    SetFixPosList();
    SetScale();
  }
  Work();
}

// Marks the current size as handled: after this ScreenChanged answers false until the size changes
// again.
void FixUI::Work() {
  const engine::Vec2 size = ScreenSize();
  width = size.x;
  height = size.y;
  orientation = width < height ? Orientation::Portrait : Orientation::Landscape;
}

void FixUI::SetFixPosList() {
  const ScreenInfo screen = WebMediator::GetScreenInfo();
  for (FixPos& entry : FixPosList) SetFixPos(entry, screen);
}

void FixUI::SetFixPos(FixPos& fix_pos, const ScreenInfo& screen) {
  engine::Object* o = fix_pos.obj.get();
  const engine::Camera* camera = fix_pos.target.get();
  if (!o || !camera) return;
  // The fractions count from the bottom-left corner; the canvas counts its rows from the top.
  const float x = screen.Xper + screen.Width * fix_pos.posx;
  const float y = screen.Yper + screen.Height * fix_pos.posy;
  // With Yper 0, Height 1000 and posy 0.25, y is 250 and the camera is asked for row 750.
  const engine::Vec2 p = camera->ScreenToWorld({x, screen.Height - y});
  const engine::Vec3 now = o->position();
  // The camera's answer has no depth, so z comes from the value noted in Init.
  o->set_position({fix_pos.posx >= 0 ? p.x : now.x, fix_pos.posy >= 0 ? p.y : now.y, fix_pos.default_z});
}

float FixUI::ScaleFor(float screen_width, float screen_height, engine::Vec2 reference) {
  if (screen_height <= 0 || reference.y <= 0) return 1;
  const float aspect = screen_width / screen_height;
  const float designed = reference.x / reference.y;
  // For 750 x 1334 the designed aspect is about 0.562; a 1000 x 2000 screen has 0.5 and gives
  // about 0.89. Wider screens stay at 1, so groups are not enlarged.
  return aspect > designed ? 1 : aspect / designed;
}

void FixUI::SetScale(const FixScale& fix_scale) {
  const ScreenInfo screen = WebMediator::GetScreenInfo();
  const float s = ScaleFor(screen.Width, screen.Height, fix_scale.ReferenceResultion);
  // The scale is set outright, not multiplied into the present one, so repeated fits do not add
  // up.
  for (const auto& handle : fix_scale.ObjList)
    if (engine::Object* o = handle.get()) o->set_local_scale({s, s});
}

void FixUI::SetScale() {
  for (const FixScale& group : FixScaleList) SetScale(group);
}

// Leaves the stored size alone, so LateUpdate still sees the change, fits once more after the
// frame's other updates and then records it.
void FixUI::Update() {
  if (!ScreenChanged()) return;
  SetFixPosList();
  SetScale();
}

void FixUI::LateUpdate() {
  if (!ScreenChanged()) return;
  SetFixPosList();
  SetScale();
  Work();
}

void FixUI::Refresh() {
  FixUI* fix = instance.get();
  if (!fix) return;
  fix->width = 0;
  fix->height = 0;
  fix->SetFixPosList();
  fix->SetScale();
  // Stores the size without Work, which would also set the orientation; the next frame then finds
  // no change to fit.
  const engine::Vec2 size = ScreenSize();
  fix->width = size.x;
  fix->height = size.y;
}

FixUI::Orientation FixUI::GetOrientation() {
  const FixUI* fix = instance.get();
  // Portrait is the answer until Init has published an instance.
  return fix ? fix->orientation : Orientation::Portrait;
}

}  // namespace game
