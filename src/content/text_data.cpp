/*
 * Copies the compiled texts into one table and answers every text lookup from it. The table is a
 * function-local static built from kTextSource on first use, and Init binds a pointer to the
 * settings record that holds the language. A getter with a language argument indexes the table
 * directly and works without a binding; the others go through Tables::Now, which asks CurrentLang
 * on each call. Indexing uses at(), so a key or language outside the table throws
 * std::out_of_range.
 */
#include "content/text_data.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "content/text_source.h"
#include "core/data_holder.h"
#include "engine/enum.h"
#include "savedata/setting.h"

namespace game {
namespace {

// Taken from the source, so that a source row and a Text have equal length and one counter can
// index both.
constexpr std::size_t kLangs = TextSource::kLangs;
using Text = std::array<std::string, kLangs>;
using SharedText = std::shared_ptr<const Text>;

// Borrowed, not owned. Null means that nothing is bound yet, which CurrentLang tests for.
const Data::Setting* bound_setting = nullptr;

// Getters return references, so the empty answer needs a string that outlives the call; a local
// one would dangle.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

// The strings start empty and null entries are skipped, because assigning a null pointer to a
// std::string is undefined. A row starting "A", null becomes "A", "".
Text ToText(const TextSource::Row& row) {
  Text text;
  for (std::size_t lang = 0; lang < kLangs; ++lang)
    if (row[lang]) text[lang] = row[lang];
  return text;
}

// Keyed rows that the source shares stay one row here, so that the keys answer with the very same string.
class RowBuilder {
 public:
  // The cache goes by the row's address, not its words: two keys pointing at one row get the same
  // Text, while two separate rows with equal words get two. A null row gives a null pointer, which
  // Now later turns into the empty text.
  SharedText Get(const TextSource::Row* row) {
    if (!row) return nullptr;
    // Looking up a new address inserts an empty pointer. Holding it by reference lets the next
    // line fill the cache entry itself.
    auto& shared = built_[row];
    if (!shared) shared = std::make_shared<const Text>(ToText(*row));
    return shared;
  }
  template <std::size_t N>
  std::vector<SharedText> Keyed(const TextSource::Keyed<N>& rows) {
    // Null rows are pushed too, so that position i still belongs to key i.
    std::vector<SharedText> out;
    for (const TextSource::Row* row : rows) out.push_back(Get(row));
    return out;
  }

 private:
  // Needed only while the table is built. The shared pointers keep the rows alive after the
  // builder is gone.
  std::map<const TextSource::Row*, SharedText> built_;
};

// Keeps the source's orientation, [key][language], so a getter picks the key first and hands the
// row to Now.
template <std::size_t N>
std::vector<Text> ByKey(const TextSource::Grid<N>& grid) {
  std::vector<Text> out;
  for (const auto& row : grid) out.push_back(ToText(row));
  return out;
}

// Turns the grid round: source entry [key][language] ends up at [language][key]. Three keys in 16
// languages become 16 lists of three strings.
template <std::size_t N>
std::array<std::vector<std::string>, kLangs> ByLang(const TextSource::Grid<N>& grid) {
  std::array<std::vector<std::string>, kLangs> out;
  // Each language walks the rows in the same order, and a null entry still adds an empty string.
  // Skipping it would shift the later keys of that language.
  for (std::size_t lang = 0; lang < kLangs; ++lang)
    for (const auto& row : grid) out[lang].push_back(row[lang] ? row[lang] : "");
  return out;
}

// The enum position is the column in every row, so the order of Lang and of the compiled rows must
// agree.
std::size_t LangIndex(Lang lang) { return engine::Index(lang); }

}  // namespace

// The fields in declaration order; each grid keeps the orientation it has in the table, [key][language] or
// [language][key].
struct TextData::Tables {
  std::array<float, kLangs> LineSpace{};
  Text Langs, OpeningText, EndingText, WaitForUpdateText, EndingUnderGroundText_1, EndingUnderGroundText_2,
      EndingDangeonText_1, EndingDangeonText_2, GameOverText, GameOverVideoText, GameOverSunkText, GameOverKeptText;
  // Entries may be null, for a key without a row; the plain Text members always hold a full set of
  // strings.
  std::vector<SharedText> Items;
  std::string Sell;
  Text SellText;
  SharedText LaboBF;
  std::vector<SharedText> LaboFloor;
  std::vector<Text> RewardVideo;
  Text FailureRewardVideo, ReviewText, ReviewThanksText;
  std::vector<Text> BottleMessageText, EffectMessageText;
  Text VaseProbabilityText, BootsDetailText, ProtectionDetailText, RingDetailText, RingStockText, RemainingTimeText,
      UIDevelopTitleText;
  // Language comes first in this type, key second. Such members need the Now overload that takes a
  // key, unlike the vectors of Text above.
  std::array<std::vector<std::string>, kLangs> UIAlchemyTitleText;
  Text UIRingEqTitleText, UIRingSellTitleText;
  std::array<std::vector<std::string>, kLangs> RingEffectText, UISerifText;
  Text DrinkAdsText, DrinkAdsCountText, BattleTitleText, BattleRecoText;
  std::array<std::vector<std::string>, kLangs> BattleRankText;
  Text BattleRankWord;
  std::array<std::vector<std::string>, kLangs> UIItemLabelText, UseItemLabelText, TemplateText;
  Text NeedCoinText, NeedItemText;

  // Single texts are dereferenced without a check, so the source must give each of them a row.
  // Only keyed lists and LaboBF, which go through the builder, may hold null.
  explicit Tables(const TextSource& s) {
    // One builder serves Items, LaboBF and LaboFloor, so a row shared between these lists is
    // stored once as well. A builder for each list would share rows only within that list.
    RowBuilder rows;
    LineSpace = s.LineSpace;
    Langs = ToText(*s.Langs);
    OpeningText = ToText(*s.OpeningText);
    EndingText = ToText(*s.EndingText);
    WaitForUpdateText = ToText(*s.WaitForUpdateText);
    EndingUnderGroundText_1 = ToText(*s.EndingUnderGroundText_1);
    EndingUnderGroundText_2 = ToText(*s.EndingUnderGroundText_2);
    EndingDangeonText_1 = ToText(*s.EndingDangeonText_1);
    EndingDangeonText_2 = ToText(*s.EndingDangeonText_2);
    GameOverText = ToText(*s.GameOverText);
    GameOverVideoText = ToText(*s.GameOverVideoText);
    GameOverSunkText = ToText(*s.GameOverSunkText);
    GameOverKeptText = ToText(*s.GameOverKeptText);
    Items = rows.Keyed(s.Items);
    Sell = s.Sell;
    SellText = ToText(*s.SellText);
    LaboBF = rows.Get(s.LaboBF);
    LaboFloor = rows.Keyed(s.LaboFloor);
    RewardVideo = ByKey(s.RewardVideo);
    FailureRewardVideo = ToText(*s.FailureRewardVideo);
    ReviewText = ToText(*s.ReviewText);
    ReviewThanksText = ToText(*s.ReviewThanksText);
    BottleMessageText = ByKey(s.BottleMessageText);
    EffectMessageText = ByKey(s.EffectMessageText);
    VaseProbabilityText = ToText(*s.VaseProbabilityText);
    BootsDetailText = ToText(*s.BootsDetailText);
    ProtectionDetailText = ToText(*s.ProtectionDetailText);
    RingDetailText = ToText(*s.RingDetailText);
    RingStockText = ToText(*s.RingStockText);
    RemainingTimeText = ToText(*s.RemainingTimeText);
    UIDevelopTitleText = ToText(*s.UIDevelopTitleText);
    UIAlchemyTitleText = ByLang(s.UIAlchemyTitleText);
    UIRingEqTitleText = ToText(*s.UIRingEqTitleText);
    UIRingSellTitleText = ToText(*s.UIRingSellTitleText);
    RingEffectText = ByLang(s.RingEffectText);
    UISerifText = ByLang(s.UISerifText);
    DrinkAdsText = ToText(*s.DrinkAdsText);
    DrinkAdsCountText = ToText(*s.DrinkAdsCountText);
    BattleTitleText = ToText(*s.BattleTitleText);
    BattleRecoText = ToText(*s.BattleRecoText);
    BattleRankText = ByLang(s.BattleRankText);
    BattleRankWord = ToText(*s.BattleRankWord);
    UIItemLabelText = ByLang(s.UIItemLabelText);
    TemplateText = ByLang(s.TemplateText);
    UseItemLabelText = ByLang(s.UseItemLabelText);
    NeedCoinText = ToText(*s.NeedCoinText);
    NeedItemText = ToText(*s.NeedItemText);
  }

  // The text of the bound language.
  static const std::string& Now(const Text& text) { return text.at(LangIndex(CurrentLang())); }
  // A null row is answered before the language is looked up, so this case gives the empty text
  // even when nothing is bound.
  static const std::string& Now(const SharedText& row) { return row ? Now(*row) : EmptyText(); }
  // Picks the language's list, then the key in it: rank 1 in Japanese reads the Japanese list at
  // index 1. Both steps are range-checked.
  static const std::string& Now(const std::array<std::vector<std::string>, kLangs>& grid, std::size_t key) {
    return grid.at(LangIndex(CurrentLang())).at(key);
  }
};

const TextData::Tables& TextData::tables() {
  // Built on the first call and kept until the program ends, which is what lets getters return
  // references into it. If building throws, the next call tries again.
  static const Tables built(kTextSource);
  return built;
}

void TextData::Init() {
  const Data* data = DataHolder::Get();
  // Thrown before anything is bound, so an earlier binding stays as it was.
  if (!data || !data->setting) throw std::logic_error("the texts were bound before the saved state was loaded");
  Init(*data->setting);
}

void TextData::Init(const Data::Setting& setting) {
  // Called for its effect: the table is built here and not during the first lookup. Should that
  // fail, the binding is left unchanged.
  tables();
  // Only the address is kept, so a later change to the record's `lang` is seen without another
  // Init.
  bound_setting = &setting;
}

Lang TextData::CurrentLang() {
  if (!bound_setting) throw std::logic_error("a text was asked for before a language was bound");
  return bound_setting->lang;
}

float TextData::GetLineSpace() { return tables().LineSpace.at(LangIndex(CurrentLang())); }
// Indexed by the language asked for, not the bound one, so the entries of all languages can be
// read side by side.
const std::string& TextData::GetLang(Lang lang) { return tables().Langs.at(LangIndex(lang)); }
const std::string& TextData::GetOpening() { return Tables::Now(tables().OpeningText); }
// This and the other ending texts take the language from the caller and ignore the binding.
const std::string& TextData::GetEnding(Lang lang) { return tables().EndingText.at(LangIndex(lang)); }
const std::string& TextData::GetEndingUnderGround1(Lang lang) {
  return tables().EndingUnderGroundText_1.at(LangIndex(lang));
}
const std::string& TextData::GetEndingUnderGround2(Lang lang) {
  return tables().EndingUnderGroundText_2.at(LangIndex(lang));
}
const std::string& TextData::GetEndingDangeon1(Lang lang) { return tables().EndingDangeonText_1.at(LangIndex(lang)); }
const std::string& TextData::GetEndingDangeon2(Lang lang) { return tables().EndingDangeonText_2.at(LangIndex(lang)); }
const std::string& TextData::GetWaitForUpdate(Lang lang) { return tables().WaitForUpdateText.at(LangIndex(lang)); }
const std::string& TextData::GetGameOver() { return Tables::Now(tables().GameOverText); }
const std::string& TextData::GetGameOverVideoText() { return Tables::Now(tables().GameOverVideoText); }
const std::string& TextData::GetGameOverSunk() { return Tables::Now(tables().GameOverSunkText); }
const std::string& TextData::GetGameOverKept() { return Tables::Now(tables().GameOverKeptText); }
// Two different misses: an item beyond the list throws, while an item whose row is null gives the
// empty text.
const std::string& TextData::GetItem(ItemType item) { return Tables::Now(tables().Items.at(engine::Index(item))); }
const std::string& TextData::GetSellText() { return Tables::Now(tables().SellText); }
const std::string& TextData::GetLaboLabel(LaboFloorType floor) {
  return Tables::Now(tables().LaboFloor.at(engine::Index(floor)));
}
// The table is [key][language] here: at() selects the row for the type, then Now selects the
// language within it.
const std::string& TextData::GetRewardVideo(UIRewardType type) {
  return Tables::Now(tables().RewardVideo.at(engine::Index(type)));
}
const std::string& TextData::GetFailureRewardVideo() { return Tables::Now(tables().FailureRewardVideo); }
const std::string& TextData::GetReviewText() { return Tables::Now(tables().ReviewText); }
const std::string& TextData::GetReviewThanksText() { return Tables::Now(tables().ReviewThanksText); }
const std::string& TextData::GetBottleMessageText(UIBottleType type) {
  return Tables::Now(tables().BottleMessageText.at(engine::Index(type)));
}
const std::string& TextData::GetEffectMessageText(UIBottleType type) {
  return Tables::Now(tables().EffectMessageText.at(engine::Index(type)));
}
const std::string& TextData::GetVaseProbabilityText() { return Tables::Now(tables().VaseProbabilityText); }
const std::string& TextData::GetBootsDetailText() { return Tables::Now(tables().BootsDetailText); }
const std::string& TextData::GetProtectionDetailText() { return Tables::Now(tables().ProtectionDetailText); }
const std::string& TextData::GetRingDetailText() { return Tables::Now(tables().RingDetailText); }
const std::string& TextData::GetRingStockText() { return Tables::Now(tables().RingStockText); }
const std::string& TextData::GetRemainingTimeText() { return Tables::Now(tables().RemainingTimeText); }
const std::string& TextData::GetDevelopTitleText() { return Tables::Now(tables().UIDevelopTitleText); }
// This grid is stored [language][key], so the key goes to Now along with the grid instead of
// indexing it first.
const std::string& TextData::GetAlchemyTitleText(UIAlchemyType alchemy_type) {
  return Tables::Now(tables().UIAlchemyTitleText, engine::Index(alchemy_type));
}
const std::string& TextData::GetRingEqTitleText() { return Tables::Now(tables().UIRingEqTitleText); }
const std::string& TextData::GetRingSellTitleText() { return Tables::Now(tables().UIRingSellTitleText); }
// The source has RingEffect::Max rows, so valid effects lie below Max; passing Max itself throws.
const std::string& TextData::GetRingEffectText(RingEffect effect) {
  return Tables::Now(tables().RingEffectText, static_cast<std::size_t>(effect));
}
const std::string& TextData::GetSerifText(UISerifTextType text_type) {
  return Tables::Now(tables().UISerifText, engine::Index(text_type));
}
const std::string& TextData::GetDrinkAdsText() { return Tables::Now(tables().DrinkAdsText); }
const std::string& TextData::GetDrinkAdsCountText() { return Tables::Now(tables().DrinkAdsCountText); }
const std::string& TextData::GetBattleTitleText() { return Tables::Now(tables().BattleTitleText); }
const std::string& TextData::GetBattleRecoText() { return Tables::Now(tables().BattleRecoText); }
// A negative rank becomes a huge std::size_t in the cast and fails the same range check as one too
// high: -1 and 3 both throw, 0 to 2 answer.
const std::string& TextData::GetBattleRankText(int rank) {
  return Tables::Now(tables().BattleRankText, static_cast<std::size_t>(rank));
}
const std::string& TextData::GetBattleRankWord() { return Tables::Now(tables().BattleRankWord); }
// The source holds two rows for these labels, so an index of 2 throws.
const std::string& TextData::GetUIItemLabelText(int index) {
  return Tables::Now(tables().UIItemLabelText, static_cast<std::size_t>(index));
}
const std::string& TextData::GetUseItemLabelText(int index) {
  return Tables::Now(tables().UseItemLabelText, static_cast<std::size_t>(index));
}
const std::string& TextData::GetNeedCoinText() { return Tables::Now(tables().NeedCoinText); }
const std::string& TextData::GetNeedItemText() { return Tables::Now(tables().NeedItemText); }
// The key is the enum position, so the compiled rows must follow the order of TemplateTextType:
// Settings, Elevator, TimeOver, Make.
const std::string& TextData::GetTemplateText(TemplateTextType type) {
  return Tables::Now(tables().TemplateText, engine::Index(type));
}

}  // namespace game
