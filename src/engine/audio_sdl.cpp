// The sound device: SDL2_mixer plays what the engine's audio clock says.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

// owners_ is indexed by mixer channel and holds the id of the voice last started there. A channel
// that finishes by itself keeps its id until the next start() on it writes a new one, after which
// the old voice no longer resolves.
class MixerBackend : public AudioBackend {
 public:
  ~MixerBackend() override {
    // Also reached at program exit, possibly after the front end shut SDL down.
    const bool live = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (live) Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    // These two calls undo Mix_OpenAudio and SDL_InitSubSystem from openDevice().
    if (live) {
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  const char* name() const override { return "sdl2_mixer"; }

  // The pitch is ignored, so the device plays at the normal rate while the engine's clock still
  // scales by it.
  Voice start(const AudioClipInfo& clip, bool loop, float gain, float) override {
    Mix_Chunk* chunk = load(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) {
      // Every channel busy: make room.
      Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
      owners_.resize(static_cast<size_t>(Mix_AllocateChannels(-1)), 0);
      ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      if (ch < 0) return 0;
    }
    if (static_cast<size_t>(ch) >= owners_.size()) owners_.resize(static_cast<size_t>(ch) + 1, 0);
    Voice v = next_++;
    owners_[static_cast<size_t>(ch)] = v;
    Mix_Volume(ch, toMixer(gain));
    return v;
  }
  void stop(Voice v) override {
    if (int ch = channel(v); ch >= 0) {
      Mix_HaltChannel(ch);
      owners_[static_cast<size_t>(ch)] = 0;
    }
  }
  void setPaused(Voice v, bool p) override {
    if (int ch = channel(v); ch >= 0) p ? Mix_Pause(ch) : Mix_Resume(ch);
  }
  void setGain(Voice v, float g) override {
    if (int ch = channel(v); ch >= 0) Mix_Volume(ch, toMixer(g));
  }
  void setLoop(Voice, bool) override {}  // the engine stops a voice whose loop was switched off at its end

 private:
  // Adding 0.5 rounds to nearest: with a maximum of 128, a gain of 0.3 gives 38.9 and becomes 38.
  static int toMixer(float g) { return static_cast<int>(std::clamp(g, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
  int channel(Voice v) const {
    if (!v) return -1;
    for (size_t i = 0; i < owners_.size(); ++i)
      if (owners_[i] == v) return static_cast<int>(i);
    return -1;
  }
  // A failed load is cached as null too, so a bad file is read and logged once and later starts
  // return 0 quietly.
  Mix_Chunk* load(const AudioClipInfo& clip) {
    if (!clip.fromFile()) return nullptr;
    auto it = chunks_.find(clip.file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.file.c_str());
    if (!c) logWarning("sound \"", clip.name, "\": ", Mix_GetError());
    chunks_[clip.file] = c;
    return c;
  }
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<Voice> owners_ = std::vector<Voice>(32, 0);
  Voice next_ = 1;
};

bool deviceOpen = false;

}  // namespace

bool Audio::openDevice() {
  if (deviceOpen) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logInfo("no sound device (", SDL_GetError(), "): the game plays silent");
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logInfo("no sound device (", Mix_GetError(), "): the game plays silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // Matches the initial size of owners_.
  Mix_AllocateChannels(32);
  setBackend(std::make_unique<MixerBackend>());
  deviceOpen = true;
  logInfo("sound device open");
  return true;
}

void Audio::closeDevice() {
  if (!deviceOpen) return;
  // The backend is replaced before Mix_Quit because its destructor still makes mixer calls.
  setBackend(nullptr);
  Mix_Quit();
  deviceOpen = false;
}

bool Audio::hasDevice() { return deviceOpen; }

}  // namespace engine
