/*
 * Checks how a scripted host answers calls: at once through the returned reply, and later through
 * messages sent to a named object. The fixture hands a ScriptedHost to a Runtime, and the tests
 * add components that call the host or write what reaches them into a shared trace. Stepping the
 * runtime delivers the waiting messages, so the trace ties each one to a frame. The last test runs
 * a host with no runtime and reads the log instead.
 */
#include "engine/host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Notes each message with the frame it arrived in.
class Listener : public Component {
 public:
  explicit Listener(Trace* trace) : trace_(trace) {}
  void OnMessage(std::string_view method, std::string_view arg) override {
    trace_->push_back(fmt::format("{}:{}({})", runtime().frame(), method, arg));
    // This call is made from inside a delivery, so its own answer, videoAdLoaded, must not join
    // the batch being handed out.
    if (method == "videoAdPlayed") reply_ = runtime().host().Call("loadVideo", {});
  }
  HostReply reply_;

 private:
  Trace* trace_;
};

// Calls the host from its per-frame call at one frame, and notes what had arrived by the call's end.
class Caller : public Component {
 public:
  Caller(Trace* trace, uint64_t at) : trace_(trace), at_(at) { SetFrameCalls(true); }
  void Update() override {
    if (runtime().frame() != at_) return;
    const std::size_t before = trace_->size();
    reply = runtime().host().Call("showVideo", {"reward", "2"});
    arrived_inside_call = trace_->size() - before;
  }
  HostReply reply;
  std::size_t arrived_inside_call = 0;

 private:
  Trace* trace_;
  uint64_t at_;
};

class HostTest : public ::testing::Test {
 protected:
  HostTest() {
    auto host = std::make_unique<ScriptedHost>();
    // Taken before ownership moves into the services; the tests use it only while runtime_ is
    // alive.
    host_ = host.get();
    host_->Script("showVideo", HostReply::Bool(true),
                  {{"Bridge", "videoAdPlayed", "reward"}, {"Bridge", "videoAdClosed", ""}});
    host_->Script("loadVideo", HostReply::Text("loading"), {{"Bridge", "videoAdLoaded", ""}});
    Services services;
    services.clock = std::make_unique<ManualClock>();
    services.assets = &assets_;
    services.host = std::move(host);
    runtime_ = std::make_unique<Runtime>(std::move(services));
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime_->Step();
  }

  Assets assets_;
  Trace trace_;
  ScriptedHost* host_ = nullptr;
  // Declared last so that it is destroyed first, while the assets and the trace its components
  // point to still exist.
  std::unique_ptr<Runtime> runtime_;
};

TEST_F(HostTest, LaterAnswersArriveInTheNextStepExactlyOnce) {
  Object* bridge = Object::Create("Bridge");
  Listener* listener = bridge->AddComponent<Listener>(&trace_);
  // The call is made in frame 3, so its two answers belong to frame 4 and the answer to the nested
  // loadVideo to frame 5.
  Caller* caller = Object::Create("Shop")->AddComponent<Caller>(&trace_, 3);
  Steps(3);
  EXPECT_TRUE(caller->reply.AsBool());
  EXPECT_EQ(caller->arrived_inside_call, 0u);
  EXPECT_TRUE(trace_.empty());
  Steps(1);
  // An answer to a call made while an answer is delivered also waits for the step after.
  EXPECT_EQ(trace_, (Trace{"4:videoAdPlayed(reward)", "4:videoAdClosed()"}));
  EXPECT_EQ(listener->reply_.AsText(), "loading");
  // Running well past frame 5 would expose a message delivered a second time.
  Steps(5);
  EXPECT_EQ(trace_, (Trace{"4:videoAdPlayed(reward)", "4:videoAdClosed()", "5:videoAdLoaded()"}));
  ASSERT_EQ(host_->calls().size(), 2u);
  EXPECT_EQ(host_->calls()[0].method, "showVideo");
  EXPECT_EQ(host_->calls()[0].args, (std::vector<std::string>{"reward", "2"}));
}

TEST_F(HostTest, MissingMethodFailsAndSendsNothing) {
  Object::Create("Bridge")->AddComponent<Listener>(&trace_);
  // Nothing is scripted under this name, yet the call is still recorded, as the count at the end
  // shows.
  const HostReply reply = host_->Call("isEEA", {});
  EXPECT_TRUE(reply.missing());
  EXPECT_FALSE(reply.AsBool());
  EXPECT_EQ(reply.AsText(), "");
  Steps(3);
  EXPECT_TRUE(trace_.empty());
  EXPECT_EQ(host_->calls().size(), 1u);
}

TEST(HostWithoutRuntimeTest, AnswerForAGoneGameIsDroppedWithAWarning) {
  ScriptedHost host;
  host.Script("showVideo", HostReply::Bool(false), {{"Bridge", "videoAdFailedToPlay", ""}});
  std::vector<std::string> warnings;
  SetLogHook([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  EXPECT_FALSE(host.Call("showVideo", {}).AsBool());
  // The hook refers to the local vector, so it is removed before that vector goes away.
  SetLogHook({});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("videoAdFailedToPlay"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace engine
