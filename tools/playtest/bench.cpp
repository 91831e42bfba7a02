/*
 * Times the running game and compares the figures with fixed limits in a printed table. RunBench
 * goes through three parts in order: area changes, scripted scenes, and the game's own executable
 * in a window. The first two run the game inside this process through a Driver, while the third
 * starts it as a child on a virtual display and watches it through the display's screen file and
 * /proc. Each part hands back a struct of raw samples, which Percentile condenses into rows for
 * PrintTable. The count of logged errors is shared by the whole process, so it decides whether an
 * area or scene run counts as valid.
 */
#include "bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "core/manager.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/store/store.h"
#include "savedata/property.h"
#include "script.h"
#include "ui/ui.h"

namespace playtest {

namespace {

using Clock = std::chrono::steady_clock;

// Reads the steady clock, so a change of the system time during a run cannot distort a sample.
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The value below which `share` of the samples lie (0.5: the median).
double Percentile(std::vector<double> samples, double share) {
  // No samples give 0, which reads like a very fast result, so a caller that must tell the two
  // apart checks first.
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Picks the nearest sample by rounding and does not interpolate. Five samples at 0.5 give 0.5 *
  // 4 + 0.5 = 2.5, cut to index 2, the middle one; two samples give index 1, the larger. A share
  // of 1.0 lands on the last, the slowest.
  const auto index = static_cast<size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(index, samples.size() - 1)];
}

/// Processor time of every thread of this process, in milliseconds.
double ProcessorMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The second number in statm is the resident size in pages: 2560 pages of 4096 bytes are 10 MiB.
// Answers 0 if the file cannot be read.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Makes a new, uniquely named folder; mkdtemp writes the final name over the X's in place, so the
// string itself is the result. An empty answer means failure. The caller has to delete the folder,
// usually through TempFolderGuard.
std::string TempFolder(const char* what) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string("saltwake-") + what + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// Removes the folder and its contents at the end of the scope. An empty path, from a failed
// TempFolder, is left alone, and the error code overload keeps the destructor from throwing.
struct TempFolderGuard {
  std::string path;
  ~TempFolderGuard() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// ---- Scenes --------------------------------------------------------------------------------------------------------

struct SceneFigures {
  std::string name;
  // Becomes true only at the very end of MeasureScene, when the script ran and no error was
  // logged.
  bool ok = false;
  std::vector<double> steps, draws, flushes;  // milliseconds
  std::vector<double> draw_cpu;               // processor time of each draw, all threads
  double changes_per_second = 0;              // steps after which the picture had changed
};

/// Sets a scene up with its script on a fresh save, then steps it for `seconds` of game time, timing each step, a
/// frame drawn every so often, and a flush of one changed entry after each step.
SceneFigures MeasureScene(const Settings& settings, const std::filesystem::path& script, const BenchOptions& options) {
  SceneFigures figures;
  figures.name = script.stem().string();
  Settings fresh = settings;
  fresh.save_folder.clear();
  Driver driver(fresh);
  std::ifstream in(script);
  // The name is already set here, so the caller can still say which scene failed.
  if (!in || !RunScript(driver, in, script.string())) return figures;

  // At least one step and an interval of at least one, since i % 0 below would be undefined. 240
  // steps and 10 draws give a frame every 24 steps; 5 steps and 10 draws would give 0 and are
  // raised to a frame at every step.
  const int steps = std::max(1, static_cast<int>(options.scene_seconds / engine::Runtime::kStep));
  const int draw_every = std::max(1, steps / std::max(1, options.draws));
  // A value as long as the game's enciphered entries, new after every step.
  std::string value(44, 'a');
  int changed = 0;
  for (int i = 0; i < steps; ++i) {
    // Taken before the step and compared after it, so a step that changes the picture several
    // times still counts once.
    const uint64_t epoch = driver.game().runtime().visual_epoch();
    Clock::time_point start = Clock::now();
    driver.Steps(1);
    figures.steps.push_back(MsSince(start));
    if (driver.game().runtime().visual_epoch() != epoch) ++changed;

    // Guarantees that each flush has a changed entry to write. The last letter moves on at every
    // step, so two neighbouring values always differ, while the first line slowly rewrites the
    // rest, one place a step. Setting the value happens before the clock starts: only Flush is
    // timed.
    value[i % value.size()] = static_cast<char>('a' + (i / value.size()) % 26);
    value.back() = static_cast<char>('a' + i % 26);
    driver.game().store().SetString("bench_flush", value);
    start = Clock::now();
    driver.game().store().Flush();
    figures.flushes.push_back(MsSince(start));

    if (i % draw_every == 0) {
      start = Clock::now();
      // The processor time covers all threads, so a draw split over several of them can show more
      // processor time than elapsed time.
      const double cpu = ProcessorMs();
      driver.game().Draw();
      figures.draws.push_back(MsSince(start));
      figures.draw_cpu.push_back(ProcessorMs() - cpu);
    }
  }
  // Counts against game time, not real time: 60 changed steps among 240 that make up 3 s of game
  // time are 20 a second, however fast they ran.
  figures.changes_per_second = changed / (steps * engine::Runtime::kStep);
  figures.ok = engine::LoggedErrorCount() == 0;
  return figures;
}

// ---- Area changes --------------------------------------------------------------------------------------------------

struct AreaMove {
  // Only a label for the printed lines; where the move leads is decided by `start`.
  const char* to;
  std::function<void()> start;
};

// One closed tour. It begins from the island, where the Driver is after its first boot, and its
// last move returns there, so the list can be repeated by index. Each move assumes the area that
// the one before it opened, so the order matters.
std::vector<AreaMove> AreaRound() {
  using game::Area;
  using game::UI;
  return {
      {"laboratory", [] { UI::SetTransferLabo(); }},
      {"underground", [] { UI::SetTransfer(Area::UnderGround); }},
      {"base camp", [] { UI::SetTransfer(Area::BaseCamp_0); }},
      {"dungeon", [] { UI::SetTransferDangeon(); }},
      {"base camp", [] { UI::SetMovedangeon(0, nullptr); }},
      {"underground", [] { UI::SetTransfer(Area::UnderGround); }},
      {"laboratory", [] { UI::SetTransferLabo(); }},
      {"island", [] { UI::SetTransfer(Area::Island); }},
  };
}

// Identifies the scene now running by its Manager's object; 0 means that there is none at the
// moment. ChangeArea recognises a new scene by a different id.
uint64_t ManagerId() {
  game::Manager* m = game::Manager::Instance();
  return m ? m->object().id() : 0;
}

// On an early return `ok` stays false and `failure` says why; RunBench then prints the reason and
// makes no rows from the other fields.
struct AreaFigures {
  bool ok = false;
  std::string failure;
  std::vector<double> changes;                           // milliseconds
  std::vector<std::pair<std::string, double>> resident;  // MiB in each area, first round
  double peak_resident = 0;
  double resident_before = 0, resident_after = 0;  // around the measured changes, after one round
  int measured_changes = 0;
};

/// One change of area: from the move's start to the new scene built, started, stepped once and drawn. The steps in
/// between run as fast as they can, so the scene's waits cost only their own work.
std::optional<double> ChangeArea(Driver& driver, const AreaMove& move) {
  // Must be read before the move starts, or the new scene could be taken for the old one.
  const uint64_t before = ManagerId();
  const Clock::time_point start = Clock::now();
  move.start();
  constexpr int kMostSteps = 400;  // five seconds of game time
  for (int i = 0; i < kMostSteps; ++i) {
    driver.Steps(1);
    // An id of 0 differs from the old one too, but only says that no Manager exists yet, so the
    // loop goes on until a new one is there.
    if (ManagerId() != before && ManagerId() != 0) {
      driver.Steps(1);
      driver.game().Draw();
      return MsSince(start);
    }
  }
  // No new scene within the allowed steps; the caller ends the whole measurement, as the next move
  // would start from the wrong area.
  return std::nullopt;
}

AreaFigures MeasureAreaChanges(const Settings& settings, const BenchOptions& options) {
  AreaFigures figures;
  Settings fresh = settings;
  fresh.save_folder.clear();
  Driver driver(fresh);
  // A castaway on the island whose opening is over.
  driver.Store("OPENING", "0");
  driver.Store("DOWN_STATE", "0");
  std::string error;
  if (!driver.EnsureBooted(error)) {
    figures.failure = error;
    return figures;
  }
  driver.Wait(3);
  figures.resident.emplace_back("island", ResidentMiB());
  const std::vector<AreaMove> round = AreaRound();
  // The first round warms up and is not timed. With 16 area changes the loop makes 8 + 16 = 24
  // moves, the last 16 of them measured.
  const int total = static_cast<int>(round.size()) + options.area_changes;
  for (int i = 0; i < total; ++i) {
    const AreaMove& move = round[i % round.size()];
    // Read just before the first measured move, back on the island. When the number of measured
    // changes is a multiple of the round, the final reading is on the island too, and the two
    // compare like with like.
    if (i == static_cast<int>(round.size())) figures.resident_before = ResidentMiB();
    const std::optional<double> ms = ChangeArea(driver, move);
    if (!ms) {
      figures.failure = std::string("the move to the ") + move.to + " never opened its scene";
      return figures;
    }
    if (engine::LoggedErrorCount() > 0) {
      figures.failure = std::string("the game logged an error on the move to the ") + move.to;
      return figures;
    }
    if (i >= static_cast<int>(round.size())) {
      figures.changes.push_back(*ms);
      ++figures.measured_changes;
    }
    // A little play in the new area before moving on.
    driver.Wait(i < static_cast<int>(round.size()) ? 3 : 0.25);
    // Memory is sampled once after each stay, warm-up included, so the peak is the highest of
    // these samples and not a continuous maximum.
    const double resident = ResidentMiB();
    figures.peak_resident = std::max(figures.peak_resident, resident);
    // The last move of the round is left out because it returns to the island, whose figure was
    // taken before the loop.
    if (i < static_cast<int>(round.size()) - 1) figures.resident.emplace_back(move.to, resident);
  }
  figures.resident_after = ResidentMiB();
  figures.ok = true;
  return figures;
}

// ---- The real window -----------------------------------------------------------------------------------------------

/// A child process started with posix_spawn; ended (TERM, then KILL) when it goes out of scope.
class Child {
 public:
  Child() = default;
  // Two copies would both stop the same process.
  Child(const Child&) = delete;
  ~Child() { Stop(); }

  /// Descriptors open without close-on-exec are the child's too.
  bool Start(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    // The arrays only borrow the characters of `args` and `env`, which must live until
    // posix_spawnp returns. Both arrays need a closing null pointer, and `args` must hold at least
    // the program's name.
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's own output says nothing the bench needs.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The p variant searches PATH for a bare name such as Xvfb; a name with a slash, such as the
    // game's path, is used as it stands.
    const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The pid is unspecified after a failed start, so it is reset to keep Stop from signalling
    // some other process.
    if (rc != 0) pid_ = -1;
    return pid_ > 0;
  }

  // With WNOHANG waitpid answers 0 only while the child is still running; any other answer counts
  // as ended.
  bool Alive() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
  pid_t pid() const { return pid_; }

  // Grants 300 waits of 10 ms, about three seconds, for an orderly end before KILL. The last
  // waitpid blocks until the child is gone, so no zombie remains. Resetting the pid makes a second
  // call do nothing, which matters because ~VirtualDisplay calls Stop before the destructor of
  // Child does.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 300; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// This process's environment with `extra` laid over it. An inherited entry with the same name is
// dropped first, so no name that is replaced appears twice: DISPLAY=:0 and an extra DISPLAY=:7
// leave only the latter.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& x : extra) replaced = replaced || x.substr(0, x.find('=')) == name;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

/// A virtual display whose screen lies in a file, so that what the window shows can be read as it changes.
class VirtualDisplay {
 public:
  // Members are destroyed in reverse order, so the folder would go before the server. Stopping the
  // server here first keeps it from running on while its screen file is deleted.
  ~VirtualDisplay() { server_.Stop(); }

  bool Open(std::string& error) {
    folder_.path = TempFolder("display");
    int fds[2];
    // A plain pipe has no close-on-exec flag, which is what lets the server inherit the end it
    // writes to.
    if (folder_.path.empty() || pipe(fds) != 0) {
      error = "no room for a virtual display";
      return false;
    }
    // The server names its free display on the pipe once it takes clients.
    const std::vector<std::string> args = {"Xvfb",         "-displayfd", std::to_string(fds[1]), "-screen",   "0",
                                           "1080x1920x24", "-fbdir",     folder_.path,           "-nolisten", "tcp",
                                           "-br"};
    const bool started = server_.Start(args, Environment({}));
    // Has to follow Start, so that the child has its copy, and precede the read: while this
    // process held a write end, a server that died would never produce an end of file and the read
    // would hang.
    close(fds[1]);
    if (!started) {
      close(fds[0]);
      error = "Xvfb cannot be started";
      return false;
    }
    // The read blocks until the server is ready, so it also serves as the wait for it. "7" and a
    // newline become the display ":7"; an end of file with nothing read means that the server gave
    // up.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
      error = "the virtual display did not come up";
      return false;
    }
    display_ = ":" + number;
    return true;
  }

  const std::string& display() const { return display_; }

  /// How many colours the screen shows, up to `enough`, from a grid of its pixels.
  int Colours(int enough) const {
    // The file name is the one Xvfb gives to screen 0 inside the -fbdir folder.
    const std::string file = folder_.path + "/Xvfb_screen0";
    const int fd = open(file.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    struct stat info {};
    int count = 0;
    // CountColours reads header words up to number 19, which ends at byte 80, so this size keeps
    // those reads inside the mapping.
    if (fstat(fd, &info) == 0 && info.st_size > 100) {
      const size_t size = static_cast<size_t>(info.st_size);
      // A shared mapping shows what the server has drawn so far without copying the whole screen.
      void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
      if (mapped != MAP_FAILED) {
        count = CountColours(static_cast<const unsigned char*>(mapped), size, enough);
        munmap(mapped, size);
      }
    }
    close(fd);
    return count;
  }

 private:
  // The screen file is an X window dump: a header of big-endian words, a colour map, then the pixels.
  static int CountColours(const unsigned char* data, size_t size, int enough) {
    const auto word = [&](size_t index) {
      const unsigned char* p = data + index * 4;
      return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
             p[3];
    };
    // Positions in the dump's header, counted in words of four bytes: `bits` is the size of a
    // pixel and `line` the bytes in a row, padding included.
    const uint32_t header = word(0), width = word(4), height = word(5), bits = word(11), line = word(12),
                   colours = word(19);
    if (bits != 32) return 0;
    // Each entry of the colour map takes 12 bytes, so 256 entries put the pixels 3072 bytes after
    // the header.
    const size_t pixels = header + static_cast<size_t>(colours) * 12;
    // Rejects a file too short for the rows it announces; the product is taken in size_t so that
    // it cannot wrap at 32 bits.
    if (pixels + static_cast<size_t>(line) * height > size) return 0;
    std::unordered_set<uint32_t> seen;
    // One pixel in 16 each way is enough to tell a picture from a blank screen: on 1080x1920 that
    // is 68 * 120 = 8160 reads instead of two million, cheap enough to repeat while a start is
    // being timed.
    for (uint32_t y = 0; y < height; y += 16) {
      const unsigned char* row = data + pixels + static_cast<size_t>(line) * y;
      for (uint32_t x = 0; x < width; x += 16) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + x * 4, 4);
        // The top byte carries no colour at a depth of 24 bits, so it must not make equal colours
        // look different.
        seen.insert(pixel & 0xffffff);
        if (static_cast<int>(seen.size()) >= enough) return enough;
      }
    }
    return static_cast<int>(seen.size());
  }

  Child server_;
  TempFolderGuard folder_;
  std::string display_;
};

struct WindowFigures {
  // May be set beside usable figures: if one start shows no picture, the times of the others are
  // kept and still reported.
  std::string failure;
  std::vector<double> first_picture;  // milliseconds, one a start
  std::optional<double> cpu;          // percent of one core
};

// A drawn scene shows a few dozen colours; a blank window one or two.
constexpr int kPictureColours = 16;

// Pointing the data home at a temporary folder keeps the measured game away from the player's own
// saves.
std::vector<std::string> GameEnvironment(const VirtualDisplay& display, const std::string& data_home) {
  return Environment({"DISPLAY=" + display.display(), "SALTWAKE_AUDIO=none", "XDG_DATA_HOME=" + data_home});
}

/// From the start of a fresh process of the game, on an empty save, to a drawn picture on the screen.
std::optional<double> FirstPicture(const VirtualDisplay& display, const std::string& game) {
  // Declared before the child, so that it is destroyed after it: the game has ended by the time
  // its folder is removed.
  TempFolderGuard data{TempFolder("data")};
  Child child;
  // The clock starts before the spawn, so loading the program is part of the figure.
  const Clock::time_point start = Clock::now();
  if (!child.Start({game}, GameEnvironment(display, data.path))) return std::nullopt;
  while (MsSince(start) < 10'000) {
    if (display.Colours(kPictureColours) >= kPictureColours) return MsSince(start);
    // A game that has ended will show nothing more, so there is no point in waiting out the ten
    // seconds.
    if (!child.Alive()) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return std::nullopt;
}

/// Seconds of processor time the process has used, from /proc.
std::optional<double> ProcessorSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Past the name in brackets, which may hold spaces: state is field 3, user and system time 14 and 15.
  const size_t close = text.rfind(')');
  // Also the way out when the process is gone and the text is empty.
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 2));
  std::vector<std::string> f;
  for (std::string w; fields >> w;) f.push_back(w);
  // The list starts at field 3, so field 14 is f[11] and field 15 is f[12], which takes at least
  // 13 entries. The sum is in clock ticks: 250 ticks at 100 a second are 2.5 s.
  if (f.size() < 13) return std::nullopt;
  const double ticks = std::stod(f[11]) + std::stod(f[12]);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

WindowFigures MeasureWindow(const Settings& settings, const BenchOptions& options) {
  WindowFigures figures;
  std::string game = options.game;
  if (game.empty()) {
    std::error_code ec;
    // Without a given path, the game is expected in the same folder as the running program.
    game = (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "saltwake").string();
  }
  if (!std::filesystem::exists(game)) {
    figures.failure = "no game at " + game;
    return figures;
  }
  VirtualDisplay display;
  if (!display.Open(figures.failure)) return figures;

  // Five starts have a true middle; of two, Percentile answers the slower.
  const int starts = options.quick ? 2 : 5;
  for (int i = 0; i < starts; ++i) {
    if (std::optional<double> ms = FirstPicture(display, game))
      figures.first_picture.push_back(*ms);
    else
      figures.failure = "the game showed no picture";
  }

  // The castaway stands on the island, his opening long over; nothing is touched while the time is read.
  TempFolderGuard data{TempFolder("data")};
  {
    // The block ends the writer's life before the game starts, so the two never have the save
    // folder in use at once.
    Settings saved = settings;
    saved.save_folder = data.path + "/saltwake";
    std::filesystem::create_directories(saved.save_folder);
    Driver writer(saved);
    writer.Store("OPENING", "0");
    writer.Store("DOWN_STATE", "0");
  }
  Child child;
  if (!child.Start({game}, GameEnvironment(display, data.path))) {
    figures.failure = "the game cannot be started";
    return figures;
  }
  // Lets the start-up work pass, so that only the idle scene is measured.
  std::this_thread::sleep_for(std::chrono::seconds(options.quick ? 3 : 6));
  const std::optional<double> before = ProcessorSeconds(child.pid());
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(options.window_seconds));
  const std::optional<double> after = ProcessorSeconds(child.pid());
  // Divides by the time that really passed, as a sleep may last longer than asked. 0.05 s of
  // processor time over 2 s is 2.5 percent.
  const double wall = MsSince(start) / 1000.0;
  // An ended child that has not been waited for keeps its /proc entry, so two good readings alone
  // do not prove that it was still running.
  if (before && after && child.Alive())
    figures.cpu = (*after - *before) / wall * 100.0;
  else
    figures.failure = "the game in the window ended early";
  return figures;
}

// ---- The table -----------------------------------------------------------------------------------------------------

struct Row {
  // Finished texts for display only; whoever fills the row does the comparison and puts the
  // outcome in `holds`.
  std::string what, measured, limit;
  std::optional<bool> holds;  // empty: not measured
};

// Rounds for display, so 0.0421 with three decimals reads 0.042. Anything beyond 31 characters is
// cut off.
std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void PrintTable(const std::vector<Row>& rows) {
  // The starting widths are the lengths of the headings, so a column is never narrower than its
  // title.
  size_t what = 4, measured = 8, limit = 7;
  for (const Row& r : rows) {
    what = std::max(what, r.what.size());
    measured = std::max(measured, r.measured.size());
    limit = std::max(limit, r.limit.size());
  }
  const auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    std::printf("| %-*s | %*s | %*s | %-5s |\n", static_cast<int>(what), a.c_str(), static_cast<int>(measured),
                b.c_str(), static_cast<int>(limit), c.c_str(), d.c_str());
  };
  line("What", "Measured", "At most", "Holds");
  // Each rule spans its column plus a space on either side; in the two number columns the colon,
  // which aligns a Markdown table to the right, takes one of those places.
  std::printf("|%s|%s:|%s:|%s|\n", std::string(what + 2, '-').c_str(), std::string(measured + 1, '-').c_str(),
              std::string(limit + 1, '-').c_str(), std::string(7, '-').c_str());
  for (const Row& r : rows) line(r.what, r.measured, r.limit, r.holds ? (*r.holds ? "yes" : "NO") : "-");
}

}  // namespace

// Answers whether the wanted area and scene parts could be measured. A figure over its limit shows
// as NO in the table but does not change the answer, and neither does trouble with the window.
bool RunBench(const Settings& settings, const BenchOptions& options_given) {
  BenchOptions options = options_given;
  // A short run only lowers the options, never raises them. Its 16 area changes are two full
  // rounds, so memory is still compared on the island.
  if (options.quick) {
    options.scene_seconds = std::min(options.scene_seconds, 3.0);
    options.draws = std::min(options.draws, 10);
    options.area_changes = std::min(options.area_changes, 16);
    options.window_seconds = std::min(options.window_seconds, 2.0);
  }
  bool ok = true;
  std::vector<Row> rows;

  // Area changes first, in a process that has run nothing else, so that its memory is the game's own.
  std::printf(
      "Area changes: island, laboratory, underground, base camp, dungeon and back, one round to warm up "
      "and %d measured\n",
      options.area_changes);
  std::fflush(stdout);
  const auto wanted = [&](const char* part) { return options.part == "all" || options.part == part; };
  AreaFigures areas;
  if (wanted("areas")) areas = MeasureAreaChanges(settings, options);
  // A part that was not asked for is no failure, so `ok` is left alone.
  if (!wanted("areas")) {
    std::printf("  not measured in this run\n");
  } else if (!areas.ok) {
    std::printf("  cannot measure: %s\n", areas.failure.c_str());
    ok = false;
  } else {
    for (const auto& [area, mib] : areas.resident) std::printf("  resident in the %s: %.1f MiB\n", area.c_str(), mib);
  }

  // The candidate scenes, each from its own script on a fresh save.
  std::vector<std::filesystem::path> scripts;
  std::error_code ec;
  // With an error code a missing folder yields no entries instead of an exception, and ends in the
  // message about missing scripts below.
  for (const auto& entry : std::filesystem::directory_iterator(options.scenes_folder, ec)) {
    if (!wanted("scenes")) break;
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  }
  // A folder is listed in no particular order; sorting gives every run the same sequence of
  // scenes.
  std::sort(scripts.begin(), scripts.end());
  if (scripts.empty() && wanted("scenes")) {
    std::printf("No scene scripts in %s\n", options.scenes_folder.c_str());
    ok = false;
  }
  std::vector<SceneFigures> scenes;
  std::printf("\nScenes, %.0f s of game time each (milliseconds):\n", options.scene_seconds);
  std::printf("  %-22s %10s %10s %10s %10s %10s %10s\n", "scene", "step med", "step p99", "draw med", "draw cpu",
              "flush med", "changes/s");
  for (const std::filesystem::path& script : scripts) {
    SceneFigures figures = MeasureScene(settings, script, options);
    if (!figures.ok) {
      std::printf("  %-22s cannot be set up or logged an error\n", figures.name.c_str());
      ok = false;
      // The count would otherwise carry over and make every later scene fail as well.
      engine::ResetLoggedErrorCount();
      continue;
    }
    std::printf("  %-22s %10.4f %10.4f %10.3f %10.3f %10.4f %10.1f\n", figures.name.c_str(),
                Percentile(figures.steps, 0.5), Percentile(figures.steps, 0.99), Percentile(figures.draws, 0.5),
                Percentile(figures.draw_cpu, 0.5), Percentile(figures.flushes, 0.5), figures.changes_per_second);
    std::fflush(stdout);
    scenes.push_back(std::move(figures));
  }

  // Finds the scene with the highest key, the earlier one on a tie, or null if no scene succeeded.
  // The pointer leads into `scenes`, which must not grow afterwards.
  const auto busiest = [&](auto key) -> const SceneFigures* {
    const SceneFigures* best = nullptr;
    for (const SceneFigures& s : scenes)
      if (!best || key(s) > key(*best)) best = &s;
    return best;
  };
  const SceneFigures* logic = busiest([](const SceneFigures& s) { return Percentile(s.steps, 0.5); });
  const SceneFigures* drawing = busiest([](const SceneFigures& s) { return Percentile(s.draws, 0.5); });
  // Both searches go through the same list, so one check covers `drawing` too.
  if (logic) {
    std::printf("  busiest for game logic: %s; for drawing: %s\n", logic->name.c_str(), drawing->name.c_str());
    const double median = Percentile(logic->steps, 0.5), p99 = Percentile(logic->steps, 0.99);
    // Both figures must keep their limits: 0.04 / 0.6 ms gives NO. The comparison uses the
    // unrounded values, so 0.0504 prints as 0.050 and still fails. The limit stands once as text
    // and once as a number, and the two must be changed together.
    rows.push_back({"one step of game logic, busiest scene, median / 99th percentile",
                    Fixed(median, 3) + " / " + Fixed(p99, 3) + " ms", "0.05 / 0.5 ms", median <= 0.05 && p99 <= 0.5});
    const double draw = Percentile(drawing->draws, 0.5);
    rows.push_back({"drawing a " + std::to_string(settings.width) + "x" + std::to_string(settings.height) +
                        " frame in software, busiest scene, median",
                    Fixed(draw, 2) + " ms", "6 ms", draw <= 6});
  }

  std::printf("\nThe real window on a virtual display:\n");
  std::fflush(stdout);
  WindowFigures window;
  if (wanted("window"))
    window = MeasureWindow(settings, options);
  else
    window.failure = "not measured in this run";
  if (!window.failure.empty()) std::printf("  %s\n", window.failure.c_str());
  if (!window.first_picture.empty()) {
    std::printf("  first picture after");
    for (double ms : window.first_picture) std::printf(" %.0f", ms);
    std::printf(" ms\n");
    const double median = Percentile(window.first_picture, 0.5);
    rows.push_back(
        {"start of the process to the first picture (median of " + std::to_string(window.first_picture.size()) + ")",
         Fixed(median, 0) + " ms", "130 ms", median <= 130});
  } else {
    rows.push_back({"start of the process to the first picture", "not measured", "130 ms", std::nullopt});
  }

  if (areas.ok) {
    // Only the slowest change is held against the limit; the median is there for information.
    const double median = Percentile(areas.changes, 0.5), worst = Percentile(areas.changes, 1.0);
    rows.push_back({"an area change, the dungeon included, median / slowest",
                    Fixed(median, 1) + " / " + Fixed(worst, 1) + " ms", "150 ms", worst <= 150});
  }
  if (logic) {
    // Taken from the scene busiest in game logic, which need not be the one with the slowest
    // flushes.
    const double flush = Percentile(logic->flushes, 0.5);
    rows.push_back(
        {"a flush of one changed entry after one step, median", Fixed(flush, 3) + " ms", "0.1 ms", flush <= 0.1});
  }
  if (areas.ok) {
    rows.push_back({"resident memory in play, any area (peak)", Fixed(areas.peak_resident, 1) + " MiB", "64 MiB",
                    areas.peak_resident <= 64});
    // Can be negative when memory was given back, which also counts as holding.
    const double growth = areas.resident_after - areas.resident_before;
    rows.push_back({"growth of memory over " + std::to_string(areas.measured_changes) + " area changes",
                    Fixed(growth, 2) + " MiB", "2 MiB", growth <= 2});
  }
  if (window.cpu)
    rows.push_back({"processor use in the real window, the hero standing on the island", Fixed(*window.cpu, 1) + " %",
                    "5 %", *window.cpu <= 5});
  else
    rows.push_back(
        {"processor use in the real window, the hero standing on the island", "not measured", "5 %", std::nullopt});

  std::printf("\n");
  PrintTable(rows);
  if (options.quick) std::printf("(a short run: the figures are rough)\n");
  return ok;
}

}  // namespace playtest
