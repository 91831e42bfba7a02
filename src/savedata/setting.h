#pragma once

#include "savedata/data.h"

namespace game {

/// The player's settings: music and effect switches, text language, and marks of the review request.
class Data::Setting {
 public:
  void Init();
  /// Keeps a stored language; detects one from the device when none is stored.
  void InitLang();
  void SetLang(Lang value);
  void SetBgm(int onoff);
  void SetSE(int onoff);
  void PlayedVideo();
  void SetReview();
  void SetTreasure();

  /// The language for a device language (ISO 639-1) and culture ("zh-TW"); Hindi is never detected.
  static Lang DetectLang(std::string_view language, std::string_view culture);

  int bgm = On;
  int se = On;
  Lang lang = Lang::None;
  int video_count = 0;
  int review = 0;
  int treasurebox = 0;
};

}  // namespace game
