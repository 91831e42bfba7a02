/*
 * Takes an exclusive flock on a file in the save folder and hands the open descriptor to an
 * InstanceLock, which holds the lock until it closes it. The file stays on disk afterwards, but
 * only the lock counts, so a leftover file blocks nobody.
 */
#include "engine/store/instance_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& folder, std::string_view app_name,
                                                    std::string& error) {
  std::string file_name;
  // Names differing only in case share one lock: "Game" and "GAME" both give game.lock.
  for (const char c : app_name) file_name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string path = (std::filesystem::path(folder) / (file_name + ".lock")).string();
  // O_CLOEXEC: a program the app starts must not inherit the lock and keep it after the app has quit.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = fmt::format("Cannot open {}: {}", path, std::strerror(errno));
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int reason = errno;
    close(fd);
    error = reason == EWOULDBLOCK ? fmt::format("{} is already running with this save folder: {}", app_name, folder)
                                  : fmt::format("Cannot lock {}: {}", path, std::strerror(reason));
    return nullptr;
  }
  return std::make_unique<InstanceLock>(fd);
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
