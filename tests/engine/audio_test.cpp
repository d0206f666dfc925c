/*
 * Checks how clip lengths are read from WAV and Ogg headers and how sources start, advance, pause
 * and end on that timing. A headless backend stands in for the sound device and keeps a table of
 * voices, so tests can see the gain, loop and pause values that would reach a real mixer. Sources
 * are moved on by stepping the world, and the number of 0.02 s frames until silence serves as the
 * measure of length. Listener volume and pause are global and are put back around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core_support.hpp"
#include "engine/audio.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Plays its source from its own update, at the frame it is told to.
class Jukebox : public Behaviour {
 public:
  // Compared with a counter that starts at 0, so -1 matches no update and 3 means the fourth one.
  int playAtUpdate = -1;
  int updates = 0;
  void update() override {
    if (updates++ == playAtUpdate) gameObject().getComponent<AudioSource>()->play();
  }
};

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioClips::clearCache();
    auto b = std::make_unique<HeadlessAudioBackend>();
    // The raw pointer has to be taken before the move, because Audio owns the backend from then on
    // and the tests only look into it.
    headless = b.get();
    Audio::setBackend(std::move(b));
    AudioListener::setVolume(1.0f);
    AudioListener::setPause(false);
  }
  void TearDown() override {
    // Pause and volume belong to no world, so they would carry over into whatever test runs next.
    AudioListener::setPause(false);
    AudioListener::setVolume(1.0f);
    EngineTest::TearDown();
  }
  AudioSource* source(const char* clip, bool loop = false, GameObject** out = nullptr) {
    GameObject* o = world.createObject("speaker");
    auto* s = o->addComponent<AudioSource>();
    s->clip = clip;
    s->loop = loop;
    // Playback on activation is turned off so that each test picks the frame in which its sound
    // starts.
    s->playOnAwake = false;
    if (out) *out = o;
    return s;
  }
  // Frames of 0.02 s until the source stops (at most `limit`).
  int framesUntilSilent(AudioSource* s, int limit = 1000) {
    int n = 0;
    // The limit ends the loop for sources that would never stop by themselves, such as one with
    // pitch 0.
    while (s->isPlaying() && n < limit) {
      world.step(0.02);
      ++n;
    }
    return n;
  }
  std::string tempFile(const std::string& name, const std::string& bytes) {
    // The process id in the name keeps test programs running side by side from writing the same
    // file. Reusing a name within one run overwrites the earlier content.
    fs::path p = fs::path(ASTRO_BINARY_DIR) / "testdata" / ("audio_" + std::to_string(::getpid()) + "_" + name);
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed to a reader.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  HeadlessAudioBackend* headless = nullptr;
};

// Writes the low bytes of a number, least significant first, as WAV and Ogg headers store them:
// le(1000, 2) gives the bytes e8 03.
std::string le(uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  return s;
}

}  // namespace

ENGINE_TYPE(Jukebox) { t.field("playAtUpdate", &Jukebox::playAtUpdate); }

TEST_F(AudioTest, ClipLengthsComeFromTheFileHeader) {
  EXPECT_DOUBLE_EQ(AudioClips::get("half")->length, 0.5);
  EXPECT_EQ(AudioClips::get("half")->sampleRate, 8000);
  EXPECT_DOUBLE_EQ(AudioClips::get("stereo")->length, 0.25);
  EXPECT_EQ(AudioClips::get("stereo")->channels, 2);

  // A streamed WAV whose data size is unset: the bytes present count.
  std::string fmt = "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(1000, 4) + le(2000, 4) + le(2, 2) + le(16, 2);
  // Both sizes hold the largest 32-bit value instead of a real length. The format gives 2000 bytes
  // a second, so the 500 bytes present make 0.25 s.
  std::string streamed = "RIFF" + le(0xffffffff, 4) + "WAVE" + fmt + "data" + le(0xffffffff, 4) + std::string(500, '\0');
  auto s = AudioClips::readWav(tempFile("streamed.wav", streamed));
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->length, 0.25);

  // Ogg Vorbis: rate from the identification header, samples from the last page.
  auto page = [](uint64_t granule, const std::string& body) {
    // Builds a page with a single segment. Its length is written in one byte, and 255 would mean
    // that the packet continues, so bodies must stay shorter than that.
    return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + le(granule, 8) + le(1, 4) + le(0, 4) + le(0, 4) +
           std::string(1, '\x01') + std::string(1, static_cast<char>(body.size())) + body;
  };
  std::string id = std::string(1, '\x01') + "vorbis" + le(0, 4) + std::string(1, '\x02') + le(22050, 4) +
                   le(0, 4) + le(0, 4) + le(0, 4) + std::string(2, '\0');
  // The last page's position is 66150 samples, which at 22050 a second makes 3.0 s.
  std::string ogg = page(0, id) + page(44100 * 3 / 2, std::string(20, 'x'));
  auto o = AudioClips::readOgg(tempFile("clip.ogg", ogg));
  ASSERT_TRUE(o);
  EXPECT_DOUBLE_EQ(o->length, 3.0);
  EXPECT_EQ(o->channels, 2);

  // These are empty, cut off after the first mark, or start correctly and then hold nonsense. Both
  // readers must return nothing for each.
  for (const char* junk : {"", "RIFF", "OggS and nothing else at all, not even close to a header....."})
    EXPECT_FALSE(AudioClips::readWav(tempFile("junk", junk)) || AudioClips::readOgg(tempFile("junk", junk))) << junk;
}

// A clip that cannot be loaded still yields an object with a length, so the game's timing goes on
// without the sound.
TEST_F(AudioTest, MissingOrBrokenClipsGetTheDefaultLengthAndOneLogLine) {
  int before = logCount(LogLevel::Warning);
  for (const char* name : {"nothing", "broken", "../escape"}) {
    auto c = AudioClips::get(name);
    EXPECT_DOUBLE_EQ(c->length, AudioClips::defaultLength) << name;
    EXPECT_FALSE(c->fromFile()) << name;
  }
  // A second request for the same missing name must not add a line, so the total stays at 4: one
  // for each of the two names not found and two for the broken file.
  AudioClips::get("nothing");
  EXPECT_EQ(logCount(LogLevel::Warning) - before, 4);  // broken says unreadable and silent
  AudioSource* s = source("nothing");
  s->play();
  // 50 frames of 0.02 s show that the default length is 1 s.
  EXPECT_EQ(framesUntilSilent(s), 50);
}

TEST_F(AudioTest, IsPlayingFollowsTheClipLength) {
  // A 0.5 s clip takes 25 frames. At pitch 2 it takes 0.25 s, which is 12.5 frames and so ends in
  // the 13th. A negative pitch counts by its absolute value, and the time scale leaves the count
  // unchanged.
  struct Case {
    const char* name;
    float pitch;
    float timeScale;
    int frames;  // of 0.02 s real time
  } cases[] = {
      {"plain", 1.0f, 1.0f, 25},
      {"double pitch", 2.0f, 1.0f, 13},
      {"negative pitch plays at its size", -2.0f, 1.0f, 13},
      {"time scale does not slow sound", 1.0f, 0.3f, 25},
      {"time scale 0 (pause menus)", 1.0f, 0.0f, 25},
  };
  for (const auto& c : cases) {
    world.setTimeScale(c.timeScale);
    AudioSource* s = source("half");
    s->pitch = c.pitch;
    s->play();
    EXPECT_TRUE(s->isPlaying()) << c.name;
    EXPECT_EQ(framesUntilSilent(s), c.frames) << c.name;
    EXPECT_TRUE(headless->voices().empty()) << c.name;  // the voice was stopped at the end
  }
  world.setTimeScale(1.0f);
  AudioSource* held = source("half");
  held->pitch = 0.0f;
  held->play();
  // Pitch 0 never advances the clip, so the count stops at the limit rather than at the clip's
  // end.
  EXPECT_EQ(framesUntilSilent(held, 200), 200);
}

TEST_F(AudioTest, PlayFromAnUpdateStartsThatFrame) {
  GameObject* o = nullptr;
  AudioSource* s = source("half", false, &o);
  // The update that calls play belongs to the fourth step. That frame must not count towards the
  // clip, so time is still 0 afterwards and the full 25 frames follow.
  o->addComponent<Jukebox>()->playAtUpdate = 3;
  for (int i = 0; i < 4; ++i) world.step(0.02);
  ASSERT_TRUE(s->isPlaying());
  EXPECT_DOUBLE_EQ(s->time(), 0.0);
  EXPECT_EQ(framesUntilSilent(s), 25);
}

TEST_F(AudioTest, LoopPauseAndStop) {
  AudioSource* s = source("half", true);
  s->play();
  for (int i = 0; i < 60; ++i) world.step(0.02);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2, 1e-9);  // 1.2 s into a 0.5 s loop
  EXPECT_TRUE(headless->voices().begin()->second.loop);

  // Pausing a source makes isPlaying false but keeps its voice, marked as paused, and its
  // position.
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(headless->voices().begin()->second.paused);
  for (int i = 0; i < 30; ++i) world.step(0.02);
  EXPECT_NEAR(s->time(), 0.2, 1e-9);
  s->unPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(headless->voices().begin()->second.paused);

  // Loop switched off while playing: it ends at the end of the current pass.
  s->loop = false;
  // The position was 0.2 s, so the 0.3 s left of the pass takes 15 frames.
  EXPECT_EQ(framesUntilSilent(s), 15);
  s->play();
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(headless->voices().empty());
  s->unPause();  // not paused: nothing happens
  EXPECT_FALSE(s->isPlaying());
}

// Sound follows the object's activation: switching it off drops the voice, and switching it on
// starts the clip again from 0 instead of resuming. Disabling only the component stops it too.
TEST_F(AudioTest, PlayOnAwakeFollowsActivation) {
  auto* o = world.build(Json::parse(
      R"({"name": "music", "components": [{"type": "AudioSource", "clip": "half", "loop": true, "volume": 0.5}]})"));
  ASSERT_TRUE(o);
  auto* s = o->getComponent<AudioSource>();
  EXPECT_TRUE(s->playOnAwake);
  EXPECT_TRUE(s->isPlaying());
  o->setActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(headless->voices().empty());
  int before = logCount(LogLevel::Warning);
  s->play();  // inactive: refused with a line
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(logCount(LogLevel::Warning) - before, 1);
  o->setActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_DOUBLE_EQ(s->time(), 0.0);
  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  // A copy takes the settings but not the playback.
  s->setEnabled(true);
  // The original is playing again at this point. The copy starts a voice of its own through
  // playOnAwake, hence two voices, and stopping the copy must leave the first one running.
  auto* copy = world.instantiate(*o)->getComponent<AudioSource>();
  EXPECT_EQ(copy->clip, "half");
  EXPECT_FLOAT_EQ(copy->volume, 0.5f);
  EXPECT_EQ(headless->voices().size(), 2u);
  copy->stop();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(headless->voices().size(), 1u);
}

TEST_F(AudioTest, VolumeMuteAndListener) {
  AudioSource* s = source("half", true);
  s->volume = 0.5f;
  s->play();
  // Reads the first voice in the table, which is the right one only because this test keeps a
  // single voice.
  auto gain = [&] { return headless->voices().begin()->second.gain; };
  EXPECT_FLOAT_EQ(gain(), 0.5f);
  AudioListener::setVolume(0.5f);
  world.step(0.02);
  // Gain is the source volume times the listener volume, 0.5 * 0.5 = 0.25, and a change reaches
  // the voice on the next frame.
  EXPECT_FLOAT_EQ(gain(), 0.25f);
  s->mute = true;
  world.step(0.02);
  EXPECT_FLOAT_EQ(gain(), 0.0f);
  s->mute = false;
  // A scene with a listener that is switched off hears nothing.
  auto* ears = world.createObject("camera")->addComponent<AudioListener>();
  world.step(0.02);
  EXPECT_FLOAT_EQ(gain(), 0.25f);
  ears->setEnabled(false);
  world.step(0.02);
  EXPECT_FLOAT_EQ(gain(), 0.0f);
  ears->setEnabled(true);

  // The listener's pause holds every sound where it is.
  const double at = s->time();
  AudioListener::setPause(true);
  for (int i = 0; i < 10; ++i) world.step(0.02);
  EXPECT_TRUE(headless->voices().begin()->second.paused);
  EXPECT_DOUBLE_EQ(s->time(), at);
  // Unlike a pause on the source itself, the listener's pause leaves isPlaying true.
  EXPECT_TRUE(s->isPlaying());
  AudioListener::setPause(false);
  world.step(0.02);
  EXPECT_FALSE(headless->voices().begin()->second.paused);
  EXPECT_NEAR(s->time(), at + 0.02, 1e-9);
}

TEST_F(AudioTest, OneShotsOverlapAndCount) {
  AudioSource* s = source("half");
  s->playOneShot("stereo");
  s->playOneShot("stereo", 0.5f);
  // One-shots count as playing even though play was never called. Both last 0.25 s and run side by
  // side, so silence comes after 13 frames and not 26.
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(headless->voices().size(), 2u);
  EXPECT_EQ(framesUntilSilent(s), 13);
  EXPECT_TRUE(headless->voices().empty());
}

TEST_F(AudioTest, DestroyedSourceStopsItsVoice) {
  GameObject* o = nullptr;
  AudioSource* s = source("half", true, &o);
  s->play();
  world.destroy(o);
  // The voice is checked after a frame has run, by which time the destroyed source must have
  // released it. The clip loops, so it could not have ended by itself.
  world.step(0.02);
  EXPECT_TRUE(headless->voices().empty());
}

TEST(AudioResources, EveryShippedSoundHasAReadableHeader) {
  int count = 0;
  for (const auto& e : fs::directory_iterator(fs::path(ASTRO_RESOURCE_DIR) / "sounds")) {
    auto info = e.path().extension() == ".ogg" ? AudioClips::readOgg(e.path().string())
                                               : AudioClips::readWav(e.path().string());
    ASSERT_TRUE(info) << e.path();
    EXPECT_GT(info->length, 0.0) << e.path();
    EXPECT_LT(info->length, 60.0) << e.path();
    ++count;
  }
  // Without this an empty sounds folder would pass, since the loop would check nothing.
  EXPECT_GT(count, 0);
}

TEST_F(AudioTest, TheSoundDeviceOpensOrTheGameStaysSilent) {
  // Either result passes, so the test also runs on machines without sound; what matters is that
  // the backend's name and hasDevice agree with it.
  const bool open = Audio::openDevice();
  EXPECT_EQ(Audio::hasDevice(), open);
  EXPECT_STREQ(Audio::backend().name(), open ? "sdl2_mixer" : "headless");
  // Timing is the same either way.
  AudioSource* s = source("half");
  s->play();
  EXPECT_EQ(framesUntilSilent(s), 25);
  Audio::closeDevice();
  EXPECT_FALSE(Audio::hasDevice());
}
