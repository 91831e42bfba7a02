#include "engine/store/store.h"

#include <fmt/core.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Bumped only if the table changes shape; a save with another number is set aside, not misread.
constexpr int kSchemaVersion = 1;

enum class Kind { Int = 0, Float = 1, Text = 2 };

// One transaction, so that a first start killed half-way leaves either nothing or the whole schema.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

std::string Describe(sqlite3* db, int rc) {
  return fmt::format("{} ({})", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
}

// Result codes that mean the bytes on disk are not a save we can read, as opposed to a passing trouble
// with the disk or the system, after which the file must be left exactly as it is. The reader runs only its
// own fixed statements on a read-only connection, so a plain error there comes from the file's content (a
// damaged header reads as "unsupported file format").
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT || primary == SQLITE_ERROR;
}

// The header's write and read format versions (bytes 18 and 19): 1 for a rollback journal, 2 for a write-ahead
// log. A larger write version opens read-only and a larger read version not at all, so either way the store
// could never write the save again.
bool HasUsableFormat(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return true;  // the reader says what is wrong
  unsigned char header[20];
  const bool whole = std::fread(header, 1, sizeof header, file) == sizeof header;
  std::fclose(file);
  // Empty, too short to be anything or no database at all: the reader says so.
  if (!whole || std::memcmp(header, "SQLite format 3", 16) != 0) return true;
  const auto known = [](unsigned char version) { return version == 1 || version == 2; };
  return known(header[18]) && known(header[19]);
}

enum class ReadOutcome { Good, Damaged, Failed };

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::Good;
  std::string reason;
  // A process killed mid-flush leaves a write-ahead log that only a writer may replay; a read-only look
  // cannot, and says so with a read-only error.
  bool needs_recovery = false;
};

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql, int& rc) { rc = sqlite3_prepare_v3(db, sql, -1, 0, &stmt_, nullptr); }
  Statement(Statement&& o) noexcept : stmt_(o.stmt_) { o.stmt_ = nullptr; }
  Statement& operator=(Statement&& o) noexcept {
    std::swap(stmt_, o.stmt_);
    return *this;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

struct Connection {
  sqlite3* db = nullptr;
  Connection() = default;
  Connection(const Connection&) = delete;
  ~Connection() { sqlite3_close_v2(db); }
};

using Entries = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// Reads a save without ever writing to it: opened read-only, so a file that turns out to be damaged or
// foreign leaves this function byte for byte as it was.
// Lets SQLite replay the committed part of a log left by a killed process. Only a file SQLite already opened as
// its own database gets here, and recovery keeps exactly the transactions that were whole.
void RecoverLog(const std::string& path) {
  Connection c;
  if (sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
  sqlite3_exec(c.db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
}

ReadResult ReadSave(const std::string& path, Entries& entries) {
  if (!HasUsableFormat(path)) return {ReadOutcome::Damaged, "not a file format this game can write"};
  Connection c;
  int rc = sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr);
  auto fail = [&](int code, std::string what) {
    return ReadResult{IsDamage(code) ? ReadOutcome::Damaged : ReadOutcome::Failed,
                      fmt::format("{}: {}", what, Describe(c.db, code)), (code & 0xff) == SQLITE_READONLY};
  };
  if (rc != SQLITE_OK) return fail(rc, "cannot open");
  sqlite3_extended_result_codes(c.db, 1);

  {
    Statement check(c.db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return fail(rc, "cannot check");
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc, "cannot check");
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok")
      return {ReadOutcome::Damaged, fmt::format("damaged: {}", verdict ? verdict : "")};
  }

  int version = 0;
  {
    Statement v(c.db, "PRAGMA user_version", rc);
    if (rc != SQLITE_OK || (rc = sqlite3_step(v.get())) != SQLITE_ROW) return fail(rc, "cannot read the version");
    version = sqlite3_column_int(v.get(), 0);
  }
  int tables = 0;
  bool has_entries = false;
  {
    Statement s(c.db, "SELECT name FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_'", rc);
    if (rc != SQLITE_OK) return fail(rc, "cannot list tables");
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      ++tables;
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
      has_entries = has_entries || (name && std::string_view(name) == "entries");
    }
    if (rc != SQLITE_DONE) return fail(rc, "cannot list tables");
  }
  // A database with nothing in it is what a first start killed half-way leaves: start afresh in it.
  if (version == 0 && tables == 0) return {};
  // Our own table without its number: a first start killed between the two before they were one transaction.
  const bool unnumbered_own = version == 0 && tables == 1 && has_entries;
  if ((version != kSchemaVersion && !unnumbered_own) || tables != 1 || !has_entries)
    return {ReadOutcome::Damaged, fmt::format("not a save of this game (version {}, {} tables)", version, tables)};

  Statement rows(c.db, "SELECT key, kind, value FROM entries", rc);
  if (rc != SQLITE_OK) return {ReadOutcome::Damaged, fmt::format("not a save of this game: {}", Describe(c.db, rc))};
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sqlite3_stmt* r = rows.get();
    if (sqlite3_column_type(r, 0) != SQLITE_TEXT || sqlite3_column_type(r, 1) != SQLITE_INTEGER)
      return {ReadOutcome::Damaged, "an entry without a key or a kind"};
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(r, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(r, 0)));
    const int value_type = sqlite3_column_type(r, 2);
    const sqlite3_int64 kind = sqlite3_column_int64(r, 1);
    if (kind == static_cast<int>(Kind::Int) && value_type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(r, 2);
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return {ReadOutcome::Damaged, fmt::format("entry {} is out of range", key)};
      entries.emplace(std::move(key), static_cast<int>(v));
    } else if (kind == static_cast<int>(Kind::Float) && (value_type == SQLITE_FLOAT || value_type == SQLITE_NULL)) {
      // SQLite keeps no NaN: it binds one as NULL, so NULL reads back as NaN.
      const float v = value_type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                : static_cast<float>(sqlite3_column_double(r, 2));
      entries.emplace(std::move(key), v);
    } else if (kind == static_cast<int>(Kind::Text) && value_type == SQLITE_TEXT) {
      entries.emplace(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(r, 2)),
                                                  static_cast<std::size_t>(sqlite3_column_bytes(r, 2))));
    } else {
      return {ReadOutcome::Damaged, fmt::format("entry {} has an unknown kind", key)};
    }
  }
  if (rc != SQLITE_DONE) return fail(rc, "cannot read the entries");
  return {};
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames the save and its journal files to a free name beside them. Answers the new name of the save,
// or empty with `error` set when it could not be moved (then nothing was moved).
std::string SetAside(const std::string& path, std::string& error) {
  const std::string stem = path + ".unreadable-" + Timestamp();
  std::string target = stem;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
    target = fmt::format("{}-{}", stem, n);
  const bool has_main = fs::exists(path, ec);
  if (has_main) {
    fs::rename(path, target, ec);
    if (ec) {
      error = fmt::format("cannot move the unreadable save {} aside: {}", path, ec.message());
      return {};
    }
  }
  // The journal files keep SQLite's naming so that the set-aside copy still opens as one database.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    if (ec && error.empty()) error = fmt::format("cannot move {}{} aside: {}", path, suffix, ec.message());
  }
  return has_main ? target : target + "-wal";
}

}  // namespace

struct Store::Database {
  Connection connection;
  Statement begin, commit, rollback, upsert, erase, clear;

  sqlite3* db() const { return connection.db; }

  static std::unique_ptr<Database> Open(const std::string& path, std::string& error) {
    auto d = std::make_unique<Database>();
    int rc = sqlite3_open_v2(path.c_str(), &d->connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failed = [&](const char* what) {
      error = fmt::format("cannot {} {}: {}", what, path, Describe(d->db(), rc));
      return nullptr;
    };
    if (rc != SQLITE_OK) return failed("open");
    sqlite3_extended_result_codes(d->db(), 1);
    // WAL with synchronous=NORMAL: a commit appends to the log without waiting for the disk, which keeps a
    // flush at every step of every walker cheap. A killed process still loses nothing that was committed
    // (the log is in the system's cache), and a power cut loses at most the last flushes, never consistency.
    // FULL would wait for the disk at every flush, milliseconds each.
    {
      Statement mode(d->db(), "PRAGMA journal_mode = WAL", rc);
      if (rc != SQLITE_OK || (rc = sqlite3_step(mode.get())) != SQLITE_ROW) return failed("set the journal of");
      const auto* got = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
      if (!got || std::string_view(got) != "wal") {
        error = fmt::format("cannot use a write-ahead log for {}", path);
        return nullptr;
      }
    }
    if ((rc = sqlite3_exec(d->db(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
      return failed("configure");
    if ((rc = sqlite3_exec(d->db(), kCreateSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
      return failed("prepare the table of");
    const std::pair<Statement*, const char*> statements[] = {
        {&d->begin, "BEGIN"},
        {&d->commit, "COMMIT"},
        {&d->rollback, "ROLLBACK"},
        {&d->upsert,
         "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&d->erase, "DELETE FROM entries WHERE key = ?1"},
        {&d->clear, "DELETE FROM entries"},
    };
    for (const auto& [statement, sql] : statements) {
      *statement = Statement(d->db(), sql, rc);
      if (rc != SQLITE_OK) return failed("prepare statements for");
    }
    return d;
  }

  // Runs a statement without results; answers the result code (SQLITE_DONE on success).
  static int Run(const Statement& s) {
    const int rc = sqlite3_step(s.get());
    sqlite3_reset(s.get());
    sqlite3_clear_bindings(s.get());
    return rc;
  }

  // True when the save file was deleted or replaced under the open connection: writes would then go to
  // a file nobody will ever read again.
  bool Moved() const {
    int moved = 0;
    return sqlite3_file_control(connection.db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
  }
};

std::string DefaultSaveFolder(std::string_view app_folder) {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The base directory rules ignore a relative value.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* user = getpwuid(getuid());
      home = user ? user->pw_dir : nullptr;
    }
    if (!home || !*home) return {};
    base = fs::path(home) / ".local" / "share";
  }
  const fs::path folder = base / app_folder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return {};
  return folder.string();
}

std::unique_ptr<Store> Store::Open(const std::string& folder, OpenReport& report) {
  report = {};
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    report.error = fmt::format("cannot make the save folder {}: {}", folder, ec.message());
    return nullptr;
  }
  const std::string path = (fs::path(folder) / kFileName).string();

  Entries entries;
  ReadResult read;
  if (fs::exists(path, ec)) {
    read = ReadSave(path, entries);
    if (read.needs_recovery) {
      RecoverLog(path);
      entries.clear();
      read = ReadSave(path, entries);
    }
  } else if (fs::exists(path + "-wal", ec)) {
    // A log without its database would be replayed into the new empty one; keep it, but out of the way.
    read = {ReadOutcome::Damaged, "a journal without its save"};
  }
  if (read.outcome == ReadOutcome::Failed) {
    report.error = fmt::format("cannot read the save {}: {}", path, read.reason);
    return nullptr;
  }
  if (read.outcome == ReadOutcome::Damaged) {
    entries.clear();
    std::string error;
    report.set_aside_path = SetAside(path, error);
    report.set_aside_reason = read.reason;
    if (report.set_aside_path.empty()) {
      report.error = error;
      return nullptr;
    }
  }

  std::string error;
  auto db = Database::Open(path, error);
  if (!db) {
    report.error = error;
    return nullptr;
  }
  return std::make_unique<Store>(Key{}, path, std::move(db), std::move(entries));
}

Store::Store(Key, std::string path, std::unique_ptr<Database> db, std::map<std::string, Value, std::less<>> entries)
    : path_(std::move(path)), db_(std::move(db)), entries_(std::move(entries)) {}

Store::~Store() {
  on_failure_ = nullptr;
  on_recovered_ = nullptr;
  // A destructor must not throw; out of memory here, the last changes are lost all the same.
  try {
    if (dirty() && Flush() == FlushResult::Failed)
      fmt::print(stderr, "The last changes to {} could not be saved.\n", path_);
  } catch (...) {
    std::fputs("The last changes to the save could not be saved.\n", stderr);
  }
}

void Store::Abandon() {
  pending_.clear();
  clear_all_ = false;
  abandoned_ = true;
}

bool Store::Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

int Store::GetInt(std::string_view key, int fallback) const {
  const auto it = entries_.find(key);
  const int* v = it == entries_.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const auto it = entries_.find(key);
  const float* v = it == entries_.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = entries_.find(key);
  const std::string* v = it == entries_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void Store::Put(std::string_view key, Value value) {
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Writing what is already there changes nothing, so the next flush stays free. Floats compare by
    // their bits so that a NaN does not count as a change every time.
    const bool same = value.index() == it->second.index() &&
                      (std::holds_alternative<float>(value) ? std::bit_cast<uint32_t>(std::get<float>(value)) ==
                                                                  std::bit_cast<uint32_t>(std::get<float>(it->second))
                                                            : value == it->second);
    if (same) return;
    it->second = std::move(value);
  } else {
    it = entries_.emplace(std::string(key), std::move(value)).first;
  }
  pending_.insert(it->first);
}

void Store::SetInt(std::string_view key, int value) { Put(key, value); }
void Store::SetFloat(std::string_view key, float value) { Put(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Store::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  pending_.insert(it->first);
  entries_.erase(it);
}

void Store::DeleteAll() {
  entries_.clear();
  pending_.clear();
  clear_all_ = true;
}

FlushResult Store::Fail(const std::string& reason) {
  if (!failing_) {
    failing_ = true;
    // A copy, since the callback may replace itself.
    if (auto callback = on_failure_) callback(reason);
  }
  return FlushResult::Failed;
}

bool Store::Reconnect(std::string& error) {
  db_.reset();
  db_ = Database::Open(path_, error);
  if (!db_) return false;
  // The new file holds nothing yet: everything in memory goes into it.
  clear_all_ = true;
  for (const auto& entry : entries_) pending_.insert(entry.first);
  return true;
}

bool Store::WriteChanges(std::string& error) {
  Database& d = *db_;
  int rc = Database::Run(d.begin);
  auto failed = [&](const char* what) {
    error = fmt::format("cannot {} {}: {}", what, path_, Describe(d.db(), rc));
    if (!sqlite3_get_autocommit(d.db())) Database::Run(d.rollback);
    return false;
  };
  if (rc != SQLITE_DONE) return failed("start writing");
  if (clear_all_ && (rc = Database::Run(d.clear)) != SQLITE_DONE) return failed("clear");
  for (const std::string& key : pending_) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
      sqlite3_bind_text(d.erase.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      rc = Database::Run(d.erase);
    } else {
      sqlite3_stmt* s = d.upsert.get();
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (const int* i = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(s, 3, *i);
      } else if (const float* f = std::get_if<float>(&it->second)) {
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Float));
        sqlite3_bind_double(s, 3, *f);
      } else {
        const std::string& text = std::get<std::string>(it->second);
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Text));
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
      rc = Database::Run(d.upsert);
    }
    if (rc != SQLITE_DONE) return failed("write to");
  }
  if ((rc = Database::Run(d.commit)) != SQLITE_DONE) return failed("commit to");
  return true;
}

FlushResult Store::Flush() {
  if (abandoned_) Abandon();
  if (!dirty()) return FlushResult::Clean;
  std::string error;
  if (!db_ || db_->Moved()) {
    if (!Reconnect(error)) return Fail(error);
  }
  if (!WriteChanges(error)) return Fail(error);
  pending_.clear();
  clear_all_ = false;
  if (failing_) {
    failing_ = false;
    if (auto callback = on_recovered_) callback();
  }
  return FlushResult::Written;
}

}  // namespace engine
