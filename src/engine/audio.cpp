/*
 * Measures sound files from their headers and plays them through an exchangeable backend. A source
 * keeps its own clock, advanced once per frame by the audio system, and decides from the clip's
 * length when a sound ends; the backend is only told to start, stop or adjust voices. Backend,
 * listener volume and pause are process-wide. Each backend change raises a generation number,
 * which sources compare with their own before using a voice handle.
 */
#include "engine/audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"

namespace engine {

// --- Clip headers ---------------------------------------------------------------

namespace {

// Builds the value byte by byte, so neither the machine's byte order nor the pointer's alignment
// matters.
uint32_t le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Opening at the end lets tellg give the size before anything is allocated. Files above the limit
// (64 MiB by default) are refused; an empty file gives an empty vector.
std::optional<std::vector<unsigned char>> readBytes(const std::string& path, size_t limit = 64u << 20) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  auto size = static_cast<std::streamoff>(in.tellg());
  if (size < 0 || static_cast<uint64_t>(size) > limit) return std::nullopt;
  std::vector<unsigned char> data(static_cast<size_t>(size));
  in.seekg(0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
  return data;
}

}  // namespace

// Walks the RIFF chunks and divides the size of the sample data by the byte rate: 352800 bytes at
// 176400 bytes per second last 2 s. The format chunk has to come before the data chunk, since the
// walk ends at the data.
std::optional<AudioClipInfo> AudioClips::readWav(const std::string& path) {
  auto bytes = readBytes(path);
  if (!bytes || bytes->size() < 12) return std::nullopt;
  const auto& d = *bytes;
  if (std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return std::nullopt;
  uint32_t byteRate = 0, rate = 0;
  uint16_t channels = 0;
  std::optional<uint64_t> dataSize;
  size_t pos = 12;
  while (pos + 8 <= d.size()) {
    const unsigned char* h = d.data() + pos;
    uint64_t size = le32(h + 4);
    size_t body = pos + 8;
    if (std::memcmp(h, "fmt ", 4) == 0 && size >= 16 && body + 16 <= d.size()) {
      channels = le16(d.data() + body + 2);
      rate = le32(d.data() + body + 4);
      byteRate = le32(d.data() + body + 8);
    } else if (std::memcmp(h, "data", 4) == 0) {
      // A streamed file may leave the size unset: take what is there.
      dataSize = std::min<uint64_t>(size, d.size() - body);
      break;
    }
    // Chunks are padded to an even size, so a body of 5 bytes advances by 6. The cap turns a
    // nonsensical size into the end of the loop.
    pos = body + static_cast<size_t>(std::min<uint64_t>(size + (size & 1), d.size()));
  }
  if (!dataSize || byteRate == 0) return std::nullopt;
  AudioClipInfo info;
  info.file = path;
  info.channels = channels;
  info.sampleRate = static_cast<int>(rate);
  info.length = static_cast<double>(*dataSize) / byteRate;
  return info;
}

// Takes channels and rate from the first header and the sample count from the end of the file, so
// nothing is decoded: 96000 samples at 48000 Hz last 2 s.
std::optional<AudioClipInfo> AudioClips::readOgg(const std::string& path) {
  auto bytes = readBytes(path);
  if (!bytes || bytes->size() < 58) return std::nullopt;
  const auto& d = *bytes;
  if (std::memcmp(d.data(), "OggS", 4) != 0) return std::nullopt;
  // The first page holds the Vorbis identification header.
  const unsigned char* id = nullptr;
  // The bound of 16 bytes covers the furthest read below, the rate at offsets 12 to 15.
  for (size_t i = 0; i + 16 <= std::min<size_t>(d.size(), 512); ++i)
    if (d[i] == 1 && std::memcmp(d.data() + i + 1, "vorbis", 6) == 0) {
      id = d.data() + i;
      break;
    }
  if (!id) return std::nullopt;
  const uint8_t channels = id[11];
  const uint32_t rate = le32(id + 12);
  if (rate == 0) return std::nullopt;
  // The last page's granule position is the number of samples.
  int64_t granule = -1;
  // Searches backwards for the last page header, which takes at least 27 bytes. The size check at
  // the top keeps this subtraction from wrapping around.
  for (size_t i = d.size() - 27 + 1; i-- > 0;) {
    if (std::memcmp(d.data() + i, "OggS", 4) != 0) continue;
    uint64_t g = 0;
    for (int b = 7; b >= 0; --b) g = (g << 8) | d[i + 6 + static_cast<size_t>(b)];
    // All bits set means that no packet ends on this page, so it carries no position and the
    // search goes on to an earlier one.
    if (g != ~0ULL) {
      granule = static_cast<int64_t>(g);
      break;
    }
  }
  if (granule < 0) return std::nullopt;
  AudioClipInfo info;
  info.file = path;
  info.channels = channels;
  info.sampleRate = static_cast<int>(rate);
  info.length = static_cast<double>(granule) / rate;
  return info;
}

namespace {
// Frame times are sums of decimal fractions: a clip ends once it is within
// this of its length, so 25 frames of 0.02 s finish a 0.5 s clip.
constexpr double kEndSlack = 1e-7;
// Guards clipCache. It is not held while a file is read, so two threads may read the same clip;
// the later result then stays in the cache.
std::mutex clipMutex;
std::map<std::string, std::shared_ptr<const AudioClipInfo>, std::less<>> clipCache;
}  // namespace

// Never returns null: a clip without a usable file gets the default length, so its source still
// runs and ends. That fallback is cached too, and its warnings do not repeat until clearCache. The
// resource root is part of the key, so changing the root does not return clips of the old one.
std::shared_ptr<const AudioClipInfo> AudioClips::get(std::string_view name) {
  const std::string key = Resources::root() + "|" + std::string(name);
  {
    std::lock_guard lock(clipMutex);
    if (auto it = clipCache.find(key); it != clipCache.end()) return it->second;
  }
  std::optional<AudioClipInfo> info;
  const std::string rel = "sounds/" + std::string(name);
  if (!name.empty() && Resources::isSafePath(rel)) {
    // A .wav wins over an .ogg of the same name, even when the .wav turns out to be unreadable.
    for (const char* ext : {".wav", ".ogg"}) {
      if (!Resources::fileExists(rel + ext)) continue;
      const std::string path = Resources::fullPath(rel + ext);
      info = std::string_view(ext) == ".wav" ? readWav(path) : readOgg(path);
      if (!info) logWarning("sound \"", name, "\": ", path, " is not a readable sound file");
      break;
    }
    if (!info) logWarning("sound \"", name, "\" has no file under resources/sounds; it plays silent for ",
                          defaultLength, " s");
  } else {
    logWarning("sound \"", name, "\" is not a valid clip name");
  }
  auto out = std::make_shared<AudioClipInfo>(info ? *info : AudioClipInfo{});
  out->name = std::string(name);
  if (!info) out->length = defaultLength;
  // Written as a negation so that NaN is caught as well as zero and negative lengths. The looping
  // code divides by this value and needs it above 0.
  if (!(out->length > 0) || !std::isfinite(out->length)) out->length = defaultLength;
  std::lock_guard lock(clipMutex);
  clipCache[key] = out;
  return out;
}

void AudioClips::clearCache() {
  std::lock_guard lock(clipMutex);
  clipCache.clear();
}

// --- Backends -------------------------------------------------------------------

AudioBackend::Voice HeadlessAudioBackend::start(const AudioClipInfo& clip, bool loop, float gain, float pitch) {
  // Produces no sound; it records the request under a new handle, through which the setters below
  // find it. They ignore handles that are not in the map.
  Voice v = next_++;
  voices_[v] = VoiceState{clip.name, loop, false, gain, pitch};
  ++started_;
  return v;
}
void HeadlessAudioBackend::setPaused(Voice v, bool p) {
  if (auto it = voices_.find(v); it != voices_.end()) it->second.paused = p;
}
void HeadlessAudioBackend::setGain(Voice v, float g) {
  if (auto it = voices_.find(v); it != voices_.end()) it->second.gain = g;
}
void HeadlessAudioBackend::setLoop(Voice v, bool l) {
  if (auto it = voices_.find(v); it != voices_.end()) it->second.loop = l;
}
void HeadlessAudioBackend::setPitch(Voice v, float p) {
  if (auto it = voices_.find(v); it != voices_.end()) it->second.pitch = p;
}

namespace {
struct AudioGlobals {
  std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
  uint64_t generation = 1;
  float listenerVolume = 1.0f;
  bool listenerPaused = false;
};
// Created on first use, so it is ready even when called during another file's static
// initialisation.
AudioGlobals& globals() {
  static AudioGlobals g;
  return g;
}
}  // namespace

AudioBackend& Audio::backend() { return *globals().backend; }
uint64_t Audio::backendGeneration() { return globals().generation; }
// Null selects the headless backend, so there is always one to call. Raising the generation tells
// sources that their handles belong to a backend that is gone.
void Audio::setBackend(std::unique_ptr<AudioBackend> b) {
  globals().backend = b ? std::move(b) : std::make_unique<HeadlessAudioBackend>();
  ++globals().generation;
}

// openDevice / closeDevice / hasDevice live in audio_sdl.cpp.

// --- Listener -------------------------------------------------------------------

void AudioListener::setVolume(float v) { globals().listenerVolume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
float AudioListener::volume() { return globals().listenerVolume; }
void AudioListener::setPause(bool p) { globals().listenerPaused = p; }
bool AudioListener::isPaused() { return globals().listenerPaused; }
// Registered whether enabled or not: listenerGain needs to tell a disabled listener from having
// none.
void AudioListener::onAttach() { gameObject().world().system<AudioSystem>().addListener(this); }

// --- Source ---------------------------------------------------------------------

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute) {}

// A volume that is not finite counts as silence. Volume 0.5 with a listener gain of 0.5 gives
// 0.25.
float AudioSource::gain(float listenerGain) const {
  if (mute) return 0.0f;
  float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  return v * listenerGain;
}

// Handle 0 means no voice. A handle from a replaced backend is only forgotten, because the new
// backend could use the same number for another sound.
void AudioSource::stopVoice(AudioBackend::Voice& v) {
  if (v && generation_ == Audio::backendGeneration()) Audio::backend().stop(v);
  v = 0;
}

// Notes the current frame so that AudioSystem::frame does not charge the sound for time before it
// began.
void AudioSource::registerPlaying() {
  World& w = gameObject().world();
  playFrame_ = w.frameCount();
  w.system<AudioSystem>().addPlaying(this);
}

// Starts the clip from the beginning even if it is already playing; one-shots in progress
// continue.
void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    logWarning("audio source on ", gameObject().name(), " is disabled or inactive: it cannot play");
    return;
  }
  stopVoice(voice_);
  playing_ = clip.empty() ? nullptr : AudioClips::get(clip);
  if (!playing_) {
    logWarning("audio source on ", gameObject().name(), " has no clip to play");
    state_ = State::Stopped;
    return;
  }
  position_ = 0;
  state_ = State::Playing;
  generation_ = Audio::backendGeneration();
  World& w = gameObject().world();
  const float g = gain(w.system<AudioSystem>().listenerGain());
  voice_ = Audio::backend().start(*playing_, loop, g, pitch);
  // holdVoices runs only when the listener's pause changes, so a voice started during a pause has
  // to be held here.
  if (voice_ && AudioListener::isPaused()) Audio::backend().setPaused(voice_, true);
  // Remembers what the backend was told, so advance sends only later changes.
  appliedLoop_ = loop;
  appliedGain_ = g;
  appliedPitch_ = pitch;
  registerPlaying();
}

// Ends the one-shots too, unlike pause, which touches only the main clip.
void AudioSource::stop() {
  stopVoice(voice_);
  state_ = State::Stopped;
  position_ = 0;
  for (auto& s : shots_) stopVoice(s.voice);
  shots_.clear();
}

void AudioSource::pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (voice_ && generation_ == Audio::backendGeneration()) Audio::backend().setPaused(voice_, true);
}

void AudioSource::unPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  // While the listener is paused the voice stays held; holdVoices releases it later, as the state
  // is Playing again.
  if (voice_ && generation_ == Audio::backendGeneration() && !AudioListener::isPaused())
    Audio::backend().setPaused(voice_, false);
  // The system may have dropped this source while it was paused, so it has to be listed again.
  registerPlaying();
}

// Each call adds an independent shot, so the same clip can overlap itself. Its gain is fixed at
// the start: volume 0.5 with scale 3 gives 1.5, which is capped at 1.
void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
  if (!isActiveAndEnabled()) {
    logWarning("audio source on ", gameObject().name(), " is disabled or inactive: it cannot play");
    return;
  }
  Shot s;
  s.clip = AudioClips::get(clipName);
  s.scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
  generation_ = Audio::backendGeneration();
  const float g = gain(gameObject().world().system<AudioSystem>().listenerGain()) * s.scale;
  s.voice = Audio::backend().start(*s.clip, false, std::min(g, 1.0f), pitch);
  shots_.push_back(std::move(s));
  registerPlaying();
}

void AudioSource::holdVoices(bool hold) {
  if (generation_ != Audio::backendGeneration()) return;
  AudioBackend& b = Audio::backend();
  // A source paused on its own is left out, so it stays paused when the listener resumes.
  if (voice_ && state_ == State::Playing) b.setPaused(voice_, hold);
  for (auto& s : shots_)
    if (s.voice) b.setPaused(s.voice, hold);
}

// Also true while only one-shots are running, even if the main clip is paused or stopped.
bool AudioSource::isPlaying() const { return state_ == State::Playing || !shots_.empty(); }

void AudioSource::setTime(double seconds) {
  if (!std::isfinite(seconds)) return;
  const double len = clipLength();
  position_ = std::clamp(seconds, 0.0, len);
}

// Prefers the clip last started; a new `clip` name counts here only after the next play().
double AudioSource::clipLength() const {
  if (playing_) return playing_->length;
  return clip.empty() ? 0.0 : AudioClips::get(clip)->length;
}

// Since disabling stops everything, enabling again starts the clip from its beginning, not from
// where it was.
void AudioSource::onEnable() {
  if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onRemoved() {
  stop();
  Behaviour::onRemoved();
}

// Pitch scales the clock: 0.02 s at pitch 2 moves 0.04 s through the clip. A negative pitch also
// moves forwards, and one that is not finite stands still.
void AudioSource::advance(double realSeconds, float listenerGain) {
  const double rate = std::isfinite(pitch) ? std::fabs(static_cast<double>(pitch)) : 0.0;
  const double dt = std::max(0.0, realSeconds) * rate;
  const bool sameBackend = generation_ == Audio::backendGeneration();
  // The clock goes on without a voice, so a sound cut off by a backend change still ends at its
  // usual time.
  if (!sameBackend) {
    voice_ = 0;
    for (auto& s : shots_) s.voice = 0;
  }
  AudioBackend& b = Audio::backend();
  if (state_ == State::Playing && playing_) {
    const float g = gain(listenerGain);
    if (voice_ && g != appliedGain_) b.setGain(voice_, g);
    if (voice_ && loop != appliedLoop_) b.setLoop(voice_, loop);
    if (voice_ && pitch != appliedPitch_) b.setPitch(voice_, pitch);
    appliedGain_ = g;
    appliedLoop_ = loop;
    appliedPitch_ = pitch;
    position_ += dt;
    const double len = playing_->length;
    if (position_ >= len - kEndSlack) {
      if (loop) {
        // Keeps the overshoot so that loops do not drift: 0.51 in a 0.5 s clip becomes 0.01.
        // Adding the slack first makes a position just short of the end wrap as well, and max
        // removes the tiny negative value this can leave.
        position_ = std::max(0.0, std::fmod(position_ + kEndSlack, len) - kEndSlack);
      } else {
        stopVoice(voice_);
        state_ = State::Stopped;
        position_ = 0;
      }
    }
  }
  // Shots advance even when the main clip is paused. Finished ones have their voice stopped here,
  // before the same test below erases them and their handle is lost.
  for (auto& s : shots_) {
    s.position += dt;
    if (s.position >= s.clip->length - kEndSlack) stopVoice(s.voice);
  }
  std::erase_if(shots_, [](const Shot& s) { return s.position >= s.clip->length - kEndSlack; });
}

// --- System ---------------------------------------------------------------------

void AudioSystem::addPlaying(AudioSource* s) {
  // A source listed twice would be advanced twice per frame and end too early.
  for (auto& r : playing_)
    if (r == s) return;
  playing_.push_back(s);
}

void AudioSystem::addListener(AudioListener* l) { listeners_.push_back(l); }

// With no listener at all, sounds play at the global volume; they fall silent only when listeners
// exist and none is active.
float AudioSystem::listenerGain() const {
  bool any = false, hears = false;
  for (auto& r : listeners_) {
    AudioListener* l = r.get();
    if (!l) continue;
    any = true;
    if (l->isActiveAndEnabled()) hears = true;
  }
  return any && !hears ? 0.0f : AudioListener::volume();
}

void AudioSystem::componentDestroyed(Component& c) {
  std::erase_if(playing_, [&](const Ref<AudioSource>& r) { return !r || r.get() == &c; });
  std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return !r || r.get() == &c; });
}

void AudioSystem::frame() {
  std::erase_if(listeners_, [](const Ref<AudioListener>& r) { return !r; });
  const bool paused = AudioListener::isPaused();
  World* w = nullptr;
  for (auto& r : playing_)
    if (r) {
      w = &r->gameObject().world();
      break;
    }
  // Acts only when the pause changes, and before the early return, so the change is recorded even
  // when no source is listed.
  if (paused != paused_) {
    for (auto& r : playing_)
      if (AudioSource* s = r.get()) s->holdVoices(paused);
    paused_ = paused;
  }
  if (!w) return;
  const float gain = listenerGain();
  // Unscaled time, so slowing or stopping game time does not affect when sounds end.
  const double dt = w->unscaledDeltaTime();
  const uint64_t frame = w->frameCount();
  // Uses indices and a count taken beforehand: sources added during the loop wait for the next
  // frame, and the second bound covers a list that shrinks.
  const size_t n = playing_.size();
  for (size_t i = 0; i < n && i < playing_.size(); ++i) {
    AudioSource* s = playing_[i].get();
    if (!s || paused) continue;
    if (s->playFrame() >= frame) continue;  // started during this frame: its time begins now
    w->safeCall(s, "audio", [&] { s->advance(dt, gain); });
  }
  // Runs after the advance, so sources whose last sound just ended leave the list; play, unPause
  // and playOneShot put them back.
  std::erase_if(playing_, [](const Ref<AudioSource>& r) { return !r || !r->hasVoices(); });
}

ENGINE_TYPE(AudioSource) {
  t.field("clip", &AudioSource::clip);
  t.field("volume", &AudioSource::volume);
  t.field("pitch", &AudioSource::pitch);
  t.field("loop", &AudioSource::loop);
  t.field("playOnAwake", &AudioSource::playOnAwake);
  t.field("mute", &AudioSource::mute);
  t.op("play", &AudioSource::play);
  t.op("stop", &AudioSource::stop);
  t.op("pause", &AudioSource::pause);
  t.op("unPause", &AudioSource::unPause);
}

// Has no fields to register: volume and pause are static and shared by all listeners.
ENGINE_TYPE(AudioListener) {}

}  // namespace engine
