/*
 * Turns voice requests into OpenAL sources and buffers, with a voice id as the handle callers
 * hold. Device owns the output device, the context and what was made in it; later calls on a voice
 * look its id up there, make the context current and then touch the source. A voice borrows a
 * source from a pool and gives it back when it is stopped, has ended or is displaced by a newer
 * sound. Errors from the AL calls end up in one text, and once that is set no new voice starts.
 */
#include "engine/audio/openal/OpenAlBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioError.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

// From the disconnect extension; older headers lack it.
#ifndef ALC_CONNECTED
#define ALC_CONNECTED 0x313
#endif

namespace engine {

// What lives as long as the open device. OpenDefaultDevice fills in device and context one after
// the other, so the destructor copes with either still being null.
struct OpenAlBackend::Device {
    struct Voice {
        ALuint source;
        bool loop;
    };
    // Keeps the samples alive, so their address stays the key of their buffer.
    struct Buffer {
        std::shared_ptr<const AudioSamples> samples;
        ALuint name;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool canTellDisconnect = false;
    bool muted = false;
    // Empty while the device is usable. The first failure stays here for good; later ones are not
    // written over it.
    std::string problem;

    // Ordered by id, which FreeSource relies on to find the oldest voice.
    std::map<VoiceId, Voice> voices;
    std::vector<ALuint> sources;
    // Those of the sources above that no voice holds at the moment, with no buffer attached.
    std::vector<ALuint> idleSources;
    std::map<const AudioSamples*, Buffer> buffers;
    VoiceId lastVoice = 0;

    ~Device() {
        if (context != nullptr) {
            MakeCurrent();
            for (const ALuint source : sources) {
                // OpenAL refuses to delete a buffer that a source still uses, so each source lets
                // go of its buffer first.
                alSourceStop(source);
                alSourcei(source, AL_BUFFER, 0);
            }
            alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
            for (const auto& [samples, buffer] : buffers) {
                alDeleteBuffers(1, &buffer.name);
            }
            // A context should not be current when it is destroyed, and a device does not close
            // while it still has a context, hence the order from here on.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
    }

    // AL calls go to the current context, which is the process's; a second game with a device of
    // its own may have taken it.
    void MakeCurrent() const {
        if (alcGetCurrentContext() != context) {
            alcMakeContextCurrent(context);
        }
    }

    bool Usable() const { return problem.empty(); }

    // Records the first error of the AL calls since the last check.
    void CheckErrors(const char* doing) {
        // Reading the error also clears it, so it is read even when an earlier problem is already
        // recorded. An invalid value, for example, is noted as "OpenAL error 0xa003 while" and the
        // action.
        const ALenum error = alGetError();
        if (error != AL_NO_ERROR && problem.empty()) {
            std::ostringstream text;
            text << "OpenAL error 0x" << std::hex << error << " while " << doing;
            problem = text.str();
        }
    }

    const Voice* Find(VoiceId id) const {
        const auto found = voices.find(id);
        return found == voices.end() ? nullptr : &found->second;
    }

    // Puts the voice's source back among the idle ones and forgets the voice. The context must
    // already be current, and the iterator is invalid afterwards.
    void Release(std::map<VoiceId, Voice>::iterator voice) {
        alSourceStop(voice->second.source);
        alSourcei(voice->second.source, AL_BUFFER, 0);
        idleSources.push_back(voice->second.source);
        voices.erase(voice);
    }

    // Sounds that have played to their end give their sources back; their owners stop them later,
    // by their clip's length, and by then the id is simply unknown.
    void ReleaseEnded() {
        for (auto voice = voices.begin(); voice != voices.end();) {
            // Preset to playing, so a query that fails and writes nothing does not end the voice.
            // A paused sound is not AL_STOPPED and keeps its source.
            ALint state = AL_PLAYING;
            alGetSourcei(voice->second.source, AL_SOURCE_STATE, &state);
            // Release erases the voice, so the next position is taken beforehand; erasing from a
            // map leaves its other iterators valid.
            auto next = std::next(voice);
            if (state == AL_STOPPED) {
                Release(voice);
            }
            voice = next;
        }
    }

    // Finds a source in three steps: take back those of ended sounds, make a new one while fewer
    // than kMaxVoices exist, then displace a voice. Returns nothing if a source cannot be made or
    // if every voice loops.
    std::optional<ALuint> FreeSource() {
        ReleaseEnded();
        if (idleSources.empty() && sources.size() < static_cast<std::size_t>(kMaxVoices)) {
            ALuint source = 0;
            alGenSources(1, &source);
            CheckErrors("making a voice");
            if (!Usable()) {
                return std::nullopt;
            }
            sources.push_back(source);
            idleSources.push_back(source);
        }
        if (idleSources.empty()) {
            // Ids grow with time, so the first voice that does not loop is the oldest.
            const auto oldest = std::find_if(voices.begin(), voices.end(),
                                              [](const auto& voice) { return !voice.second.loop; });
            if (oldest == voices.end()) {
                return std::nullopt;
            }
            // With ids 1 to 32 playing and 1 and 2 looping, voice 3 is released; its source is now
            // the last idle one and goes to the new sound.
            Release(oldest);
        }
        const ALuint source = idleSources.back();
        idleSources.pop_back();
        return source;
    }

    // Clips that share one samples object share one buffer, uploaded at its first use. OpenAL
    // takes the size in bytes, so the sample count is multiplied by the size of a sample.
    ALuint BufferOf(const std::shared_ptr<const AudioSamples>& samples) {
        if (const auto found = buffers.find(samples.get()); found != buffers.end()) {
            return found->second.name;
        }
        ALuint name = 0;
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_MONO16, samples->samples.data(),
                     static_cast<ALsizei>(samples->samples.size() * sizeof(samples->samples[0])),
                     samples->sampleRate);
        buffers.emplace(samples.get(), Buffer{samples, name});
        return name;
    }

    void Start(VoiceId id, const AudioClip& clip, const VoiceSettings& settings) {
        const std::optional<ALuint> source = FreeSource();
        if (!source) {
            return;
        }
        alSourcei(*source, AL_BUFFER, static_cast<ALint>(BufferOf(clip.Samples())));
        // The game's sounds are flat: every voice sits on the listener.
        alSourcei(*source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(*source, AL_POSITION, 0, 0, 0);
        // A reused source still has the loop flag and gain of its last sound, so both are set at
        // each start.
        alSourcei(*source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        alSourcef(*source, AL_GAIN, settings.volume);
        alSourcePlay(*source);
        voices.emplace(id, Voice{*source, settings.loop});
        CheckErrors("starting a sound");
    }
};

std::shared_ptr<OpenAlBackend> OpenAlBackend::OpenDefaultDevice() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (device->device == nullptr) {
        throw AudioError("no audio output device opens");
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (device->context == nullptr || alcMakeContextCurrent(device->context) == ALC_FALSE) {
        // Leaving by exception destroys the Device, which closes what has been opened so far.
        throw AudioError("the audio device '" + std::string(alcGetString(device->device, ALC_DEVICE_SPECIFIER)) +
                         "' opens but cannot play");
    }
    device->canTellDisconnect = alcIsExtensionPresent(device->device, "ALC_EXT_disconnect") == ALC_TRUE;
    // Clears an error that may already be pending, so the first CheckErrors does not blame a later
    // call for it.
    alGetError();
    return std::shared_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : m_device(std::move(device)) {}

// Defined here because unique_ptr needs the complete Device type to delete it.
OpenAlBackend::~OpenAlBackend() = default;

// Hands out a new id even when nothing will sound; later calls with that id find no voice and do
// nothing.
VoiceId OpenAlBackend::StartVoice(const AudioClip& clip, const VoiceSettings& settings) {
    const VoiceId id = ++m_device->lastVoice;
    if (clip.Samples() && m_device->Usable()) {
        m_device->MakeCurrent();
        m_device->Start(id, clip, settings);
    }
    return id;
}

void OpenAlBackend::StopVoice(VoiceId voice) {
    m_device->MakeCurrent();
    if (const auto found = m_device->voices.find(voice); found != m_device->voices.end()) {
        m_device->Release(found);
        m_device->CheckErrors("stopping a voice");
    }
}

void OpenAlBackend::SetVoicePaused(VoiceId voice, bool paused) {
    const Device::Voice* found = m_device->Find(voice);
    if (found == nullptr) {
        return;
    }
    m_device->MakeCurrent();
    // Preset to stopped, so a failed query leads to neither pausing nor playing.
    ALint state = AL_STOPPED;
    alGetSourcei(found->source, AL_SOURCE_STATE, &state);
    // A sound that ended while paused stays ended: playing its source again would restart it.
    if (paused && state == AL_PLAYING) {
        alSourcePause(found->source);
    } else if (!paused && state == AL_PAUSED) {
        alSourcePlay(found->source);
    }
    m_device->CheckErrors(paused ? "pausing a voice" : "resuming a voice");
}

void OpenAlBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (const Device::Voice* found = m_device->Find(voice)) {
        m_device->MakeCurrent();
        alSourcef(found->source, AL_GAIN, volume);
        m_device->CheckErrors("setting a voice's volume");
    }
}

// Changes the listener's gain and not the sources', so each voice keeps its own volume for when
// sound returns.
void OpenAlBackend::SetMuted(bool muted) {
    if (m_device->muted == muted) {
        return;
    }
    m_device->muted = muted;
    m_device->MakeCurrent();
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
    m_device->CheckErrors(muted ? "muting" : "unmuting");
}

std::string OpenAlBackend::DeviceName() const { return alcGetString(m_device->device, ALC_DEVICE_SPECIFIER); }

// Asks the device only while no failure is recorded and the extension is present; otherwise the
// recorded problem alone decides. Noting the loss makes it final, even if the device comes back.
bool OpenAlBackend::IsConnected() {
    if (m_device->Usable() && m_device->canTellDisconnect) {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(m_device->device, ALC_CONNECTED, 1, &connected);
        if (connected != ALC_TRUE) {
            m_device->problem = "the audio device '" + DeviceName() + "' is gone";
        }
    }
    return m_device->Usable();
}

const std::string& OpenAlBackend::Problem() const { return m_device->problem; }

} // namespace engine
