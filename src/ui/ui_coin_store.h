#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/updater.h"
#include "engine/handle.h"

namespace engine {
class Animator;
class Object;
class SpriteRenderer;
struct TemplateData;
}  // namespace engine

namespace game {

class Data;
class TouchEvent;

/// What the coin-priced stores share: a small paper sheet on wood over the veil with the goods, the price in
/// digits beside a coin, and an OK and a cancel button. It scales in, takes OK only when the player can pay,
/// and scales out and goes after either answer. A store states what it sells, what it costs and what a
/// purchase does; once it starts to close, no button of it acts any more.
class UICoinStore : public Updater {
 public:
  using Action = std::function<void()>;

  static constexpr std::string_view kClip = "heart_store";
  static constexpr int kPriceCells = 5;
  /// The OK button of a store that cannot sell is drawn this faint.
  static constexpr float kDisabledAlpha = 0.2f;
  /// The scale-in and out: ten steps of 0.01 s.
  static constexpr float kScaleInterval = 0.01f;
  static constexpr float kScaleStep = 0.1f;

  /// Readies a new store before it shows its price.
  using Prepare = std::function<void(UICoinStore&)>;

  /// Builds the store's template under the UI root and opens it; null without a template, a root or a store
  /// on the template.
  static UICoinStore* Open(const engine::TemplateData* templ, Action ok_callback, Action cancel_callback,
                           const Prepare& prepare = {});

  /// Where along the clip "heart_store" the layout for a price of `digits` digits sits; 0 shows no price.
  static float Pose(int digits);

  /// Something is left to sell.
  virtual bool CanSell() const = 0;
  virtual int GetPrice() const = 0;
  /// The purchase: the coins are taken and the goods given; the store closes afterwards.
  virtual void Purchase() = 0;
  /// The clip that lays the price out, posed as "heart_store" is; a store with a layout of its own names its own.
  virtual std::string_view PriceClip() const { return kClip; }

  void OnOK();
  void OnCancel();
  void Close();
  bool IsClosing() const { return closing; }
  bool IsAffordable() const { return affordable; }

  Data* data = nullptr;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  engine::Handle<engine::Animator> anim;
  std::array<engine::Handle<engine::SpriteRenderer>, kPriceCells> num_sr;

 protected:
  /// The scale-in has ended: the buttons take taps, OK only when `enabled`.
  virtual void OnCompleted(bool enabled);
  /// The store is about to scale out.
  virtual void OnClosing() {}
  /// Whether OK clicks and the closing sounds; a quiet store answers without a sound of its own.
  virtual bool AnswerSounds() const { return true; }

 private:
  void SetUp(Action ok_callback, Action cancel_callback, const Prepare& prepare);
  void _Show();
  void OnHideCompleted();

  bool affordable = false;
  bool closing = false;
};

}  // namespace game
