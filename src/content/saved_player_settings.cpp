#include "content/saved_player_settings.h"

#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {

// Before the saved state has loaded its records both switches read as on, their stored default.
int SavedPlayerSettings::bgm() const { return data_.setting ? data_.setting->bgm : Data::On; }

int SavedPlayerSettings::se() const { return data_.setting ? data_.setting->se : Data::On; }

void SavedPlayerSettings::SetBgm(int onoff) {
  if (data_.setting) data_.setting->SetBgm(onoff);
}

void SavedPlayerSettings::SetSE(int onoff) {
  if (data_.setting) data_.setting->SetSE(onoff);
}

void SavedPlayerSettings::PlayedVideo() {
  if (data_.setting) data_.setting->PlayedVideo();
}

}  // namespace game
