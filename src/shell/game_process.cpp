/*
 * Brings one run of the game up and down and passes steps and draws on to its runtime. Boot
 * gathers content, fonts, the save lock, the store and sound, lends them to the runtime and loads
 * the first scene; Shutdown takes the run apart in the order this lending demands. Content and
 * fonts stay for the next Boot. Tell keeps messages for the player until a scene can show them.
 * Step and Draw need a Boot that succeeded.
 */
#include "shell/game_process.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/game_components.h"
#include "engine/audio/audio.h"
#include "engine/engine_components.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/draw_frame.h"
#include "engine/store/instance_lock.h"
#include "engine/store/store.h"
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"
#include "platform/desktop_host.h"
#include "shell/notice.h"

namespace shell {

namespace {

// The playtest tool moves its clock by hand and keeps it across restarts.
class BorrowedClock final : public engine::Clock {
 public:
  explicit BorrowedClock(const engine::ManualClock& clock) : clock_(clock) {}
  int64_t NowTicks() const override { return clock_.NowTicks(); }

 private:
  const engine::ManualClock& clock_;
};

// An empty variable counts as unset, so LC_ALL="" falls through to LC_MESSAGES.
std::string LocaleVariable() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

engine::Locale DetectLocale() {
  // "ja_JP.UTF-8" gives "ja" and "ja-JP"; "C" and "POSIX" say nothing about a language.
  std::string text = LocaleVariable();
  // Drops the encoding and the modifier: "de_DE@euro" becomes "de_DE". With neither present, npos
  // keeps the whole text.
  text = text.substr(0, text.find_first_of(".@"));
  engine::Locale locale;
  if (text.empty() || text == "C" || text == "POSIX") return locale;
  std::string language = text.substr(0, text.find('_'));
  // The detour through unsigned char is needed because tolower is undefined for negative values,
  // which a plain char can hold.
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (language.size() < 2 || language.size() > 3) return locale;
  locale.language = language;
  locale.culture = language;
  // "zh_TW.UTF-8" gives the culture "zh-TW"; without a territory the culture is the language
  // alone.
  if (auto underscore = text.find('_'); underscore != std::string::npos)
    locale.culture += "-" + text.substr(underscore + 1);
  return locale;
}

std::string DefaultAssetsFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "assets";
  return (exe.parent_path() / "assets").string();
}

// Defined here, where Audio, Fonts, InstanceLock and Store are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
GameProcess::GameProcess() = default;

GameProcess::~GameProcess() {
  if (running()) Shutdown(true);
}

void GameProcess::Preload(const std::string& assets_folder) {
  if (loaded_assets_folder_ == assets_folder) return;
  std::string why;
  // The folder is noted only after a successful load, since Boot skips reading when the names
  // match.
  if (assets_.Load(assets_folder + "/saltwake.pack", why)) loaded_assets_folder_ = assets_folder;
}

bool GameProcess::Boot(const Options& options, std::string& error) {
  engine::RegisterEngineComponents();
  game::RegisterGameComponents();
  notices_.clear();
  scene_shown_ = false;

  // Content is the same for every run of the process; it is read once.
  if (loaded_assets_folder_ != options.assets_folder) {
    // Starts from an empty set, so nothing of another folder or of a failed load remains.
    assets_ = engine::Assets();
    std::string why;
    if (!assets_.Load(options.assets_folder + "/saltwake.pack", why)) {
      error = "Saltwake cannot start: its content is missing or damaged (" + why + "). Build it with ./play.";
      return false;
    }
    loaded_assets_folder_ = options.assets_folder;
  }
  if (!fonts_) {
    fonts_ = std::make_unique<engine::Fonts>();
    std::string why;
    if (!fonts_->Check(why)) {
      error = "Saltwake cannot start: " + why;
      // Dropped so that the next Boot checks the fonts again instead of taking them as good.
      fonts_.reset();
      return false;
    }
  }

  save_folder_ = options.save_folder.empty() ? engine::DefaultSaveFolder(kAppFolder) : options.save_folder;
  if (save_folder_.empty()) {
    error = "Saltwake cannot start: there is no folder to keep the save in (is HOME set?).";
    return false;
  }
  // Taken before the store opens, so a second game on the same folder stops before it touches the
  // save.
  lock_ = engine::InstanceLock::Acquire(save_folder_, "Saltwake", error);
  if (!lock_) return false;
  engine::OpenReport report;
  store_ = engine::Store::Open(save_folder_, report);
  if (!store_) {
    error = "Saltwake cannot start: " + report.error;
    lock_.reset();
    return false;
  }

  auto backend = options.audio ? engine::Audio::RequestedBackend("SALTWAKE_AUDIO") : engine::Audio::Backend::Silent;
  audio_ = engine::Audio::Open(options.assets_folder, backend);
  if (audio_->backend() == engine::Audio::Backend::Silent && options.audio)
    engine::Log(engine::LogLevel::Info, "No sound: " + audio_->silent_reason());

  engine::Services services;
  if (options.manual_clock)
    services.clock = std::make_unique<BorrowedClock>(*options.manual_clock);
  else
    services.clock = std::make_unique<engine::SystemClock>();
  services.seed =
      options.seed ? options.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  services.locale = DetectLocale();
  services.host = std::make_unique<game::DesktopHost>();
  // The runtime gets plain pointers to the content, sound, fonts and store; this object owns them
  // and must keep them until runtime_ is gone.
  services.assets = &assets_;
  services.audio = audio_.get();
  services.fonts = fonts_.get();
  services.store = store_.get();
  services.screen_width = options.width;
  services.screen_height = options.height;
  canvas_.Resize(options.width, options.height);
  runtime_ = std::make_unique<engine::Runtime>(std::move(services));

  store_->set_on_failure([this](const std::string& why) {
    engine::Log(engine::LogLevel::Warning, "The save cannot be written: " + why);
    Tell("Your progress cannot be saved right now.\nThe game keeps it and tries again.");
  });
  store_->set_on_recovered([] { engine::Log(engine::LogLevel::Info, "The save can be written again."); });
  if (!report.set_aside_path.empty()) {
    engine::Log(engine::LogLevel::Warning, "The save could not be read (" + report.set_aside_reason +
                                               "); it was kept as " + report.set_aside_path);
    Tell("Your saved game could not be read,\nso a new game begins. The old file\nwas kept as " +
         std::filesystem::path(report.set_aside_path).filename().string());
  }

  // Notices told while booting wait for the first scene, so that they show over it.
  runtime_->LoadScene(kFirstScene);
  runtime_->Step();
  // Shows everything queued so far. The flag follows only afterwards, so that Tell shows no line
  // too early or a second time.
  ShowNotices(*runtime_, notices_);
  scene_shown_ = true;
  return true;
}

void GameProcess::Shutdown(bool flush) {
  // Cleared first: a write failure during the teardown is then only recorded, not shown in a
  // runtime that is going away.
  scene_shown_ = false;
  // A kill writes nothing more: not what the scene's teardown would save on its way out either.
  if (store_ && !flush) store_->Abandon();
  // The runtime goes first because it points to the store and the sound; the lock goes last, so
  // the folder stays claimed until the store is closed.
  runtime_.reset();
  store_.reset();
  audio_.reset();
  lock_.reset();
}

void GameProcess::Step() { runtime_->Step(); }

void GameProcess::Draw() { engine::DrawFrame(*runtime_, canvas_); }

// Keeps the line for notices() in any case; one told before the first scene is up waits for Boot
// to show it.
void GameProcess::Tell(std::string message) {
  notices_.push_back(std::move(message));
  if (runtime_ && scene_shown_) ShowNotices(*runtime_, {notices_.back()});
}

}  // namespace shell
