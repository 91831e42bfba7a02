#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// What happened while opening a save.
struct OpenReport {
  /// Where an unreadable save was moved; empty when nothing was set aside. The game tells the player.
  std::string set_aside_path;
  /// Why the save was set aside, for the log.
  std::string set_aside_reason;
  /// Why Open failed (it returned null). The save file, if any, is untouched.
  std::string error;
};

enum class FlushResult {
  Clean,    // nothing had changed: no work done
  Written,  // the changes are on disk
  Failed,   // nothing was written; the changes stay in memory and the next Flush tries again
};

/// `<data home>/<app_folder>/`, from $XDG_DATA_HOME or else ~/.local/share, created if missing.
/// Empty when no home folder can be found or the folder cannot be made.
std::string DefaultSaveFolder(std::string_view app_folder);

/// The game's persistent key/value store of ints, floats and texts. Everything is read into memory when
/// the store opens, so reads never touch the disk; Flush writes what changed since the last good flush as
/// one transaction, so a process killed at any moment leaves the save as of a whole flush.
class Store {
 public:
  static constexpr const char* kFileName = "save.db";

  /// Opens `folder/save.db`, creating the folder and the file when missing. A file that is not a save
  /// this store can read is never written to: it is renamed to `save.db.unreadable-YYYYMMDD-HHMMSS`
  /// (with its journal files) and an empty store starts. Null only when the folder cannot be used at all.
  static std::unique_ptr<Store> Open(const std::string& folder, OpenReport& report);

  /// Flushes; a failure here goes to standard error since the game is already gone.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  bool Has(std::string_view key) const;
  // A key stored as one type reads as the fallback through the getters of the others: the game always
  // reads a key the way it wrote it, so a mismatch means an old or foreign entry, never a value to convert.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  FlushResult Flush();
  /// Forgets the changes since the last good flush and writes nothing from now on, not even what the game's
  /// teardown or the destructor would flush: the save stays as a process killed now would leave it. The playtest
  /// tool kills the game this way.
  void Abandon();
  /// Whether something changed since the last good flush.
  bool dirty() const { return clear_all_ || !pending_.empty(); }
  const std::string& path() const { return path_; }
  std::size_t size() const { return entries_.size(); }

  /// Called once when a flush fails after the store was fine (not again for each retry), with the reason.
  void set_on_failure(std::function<void(const std::string&)> callback) { on_failure_ = std::move(callback); }
  /// Called when a flush succeeds after a failure was reported.
  void set_on_recovered(std::function<void()> callback) { on_recovered_ = std::move(callback); }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Database;

  struct Key {};  // lets Open build a Store through make_unique while nobody else can

 public:
  Store(Key, std::string path, std::unique_ptr<Database> db, std::map<std::string, Value, std::less<>> entries);

 private:
  void Put(std::string_view key, Value value);
  FlushResult Fail(const std::string& reason);
  bool Reconnect(std::string& error);
  bool WriteChanges(std::string& error);

  std::string path_;
  std::unique_ptr<Database> db_;
  std::map<std::string, Value, std::less<>> entries_;
  // Keys changed since the last good flush; the value lives in entries_ (absent there: deleted).
  std::set<std::string, std::less<>> pending_;
  bool clear_all_ = false;  // DeleteAll since the last good flush
  bool abandoned_ = false;  // Abandon was called: nothing more reaches the disk
  bool failing_ = false;
  std::function<void(const std::string&)> on_failure_;
  std::function<void()> on_recovered_;
};

}  // namespace engine
