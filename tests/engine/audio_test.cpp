/*
 * Checks the Audio service directly, below any component: loading clips, timing voices, reusing
 * channels and choosing a backend. Most tests run once per backend through the test parameter and
 * expect the same answers from both. Time is a plain counter that the service reads through a
 * callback, so a test moves playback on by raising step_ and never waits. Warnings are collected
 * through a second callback.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Clips made with sox for the test: a 0.25 s tone is 20 steps, a 0.1 s one 8. Each test runs silent and
// with a device (the sound system's stand-in driver), which must behave alike.
class AudioTest : public ::testing::TestWithParam<Audio::Backend> {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/audio_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    const std::string sox = "sox -q -n -r 44100 -c 2 ";
    ASSERT_EQ(std::system((sox + folder_ + "/quarter.ogg synth 0.25 sine 440 vol 0.3").c_str()), 0);
    ASSERT_EQ(std::system((sox + folder_ + "/tenth.ogg synth 0.1 sine 660 vol 0.3").c_str()), 0);
    // This clip differs from the others in file format and in the sample rate asked for, so length
    // in seconds must not depend on either.
    ASSERT_EQ(std::system((sox + "-r 22050 " + folder_ + "/half.wav synth 0.5 sine 330 vol 0.3").c_str()), 0);
    // The file exists and starts like an Ogg stream but holds no sound, so loading fails at
    // decoding and not at opening. The temporary stream closes, and so writes its text, at the end
    // of this statement.
    std::ofstream(folder_ + "/noise.ogg") << "OggS but nothing after it";
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  void SetUp() override {
    // SDL takes its driver's name from the environment, so this must be set before Open. It is
    // cleared right after, to keep it from other tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio_ = Audio::Open(folder_, GetParam());
    unsetenv("SDL_AUDIODRIVER");
    // A device that fails to open falls back to silence. Without this check the Device run could
    // pass while testing the silent backend twice.
    ASSERT_EQ(audio_->backend(), GetParam()) << audio_->silent_reason();
    audio_->set_steps([this] { return step_; });
    audio_->set_warning_sink([this](const std::string& w) { warnings_.push_back(w); });
  }
  // Runs steps and answers at which of them (counted from 1) the voice was first no longer playing.
  int StepsUntilSilent(Voice voice, int limit = 100) {
    // The counter moves before the question is asked, so the answer is never 0; -1 means still
    // playing at the limit.
    for (int i = 1; i <= limit; ++i) {
      ++step_;
      if (!audio_->IsPlaying(voice)) return i;
    }
    return -1;
  }
  const AudioClip& Load(const char* name, const char* file) {
    // Each SoundData has its own allocation, so its address stays the same when the vector grows.
    // The declared length of 0 forces the real one to come from the file.
    sounds_.push_back(std::make_unique<SoundData>(SoundData{name, file, 0}));
    const AudioClip* clip = audio_->Clip(*sounds_.back());
    EXPECT_NE(clip, nullptr) << name;
    return *clip;
  }

  static inline std::string folder_;
  std::unique_ptr<Audio> audio_;
  // Starts well above 0, so that a test can turn it back as a new runtime would.
  uint64_t step_ = 1000;
  std::vector<std::string> warnings_;
  std::vector<std::unique_ptr<SoundData>> sounds_;
};

TEST_P(AudioTest, ClipsKnowTheirLengthFromTheFile) {
  struct Case {
    const char* file;
    float seconds;
    uint64_t steps;
  };
  const Case cases[] = {{"quarter.ogg", 0.25f, 20}, {"tenth.ogg", 0.1f, 8}, {"half.wav", 0.5f, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const AudioClip& clip = Load(c.file, c.file);
    // The length in seconds may be off by a little, but the steps must be exact: 0.1 s at 80 steps
    // a second is 8.
    EXPECT_NEAR(clip.length, c.seconds, 1e-4);
    EXPECT_EQ(clip.steps, c.steps);
    // Comparing addresses shows that the second request gives the same clip object.
    EXPECT_EQ(audio_->Clip(*sounds_.back()), &clip) << "loaded once, then kept";
  }
  EXPECT_TRUE(warnings_.empty());
}

TEST_P(AudioTest, UnplayableFileWarnsOnce) {
  for (const char* file : {"absent.ogg", "noise.ogg"}) {
    SCOPED_TRACE(file);
    warnings_.clear();
    const SoundData sound{file, file, 1};
    EXPECT_EQ(audio_->Clip(sound), nullptr);
    // The second request fails too but adds no warning, so the failure is remembered.
    EXPECT_EQ(audio_->Clip(sound), nullptr);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(file), std::string::npos) << warnings_[0];
  }
}

TEST_P(AudioTest, PlaybackIsTimedInSteps) {
  const AudioClip& quarter = Load("quarter", "quarter.ogg");
  EXPECT_EQ(StepsUntilSilent(audio_->Play(quarter, false, 1)), 20);

  // Pausing the voice, or everything, stops its time.
  Voice voice = audio_->Play(quarter, false, 1);
  // 5 steps are used here. Neither the 50 under Pause nor the 50 under PauseAll count, so 15 of 20
  // remain.
  step_ += 5;
  audio_->Pause(voice);
  step_ += 50;
  // A voice paused by itself is not playing, while one held by PauseAll still is.
  EXPECT_FALSE(audio_->IsPlaying(voice));
  EXPECT_TRUE(audio_->IsPaused(voice));
  audio_->Resume(voice);
  audio_->PauseAll();
  step_ += 50;
  EXPECT_TRUE(audio_->IsPlaying(voice)) << "held with everything, still playing";
  audio_->ResumeAll();
  EXPECT_EQ(StepsUntilSilent(voice), 15);

  // A loop goes on until stopped.
  voice = audio_->Play(quarter, true, 1);
  // 500 steps are 25 rounds of the clip.
  EXPECT_EQ(StepsUntilSilent(voice, 500), -1);
  audio_->Stop(voice);
  EXPECT_FALSE(audio_->IsPlaying(voice));

  // A new runtime counts steps from 0 again: that moves no time.
  voice = audio_->Play(quarter, false, 1);
  // The counter drops from over 1000 to 3. A plain unsigned subtraction would wrap to a huge
  // elapsed time and end the voice at once; instead the whole 20 steps are still to come.
  step_ = 3;
  EXPECT_TRUE(audio_->IsPlaying(voice));
  EXPECT_EQ(StepsUntilSilent(voice), 20);
}

TEST_P(AudioTest, StaleVoiceCannotTouchTheNextSound) {
  const AudioClip& tenth = Load("tenth", "tenth.ogg");
  const Voice old_voice = audio_->Play(tenth, false, 0.5f);
  // 8 steps are the whole length of this clip, so its channel is free for the next one.
  step_ += 8;
  const Voice next = audio_->Play(tenth, true, 0.7f);
  // Both voices now name the same channel, so the channel number alone cannot tell them apart. The
  // checks below would prove nothing if the channels differed.
  ASSERT_EQ(next.channel, old_voice.channel) << "the finished sound's channel is reused";
  audio_->Stop(old_voice);
  audio_->SetVolume(old_voice, 0);
  audio_->Pause(old_voice);
  EXPECT_TRUE(audio_->IsPlaying(next));
  EXPECT_FLOAT_EQ(audio_->Volume(next), 0.7f);
  // A stale voice reads as volume 0, not as the volume of the sound now in its channel.
  EXPECT_EQ(audio_->Volume(old_voice), 0);
}

TEST_P(AudioTest, ChannelsGrowWhenAllAreTaken) {
  const AudioClip& quarter = Load("quarter", "quarter.ogg");
  std::vector<Voice> voices;
  // Looping voices never end by themselves, so each Play has to find another channel.
  for (int i = 0; i < Audio::kMaxChannels; ++i) voices.push_back(audio_->Play(quarter, true, 1));
  EXPECT_EQ(audio_->channel_count(), Audio::kMaxChannels);
  for (const Voice& v : voices) EXPECT_TRUE(audio_->IsPlaying(v));
  EXPECT_TRUE(warnings_.empty());
  // One voice beyond the limit is refused with channel -1 and a warning; no playing sound is cut
  // off for it.
  EXPECT_EQ(audio_->Play(quarter, false, 1).channel, -1);
  EXPECT_EQ(warnings_.size(), 1u);
}

// The function names the runs, so a failure shows which backend it came from.
INSTANTIATE_TEST_SUITE_P(Backends, AudioTest, ::testing::Values(Audio::Backend::Silent, Audio::Backend::Device),
                         [](const auto& info) { return info.param == Audio::Backend::Silent ? "Silent" : "Device"; });

TEST(AudioBackendTest, FollowsTheEnvironment) {
  setenv("AUDIO_TEST_BACKEND", "none", 1);
  EXPECT_EQ(Audio::RequestedBackend("AUDIO_TEST_BACKEND"), Audio::Backend::Silent);
  setenv("AUDIO_TEST_BACKEND", "", 1);
  EXPECT_EQ(Audio::RequestedBackend("AUDIO_TEST_BACKEND"), Audio::Backend::Device);
  unsetenv("AUDIO_TEST_BACKEND");
  // With the variable unset, the device is the default.
  EXPECT_EQ(Audio::RequestedBackend("AUDIO_TEST_BACKEND"), Audio::Backend::Device);
  // A driver that cannot open falls back to silence and says why.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto audio = Audio::Open("");
  unsetenv("SDL_AUDIODRIVER");
  // Open still returns an object after the failure; backend() tells which kind it became.
  EXPECT_EQ(audio->backend(), Audio::Backend::Silent);
  EXPECT_NE(audio->silent_reason(), "");
}

}  // namespace
}  // namespace engine
