#include "content/saved_player_settings.h"

#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {

namespace {

Data::Setting* SettingOf(const std::function<Data*()>& source) {
  Data* data = source ? source() : nullptr;
  return data ? data->setting.get() : nullptr;
}

}  // namespace

// Without a loaded saved state both switches read as on, their stored default, and nothing is stored.
int SavedPlayerSettings::bgm() const { return SettingOf(data_) ? SettingOf(data_)->bgm : Data::On; }

int SavedPlayerSettings::se() const { return SettingOf(data_) ? SettingOf(data_)->se : Data::On; }

void SavedPlayerSettings::SetBgm(int onoff) {
  if (Data::Setting* s = SettingOf(data_)) s->SetBgm(onoff);
}

void SavedPlayerSettings::SetSE(int onoff) {
  if (Data::Setting* s = SettingOf(data_)) s->SetSE(onoff);
}

void SavedPlayerSettings::PlayedVideo() {
  if (Data::Setting* s = SettingOf(data_)) s->PlayedVideo();
}

}  // namespace game
