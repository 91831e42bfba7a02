#pragma once

#include <array>
#include <cstddef>

#include "content/template_text_type.h"
#include "engine/enum.h"
#include "labo/labo_floor.h"
#include "labo/ui_alchemy_type.h"
#include "savedata/item_type.h"
#include "savedata/lang.h"
#include "savedata/ring_effect.h"
#include "story/ui_serif_text_type.h"
#include "ui/ui_bottle_type.h"
#include "ui/ui_reward_type.h"

namespace game {

/// The texts as the build compiles them from assets/texts/ (one YAML file per language): constants only, read
/// once when the text table is built. A text is a row of one entry per language, null where a language has
/// none; a keyed list is a row per key, null for a key without one. Two keys that point at one row share it.
/// Grids are written a row per key here, whatever way the table holds them.
struct TextSource {
  static constexpr std::size_t kLangs = engine::kCount<Lang>;
  using Row = std::array<const char*, kLangs>;
  template <std::size_t N>
  using Keyed = std::array<const Row*, N>;
  template <std::size_t N>
  using Grid = std::array<Row, N>;

  static constexpr std::size_t kBattleRanks = 3;
  static constexpr std::size_t kItemTabs = 2;
  static constexpr std::size_t kItemUses = 3;
  static constexpr std::size_t kRingEffects = static_cast<std::size_t>(RingEffect::Max);

  std::array<float, kLangs> LineSpace;
  const Row* Langs;
  const Row* OpeningText;
  const Row* EndingText;
  const Row* WaitForUpdateText;
  const Row* EndingUnderGroundText_1;
  const Row* EndingUnderGroundText_2;
  const Row* EndingDangeonText_1;
  const Row* EndingDangeonText_2;
  const Row* GameOverText;
  const Row* GameOverVideoText;
  const Row* GameOverSunkText;
  const Row* GameOverKeptText;
  Keyed<engine::kCount<ItemType>> Items;
  const char* Sell;
  const Row* SellText;
  const Row* LaboBF;
  Keyed<engine::kCount<LaboFloorType>> LaboFloor;
  Grid<engine::kCount<UIRewardType>> RewardVideo;
  const Row* FailureRewardVideo;
  const Row* ReviewText;
  const Row* ReviewThanksText;
  Grid<engine::kCount<UIBottleType>> BottleMessageText;
  Grid<engine::kCount<UIBottleType>> EffectMessageText;
  const Row* VaseProbabilityText;
  const Row* BootsDetailText;
  const Row* ProtectionDetailText;
  const Row* RingDetailText;
  const Row* RingStockText;
  const Row* RemainingTimeText;
  const Row* UIDevelopTitleText;
  Grid<engine::kCount<UIAlchemyType>> UIAlchemyTitleText;
  const Row* UIRingEqTitleText;
  const Row* UIRingSellTitleText;
  Grid<kRingEffects> RingEffectText;
  Grid<engine::kCount<UISerifTextType>> UISerifText;
  const Row* DrinkAdsText;
  const Row* DrinkAdsCountText;
  const Row* BattleTitleText;
  const Row* BattleRecoText;
  Grid<kBattleRanks> BattleRankText;
  const Row* BattleRankWord;
  Grid<kItemTabs> UIItemLabelText;
  Grid<kItemUses> UseItemLabelText;
  const Row* NeedCoinText;
  const Row* NeedItemText;
  Grid<engine::kCount<TemplateTextType>> TemplateText;
};

/// Defined by the compiled texts.
extern const TextSource kTextSource;

}  // namespace game
