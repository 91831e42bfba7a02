#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "savedata/area.h"
#include "savedata/lang.h"
#include "savedata/pkey.h"
#include "savedata/prefix.h"
#include "savedata/region.h"

namespace engine {
class Clock;
class Store;
}  // namespace engine

namespace game {

/// The whole saved state of the game, and the one road to the stored settings it lives in. Every record loads
/// all its fields when `Init` runs and writes each field the moment a setter changes it; `Save` makes the writes
/// durable. One exists per run, owned by the saved-state holder.
class Data {
 public:
  using Area = ::game::Area;
  using Region = ::game::Region;
  using Lang = ::game::Lang;
  using Prefix = ::game::Prefix;
  using PKey = ::game::PKey;
  using KeyParts = std::initializer_list<int>;

  class Setting;
  class ObfuscationInt;
  class Property;
  class Item;
  class DropItem;
  class ItemData;
  class AlchemyData;
  class PolishData;
  class DangeonData;
  class PropsData;
  class PropsDataFirstIsland;
  class PropsDataUnderground;
  class PropsDataBaseCamp0;
  class DangeonStage0;
  class LaboData;
  class CharacterData;
  class EnemyData;
  class EnemyManaged;
  class EventData;
  class HelpData;

  /// What the saved state reads from outside: the store, the local clock and the device language.
  struct Services {
    engine::Store* store = nullptr;
    const engine::Clock* clock = nullptr;
    std::string language = "en";  // ISO 639-1, lower case
    std::string culture = "en-US";
  };

  static constexpr int Ignore = -1;
  static constexpr int Yes = 1;
  static constexpr int No = 0;
  static constexpr int On = 1;
  static constexpr int Off = 0;
  static constexpr int64_t _1000msec = 10'000'000;  // local-clock ticks in one second
  static constexpr std::string_view StrIgnore = "Ignore";

  /// Binds the services for the life of this object; loads nothing.
  explicit Data(Services services);
  ~Data();
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  /// Rebuilds every record from the stored settings, then repairs what a closed app can leave behind. References
  /// to records taken before are stale afterwards.
  void Init(bool delete_all = false);
  /// A death that the app ended in the middle of.
  void CheckDeathPenalty();
  /// Without a death under way: a hero left without hearts in the dungeon outside the saved section goes back to
  /// its entrance section.
  void CheckDangeonOutOfRange();
  /// The local clock set back behind the base camp's drink-advert time.
  void CheckTimeIncorrect();
  /// The three steps of a clock found set back, without the test.
  void SetTimePenalty();
  /// Records the day change when the day of the month differs from the stored day mark.
  void CheckSpanningDays();
  /// The safe node of the saved area.
  int ForcedMainNode() const;
  /// Makes every write durable.
  void Save();
  /// Deletes every stored entry.
  void DeleteAll();

  std::unique_ptr<Setting> setting;
  std::unique_ptr<Property> property;
  std::unique_ptr<AlchemyData> alchemy;
  std::unique_ptr<PolishData> polish;
  std::unique_ptr<ItemData> item;
  std::unique_ptr<PropsDataFirstIsland> props_island;
  std::unique_ptr<PropsDataUnderground> props_underground;
  std::unique_ptr<PropsDataBaseCamp0> props_basecamp0;
  std::unique_ptr<DangeonData> dangeondata;
  std::unique_ptr<DangeonStage0> dangeon_0;
  std::unique_ptr<LaboData> labo;
  std::unique_ptr<CharacterData> ch_main;
  std::array<std::unique_ptr<EnemyManaged>, engine::kCount<Area>> enemy_managed;
  std::unique_ptr<EventData> events;
  std::unique_ptr<HelpData> help;
  bool startup = true;

  // The store. Keys are the prefix's name followed by "_" and each key part; entries of every prefix but the
  // plain ones have key and value enciphered. A stored value that cannot be read gives a warning and the default.
  static std::string GetKey(Prefix prefix, KeyParts keys);
  static void SetInt(Prefix prefix, int value, KeyParts key_parts = {});
  static int GetInt(Prefix prefix, int defaultValue, KeyParts key_parts = {});
  static void SetLong(Prefix prefix, int64_t value, KeyParts key_parts = {});
  static int64_t GetLong(Prefix prefix, int64_t defaultValue, KeyParts key_parts = {});
  static void SetFloat(Prefix prefix, float value, KeyParts key_parts = {});
  static float GetFloat(Prefix prefix, float defaultValue, KeyParts key_parts = {});
  static void SetString(Prefix prefix, std::string_view value, KeyParts key_parts = {});
  /// None for a stored text of no characters.
  static std::optional<std::string> GetString(Prefix prefix, std::string_view defaultValue, KeyParts key_parts = {});
  template <class E>
  static void SetEnum(Prefix prefix, E value, KeyParts key_parts = {}) {
    SetInt(prefix, static_cast<int>(value), key_parts);
  }
  template <class E>
  static E GetEnum(Prefix prefix, E defaultValue, KeyParts key_parts = {}) {
    return static_cast<E>(GetInt(prefix, static_cast<int>(defaultValue), key_parts));
  }
  /// Entries of these prefixes are plain: the device's settings screen reads them without the cipher.
  static constexpr std::array<Prefix, 3> Unencrypted{Prefix::LANG, Prefix::BGM, Prefix::SE};
  static bool IsEncrypt(Prefix prefix);
  static void DeterSaved(bool deter);
  static bool ExistStrData(std::string_view value);
  /// The stored text split at every blank; nothing when it is "Ignore" or missing.
  static std::vector<std::string> GetSplitData(Prefix prefix, KeyParts key_parts = {});

  /// While set, every setter changes memory only.
  static bool deter_saved;

  // The services bound by the living Data.
  static int64_t NowTicks();
  static const Services& services();

  // Repairs of stored numbers, applied once at load: a value inside [lo, hi] is kept, anything else is brought to
  // the nearer end, or to `fallback`, with a warning naming the entry.
  static int Clamp(std::string_view what, int value, int lo, int hi);
  static int InRangeOr(std::string_view what, int value, int lo, int hi, int fallback);

 private:
  static Services* bound_;
  Services services_;
};

}  // namespace game
