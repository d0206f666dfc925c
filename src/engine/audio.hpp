#pragma once
// Sound: audio sources that play clips, the listener, and the output backend.
//
// Clips are named files under resources/sounds/ ("shot" -> sounds/shot.wav,
// else sounds/shot.ogg); their length is read from the file header. A name
// with no file gets AudioClips::defaultLength (one log line), so game logic
// that waits for a sound still works.
//
// Clock: the engine keeps every source's playback time itself, in real
// (unscaled) seconds times the source's pitch, exactly as a sound device
// plays: a time scale of 0 (a pause menu) does not stop a sound, and
// `isPlaying` follows the clip length the same with or without a device.
// While the listener is paused (AudioListener::setPause) no source advances
// and `isPlaying` stays as it was.
//
// The backend only makes the sound heard: the headless backend (the default,
// used by tests and --headless) keeps a list of voices; Audio::openDevice()
// switches to the SDL2_mixer device, and stays headless when there is none.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.hpp"

namespace engine {

struct AudioClipInfo {
  std::string name;
  std::string file;      // full path, empty when no file was found
  double length = 1.0;   // seconds
  int channels = 0;      // 0 when unknown
  int sampleRate = 0;    // 0 when unknown
  bool fromFile() const { return !file.empty(); }
};

class AudioClips {
 public:
  static constexpr double defaultLength = 1.0;
  // Cached per resources folder; never null.
  static std::shared_ptr<const AudioClipInfo> get(std::string_view name);
  // Header readers; nullopt when the file is not a readable WAV / Ogg Vorbis.
  static std::optional<AudioClipInfo> readWav(const std::string& path);
  static std::optional<AudioClipInfo> readOgg(const std::string& path);
  static void clearCache();
};

// The output side. Voice ids are never reused; unknown ids are ignored.
class AudioBackend {
 public:
  using Voice = uint64_t;
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts a clip; 0 when it cannot be played (the engine still keeps its time).
  virtual Voice start(const AudioClipInfo& clip, bool loop, float gain, float pitch) = 0;
  virtual void stop(Voice v) = 0;
  virtual void setPaused(Voice v, bool paused) = 0;
  virtual void setGain(Voice v, float gain) = 0;  // source volume x listener volume, 0 when muted
  virtual void setLoop(Voice v, bool loop) = 0;
  virtual void setPitch(Voice, float) {}
};

// Timing only: remembers what would be heard.
class HeadlessAudioBackend : public AudioBackend {
 public:
  struct VoiceState {
    std::string clip;
    bool loop = false;
    bool paused = false;
    float gain = 1.0f;
    float pitch = 1.0f;
  };
  const char* name() const override { return "headless"; }
  Voice start(const AudioClipInfo& clip, bool loop, float gain, float pitch) override;
  void stop(Voice v) override { voices_.erase(v); }
  void setPaused(Voice v, bool p) override;
  void setGain(Voice v, float g) override;
  void setLoop(Voice v, bool l) override;
  void setPitch(Voice v, float p) override;
  const std::map<Voice, VoiceState>& voices() const { return voices_; }
  int started() const { return started_; }

 private:
  std::map<Voice, VoiceState> voices_;
  Voice next_ = 1;
  int started_ = 0;
};

class Audio {
 public:
  static AudioBackend& backend();
  // Replaces the backend (voices of the old one are dropped; sources keep their time).
  static void setBackend(std::unique_ptr<AudioBackend> b);
  static uint64_t backendGeneration();
  // Opens the sound device through SDL2_mixer; false (and headless) when none.
  static bool openDevice();
  static void closeDevice();
  static bool hasDevice();
};

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  // A copy takes the settings, never the playback.
  AudioSource(const AudioSource& o);
  // Settable from scenes.
  std::string clip;       // clip name under resources/sounds/ (a change takes effect at the next play)
  float volume = 1.0f;    // 0..1
  float pitch = 1.0f;     // playback rate (its size; 0 holds the sound)
  bool loop = false;
  bool playOnAwake = true;  // plays whenever the source becomes enabled and active
  bool mute = false;

  // Starts the clip from the beginning (again if it was playing). A disabled
  // source or one on an inactive object does not play (one log line).
  void play();
  void stop();
  void pause();
  void unPause();
  // Plays another clip over this one, once, at volume x scale.
  void playOneShot(std::string_view clipName, float volumeScale = 1.0f);
  // True from play() until the clip ends (never for a looping clip) or stop();
  // false while paused. One-shots count too.
  bool isPlaying() const;
  bool isPaused() const { return state_ == State::Paused; }
  // Playback position in seconds within the clip.
  double time() const { return position_; }
  void setTime(double seconds);
  double clipLength() const;

  void onEnable() override;
  void onDisable() override;
  void onRemoved() override;

  // Called by the audio system every frame with real seconds.
  void advance(double realSeconds, float listenerGain);
  // Holds (or releases) what the backend plays, for the listener's pause.
  void holdVoices(bool hold);
  bool hasVoices() const { return state_ != State::Stopped || !shots_.empty(); }
  uint64_t playFrame() const { return playFrame_; }

 private:
  enum class State { Stopped, Playing, Paused };
  struct Shot {
    std::shared_ptr<const AudioClipInfo> clip;
    double position = 0;
    float scale = 1.0f;
    AudioBackend::Voice voice = 0;
  };
  float gain(float listenerGain) const;
  void stopVoice(AudioBackend::Voice& v);
  void registerPlaying();

  State state_ = State::Stopped;
  std::shared_ptr<const AudioClipInfo> playing_;
  double position_ = 0;
  AudioBackend::Voice voice_ = 0;
  uint64_t generation_ = 0;
  uint64_t playFrame_ = 0;
  bool appliedLoop_ = false;
  float appliedGain_ = -1.0f, appliedPitch_ = 1.0f;
  std::vector<Shot> shots_;
};

// The ears of the scene. Sound is heard when some enabled listener is active,
// or when the world has no listener at all.
class AudioListener : public Behaviour {
 public:
  // Global to all sources.
  static void setVolume(float v);
  static float volume();
  static void setPause(bool p);
  static bool isPaused();
  void onAttach() override;
};

// Advances every playing source once per frame and keeps the backend in step.
class AudioSystem : public System {
 public:
  int order() const override { return 10; }
  void frame() override;
  void componentDestroyed(Component& c) override;
  void addPlaying(AudioSource* s);
  void addListener(AudioListener* l);
  // Listener gain for this world: global volume, 0 when no listener hears.
  float listenerGain() const;

 private:
  std::vector<Ref<AudioSource>> playing_;
  std::vector<Ref<AudioListener>> listeners_;
  bool paused_ = false;
};

}  // namespace engine
