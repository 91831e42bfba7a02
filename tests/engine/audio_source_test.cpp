/*
 * Drives AudioSource components inside a Runtime whose audio service makes no sound, and measures
 * playback in steps rather than in real time. The fixture wires assets, audio and runtime
 * together; tests then act on a source, step the runtime and read back IsPlaying, the playing
 * volumes and the collected warnings. The lengths come out at 80 steps a second, so 0.25 s is 20
 * steps. The clip files are made once and shared, while the services are fresh for each test.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/host.h"
#include "engine/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A silent service over clips made with sox: "quarter" lasts 20 steps, "tenth" 8; "lost" has no file.
class AudioSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp writes the final name into this array, so it must be writable, and folder_ can be
    // filled only after the call.
    char pattern[] = "/tmp/audio_source_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    const std::string sox = "sox -q -n -r 44100 -c 1 ";
    ASSERT_EQ(std::system((sox + folder_ + "/quarter.ogg synth 0.25 sine 440 vol 0.3").c_str()), 0);
    ASSERT_EQ(std::system((sox + folder_ + "/tenth.ogg synth 0.1 sine 660 vol 0.3").c_str()), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  // The runtime gets plain pointers to the assets and the audio, so both must outlive it. "lost"
  // claims one second but has no file behind it.
  AudioSourceTest() {
    quarter_ = &assets_.AddSound({"quarter", "quarter.ogg", 0.25f});
    tenth_ = &assets_.AddSound({"tenth", "tenth.ogg", 0.1f});
    lost_ = &assets_.AddSound({"lost", "lost.ogg", 1});
    audio_ = Audio::Open(folder_, Audio::Backend::Silent);
    audio_->set_warning_sink([this](const std::string& w) { warnings_.push_back(w); });
    Services services;
    services.clock = std::make_unique<ManualClock>();
    services.assets = &assets_;
    services.audio = audio_.get();
    runtime_ = std::make_unique<Runtime>(std::move(services));
  }
  // The runtime goes first, while the audio and assets it points at still exist.
  ~AudioSourceTest() override { runtime_.reset(); }

  // Each call makes a new object, so two calls give two independent sources.
  AudioSource* Source(const SoundData* clip) {
    auto* source = Object::Create("Speaker")->AddComponent<AudioSource>();
    source->set_clip(clip);
    return source;
  }
  // Steps until the source falls silent; answers how many steps it took.
  int StepsUntilSilent(const AudioSource& source, int limit = 200) {
    // The step comes before the check, so a source that falls silent in the first step answers 1.
    // Reaching the limit while still playing answers -1.
    for (int i = 1; i <= limit; ++i) {
      runtime_->Step();
      if (!source.IsPlaying()) return i;
    }
    return -1;
  }

  static inline std::string folder_;
  Assets assets_;
  const SoundData* quarter_ = nullptr;
  const SoundData* tenth_ = nullptr;
  const SoundData* lost_ = nullptr;
  std::vector<std::string> warnings_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Runtime> runtime_;
};

TEST_F(AudioSourceTest, SilentPlaybackLastsTheClipsLength) {
  AudioSource* source = Source(quarter_);
  EXPECT_FLOAT_EQ(source->clip_length(), 0.25f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(StepsUntilSilent(*source), 20);

  // Paused it holds its place; played again it starts over.
  source->Play();
  // 10 of the 20 steps are used up here. The 50 steps under Pause do not count, which leaves 10
  // after UnPause.
  for (int i = 0; i < 10; ++i) runtime_->Step();
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  for (int i = 0; i < 50; ++i) runtime_->Step();
  source->UnPause();
  EXPECT_EQ(StepsUntilSilent(*source), 10);
  source->Play();
  for (int i = 0; i < 10; ++i) runtime_->Step();
  // Play on a sounding source restarts it: 20 steps follow, not the 10 that were left.
  source->Play();
  EXPECT_EQ(StepsUntilSilent(*source), 20);

  // The app in the background holds every sound.
  source->Play();
  // Unlike Pause on the source, PauseAll leaves IsPlaying true, though the clip's time stands
  // still.
  audio_->PauseAll();
  for (int i = 0; i < 50; ++i) runtime_->Step();
  EXPECT_TRUE(source->IsPlaying());
  audio_->ResumeAll();
  EXPECT_EQ(StepsUntilSilent(*source), 20);

  // A loop set in the step it started in takes; a switched-off source falls silent.
  source->Play();
  source->set_loop(true);
  // 100 steps are five times the clip's length, so -1 shows that the loop took hold.
  EXPECT_EQ(StepsUntilSilent(*source, 100), -1);
  source->set_enabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAtScaledVolume) {
  AudioSource* source = Source(tenth_);
  source->set_volume(0.5f);
  source->Play();
  source->PlayOneShot(quarter_, 0.5f);
  // These 5 steps put the second one-shot's end at step 25, which is 20 steps after this loop.
  for (int i = 0; i < 5; ++i) runtime_->Step();
  source->PlayOneShot(quarter_);
  // Each voice sounds at the source's volume times its own scale: 0.5 for the clip, 0.5 * 0.5 =
  // 0.25 for the first one-shot, and 0.5 for the second, whose scale defaults to 1.
  EXPECT_EQ(audio_->PlayingVolumes(), (std::vector<float>{0.5f, 0.25f, 0.5f}));
  source->set_volume(1);
  // A new volume reaches voices that already sound, and the first one-shot keeps its scale of 0.5.
  EXPECT_EQ(audio_->PlayingVolumes(), (std::vector<float>{1, 0.5f, 1}));
  source->set_mute(true);
  // Muting sets the volumes to 0 but ends nothing: three voices are still listed.
  EXPECT_EQ(audio_->PlayingVolumes(), (std::vector<float>{0, 0, 0}));
  source->set_mute(false);
  // The clip ends after 8 steps, the first one-shot after 20, the second 5 steps later.
  EXPECT_EQ(StepsUntilSilent(*source), 20);
  source->PlayOneShot(quarter_);
  // Stop ends one-shots too, not just the source's own clip.
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(audio_->PlayingVolumes().empty());
}

TEST_F(AudioSourceTest, MissingClipWarnsOnceAndPlaysNothing) {
  AudioSource* source = Source(lost_);
  source->Play();
  source->PlayOneShot(lost_);
  // A second source with the same clip adds no warning, so the warning is given once per clip and
  // not once per source.
  Source(lost_)->Play();
  EXPECT_FALSE(source->IsPlaying());
  // The length is 0 and not the declared 1, as there is no file to take it from.
  EXPECT_EQ(source->clip_length(), 0);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("lost.ogg"), std::string::npos) << warnings_[0];
}

TEST_F(AudioSourceTest, TemplateFieldsConfigureAndPlayOnAwake) {
  TemplateData speaker{"speaker", {}};
  speaker.root.name = "Speaker";
  // Values are given as text, the way a template holds them. There is no play_on_awake among them,
  // so its default of true is tested below.
  speaker.root.components.push_back({"AudioSource",
                                     {{{"clip", {"quarter"}, "t:1"},
                                       {"volume", {"0.4"}, "t:2"},
                                       {"pitch", {"1.5"}, "t:3"},
                                       {"spatial_blend", {"0.25"}, "t:4"},
                                       {"min_distance", {"2"}, "t:5"},
                                       {"max_distance", {"40"}, "t:6"},
                                       {"mute", {"true"}, "t:7"},
                                       {"loop", {"false"}, "t:8"}}}});
  Object* object = runtime_->Instantiate(speaker, nullptr);
  auto* source = object->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip(), quarter_);
  EXPECT_FLOAT_EQ(source->volume(), 0.4f);
  EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(source->spatial_blend(), 0.25f);
  EXPECT_FLOAT_EQ(source->min_distance(), 2);
  EXPECT_FLOAT_EQ(source->max_distance(), 40);
  EXPECT_TRUE(source->mute());
  EXPECT_TRUE(source->play_on_awake());
  EXPECT_TRUE(source->IsPlaying()) << "plays on awake";
  // The muted source holds a voice at volume 0, so it counts as playing.
  EXPECT_EQ(audio_->PlayingVolumes(), (std::vector<float>{0}));

  // Deactivated it stops; activated again it plays from the start.
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  object->SetActive(true);
  // The full 20 steps pass even at pitch 1.5, so pitch does not shorten the time counted here.
  EXPECT_EQ(StepsUntilSilent(*source), 20);
  source->set_play_on_awake(false);
  object->SetActive(false);
  // With play_on_awake off, activating the object again starts nothing.
  object->SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
