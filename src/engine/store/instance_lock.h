#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Keeps a second copy of the app off the same save folder. Held from Acquire until destruction; the
/// system drops it when the process ends, however it ends, so a crash never leaves the folder locked.
class InstanceLock {
 public:
  /// Locks `folder/<app_folder>.lock`. On failure answers null and fills `error` with a message for the
  /// player, "<app_name> is already running with this save folder: <folder>" when another copy holds it.
  static std::unique_ptr<InstanceLock> Acquire(const std::string& folder, std::string_view app_name,
                                               std::string& error);

  explicit InstanceLock(int fd) : fd_(fd) {}
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace engine
