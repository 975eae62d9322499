#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace tw {

namespace {
constexpr int kChannels = 32;
constexpr int kLoopForever = -1;

int Volume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
std::uint64_t NowMs() { return SDL_GetTicks64(); }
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

SdlAudio::Voice* SdlAudio::Find(VoiceId id) {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

const SdlAudio::Voice* SdlAudio::Find(VoiceId id) const {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

bool SdlAudio::OwnsChannel(const Voice& voice) const {
    return voice.channel >= 0 && owners_[static_cast<std::size_t>(voice.channel)] == voice.id;
}

std::uint64_t SdlAudio::SoundedMs(const Voice& voice) const {
    return voice.playedMs + (voice.paused ? 0 : NowMs() - voice.runStartMs);
}

void SdlAudio::Expire(const Voice& voice) const {
    if (voice.loop) {
        Mix_ExpireChannel(voice.channel, 0);  // 0 takes a pending expiry back
        return;
    }
    const auto passMs = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(voice.clip->length() * 1000.f));
    const std::uint64_t leftMs = passMs - SoundedMs(voice) % passMs;
    Mix_ExpireChannel(voice.channel, static_cast<int>(leftMs));
}

void SdlAudio::Begin(Voice& voice) {
    Mix_Chunk* chunk = Chunk(voice.clip);
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, kLoopForever) : -1;
    if (channel < 0 || channel >= kChannels) {
        voice.lost = true;  // no channel free, or a clip the mixer refused
        return;
    }
    voice.channel = channel;
    voice.playedMs = 0;
    voice.runStartMs = NowMs();
    owners_[static_cast<std::size_t>(channel)] = voice.id;
    Mix_Volume(channel, Volume(voice.volume));
    Expire(voice);
    if (voice.paused) Mix_Pause(channel);
}

VoiceId SdlAudio::Play(const SoundClipPtr& clip, float volume, bool loop) {
    if (!open_ || !clip) return 0;
    Voice& voice = voices_.emplace_back(Voice{.id = nextVoice_++, .clip = clip, .volume = volume, .loop = loop});
    const VoiceId id = voice.id;
    if (clip->ready()) Begin(voice);
    else clip->Prepare();
    return id;
}

void SdlAudio::StartReadyVoices() {
    for (Voice& voice : voices_)
        if (voice.channel < 0 && !voice.lost && voice.clip->ready()) Begin(voice);
    std::erase_if(voices_, [this](const Voice& voice) {
        if (voice.lost) return true;
        if (voice.channel < 0) return false;
        return !OwnsChannel(voice) || (!voice.paused && Mix_Playing(voice.channel) == 0);
    });
}

bool SdlAudio::IsSounding(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && !voice->paused && OwnsChannel(*voice) && Mix_Playing(voice->channel) != 0;
}

void SdlAudio::SetVolume(VoiceId id, float volume) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->volume = volume;
    if (OwnsChannel(*voice)) Mix_Volume(voice->channel, Volume(volume));
}

void SdlAudio::SetLoop(VoiceId id, bool loop) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->loop = loop;
    if (OwnsChannel(*voice)) Expire(*voice);
}

void SdlAudio::Pause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || voice->paused) return;
    if (OwnsChannel(*voice)) {
        voice->playedMs = SoundedMs(*voice);
        Mix_Pause(voice->channel);
    }
    voice->paused = true;
}

void SdlAudio::Resume(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->paused) return;
    voice->paused = false;
    if (!OwnsChannel(*voice)) return;
    voice->runStartMs = NowMs();
    Mix_Resume(voice->channel);
    Expire(*voice);
}

void SdlAudio::Stop(VoiceId id) {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (found == voices_.end()) return;
    if (OwnsChannel(*found)) {
        Mix_HaltChannel(found->channel);
        owners_[static_cast<std::size_t>(found->channel)] = 0;
    }
    voices_.erase(found);
}

}  // namespace tw
