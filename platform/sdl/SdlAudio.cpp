#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace tw {

namespace {
constexpr int kChannels = 32;
constexpr int kChannelBits = 8;  // a voice id carries its channel in its low bits

int Volume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    owners_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : chunks_) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const SoundClipPtr& clip) {
    const auto found = chunks_.find(clip.get());
    if (found != chunks_.end()) return found->second.second;
    const std::vector<std::uint8_t> wav = clip->ToWav();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) Log::Warning("cannot load sound " + clip->name() + ": " + Mix_GetError());
    chunks_.emplace(clip.get(), std::make_pair(clip, chunk));
    return chunk;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    const int channel = static_cast<int>(voice & ((1u << kChannelBits) - 1));
    return channel < static_cast<int>(owners_.size()) && owners_[channel] == voice ? channel : -1;
}

VoiceId SdlAudio::Play(const SoundClipPtr& clip, float volume, bool loop) {
    if (!open_ || !clip) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, Volume(volume));
    const VoiceId voice = (nextVoice_++ << kChannelBits) | static_cast<VoiceId>(channel);
    owners_[channel] = voice;
    return voice;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Volume(volume));
}

void SdlAudio::Pause(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudio::Resume(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudio::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owners_[channel] = 0;
}

}  // namespace tw
