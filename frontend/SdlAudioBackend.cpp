/*
 * Plays sounds on SDL_mixer channels and keeps a table, indexed by channel number, of the source,
 * group and volume each one carries. Play fills an entry, Stop and Update free it by setting its
 * source to 0, and Update passes the mixer's group gains on to the sounds still playing. Files are
 * loaded when first played and stay loaded until the destructor.
 */
#include "frontend/SdlAudioBackend.h"

#include "frontend/ToneWav.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace frontend {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::filesystem::path resourcesDir,
                                                       const engine::audio::AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::core::Log::Warning(std::string("No sound device: ") + SDL_GetError() + "; playing silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::core::Log::Warning(std::string("No sound device: ") + Mix_GetError() + "; playing silent");
        // No object exists yet whose destructor would undo the subsystem's start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(resourcesDir), mixer));
}

SdlAudioBackend::SdlAudioBackend(std::filesystem::path resourcesDir, const engine::audio::AudioMixer& mixer)
    : _resourcesDir(std::move(resourcesDir)), _mixer(&mixer) {
    // Sized by the number of channels really allocated, so an index from SDL_mixer fits the table.
    _channels.resize(static_cast<size_t>(Mix_AllocateChannels(ChannelCount)));
    const auto beep = MakeToneWav(880, 0.12F);
    // Loading decodes into the chunk's own memory, so the local bytes may go afterwards; the last
    // argument closes the stream.
    _standIn = Mix_LoadWAV_RW(SDL_RWFromConstMem(beep.data(), static_cast<int>(beep.size())), 1);
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : _chunks) {
        if (chunk != nullptr && chunk != _standIn) Mix_FreeChunk(chunk);
    }
    if (_standIn != nullptr) Mix_FreeChunk(_standIn);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const engine::audio::AudioPlay& play) {
    if (play.File.empty()) {
        // The insert succeeds only the first time a clip is seen, which limits the warning to one.
        if (_clipsWithoutFile.insert(play.Clip).second) {
            engine::core::Log::Warning("Sound \"" + play.Clip + "\" has no clip file; a beep stands in");
        }
        return _standIn;
    }
    if (const auto it = _chunks.find(play.File); it != _chunks.end()) return it->second;
    const auto file = _resourcesDir / play.File;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        engine::core::Log::Warning("Sound file " + file.string() + " of \"" + play.Clip + "\" can't be played (" +
                                   Mix_GetError() + "); a beep stands in");
        chunk = _standIn;
    }
    _chunks.emplace(play.File, chunk);
    return chunk;
}

int SdlAudioBackend::DeviceVolume(const Channel& channel) const {
    const float gain = channel.Volume * _mixer->GetGroupGain(channel.Group);
    // A gain of 0.5 gives 64 of 128; gains above 1 stay at 128.
    return static_cast<int>(std::lround(std::clamp(gain, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

void SdlAudioBackend::Play(const engine::audio::AudioPlay& play) {
    Mix_Chunk* chunk = ChunkFor(play);
    if (chunk == nullptr) return;
    const int index = Mix_PlayChannel(-1, chunk, play.Loop ? -1 : 0);
    if (index < 0 || static_cast<size_t>(index) >= _channels.size()) return;
    Channel& channel = _channels[static_cast<size_t>(index)];
    // This replaces what a finished sound left in the entry. The volume is set after the start
    // because the channel is known only then.
    channel = {play.SourceId, play.Group, play.Volume};
    Mix_Volume(index, DeviceVolume(channel));
}

void SdlAudioBackend::Stop(int sourceId) {
    // The search goes on after a match, since one source can hold several channels.
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].SourceId == sourceId) {
            Mix_HaltChannel(static_cast<int>(i));
            _channels[i].SourceId = 0;
        }
    }
}

void SdlAudioBackend::Update() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        const int index = static_cast<int>(i);
        if (_channels[i].SourceId == 0) continue;
        if (Mix_Playing(index) == 0) {
            _channels[i].SourceId = 0;
            continue;
        }
        Mix_Volume(index, DeviceVolume(_channels[i]));
    }
}

int SdlAudioBackend::GetSourceVolume(int sourceId) const {
    // With several sounds from one source, the highest channel answers. A volume of -1 asks
    // without changing anything.
    for (size_t i = _channels.size(); i-- > 0;) {
        if (_channels[i].SourceId == sourceId && Mix_Playing(static_cast<int>(i)) != 0) {
            return Mix_Volume(static_cast<int>(i), -1);
        }
    }
    return -1;
}

} // namespace frontend
