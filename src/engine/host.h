#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

/// The immediate answer of a host call.
struct HostReply {
  enum class Kind {
    Missing,  // the host has no such method: the call failed
    Bool,
    Text,
  };
  Kind kind = Kind::Missing;
  bool flag = false;
  std::string text;

  // Named makers rather than constructors, since a text literal would pick a bool overload.
  static HostReply Missing() { return {}; }
  static HostReply Bool(bool value) { return {Kind::Bool, value, {}}; }
  static HostReply Text(std::string value) { return {Kind::Text, false, std::move(value)}; }

  bool missing() const { return kind == Kind::Missing; }
  /// The flag of a Bool reply; false for any other.
  bool AsBool() const { return kind == Kind::Bool && flag; }
  /// The text of a Text reply; empty for any other.
  const std::string& AsText() const { return text; }
};

/// An answer that arrives later, as a message to every component of the object named `receiver`.
struct HostMessage {
  std::string receiver;
  std::string method;
  std::string arg;
};

/// The platform around the game: named calls with text arguments, answered at once, and answers that
/// arrive later, in a later step and exactly once, as messages through Runtime::PostMessage.
class Host {
 public:
  virtual ~Host();
  virtual HostReply Call(std::string_view method, const std::vector<std::string>& args) = 0;
};

/// The base of a host whose later answers must not reach the game inside the call that caused them, even
/// when the platform has them at once: an answer is handed to the runtime's message queue, which the
/// runtime delivers at the start of the next step, once.
class QueueingHost : public Host {
 protected:
  /// An answer given while no runtime exists (between a teardown and the next boot) is for a game that has
  /// gone: it is logged and dropped.
  void Answer(std::string receiver, std::string method, std::string arg);
};

/// One later answer of a scripted method.
using ScriptedAnswer = HostMessage;

/// A host for tests and tools: each method gives a fixed reply and schedules fixed later answers; a method
/// not in the script answers Missing. Every call is recorded.
class ScriptedHost : public QueueingHost {
 public:
  struct Record {
    std::string method;
    std::vector<std::string> args;
  };

  void Script(std::string method, HostReply reply, std::vector<ScriptedAnswer> answers = {});
  HostReply Call(std::string_view method, const std::vector<std::string>& args) override;
  const std::vector<Record>& calls() const { return calls_; }

 private:
  struct Entry {
    HostReply reply;
    std::vector<ScriptedAnswer> answers;
  };
  std::map<std::string, Entry, std::less<>> script_;
  std::vector<Record> calls_;
};

}  // namespace engine
