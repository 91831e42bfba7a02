// The window's frame: two bars that slide apart to open the window and together to shut it, a caption that shows
// once the window is open, and the mask between the bars that lets the contents show only inside the frame.

#include "content/custom_text.h"
#include "core/utils.h"
#include "engine/object.h"
#include "world/popup.h"

namespace game {

namespace {

// Steps of the mask: as often as the bars move.
constexpr float kMaskInterval = 0.01f;

// A null parent gives null, so a lookup under a missing child, as with the caption's "text", needs
// no check at the call.
engine::Object* Child(engine::Object* parent, std::string_view name) {
  return parent ? parent->FindChild(name) : nullptr;
}

}  // namespace

// A child that is not found leaves an empty handle, which the later methods test before use. The
// root is switched off at the end, so the window stays unseen until Open.
Popup::Frame::Frame(engine::Object* t, Popup* owner_) : root(t), owner(owner_) {
  label = Child(t, "label");
  if (engine::Object* text = Child(label.get(), "text")) {
    label_text = text->GetComponent<CustomText>();
    if (CustomText* ct = label_text.get()) ct->Init();
  }
  upper_frame = Child(t, "upper_frame");
  lower_frame = Child(t, "lower_frame");
  mask = Child(t, "mask");
  if (t) t->SetActive(false);
}

void Popup::Frame::SetParts(float upper, float lower, float label_y) {
  upper_frame_pos = upper;
  lower_frame_pos = lower;
  label_pos = label_y;
}

void Popup::Frame::SetLabelText(const std::string& label_str) {
  if (CustomText* ct = label_text.get()) ct->SetText(label_str, -1);
}

void Popup::Frame::Open() {
  if (engine::Object* r = root.get()) r->SetActive(true);
  if (engine::Object* l = label.get()) {
    Utils::SetLocalPositionY(l, label_pos);
    l->SetActive(false);
  }
  // The callback rides on the upper bar alone, so the end of the opening is reported once, not
  // once for each bar.
  Move(upper_frame.get(), UpperStarPos, upper_frame_pos, [this] { OnCompleted(); });
  Move(lower_frame.get(), LowerStartPos, lower_frame_pos, nullptr);
  StopMask();
  if (Popup* o = owner.get()) mask_routine = o->StartRoutine(MaskScaling(0));
}

void Popup::Frame::Close() {
  if (engine::Object* l = label.get()) l->SetActive(false);
  // The bars set out from the heights they have now; a missing bar falls back to its shut
  // position.
  const float upper_y = upper_frame ? upper_frame->local_position().y : UpperStarPos;
  const float lower_y = lower_frame ? lower_frame->local_position().y : LowerStartPos;
  Move(upper_frame.get(), upper_y, UpperStarPos, [this] { OnHideCompleted(); });
  Move(lower_frame.get(), lower_y, LowerStartPos, nullptr);
  StopMask();
  // MaskScaling sets its argument at once, so passing the present height keeps the contents from
  // vanishing at the first step.
  const float mask_y = mask ? mask->local_scale().y : 0;
  if (Popup* o = owner.get()) mask_routine = o->StartRoutine(MaskScaling(mask_y));
}

// Without a bar or an owner nothing can slide, so the callback runs at once and the opening or
// closing still reaches its end.
void Popup::Frame::Move(engine::Object* t, float from_y, float to_y, std::function<void()> callback) {
  Popup* o = owner.get();
  if (!t || !o) {
    if (callback) callback();
    return;
  }
  const float x = t->local_position().x;
  o->StartRoutine(
      Utils::Move(engine::Handle<engine::Object>(t), {x, from_y}, {x, to_y}, std::move(callback), MoveResolution, 1));
}

// The loop has no exit of its own: it goes on following the bars even after they have opened,
// until StopMask ends it.
engine::Routine Popup::Frame::MaskScaling(float initial_y) {
  if (engine::Object* m = mask.get()) m->set_local_scale({m->local_scale().x, initial_y});
  for (;;) {
    co_await engine::WaitSeconds{kMaskInterval};
    SetMaskScale();
  }
}

void Popup::Frame::SetMaskScale() {
  engine::Object* m = mask.get();
  if (!m || !upper_frame || !lower_frame) return;
  // The height is the gap between the bars: with the upper at 120 and the lower at -120 it is 240.
  m->set_local_scale({m->local_scale().x, upper_frame->local_position().y - lower_frame->local_position().y});
}

void Popup::Frame::StopMask() {
  if (Popup* o = owner.get()) o->StopRoutine(mask_routine);
  mask_routine.reset();
}

void Popup::Frame::OnCompleted() {
  // The last timed step may have come before the bars reached their final places, so the mask is
  // measured once more.
  SetMaskScale();
  if (engine::Object* l = label.get()) l->SetActive(true);
  if (Popup* o = owner.get()) o->OnCompleted();
}

void Popup::Frame::OnHideCompleted() {
  // The routine is ended before the root goes inactive, and the owner hears last, when the frame
  // is already shut and hidden.
  StopMask();
  SetMaskScale();
  if (engine::Object* r = root.get()) r->SetActive(false);
  if (Popup* o = owner.get()) o->OnHideCompleted();
}

}  // namespace game
