#pragma once

#include <functional>
#include <utility>

#include "content/player_settings.h"

namespace game {

class Data;

/// The player's settings as the saved state keeps them. The saved state is looked up at every call (as the
/// holder gives it, `DataHolder::Get`), so a reload that replaces its records, or the state itself, leaves
/// nothing stale here.
class SavedPlayerSettings final : public PlayerSettings {
 public:
  explicit SavedPlayerSettings(std::function<Data*()> data) : data_(std::move(data)) {}

  int bgm() const override;
  int se() const override;
  void SetBgm(int onoff) override;
  void SetSE(int onoff) override;
  void PlayedVideo() override;

 private:
  std::function<Data*()> data_;
};

}  // namespace game
