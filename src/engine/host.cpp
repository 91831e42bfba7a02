#include "engine/host.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

Host::~Host() = default;

void QueueingHost::Answer(std::string receiver, std::string method, std::string arg, int after_steps) {
  const uint64_t wait = static_cast<uint64_t>(std::max(after_steps, 1));
  queue_.push_back({steps_ + wait, {std::move(receiver), std::move(method), std::move(arg)}});
}

void QueueingHost::BeginStep(Runtime& runtime) {
  ++steps_;
  // Taken out of the queue before posting, so that each answer goes exactly once whatever posting does.
  std::vector<HostMessage> due;
  auto still_waiting =
      std::stable_partition(queue_.begin(), queue_.end(), [&](const Scheduled& s) { return s.due > steps_; });
  for (auto it = still_waiting; it != queue_.end(); ++it) due.push_back(std::move(it->message));
  queue_.erase(still_waiting, queue_.end());
  for (HostMessage& m : due) runtime.PostMessage(std::move(m.receiver), std::move(m.method), std::move(m.arg));
}

void ScriptedHost::Script(std::string method, HostReply reply, std::vector<ScriptedAnswer> answers) {
  script_[std::move(method)] = {std::move(reply), std::move(answers)};
}

HostReply ScriptedHost::Call(std::string_view method, const std::vector<std::string>& args) {
  calls_.push_back({std::string(method), args});
  const auto it = script_.find(method);
  if (it == script_.end()) return HostReply::Missing();
  for (const ScriptedAnswer& a : it->second.answers)
    Answer(a.message.receiver, a.message.method, a.message.arg, a.after_steps);
  return it->second.reply;
}

}  // namespace engine
