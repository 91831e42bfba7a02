#pragma once

#include <string>

#include "content/template_text_type.h"
#include "labo/labo_floor.h"
#include "labo/ui_alchemy_type.h"
#include "savedata/data.h"
#include "savedata/item_type.h"
#include "savedata/lang.h"
#include "savedata/ring_effect.h"
#include "story/ui_serif_text_type.h"
#include "ui/ui_bottle_type.h"
#include "ui/ui_reward_type.h"

namespace game {

/// Every player-visible text that code puts on screen, in the 16 languages. The texts are compiled in from
/// assets/texts/ and built into the table once, on the first Init; they never change afterwards. Getters
/// without a language argument answer in the language bound by Init, read at the moment of the call, so a
/// change of language shows in the next call. The returned strings are shared constants; an entry a language
/// does not have, or a key without a row, is the empty text.
class TextData {
 public:
  /// Binds the settings record of the saved state loaded now (the holder's), whose `lang` the getters read.
  /// Called at every scene start after the saved state was loaded, since a reload makes a new record. The
  /// first call also builds the table.
  static void Init();
  /// Binds the given record, which must outlive the binding.
  static void Init(const Data::Setting& setting);
  static void Init(const Data::Setting&& setting) = delete;

  static float GetLineSpace();
  static const std::string& GetLang(Lang lang);
  static const std::string& GetOpening();
  static const std::string& GetEnding(Lang lang);
  static const std::string& GetEndingUnderGround1(Lang lang);
  static const std::string& GetEndingUnderGround2(Lang lang);
  static const std::string& GetEndingDangeon1(Lang lang);
  static const std::string& GetEndingDangeon2(Lang lang);
  static const std::string& GetWaitForUpdate(Lang lang);
  static const std::string& GetGameOver();
  static const std::string& GetGameOverVideoText();
  /// The game-over line after the submarine sinks, which costs no coins.
  static const std::string& GetGameOverSunk();
  /// The game-over line after a death while nothing is being stored, so that the penalty does not last.
  static const std::string& GetGameOverKept();
  static const std::string& GetItem(ItemType item);
  static const std::string& GetSellText();
  static const std::string& GetLaboLabel(LaboFloorType floor);
  static const std::string& GetRewardVideo(UIRewardType type);
  static const std::string& GetFailureRewardVideo();
  static const std::string& GetReviewText();
  static const std::string& GetReviewThanksText();
  static const std::string& GetBottleMessageText(UIBottleType type);
  static const std::string& GetEffectMessageText(UIBottleType type);
  static const std::string& GetVaseProbabilityText();
  static const std::string& GetBootsDetailText();
  static const std::string& GetProtectionDetailText();
  static const std::string& GetRingDetailText();
  static const std::string& GetRingStockText();
  static const std::string& GetRemainingTimeText();
  static const std::string& GetDevelopTitleText();
  static const std::string& GetAlchemyTitleText(UIAlchemyType alchemy_type);
  static const std::string& GetRingEqTitleText();
  static const std::string& GetRingSellTitleText();
  static const std::string& GetRingEffectText(RingEffect effect);
  static const std::string& GetSerifText(UISerifTextType text_type);
  static const std::string& GetDrinkAdsText();
  static const std::string& GetDrinkAdsCountText();
  static const std::string& GetBattleTitleText();
  static const std::string& GetBattleRecoText();
  /// Battle rank 0 to 2.
  static const std::string& GetBattleRankText(int rank);
  static const std::string& GetBattleRankWord();
  /// The item panel's tabs, 0 or 1.
  static const std::string& GetUIItemLabelText(int index);
  /// The level-up panel's uses, 0 to 2.
  static const std::string& GetUseItemLabelText(int index);
  /// A text that a template carries itself, in the current language.
  static const std::string& GetTemplateText(TemplateTextType type);
  static const std::string& GetNeedCoinText();
  static const std::string& GetNeedItemText();

  /// The language the getters answer in now. Throws std::logic_error before the first Init.
  static Lang CurrentLang();

 private:
  struct Tables;
  static const Tables& tables();
};

}  // namespace game
