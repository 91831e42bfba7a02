/*
 * Runs the key-value store against real files: the fixture gives each test a fresh temporary
 * folder, and most tests open a store there, change values in memory, flush, close and reopen to
 * see what reached the disk. Failures are provoked from outside the store: folders put where files
 * should be, a file size limit, spoiled bytes, a killed process. Whatever could end or limit the
 * process runs in a forked child, which answers through its exit status or a pipe. A store has to
 * be closed before the same folder is reopened, so tests reset the pointer or leave a scope first.
 * The last two tests use the same folder for the instance lock and the default save folder.
 */
#include "engine/store/store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/store/instance_lock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened reads as an
// empty string, with no error of its own.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so content shorter than the old file leaves none of the old tail behind.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Owns the temporary folder. Stores are locals of the test bodies, so they are closed before
// TearDown removes the files under them.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X's in place with the name it chose.
    char pattern[] = "/tmp/store_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a failed cleanup cannot turn a passing
    // test into a failing one.
    fs::remove_all(folder_, ec);
  }
  // Opens a store that must be healthy: a save that was set aside counts as a failure here. Tests
  // that expect trouble call Store::Open themselves and look at the report. A failed open is
  // recorded and the null pointer still goes back to the caller.
  std::unique_ptr<Store> Open(const fs::path& folder) {
    OpenReport report;
    auto store = Store::Open(folder.string(), report);
    EXPECT_TRUE(store) << report.error;
    EXPECT_EQ(report.set_aside_path, "") << report.set_aside_reason;
    return store;
  }
  std::unique_ptr<Store> Open() { return Open(folder_); }
  fs::path db() const { return folder_ / Store::kFileName; }

  fs::path folder_;
};

TEST_F(StoreTest, ValuesSurviveReopenAndQuitFlushes) {
  // The explicit length keeps the bytes after the NUL; built from the literal alone, the string
  // would stop at "a".
  const std::string with_nul("a\0b", 3);
  {
    auto store = Open();
    // The smallest int, written as a difference because 2147483648 does not fit in an int literal.
    store->SetInt("COIN", -2147483647 - 1);
    store->SetFloat("VOL", 0.1f);
    store->SetFloat("NAN", std::nanf(""));
    store->SetString("NAME", with_nul);
    store->SetString("EMPTY", "");
    store->SetInt("GONE", 5);
    ASSERT_EQ(store->Flush(), FlushResult::Written);
    // GONE is already on disk by now, so the destructor's flush has to carry a deletion as well as
    // the new key below.
    store->DeleteKey("GONE");
    store->SetString("ÉTÉ_\xe2\x82\xac", "unflushed: the destructor writes it");
  }
  auto store = Open();
  // COIN, VOL, NAN, NAME, EMPTY and the non-ASCII key; GONE must not be counted.
  EXPECT_EQ(store->size(), 6u);
  EXPECT_EQ(store->GetInt("COIN"), -2147483647 - 1);
  EXPECT_EQ(store->GetFloat("VOL"), 0.1f);
  EXPECT_TRUE(std::isnan(store->GetFloat("NAN")));
  EXPECT_EQ(store->GetString("NAME"), with_nul);
  EXPECT_TRUE(store->Has("EMPTY"));
  EXPECT_FALSE(store->Has("GONE"));
  EXPECT_EQ(store->GetString("ÉTÉ_\xe2\x82\xac"), "unflushed: the destructor writes it");

  store->DeleteAll();
  // Set after DeleteAll but before the flush: the wipe must take the old rows and spare this one.
  store->SetInt("AFTER", 1);
  ASSERT_EQ(store->Flush(), FlushResult::Written);
  // Closes the old store first. Plain assignment would run Open while the old store still had the
  // file open.
  store.reset();
  store = Open();
  EXPECT_EQ(store->size(), 1u);
  EXPECT_EQ(store->GetInt("AFTER"), 1);
}

TEST_F(StoreTest, KeyOfAnotherTypeReadsAsDefault) {
  auto store = Open();
  store->SetInt("I", 7);
  store->SetFloat("F", 2.5f);
  store->SetString("S", "12");
  // Values are not converted between types: the int 7 does not read as 7.0, nor does the string
  // "12" below read as 12; the caller's default comes back instead.
  EXPECT_EQ(store->GetFloat("I", -1), -1);
  EXPECT_EQ(store->GetString("I", "d"), "d");
  EXPECT_EQ(store->GetInt("F", -1), -1);
  EXPECT_EQ(store->GetString("F", "d"), "d");
  EXPECT_EQ(store->GetInt("S", -1), -1);
  EXPECT_EQ(store->GetFloat("S", -1), -1);
  EXPECT_EQ(store->GetInt("MISSING", 42), 42);
  // Rewriting a key with another type replaces it, on disk too.
  store->SetString("I", "now text");
  ASSERT_EQ(store->Flush(), FlushResult::Written);
  // Reopening shows that the old int row did not survive beside the new text under the same key.
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("I", -1), -1);
  EXPECT_EQ(store->GetString("I"), "now text");
}

TEST_F(StoreTest, FlushWithoutChangesTouchesNothing) {
  auto store = Open();
  store->SetInt("A", 1);
  store->SetFloat("N", std::nanf(""));
  ASSERT_EQ(store->Flush(), FlushResult::Written);
  int failures = 0;
  store->set_on_failure([&](const std::string&) { ++failures; });
  // With the file replaced by a folder, any statement would fail: a clean flush must not run one.
  fs::rename(db(), folder_ / "moved.db");
  fs::create_directory(db());
  store->SetInt("A", 1);  // same values: no change
  // NaN is unequal even to itself, so a plain comparison of old and new value would call this a
  // change and make the store dirty.
  store->SetFloat("N", std::nanf(""));
  store->DeleteKey("NEVER_SET");
  EXPECT_FALSE(store->dirty());
  EXPECT_EQ(store->Flush(), FlushResult::Clean);
  EXPECT_EQ(failures, 0);
}

// Takes the save away under an open store, fails three flushes, then frees the name. Memory must
// stay the full truth throughout, with one failure report for the whole spell and one recovery
// report at its end.
TEST_F(StoreTest, FailedFlushIsReportedOnceKeptAndRetried) {
  auto store = Open();
  store->SetInt("GOOD", 1);
  store->SetInt("UNCHANGED", 9);
  ASSERT_EQ(store->Flush(), FlushResult::Written);
  std::vector<std::string> failures;
  int recoveries = 0;
  store->set_on_failure([&](const std::string& why) { failures.push_back(why); });
  store->set_on_recovered([&] { ++recoveries; });

  // The save vanishes and a folder takes its name: nothing can be written there.
  const fs::path away = folder_ / "away";
  fs::create_directory(away);
  // The side files move along with the main file, since a committed flush may still sit only in
  // the -wal log. Left behind, the copy in "away" could lack GOOD = 1.
  for (const char* suffix : {"", "-wal", "-shm"})
    if (fs::exists(db().string() + suffix)) fs::rename(db().string() + suffix, (away / "save.db").string() + suffix);
  fs::create_directory(db());

  store->SetInt("GOOD", 2);
  EXPECT_EQ(store->Flush(), FlushResult::Failed);
  // Changes made while flushing fails must pile up on the ones already waiting, and both are
  // checked after the recovery.
  store->SetInt("LATER", 3);
  EXPECT_EQ(store->Flush(), FlushResult::Failed);
  EXPECT_EQ(store->Flush(), FlushResult::Failed);
  ASSERT_EQ(failures.size(), 1u);
  // The message has to name the file concerned.
  EXPECT_NE(failures[0].find("save.db"), std::string::npos) << failures[0];
  EXPECT_TRUE(store->dirty());
  EXPECT_EQ(store->GetInt("GOOD"), 2);
  EXPECT_EQ(recoveries, 0);
  // What was on disk when things went wrong is the last good flush.
  EXPECT_EQ(Open(away)->GetInt("GOOD"), 1);

  // Once the name is free again the save is written anew, whole, from memory.
  fs::remove(db());
  EXPECT_EQ(store->Flush(), FlushResult::Written);
  EXPECT_EQ(recoveries, 1);
  EXPECT_EQ(store->Flush(), FlushResult::Clean);
  EXPECT_EQ(failures.size(), 1u);
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("GOOD"), 2);
  EXPECT_EQ(store->GetInt("LATER"), 3);
  // UNCHANGED was last set before the first good flush, so writing just the pending changes into
  // the new file would lose it.
  EXPECT_EQ(store->GetInt("UNCHANGED"), 9);
}

// Runs `body` in a child process (file size limits and crashes must not reach the test runner) and
// answers its exit status; the body answers 0 for success or the number of the check that failed.
int InChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  // _exit ends the child without running the test runner's exit handlers or flushing its copied
  // output buffers a second time.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal answers 100 plus the signal's number, such as 109 for SIGKILL, which
  // stays apart from the small numbers of the failed checks.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Moves the soft limit and names the hard one as unlimited, so that a later call can lift the soft
// limit again.
void LimitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(StoreTest, FullDiskKeepsLastGoodFlushAndRecovers) {
  // A file size limit applies to root as well: writes past it fail as on a full disk.
  constexpr rlim_t kLimit = 64 * 1024;
  // Four times the limit, so the value cannot fit in a single file below it.
  const std::string big(256 * 1024, 'x');
  const std::string folder = folder_.string();
  // One run of the scenario in a child. With `recover` false the child dies while its change is
  // still unsaved; with true the limit is lifted and the same change must get through.
  auto full_disk = [&](bool recover) {
    return InChild([&] {
      // By default this signal kills a process that writes past its limit. Ignored, it lets the
      // write return an error, which is what the store has to handle.
      signal(SIGXFSZ, SIG_IGN);
      OpenReport report;
      auto store = Store::Open(folder, report);
      if (!store) return 1;
      int failures = 0, recoveries = 0;
      store->set_on_failure([&](const std::string&) { ++failures; });
      store->set_on_recovered([&] { ++recoveries; });
      // Counts the runs on this folder: the first run leaves 1, the second reads that and leaves
      // 2.
      store->SetInt("SMALL", store->GetInt("SMALL") + 1);
      if (store->Flush() != FlushResult::Written) return 2;
      LimitFileSize(kLimit);
      store->SetString("BIG", big);
      // Two failures in a row, so that the check below can tell one report per spell from one
      // report per flush.
      if (store->Flush() != FlushResult::Failed || store->Flush() != FlushResult::Failed) return 3;
      if (failures != 1 || !store->dirty() || store->GetString("BIG") != big) return 4;
      // Skips the store's destructor too, so no last flush is tried on the way out.
      if (!recover) _exit(0);  // dies with the change unsaved
      LimitFileSize(RLIM_INFINITY);
      if (store->Flush() != FlushResult::Written || recoveries != 1 || failures != 1) return 5;
      return 0;
    });
  };
  ASSERT_EQ(full_disk(false), 0);
  {
    auto store = Open();
    // The failed flush must leave no trace: SMALL from the good flush is there and BIG is absent,
    // not cut short.
    EXPECT_EQ(store->GetInt("SMALL"), 1);
    EXPECT_FALSE(store->Has("BIG"));
  }
  ASSERT_EQ(full_disk(true), 0);
  auto store = Open();
  EXPECT_EQ(store->GetInt("SMALL"), 2);
  EXPECT_EQ(store->GetString("BIG"), big);
}

// save.db.unreadable-YYYYMMDD-HHMMSS
bool IsAsideName(const std::string& name) {
  const std::string prefix = "save.db.unreadable-";
  // Each 'd' stands for one digit and the hyphen for itself. The digits are not checked to form a
  // real date or time.
  const std::string shape = "dddddddd-dddddd";
  // The length is compared first, which keeps the indexing in the loop below within the name.
  if (name.size() != prefix.size() + shape.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const char c = name[prefix.size() + i];
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
  }
  return true;
}

// A save made by the store, closed, so that its whole content is in the main file.
std::string MakeSave(const fs::path& folder) {
  {
    OpenReport report;
    auto store = Store::Open(folder.string(), report);
    // Twenty thousand bytes of values alone, more than four pages of 4096 bytes, so the cases that
    // damage the second page or cut the file in half have something to hit.
    for (int i = 0; i < 200; ++i) store->SetString("KEY_" + std::to_string(i), std::string(100, 'v'));
  }
  return ReadBytes(folder / Store::kFileName);
}

// Spoils a good save in a different way per case. The store must still open, empty and usable,
// with the old file kept under a new name byte for byte.
TEST_F(StoreTest, UnreadableSaveIsSetAsideUntouched) {
  struct Case {
    const char* name;
    std::function<std::string(std::string)> spoil;  // from a good save's bytes
  };
  const Case cases[] = {
      {"not a database", [](std::string) { return std::string("Saltwater and sand, not a database.\n"); }},
      {"damaged page",
       [](std::string bytes) {
         // Overwrites 192 bytes from offset 8 of the second 4096-byte page. The file header in the
         // first page stays valid, so the damage shows only when that page is read.
         for (std::size_t i = 4096 + 8; i < bytes.size() && i < 4096 + 200; ++i) bytes[i] = '\xff';
         return bytes;
       }},
      {"other version",
       [](std::string bytes) {
         bytes[63] = 9;  // the header's user version, big-endian at offset 60
         return bytes;
       }},
      {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2 + 100); }},
      // Newer formats than this game knows: of the schema (big-endian at offset 44), of writing (offset 18), which
      // opens read-only.
      {"newer schema format",
       [](std::string bytes) {
         bytes[47] = 9;
         return bytes;
       }},
      {"newer write version",
       [](std::string bytes) {
         bytes[18] = 3;
         return bytes;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also clears the file set aside by the previous case. The folder itself goes, and MakeSave
    // relies on Store::Open to create it again.
    fs::remove_all(folder_);
    const std::string spoiled = c.spoil(MakeSave(folder_));
    WriteBytes(db(), spoiled);

    OpenReport report;
    auto store = Store::Open(folder_.string(), report);
    ASSERT_TRUE(store) << report.error;
    ASSERT_NE(report.set_aside_path, "");
    EXPECT_NE(report.set_aside_reason, "");
    EXPECT_TRUE(IsAsideName(fs::path(report.set_aside_path).filename().string())) << report.set_aside_path;
    EXPECT_EQ(store->size(), 0u);
    // The replacement must take writes under the usual name, and the reopening below must not set
    // anything aside again.
    store->SetInt("FRESH", 1);
    ASSERT_EQ(store->Flush(), FlushResult::Written);
    store.reset();
    EXPECT_EQ(ReadBytes(report.set_aside_path), spoiled);
    EXPECT_EQ(Open()->GetInt("FRESH"), 1);
  }
}

// The counterpart of the test above: the save is good but cannot be opened at the moment. Open
// must refuse with an error and leave the file where it is, since setting it aside would lose good
// data.
TEST_F(StoreTest, TroubleOpeningIsNotMistakenForDamage) {
  const std::string good = MakeSave(folder_);
  fs::create_directory(folder_ / "save.db-wal");  // the log cannot be opened
  OpenReport report;
  EXPECT_EQ(Store::Open(folder_.string(), report), nullptr);
  EXPECT_NE(report.error, "");
  EXPECT_EQ(report.set_aside_path, "");
  EXPECT_EQ(ReadBytes(db()), good);
  fs::remove(folder_ / "save.db-wal");
  // With the obstacle gone, all the keys from MakeSave are back.
  EXPECT_EQ(Open()->size(), 200u);
}

// Kills a writer at random moments, round after round on the same folder, and checks that what is
// left is one whole flush. All keys carry the same generation number, so a mix of two flushes
// would show as keys that disagree.
TEST_F(StoreTest, KilledWriterLeavesWholeFlushes) {
  constexpr int kKeys = 12;
  constexpr int kRounds = 25;
  // A fixed seed repeats the same delays on each run; where in a flush the kill lands still
  // depends on the machine.
  std::mt19937 random(7);
  int last_seen = 0;
  for (int round = 0; round < kRounds; ++round) {
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipe_fds[0]);
      OpenReport report;
      auto store = Store::Open(folder_.string(), report);
      if (!store) _exit(1);
      // Each flush writes generation n into every key, and removes or adds a key by n's parity.
      for (int n = store->GetInt("K0") + 1;; ++n) {
        for (int k = 0; k < kKeys; ++k) store->SetInt("K" + std::to_string(k), n);
        // The length changes with n, so rows grow and shrink: generation 301 is one 't' followed
        // by "301".
        store->SetString("TEXT", std::string(static_cast<std::size_t>(n % 300), 't') + std::to_string(n));
        if (n % 2)
          store->SetInt("ODD", n);
        else
          store->DeleteKey("ODD");
        if (store->Flush() != FlushResult::Written) _exit(2);
        // Sent only after the flush has succeeded, so each number that arrives names a flush that
        // must survive the kill.
        if (write(pipe_fds[1], &n, sizeof n) != sizeof n) _exit(3);
      }
    }
    // The parent's copy of the write end has to go, or the reading loop below would never see the
    // end of the pipe and would hang.
    close(pipe_fds[1]);
    usleep(std::uniform_int_distribution<useconds_t>(2000, 40000)(random));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // The child leaves its loop only by an error exit, so a normal end means a failed open (1),
    // flush (2) or pipe write (3).
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);
    // Starts from the previous round's generation, because a writer killed early may report
    // nothing at all.
    int reported = last_seen, n = 0;
    while (read(pipe_fds[0], &n, sizeof n) == sizeof n) reported = n;
    close(pipe_fds[0]);

    auto store = Open();
    ASSERT_TRUE(store);
    // A missing key reads as 0, so 0 means that no flush has reached the disk yet.
    const int generation = store->GetInt("K0");
    SCOPED_TRACE(testing::Message() << "round " << round << ", generation " << generation);
    // Every flush the writer saw succeed is there, and at most the one in progress beyond it.
    EXPECT_GE(generation, reported);
    // The kill can land after a flush was committed but before its number went into the pipe,
    // hence the one extra generation.
    EXPECT_LE(generation, reported + 1);
    for (int k = 0; k < kKeys; ++k) {
      const std::string key = "K" + std::to_string(k);
      EXPECT_EQ(store->Has(key), generation > 0) << key;  // killed before its first flush: nothing
      EXPECT_EQ(store->GetInt(key), generation) << key;
    }
    if (generation > 0) {
      EXPECT_EQ(store->GetString("TEXT"),
                std::string(static_cast<std::size_t>(generation % 300), 't') + std::to_string(generation));
      // ODD was added or deleted in the same flush as the other keys, so its presence has to match
      // their parity.
      EXPECT_EQ(store->Has("ODD"), generation % 2 == 1);
    }
    last_seen = generation;
  }
  EXPECT_GT(last_seen, kRounds) << "the writer hardly flushed: the kills proved little";
}

TEST_F(StoreTest, AbandonedStoreWritesNothingMore) {
  {
    auto store = Open();
    store->SetInt("COIN", 1);
    ASSERT_EQ(store->Flush(), FlushResult::Written);
    store->SetInt("COIN", 2);
    store->Abandon();
    // What a teardown after the kill would still save, and the destructor's flush, reach nothing.
    store->SetInt("COIN", 3);
    store->SetInt("NEW", 4);
    // Clean although values were set since: an abandoned store reports nothing to write, where
    // Failed would suggest a retry.
    EXPECT_EQ(store->Flush(), FlushResult::Clean);
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("COIN"), 1);
  EXPECT_FALSE(store->Has("NEW"));
}

TEST_F(StoreTest, OneFlushAfterOneChangeIsCheap) {
  auto store = Open();
  // Fills the store first, so that a flush whose cost grows with the number of keys shows up in
  // the timing.
  for (int i = 0; i < 500; ++i) store->SetInt("KEY_" + std::to_string(i), i);
  ASSERT_EQ(store->Flush(), FlushResult::Written);
  constexpr int kFlushes = 2000;
  std::vector<double> micros;
  for (int i = 0; i < kFlushes; ++i) {
    // A different value each time; setting the same one would leave the store clean and time an
    // empty flush.
    store->SetInt("CH_NODE_ID_0", i);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(store->Flush(), FlushResult::Written);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  // The median ignores the few flushes held up by other work on the machine, which a mean would
  // not.
  const double median = micros[kFlushes / 2];
  std::printf("flush of one changed key: median %.1f us, 99th percentile %.1f us\n", median,
              micros[kFlushes * 99 / 100]);
  // The budget is 100 us; this bound leaves room for a loaded machine and the sanitisers, and still
  // catches a flush that waits for the disk.
  EXPECT_LT(median, 1000.0);
}

TEST_F(StoreTest, SecondCopyOnTheSameFolderIsRefused) {
  std::string error;
  // The lock file takes the title in lower case, while the message below keeps the title as given.
  auto first = InstanceLock::Acquire(folder_.string(), "Saltwake", error);
  ASSERT_TRUE(first) << error;
  EXPECT_TRUE(fs::exists(folder_ / "saltwake.lock"));
  EXPECT_EQ(InstanceLock::Acquire(folder_.string(), "Saltwake", error), nullptr);
  EXPECT_EQ(error, "Saltwake is already running with this save folder: " + folder_.string());
  // Another process is refused too, and the lock goes with the process that held it.
  EXPECT_EQ(InChild([&] {
              // The child answers 1 if it got the lock, so the expected 0 means it was refused.
              std::string e;
              return InstanceLock::Acquire(folder_.string(), "Saltwake", e) ? 1 : 0;
            }),
            0);
  // Destroying the lock object releases the folder, and the lock can be taken again within the
  // same process.
  first.reset();
  EXPECT_TRUE(InstanceLock::Acquire(folder_.string(), "Saltwake", error));
}

TEST_F(StoreTest, DefaultSaveFolderFollowsDataHome) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  const char* old_home = std::getenv("HOME");
  // Copied at once, because the setenv calls below may invalidate what getenv returned. The old
  // pointers serve afterwards only to tell whether a variable was set.
  const std::string saved_xdg = old_xdg ? old_xdg : "", saved_home = old_home ? old_home : "";
  setenv("HOME", (folder_ / "home").c_str(), 1);
  struct Case {
    std::optional<std::string> xdg;  // none: unset
    fs::path expected;
  };
  // Used when XDG_DATA_HOME is unset, empty or relative; only an absolute path is followed.
  const fs::path fallback = folder_ / "home" / ".local" / "share" / "saltwake";
  const Case cases[] = {
      {(folder_ / "data").string(), folder_ / "data" / "saltwake"},
      {std::nullopt, fallback},
      {"", fallback},
      {"relative/data", fallback},
  };
  for (const Case& c : cases) {
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultSaveFolder("saltwake"), c.expected.string());
    // The call must create the folder with its missing parents, not just name it.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
  // The environment belongs to the whole process, so later tests would otherwise inherit the last
  // case's value.
  if (old_xdg)
    setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  if (old_home) setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace engine
