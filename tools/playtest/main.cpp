// playtest: runs the real game without a window, faster than real time, for tests, screenshots and
// benchmarks. The game itself holds none of this.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bench.h"
#include "driver.h"
#include "engine/log.h"
#include "gallery.h"
#include "monkey.h"
#include "rooms.h"
#include "route.h"
#include "script.h"
#include "shell/game_process.h"

namespace {

// Turns the command line into settings and one sub-command's options, runs that sub-command and
// gives the exit code. 0 means it held, 1 that it failed or the game logged an error, and 2 that
// the size or the script file could not be used. A command line that does not parse leaves with
// the code CLI11 picks.
int Run(int argc, char** argv) {
  CLI::App app{"Runs Saltwake without a window."};
  // Exactly one sub-command must be named, so just one branch of the chain at the end runs.
  app.require_subcommand(1);
  playtest::Settings settings;
  // Filled in before the option is bound: capture_default_str copies the value held at that moment
  // into the help text. The same goes for the other defaults set by hand below.
  settings.assets_folder = shell::DefaultAssetsFolder();
  std::string size = "750x1334";
  app.add_option("--seed", settings.seed, "Random seed")->capture_default_str();
  app.add_option("--size", size, "Screen size WxH")->capture_default_str();
  app.add_option("--save", settings.save_folder, "Save folder (default: a new empty one)");
  app.add_option("--assets", settings.assets_folder, "Content folder")->capture_default_str();

  auto* script = app.add_subcommand("script", "Plays a list of steps (- reads standard input)");
  std::string script_file;
  script->add_option("file", script_file)->required();

  auto* gallery = app.add_subcommand(
      "gallery", "Saves every scene, dungeon room, laboratory floor and screen, and sheets of all sprites and clips");
  std::string gallery_folder;
  gallery->add_option("folder", gallery_folder)->required();
  // Writes into the shared settings, not into the gallery's own options, so the language reaches
  // the driver that is built after parsing.
  gallery->add_option("--lang", settings.lang, "Language code, e.g. ja");
  playtest::GalleryOptions gallery_options;
  gallery->add_option("--screens", gallery_options.screens, "Folder of scripts that open and shoot screens");
  gallery->add_flag("--screens-only", gallery_options.screens_only, "Only the screens, not the scenes and sheets");

  auto* route = app.add_subcommand("route", "Plays a chapter from a fresh save by pointer alone");
  playtest::RouteOptions route_options;
  route_options.out_folder = ".";
  route->add_option("chapter", route_options.chapter, "Chapter, or hand; none plays every chapter to the end");
  route->add_option("--until", route_options.until, "The chapter to stop after");
  route->add_option("--keep", route_options.keep_folder, "Keeps the save after each chapter as DIR/CHAPTER/");
  route->add_flag("--follow-hand", route_options.follow_hand, "Tap only where the pointing hand points");
  route->add_option("--out", route_options.out_folder, "Folder for the screenshots")->capture_default_str();
  route->add_flag("--screens", route_options.screen_shots, "Also save each screen the route answers");
  route->add_option("--routes", route_options.routes_folder, "Folder of the chapter files")->capture_default_str();
  // A negative count is turned away while parsing, before a driver exists.
  route->add_option("--kills", route_options.kills, "Kills the game at that many moments and starts it again")
      ->check(CLI::NonNegativeNumber);
  route->add_option("--kill-seed", route_options.kill_seed, "Picks the moments of the kills")->capture_default_str();

  auto* bench = app.add_subcommand("bench", "Measures speed and memory in the optimised build and prints a table");
  playtest::BenchOptions bench_options;
  bench->add_option("--scenes", bench_options.scenes_folder, "Folder of the scripts that set up each scene")
      ->capture_default_str();
  bench->add_option("--game", bench_options.game, "The game to start in a window (default: beside playtest)");
  // Any word outside this list ends the run at parsing, so RunBench sees one of these four or the
  // default of BenchOptions.
  bench->add_option("--part", bench_options.part, "Only one part: areas, scenes or window")
      ->check(CLI::IsMember({"all", "areas", "scenes", "window"}))
      ->capture_default_str();
  bench->add_flag("--quick", bench_options.quick, "A short run that only shows the figures can be taken");
  auto* monkey = app.add_subcommand("monkey", "Plays at random from the save, failing on an error or a lock");
  playtest::MonkeyOptions monkey_options;
  monkey_options.out_folder = ".";
  monkey->add_option("--frames", monkey_options.frames, "Steps of play in all")->capture_default_str();
  monkey->add_option("--start", monkey_options.start_script, "Script played first, e.g. store lines");
  monkey->add_option("--out", monkey_options.out_folder, "Folder for the screenshot of a failure")
      ->capture_default_str();
  monkey->add_option("--progress", monkey_options.progress_every, "A line every that many frames");
  monkey->add_flag("--trace", monkey_options.trace, "Every action on standard error");

  auto* rooms =
      app.add_subcommand("rooms", "Closes and opens the game in each dungeon room, at rest and about its puzzle");
  playtest::RoomsOptions rooms_options;
  rooms->add_option("--out", rooms_options.out_folder, "Folder for the screenshot of a room that does not hold")
      ->capture_default_str();
  rooms->add_option("--room", rooms_options.only, "Only this room, 0 to 24");

  // The options are bound by reference, and their variables take the user's values only here, so
  // nothing above may act on them. The macro returns from Run by itself on a parse error and on
  // --help.
  CLI11_PARSE(app, argc, argv);

  // Both numbers must be read: "750x1334" gives 2 and goes on, while "750" or "750,1334" gives 1
  // and stops here.
  if (std::sscanf(size.c_str(), "%dx%d", &settings.width, &settings.height) != 2) {
    std::fprintf(stderr, "playtest: --size takes WxH, e.g. 750x1334\n");
    return 2;
  }
  // Also stops negative sizes, which the scan above accepts: "-5x100" reads as two numbers and
  // fails on the width.
  if (settings.width < 16 || settings.height < 16 || settings.width > 8192 || settings.height > 8192) {
    std::fprintf(stderr, "playtest: --size must be between 16 and 8192 on each side\n");
    return 2;
  }

  // Built only now, when size, seed, folders and language are final. The rooms and bench commands
  // are handed the settings instead of this driver.
  playtest::Driver driver(settings);
  bool ok = false;
  if (*script) {
    // The name passed along with the stream is the script's own path, or "stdin" when there is no
    // file.
    if (script_file == "-") {
      ok = playtest::RunScript(driver, std::cin, "stdin");
    } else {
      std::ifstream in(script_file);
      if (!in) {
        std::fprintf(stderr, "playtest: cannot read %s\n", script_file.c_str());
        return 2;
      }
      ok = playtest::RunScript(driver, in, script_file);
    }
  } else if (*route) {
    // The word "hand" in place of a chapter means the same as adding --follow-hand.
    if (route_options.chapter == "hand") route_options.follow_hand = true;
    // A bare "route" becomes the last chapter. With --follow-hand and no chapter the name stays
    // empty and goes to RunRoute that way.
    if (route_options.chapter.empty() && !route_options.follow_hand) route_options.chapter = playtest::kLastChapter;
    ok = playtest::RunRoute(driver, route_options);
  } else if (*monkey) {
    ok = playtest::RunMonkey(driver, monkey_options);
  } else if (*gallery) {
    ok = playtest::RunGallery(driver, gallery_folder, gallery_options);
  } else if (*rooms) {
    ok = playtest::RunRooms(settings, rooms_options);
  } else if (*bench) {
    ok = playtest::RunBench(settings, bench_options);
  }
  // An error in the game's log fails the run even when the command itself reported success, so
  // this has to come after the command has finished.
  if (engine::LoggedErrorCount() > 0) ok = false;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A fault no check foresaw still ends the run with its reason, not an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playtest: %s\n", e.what());
    // The same code as a failed run, so a calling script needs no special case for exceptions.
    return 1;
  }
}
