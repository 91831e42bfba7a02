// Damaged saves: stored values replaced by extremes and garbage, the file cut short or with bytes flipped, the log
// cut, a file that is no database at all. Every one must start into a game the player can play, and a file the
// game cannot read is kept beside the save, byte for byte.
//
// Each case runs in a child process of its own, so that a crash is counted and told rather than ending the run.
// SALTWAKE_DAMAGE_CASES sets how many cases run (from case 0, on fixed seeds), SALTWAKE_DAMAGE_JOBS how many at a
// time; tools/scripts/damage-saves runs all of them.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/cipher_settings.h"
#include "core/data_holder.h"
#include "driver.h"
#include "engine/content.h"
#include "engine/enum.h"
#include "engine/log.h"
#include "engine/store/store.h"
#include "savedata/aes.h"
#include "savedata/area.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "savedata/region.h"
#include "world/astar.h"
#include "world/map.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kCiCases = 60;  // the share that runs with every test run; the full run is a thousand
constexpr const char* kDb = engine::Store::kFileName;

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value > 0 && value <= 100000 ? static_cast<int>(value) : fallback;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string AssetsFolder() { return fs::path(SALTWAKE_PACK).parent_path().string(); }

Settings GameOn(const fs::path& folder, uint64_t seed) {
  Settings settings;
  settings.assets_folder = AssetsFolder();
  settings.save_folder = folder.string();
  settings.seed = seed;
  return settings;
}

constexpr int kThrew = 70;               // the exit of a child whose work threw
constexpr unsigned kChildSeconds = 180;  // far more than any case or base takes

// Runs `work` in a child process and answers its exit status; what it printed goes to `log`.
int InChild(const fs::path& log, const std::function<int()>& work) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (std::FILE* out = std::freopen(log.c_str(), "w", stderr)) std::setvbuf(out, nullptr, _IONBF, 0);
    alarm(kChildSeconds);  // a game that hangs is ended and told as killed by the alarm
    // Nothing may leave the child but its exit: an exception that got out would run the parent's loop here.
    int status = 0;
    try {
      status = work();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "uncaught exception: %s\n", e.what());
      status = kThrew;
    } catch (...) {
      std::fprintf(stderr, "uncaught exception\n");
      status = kThrew;
    }
    _exit(status);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::string DescribeStatus(int status) {
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "hung";
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) == kThrew) return "an exception went uncaught";
  return "exit " + std::to_string(WEXITSTATUS(status));
}

// ---- The saves that get damaged -----------------------------------------------------------------------------

struct Base {
  std::string name;
  // Entries written before the first boot, as `store` lines of a playtest script would.
  std::vector<std::pair<std::string, std::string>> entries;
  double play_seconds = 0;  // played with taps on the middle of the screen before the save is taken
  // A save played from the beach to the base camp by the route's chapters, kept with the tests: playing it here
  // would take minutes. Empty for the saves made here.
  std::string played = {};
};

std::string PropsKey(game::Area area, int region, int type, int category, int id) {
  return "PROPS_STATE_" + std::to_string(engine::ToInt(area)) + "_" + std::to_string(region) + "_" +
         std::to_string(type) + "_" + std::to_string(category) + "_" + std::to_string(id);
}

std::vector<Base> Bases() {
  using game::Area;
  const auto area = [](Area a) { return std::to_string(engine::ToInt(a)); };
  const auto region = [](game::Region r) { return std::to_string(engine::ToInt(r)); };
  return {
      {"new game", {}, 12},
      {"played to the base camp", {}, 4, "camp.db"},
      {"island",
       {{"OPENING", "0"},
        {"COIN", "345"},
        {"HEART_MAX", "12"},
        {"HEART_CUR", "7"},
        {"ITEM_COUNT_6", "9"},
        {"ITEM_LEVEL_0", "2"},
        {"ITEM_COUNT_24", "3"},
        {PropsKey(Area::Island, 0, 0, 0, 19), "0"}},
       6},
      {"laboratory",
       {{"OPENING", "0"},
        {"REGION", region(game::Region::Popup)},
        {"CH_NODE_ID_0_0", "209"},
        {"LABO_FLOOR", "10"},
        {"HEART_CUR", "3"}},
       4},
      {"underground", {{"OPENING", "0"}, {"AREA", area(Area::UnderGround)}, {"CH_NODE_ID_0_0", "221"}}, 4},
      {"base camp",
       {{"OPENING", "0"},
        {"AREA", area(Area::BaseCamp_0)},
        {"CH_NODE_ID_0_0", "303"},
        {"HUNT_FIRST_BOSS", "2"},
        {"COIN", "4000"},
        {"SUBMARINE_LV", "3"}},
       4},
      {"dungeon",
       {{"OPENING", "0"},
        {"AREA", area(Area::Dangeon_0)},
        {"REGION", region(game::Region::Dangeon)},
        {"CURRENT_SECTION", "2"},
        {"CH_NODE_ID_0_0", "2099"},
        {"HUNT_FIRST_BOSS", "2"}},
       4},
  };
}

// Makes `folder/<base>/` (closed cleanly: everything in the main file) and `folder/<base> killed/` (the files as a
// killed process leaves them, the last flushes still in the log) for each base.
bool MakeBases(const fs::path& folder, std::string& error) {
  for (const Base& base : Bases()) {
    const fs::path clean = folder / base.name;
    const fs::path killed = folder / (base.name + " killed");
    fs::create_directories(clean);
    fs::create_directories(killed);
    if (!base.played.empty())
      fs::copy_file(fs::path(SALTWAKE_SOURCE_DIR) / "tests/savedata/damage_saves" / base.played, clean / kDb);
    const int status = InChild(folder / (base.name + ".log"), [&] {
      Driver driver(GameOn(clean, 7));
      for (const auto& [key, value] : base.entries) driver.Store(key, value);
      std::string why;
      if (!driver.EnsureBooted(why)) return 3;
      for (double t = 0; t < base.play_seconds; t += 1) {
        driver.Tap({375, 700});
        driver.Wait(1);
      }
      // Every base must be a save the game reads as it is.
      if (!driver.game().notices().empty()) return 5;
      driver.game().store().Flush();
      for (const char* suffix : {"", "-wal"})
        if (fs::exists(clean / (std::string(kDb) + suffix)))
          fs::copy_file(clean / (std::string(kDb) + suffix), killed / (std::string(kDb) + suffix));
      driver.game().Shutdown(true);
      return engine::LoggedErrorCount() == 0 ? 0 : 4;
    });
    if (status != 0) {
      error = base.name + ": " + DescribeStatus(status) + "\n" + ReadBytes(folder / (base.name + ".log"));
      return false;
    }
  }
  return true;
}

// ---- Damage -------------------------------------------------------------------------------------------------

using Random = std::mt19937_64;

int Pick(Random& random, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }

template <class T>
const T& PickOf(Random& random, const std::vector<T>& values) {
  return values[static_cast<std::size_t>(Pick(random, 0, static_cast<int>(values.size()) - 1))];
}

std::string Garbage(Random& random, std::size_t length) {
  std::string bytes(length, '\0');
  for (char& c : bytes) c = static_cast<char>(Pick(random, 0, 255));
  return bytes;
}

// A stored value as a text: extremes of every width, numbers that do not parse, dates that are no dates.
std::string ExtremeText(Random& random) {
  static const std::vector<std::string> texts{"-2147483648",
                                              "2147483647",
                                              "-1",
                                              "0",
                                              "1",
                                              "2147483648",
                                              "-2147483649",
                                              "99999999999999999999999999",
                                              "-9223372036854775808",
                                              "9223372036854775807",
                                              "",
                                              " ",
                                              "nan",
                                              "inf",
                                              "-inf",
                                              "1e38",
                                              "-1e38",
                                              "3.5",
                                              "-0",
                                              "0x10",
                                              "12abc",
                                              "IGNORE",
                                              "Ignore",
                                              "9999/12/31 23:59:59",
                                              "0001/01/01 00:00:00",
                                              "2026/13/45 99:99:99",
                                              "1 2 3",
                                              "  ",
                                              "-1 -1 -1 -1",
                                              "2147483647 2147483647 2147483647 2147483647",
                                              "\xc3\xa9\xe6\xbc\xa2"};
  switch (Pick(random, 0, 5)) {
    case 0: return std::string(static_cast<std::size_t>(Pick(random, 300, 70000)), '9');
    case 1: return std::string(static_cast<std::size_t>(Pick(random, 300, 70000)), 'x');
    case 2: return Garbage(random, static_cast<std::size_t>(Pick(random, 1, 40)));
    default: return PickOf(random, texts);
  }
}

struct Row {
  std::string key;
  std::optional<std::string> key_text;  // the deciphered key of an enciphered entry
};

std::vector<Row> ReadRows(sqlite3* db) {
  std::vector<Row> rows;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT key FROM entries ORDER BY key", -1, &s, nullptr);
  while (s && sqlite3_step(s) == SQLITE_ROW) {
    Row row;
    row.key.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                   static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    std::optional<std::string> text;
    if (game::AES::Decrypt(row.key, game::AES::a(), game::AES::b(), text) && text) row.key_text = text;
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(s);
  return rows;
}

// Writes one row as the store would (kind 0 integer, 1 float, 2 text) or with a kind that does not match.
void WriteRow(sqlite3* db, const std::string& key, int kind, const std::function<void(sqlite3_stmt*)>& bind_value) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(s, 2, kind);
  bind_value(s);
  sqlite3_step(s);
  sqlite3_finalize(s);
}

void BindText(sqlite3_stmt* s, const std::string& text) {
  sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Replaces the value of one row; answers what was done, for the report.
std::string DamageRow(sqlite3* db, const Row& row, Random& random) {
  const std::string name = row.key_text.value_or(row.key);
  const int how = Pick(random, 0, 99);
  if (how < 55 && row.key_text) {
    // The deciphered value replaced and enciphered again: what the game itself would read as a stored value.
    const std::string text = ExtremeText(random);
    WriteRow(db, row.key, 2,
             [&](sqlite3_stmt* s) { BindText(s, game::AES::Encrypt(text, game::AES::a(), game::AES::b())); });
    std::string shown = text.substr(0, 24);
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return name + " = \"" + shown + "\"";
  }
  if (how < 70) {
    static const std::vector<int> ints{INT_MIN, INT_MAX, -1, 0, 1, 1000000};
    const int value = PickOf(random, ints);
    WriteRow(db, row.key, 0, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
    return name + " = integer " + std::to_string(value);
  }
  if (how < 78) {
    static const std::vector<double> floats{1e300, -1e300, 3.5, -0.0, 1e-310};
    const double value = PickOf(random, floats);
    WriteRow(db, row.key, 1, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
    return name + " = float " + std::to_string(value);
  }
  if (how < 88) {
    // A text that is not what the cipher makes: plain garbage, Base64 of random bytes, empty, very long.
    std::string text;
    switch (Pick(random, 0, 3)) {
      case 0: text = Garbage(random, static_cast<std::size_t>(Pick(random, 1, 64))); break;
      case 1: text = "q83vASNFZ4mrze8BI0VniQ=="; break;
      case 2: text.clear(); break;
      default: text.assign(static_cast<std::size_t>(Pick(random, 1000, 100000)), 'A'); break;
    }
    WriteRow(db, row.key, 2, [&](sqlite3_stmt* s) { BindText(s, text); });
    return name + " = raw text of " + std::to_string(text.size()) + " bytes";
  }
  if (how < 94) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM entries WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
    sqlite3_step(s);
    sqlite3_finalize(s);
    return name + " removed";
  }
  // A row no store writes: its kind and value disagree, or a value past 32 bits.
  switch (Pick(random, 0, 2)) {
    case 0: WriteRow(db, row.key, 0, [](sqlite3_stmt* s) { BindText(s, "12"); }); return name + " = kind int, text";
    case 1:
      WriteRow(db, row.key, 0, [](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, 1LL << 40); });
      return name + " = 2^40";
    default: WriteRow(db, row.key, 9, [](sqlite3_stmt* s) { BindText(s, "x"); }); return name + " = kind 9";
  }
}

// A key the game reads, whether or not the save holds it yet: `#` stands for a small number.
Row PlantedRow(Random& random) {
  static const std::vector<std::string> keys{"OPENING",
                                             "COIN",
                                             "HEART_CUR",
                                             "HEART_MAX",
                                             "DOWN_STATE",
                                             "AREA",
                                             "REGION",
                                             "LABO_FLOOR",
                                             "HUNT_FIRST_BOSS",
                                             "SUBMARINE_LV",
                                             "CURRENT_SECTION",
                                             "ENEMY_LEVEL",
                                             "ENEMY_LEVEL_UNDERGROUND",
                                             "ENEMY_LEVEL_DANGEON0",
                                             "MINECAR_LEVER",
                                             "DRINK_ADS_COUNT",
                                             "DRINK_ADS_TIME",
                                             "DRINK_TIME_ERROR",
                                             "HIDE_RING_PROPS_TYPE",
                                             "HIDE_RING_PROPS_ID",
                                             "HIDE_GOLD_PROPS_ID",
                                             "RING_START_TIME",
                                             "TRANSFER_MOB_START_TIME",
                                             "ITEM_MAX_BONUS",
                                             "RING_STOCK_OPEN",
                                             "RING_EQUIPMENT_ID",
                                             "SPANNING_DAYS",
                                             "REWARD_COUNT",
                                             "DEATH_PENALTY",
                                             "CEILING_RING",
                                             "INCREASING_COINS_START_TIME",
                                             "BATTLE_RANK",
                                             "PLAY_TIME",
                                             "PLAY_TIME_HOUR",
                                             "POLISH_COUNT",
                                             "BOTTLE_TIME",
                                             "VASE_STATUS_DISPLAY",
                                             "MAIN_ATTRIBUTE",
                                             "COMPLETE_SUBMARINE_TAP",
                                             "DANGEON_RANDAM_ITEMS",
                                             "START_TIME",
                                             "VIDEO_COUNT",
                                             "REVIEW",
                                             "TREASUREBOX_FIRST",
                                             "BOTTLE_FIRST",
                                             "VASE_FIRST",
                                             "RECOVERED",
                                             "REWARD_FIRST",
                                             "DIRTY_RING_ATTACK",
                                             "DIRTY_RING_AVOID",
                                             "DIRTY_RING_SPEED",
                                             "DIRTY_RING_COLOR",
                                             "ITEM_COUNT_#",
                                             "ITEM_LEVEL_#",
                                             "ITEM_TOTAL_#",
                                             "ITEM_LEVEL_RELEASE_#",
                                             "EVENT_#",
                                             "HELP_#",
                                             "ALCHEMY_TYPE_#",
                                             "ALCHEMY_REST_VALUE_#",
                                             "ALCHEMY_UNCOLLECTED_VALUE_#",
                                             "ALCHEMY_START_TIME_#",
                                             "DANGEON_SECTION_ARRIVAL_#",
                                             "RING_ATTACK_#",
                                             "RING_AVOID_#",
                                             "RING_SPEED_#",
                                             "RING_STATE_#",
                                             "RING_COLOR_#",
                                             "DANGEON_GIMMICK_ACHIEVEMENT_#",
                                             "ENEMY_FIRST_HUNT_#",
                                             "GC_ACHIEVEMENT_#",
                                             "DANGEON_HINT_#",
                                             "CH_NODE_ID_0_0",
                                             "PROPS_STATE_#_0_#_#_#",
                                             "PROPS_TIME_#_0_#_#_#",
                                             "LANG",
                                             "BGM",
                                             "SE"};
  std::string text = PickOf(random, keys);
  for (std::size_t at; (at = text.find('#')) != std::string::npos;)
    text.replace(at, 1, std::to_string(Pick(random, 0, Pick(random, 0, 1) ? 5 : 60)));
  if (text == "LANG" || text == "BGM" || text == "SE") return {text, std::nullopt};
  return {game::AES::Encrypt(text, game::AES::a(), game::AES::b()), text};
}

// Stored values replaced; answers what was done.
std::string DamageValues(const fs::path& folder, Random& random) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((folder / kDb).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "values: cannot open";
  }
  const std::vector<Row> rows = ReadRows(db);
  std::string what = "values:";
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  if (!rows.empty()) {
    // Mostly a few values; now and then every value of the save.
    const bool all = Pick(random, 0, 9) == 0;
    const int count = all ? static_cast<int>(rows.size()) : Pick(random, 1, 4);
    for (int i = 0; i < count; ++i) {
      const Row row = all                       ? rows[static_cast<std::size_t>(i)]
                      : Pick(random, 0, 2) == 0 ? PlantedRow(random)
                                                : PickOf(random, rows);
      const std::string done = DamageRow(db, row, random);
      if (!all || i < 3) what += " " + done + ";";
    }
    if (all) what += " ... every one of " + std::to_string(rows.size());
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // Leave everything in the main file, as a closed game does.
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return what;
}

std::string FlipBytes(const fs::path& file, Random& random, const char* what) {
  std::string bytes = ReadBytes(file);
  if (bytes.empty()) return std::string(what) + ": empty";
  const int flips = Pick(random, 1, 16);
  // The header and the first pages are the most telling places; the rest at random.
  const bool head = Pick(random, 0, 2) == 0;
  const int span = static_cast<int>(head ? std::min<std::size_t>(bytes.size(), 200) : bytes.size());
  for (int i = 0; i < flips; ++i)
    bytes[static_cast<std::size_t>(Pick(random, 0, span - 1))] ^= static_cast<char>(Pick(random, 1, 255));
  WriteBytes(file, bytes);
  return std::string(what) + ": " + std::to_string(flips) + " bytes flipped" + (head ? " near the start" : "");
}

std::string Cut(const fs::path& file, Random& random, const char* what) {
  const std::string bytes = ReadBytes(file);
  const std::size_t length = static_cast<std::size_t>(Pick(random, 0, static_cast<int>(bytes.size())));
  WriteBytes(file, bytes.substr(0, length));
  return std::string(what) + ": cut to " + std::to_string(length) + " of " + std::to_string(bytes.size());
}

std::string NotADatabase(const fs::path& folder, Random& random) {
  const fs::path file = folder / kDb;
  switch (Pick(random, 0, 5)) {
    case 0: WriteBytes(file, "A castaway's diary, not a save.\n"); return "no database: a text";
    case 1:
      WriteBytes(file, Garbage(random, static_cast<std::size_t>(Pick(random, 1, 20000))));
      return "no database: noise";
    case 2: WriteBytes(file, ""); return "no database: an empty file";
    case 3: {
      // A database of somebody else's.
      fs::remove(file);
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('hello');", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      return "no database: another program's";
    }
    case 4: {
      std::string header = ReadBytes(file).substr(0, 100);
      WriteBytes(file, header);
      return "no database: the header alone";
    }
    default: {
      // The log without its database.
      fs::remove(file);
      WriteBytes(folder / (std::string(kDb) + "-wal"), Garbage(random, 4096));
      return "no database: a log alone";
    }
  }
}

struct Damaged {
  std::string base;
  std::string what;
};

// Makes the case's save from a base: a seed gives one damage.
Damaged MakeDamaged(int index, const fs::path& bases, const fs::path& folder) {
  Random random(0x5a17'0000ULL + static_cast<uint64_t>(index) * 7919);
  const std::vector<Base> all = Bases();
  const Base& base = all[static_cast<std::size_t>(index) % all.size()];
  const int kind = Pick(random, 0, 99);
  // Log damage needs the files of a killed process; every other kind starts from a save closed cleanly.
  const bool killed = kind >= 80 && kind < 92;
  const fs::path from = bases / (base.name + (killed ? " killed" : ""));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), folder / entry.path().filename());
  const fs::path db = folder / kDb;
  const fs::path wal = folder / (std::string(kDb) + "-wal");
  std::string what;
  if (kind < 50) {
    what = DamageValues(folder, random);
  } else if (kind < 62) {
    what = Cut(db, random, "save");
  } else if (kind < 76) {
    what = FlipBytes(db, random, "save");
  } else if (kind < 80) {
    what = DamageValues(folder, random) + " and " + FlipBytes(db, random, "save");
  } else if (kind < 88) {
    what = fs::exists(wal) ? Cut(wal, random, "log") : "log: none left";
  } else if (kind < 92) {
    what = fs::exists(wal) ? FlipBytes(wal, random, "log") : "log: none left";
  } else if (kind < 95) {
    WriteBytes(folder / (std::string(kDb) + (Pick(random, 0, 1) ? "-journal" : "-shm")),
               Garbage(random, static_cast<std::size_t>(Pick(random, 0, 5000))));
    what = "a stray journal";
  } else {
    what = NotADatabase(folder, random);
  }
  return {base.name, what};
}

// ---- Playing a damaged save ---------------------------------------------------------------------------------

std::optional<std::string> BytesIfThere(const fs::path& path) {
  if (!fs::exists(path)) return std::nullopt;
  return ReadBytes(path);
}

constexpr auto kReplace = nlohmann::json::error_handler_t::replace;

// Plays the save in `folder`; empty when the game could be played, else what went wrong.
std::string Play(const fs::path& folder, int index) {
  std::vector<std::string> errors;
  engine::SetLogHook([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  const std::optional<std::string> before_save = BytesIfThere(folder / kDb);
  const std::optional<std::string> before_log = BytesIfThere(folder / (std::string(kDb) + "-wal"));
  Driver driver(GameOn(folder, static_cast<uint64_t>(index) + 1));
  std::string error;
  if (!driver.EnsureBooted(error)) return "does not boot: " + error;

  // The player can act within half a minute (a new game's opening takes some seconds).
  nlohmann::json state;
  const auto state_line = [&] { return driver.StateJson(); };
  const auto wait_for_input = [&] {
    for (int i = 0; i < 60; ++i) {
      driver.Wait(0.5);
      state = nlohmann::json::parse(state_line());
      if (state.value("input", false)) return true;
    }
    return false;
  };
  if (!wait_for_input()) return "never takes the pointer: " + state.dump(-1, ' ', false, kReplace);
  const game::Data* data = game::DataHolder::Get();
  if (!data || !data->property || !data->ch_main) return "no saved state in play";
  const game::AStar* grid = game::Map::GetAStar(data->property->region);
  if (!grid || !grid->HasNode(data->ch_main->node_id))
    return "the castaway stands off the walk grid: " + state.dump(-1, ' ', false, kReplace);

  // The menu's panels, which show what the save holds: the items, the rings and the settings. A button that is
  // not there now (a panel that this area or this moment does not offer) is passed over.
  for (const char* path : {"UI/menu/b_menu", "UI/menu/b_item", "UI/ui_item/buttons/button_0/touch", "", "",
                           "UI/menu/b_menu", "UI/menu/b_setting", "", ""}) {
    if (!*path) {
      driver.Back();
    } else if (auto pixel = driver.PixelOf(path, error)) {
      driver.Tap(*pixel);
    }
    driver.Wait(0.5);
  }

  // A few seconds of taps anywhere, and the back key now and then.
  Random random(static_cast<uint64_t>(index) * 31 + 5);
  for (int i = 0; i < 24; ++i) {
    if (Pick(random, 0, 11) == 0)
      driver.Back();
    else
      driver.Tap({static_cast<float>(Pick(random, 0, 749)), static_cast<float>(Pick(random, 0, 1333))});
    driver.Wait(0.25);
  }
  driver.Wait(2);  // a walk under way ends
  const nlohmann::json left = nlohmann::json::parse(state_line());
  driver.game().Shutdown(true);
  if (!errors.empty()) return "logged an error: " + errors.front();

  // A file the game could not read is kept beside the save as it was, with its log.
  std::vector<fs::path> aside_saves, aside_logs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(std::string(kDb) + ".unreadable-", 0) != 0) continue;
    if (name.ends_with("-wal"))
      aside_logs.push_back(entry.path());
    else if (!name.ends_with("-shm"))
      aside_saves.push_back(entry.path());
  }
  if (aside_saves.size() > 1 || aside_logs.size() > 1) return "set aside more than once";
  if (!aside_saves.empty() && (!before_save || ReadBytes(aside_saves[0]) != *before_save))
    return "the unreadable save was not kept as it was";
  // Without a log of its own, the unreadable save may have been given an empty one while it was looked at.
  if (!aside_logs.empty() && ReadBytes(aside_logs[0]) != before_log.value_or(""))
    return "the unreadable log was not kept as it was";

  // What the game wrote starts again as it was left.
  if (!driver.EnsureBooted(error)) return "does not boot again after play: " + error;
  if (!wait_for_input()) return "never takes the pointer again: " + state.dump(-1, ' ', false, kReplace);
  driver.game().Shutdown(true);
  if (!errors.empty()) return "logged an error on the second start: " + errors.front();
  for (const char* field : {"area", "region", "node", "coins", "hearts", "items"})
    if (left[field] != state[field])
      return std::string("the ") + field + " changed over a restart: " + left[field].dump() + " then " +
             state[field].dump();
  engine::OpenReport report;
  auto store = engine::Store::Open(folder.string(), report);
  if (!store) return "the save cannot be opened after play: " + report.error;
  if (!report.set_aside_path.empty()) return "the save written in play is unreadable: " + report.set_aside_reason;
  return "";
}

struct Outcome {
  int index = 0;
  Damaged damage;
  std::string failure;  // empty: played
  bool set_aside = false;
};

class SaveDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/saltwake-damage.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    // The cipher's texts, to read and write enciphered entries as the game does.
    engine::Assets assets;
    std::string error;
    ASSERT_TRUE(assets.Load(std::string(SALTWAKE_PACK), error)) << error;
    ASSERT_TRUE(game::InitCipher(assets));
    ASSERT_TRUE(MakeBases(root_ / "bases", error)) << error;
  }
  void TearDown() override {
    if (!HasFailure() || !std::getenv("SALTWAKE_DAMAGE_KEEP")) fs::remove_all(root_);
  }

  Outcome RunCase(int index) {
    Outcome outcome;
    outcome.index = index;
    const fs::path folder = root_ / ("case-" + std::to_string(index));
    outcome.damage = MakeDamaged(index, root_ / "bases", folder);
    const fs::path log = root_ / ("case-" + std::to_string(index) + ".log");
    const fs::path result = root_ / ("case-" + std::to_string(index) + ".result");
    const int status = InChild(log, [&] {
      const std::string failure = Play(folder, index);
      WriteBytes(result, failure.empty() ? "ok" : failure);
      return 0;
    });
    const std::string said = ReadBytes(result);
    if (status != 0 || said.empty()) {
      std::string tail = ReadBytes(log);
      if (tail.size() > 1500) tail = "..." + tail.substr(tail.size() - 1500);
      outcome.failure = "crashed (" + DescribeStatus(status) + "): " + tail;
    } else if (said != "ok") {
      outcome.failure = said;
    }
    for (const auto& entry : fs::directory_iterator(folder))
      outcome.set_aside =
          outcome.set_aside || entry.path().filename().string().find(".unreadable-") != std::string::npos;
    return outcome;
  }

  fs::path root_;
};

TEST_F(SaveDamageTest, EveryDamagedSaveStartsIntoAPlayableGame) {
  const int cases = EnvInt("SALTWAKE_DAMAGE_CASES", kCiCases);
  const int jobs = EnvInt("SALTWAKE_DAMAGE_JOBS", 2);
  std::vector<Outcome> outcomes(static_cast<std::size_t>(cases));
  // Cases run in `jobs` interleaved lanes, each lane in a process of its own that reports back through files.
  std::vector<pid_t> lanes;
  for (int lane = 0; lane < jobs; ++lane) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      for (int i = lane; i < cases; i += jobs) {
        Outcome o;
        try {
          o = RunCase(i);
        } catch (const std::exception& e) {
          o.index = i;
          o.failure = std::string("the runner failed: ") + e.what();
        }
        nlohmann::json line{{"index", o.index},
                            {"base", o.damage.base},
                            {"what", o.damage.what},
                            {"failure", o.failure},
                            {"aside", o.set_aside}};
        WriteBytes(root_ / ("outcome-" + std::to_string(i) + ".json"),
                   line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      }
      _exit(0);
    }
    lanes.push_back(pid);
  }
  for (pid_t pid : lanes) waitpid(pid, nullptr, 0);

  int played = 0, aside = 0;
  std::map<std::string, int> failures_by_kind;
  std::string report;
  for (int i = 0; i < cases; ++i) {
    const std::string text = ReadBytes(root_ / ("outcome-" + std::to_string(i) + ".json"));
    const auto line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded()) {
      report += "case " + std::to_string(i) + ": no outcome\n";
      continue;
    }
    const std::string failure = line["failure"];
    const std::string what = line["what"];
    aside += line["aside"].get<bool>() ? 1 : 0;
    if (failure.empty()) {
      ++played;
      continue;
    }
    ++failures_by_kind[what.substr(0, what.find(':'))];
    report +=
        "case " + std::to_string(i) + " (" + line["base"].get<std::string>() + "; " + what + "): " + failure + "\n";
  }
  std::printf("%d of %d damaged saves started into a playable game; %d were set aside as unreadable.\n", played, cases,
              aside);
  for (const auto& [kind, count] : failures_by_kind)
    std::printf("  %d failed after damage to the %s\n", count, kind.c_str());
  if (const char* file = std::getenv("SALTWAKE_DAMAGE_REPORT")) WriteBytes(file, report);
  EXPECT_EQ(played, cases) << report;
}

}  // namespace
}  // namespace playtest
