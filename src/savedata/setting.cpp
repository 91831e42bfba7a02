#include "savedata/setting.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/utils.h"
#include "savedata/saturate.h"

namespace game {

void Data::Setting::Init() {
  // Each switch is on or off; anything else would play at a multiple of the full volume and has no button picture.
  bgm = InRangeOr("BGM", GetInt(Prefix::BGM, On), Off, On, On);
  se = InRangeOr("SE", GetInt(Prefix::SE, On), Off, On, On);
  InitLang();
  video_count = GetInt(Prefix::VIDEO_COUNT, 0);
  review = GetInt(Prefix::REVIEW, 0);
  treasurebox = GetInt(Prefix::TREASUREBOX_FIRST, 0);
}

void Data::Setting::InitLang() {
  const int stored = GetInt(Prefix::LANG, Ignore);
  const bool known = stored >= 0 && stored < engine::ToInt(Lang::Max);
  if (known) {
    lang = static_cast<Lang>(stored);
    return;
  }
  // A language the game does not have is treated as none stored: the device decides again.
  if (stored != Ignore) Utils::Warning(fmt::format("Saved LANG {} is no language; detecting.", stored));
  SetLang(DetectLang(services().language, services().culture));
}

Data::Lang Data::Setting::DetectLang(std::string_view language, std::string_view culture) {
  if (language == "zh") {
    // Taiwan, Hong Kong and Macau write the traditional characters, as does any culture that names that script.
    for (std::string_view traditional : {"Hant", "TW", "HK", "MO"}) {
      if (culture.find(traditional) != std::string_view::npos) return Lang::Zh_tw;
    }
    return Lang::Zh_cn;
  }
  static constexpr std::array<std::pair<std::string_view, Lang>, 13> kByLanguage{{
      {"ja", Lang::Ja},
      {"ko", Lang::Ko},
      {"de", Lang::De},
      {"fr", Lang::Fr},
      {"ru", Lang::Ru},
      {"it", Lang::It},
      {"pt", Lang::Pt},
      {"es", Lang::Es},
      {"nl", Lang::Nl},
      {"pl", Lang::Pl},
      {"id", Lang::Id},
      {"in", Lang::Id},  // the older code for Indonesian, still reported by some systems
      {"th", Lang::Th},
  }};
  for (const auto& [code, lang] : kByLanguage) {
    if (code == language) return lang;
  }
  return Lang::En;
}

void Data::Setting::SetLang(Lang value) {
  lang = value;
  SetEnum(Prefix::LANG, lang);
}

void Data::Setting::SetBgm(int onoff) {
  bgm = onoff;
  SetInt(Prefix::BGM, bgm);
}

void Data::Setting::SetSE(int onoff) {
  se = onoff;
  SetInt(Prefix::SE, se);
}

void Data::Setting::PlayedVideo() {
  video_count = SaturatingAdd(video_count, 1);
  SetInt(Prefix::VIDEO_COUNT, video_count);
}

void Data::Setting::SetReview() {
  review = Yes;
  SetInt(Prefix::REVIEW, review);
}

void Data::Setting::SetTreasure() {
  treasurebox = Yes;
  SetInt(Prefix::TREASUREBOX_FIRST, treasurebox);
}

}  // namespace game
