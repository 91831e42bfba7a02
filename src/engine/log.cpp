#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Process-wide on purpose: the log outlives any one runtime, and the playtest tool reads the count
// across restarts of the game. Audio and store threads may log too, hence the lock.
std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}
std::atomic<int>& ErrorCounter() {
  static std::atomic<int> count{0};
  return count;
}
LogHook& Hook() {
  static LogHook hook;
  return hook;
}

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogHook hook;
  {
    std::lock_guard lock(LogMutex());
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(message.size()), message.data());
    if (level == LogLevel::Error) ++ErrorCounter();
    hook = Hook();
  }
  // Outside the lock, so that a hook may log in turn.
  if (hook) hook(level, message);
}

int LoggedErrorCount() { return ErrorCounter().load(); }
void ResetLoggedErrorCount() { ErrorCounter().store(0); }

void SetLogHook(LogHook hook) {
  std::lock_guard lock(LogMutex());
  Hook() = std::move(hook);
}

}  // namespace engine
