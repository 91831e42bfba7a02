#pragma once

#include "content/player_settings.h"

namespace game {

class Data;

/// The player's settings as the saved state keeps them. It reads the settings record of `data` at every call,
/// since a reload of the saved state replaces its records; `data` must outlive this object.
class SavedPlayerSettings final : public PlayerSettings {
 public:
  explicit SavedPlayerSettings(Data& data) : data_(data) {}

  int bgm() const override;
  int se() const override;
  void SetBgm(int onoff) override;
  void SetSE(int onoff) override;
  void PlayedVideo() override;

 private:
  Data& data_;
};

}  // namespace game
