/*
 * Queues a platform's later answers on the current runtime and plays back scripted calls: a call
 * looks up its method, queues that method's later answers and returns its fixed reply.
 */
#include "engine/host.h"

#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

Host::~Host() = default;

void QueueingHost::Answer(std::string receiver, std::string method, std::string arg) {
  Runtime* runtime = Runtime::current();
  if (!runtime) {
    Logf(LogLevel::Warning, "host answer '{}' for '{}' dropped: the game is not running", method, receiver);
    return;
  }
  runtime->PostMessage(std::move(receiver), std::move(method), std::move(arg));
}

void ScriptedHost::Script(std::string method, HostReply reply, std::vector<ScriptedAnswer> answers) {
  // Scripting a method again replaces both its reply and its answers.
  script_[std::move(method)] = {std::move(reply), std::move(answers)};
}

HostReply ScriptedHost::Call(std::string_view method, const std::vector<std::string>& args) {
  // Recorded before the lookup, so calls to unscripted methods show up too.
  calls_.push_back({std::string(method), args});
  const auto it = script_.find(method);
  if (it == script_.end()) return HostReply::Missing();
  for (const ScriptedAnswer& a : it->second.answers) Answer(a.receiver, a.method, a.arg);
  return it->second.reply;
}

}  // namespace engine
