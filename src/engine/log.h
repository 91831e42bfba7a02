#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error. Errors are counted: the playtest tool fails a run on any.
void Log(LogLevel level, std::string_view message);

template <class... A>
void Logf(LogLevel level, fmt::format_string<A...> format, A&&... args) {
  Log(level, fmt::format(format, std::forward<A>(args)...));
}

/// Errors logged since the start of the process or the last reset.
int LoggedErrorCount();
void ResetLoggedErrorCount();

/// Called for every line after it is written; an empty function removes the hook.
using LogHook = std::function<void(LogLevel, std::string_view)>;
void SetLogHook(LogHook hook);

}  // namespace engine
