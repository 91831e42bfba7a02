#pragma once

namespace game {

/// The player's saved settings that the sound player and the advert scheduler read and write: the music and
/// effects switches (0 off, 1 on) and the count of rewarded videos watched. The saved state provides it; each
/// setter stores its value at once.
class PlayerSettings {
 public:
  virtual ~PlayerSettings() = default;
  virtual int bgm() const = 0;
  virtual int se() const = 0;
  virtual void SetBgm(int onoff) = 0;
  virtual void SetSE(int onoff) = 0;
  virtual void PlayedVideo() = 0;
};

}  // namespace game
