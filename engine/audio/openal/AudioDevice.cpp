/*
 * Open installs the default output device as the game's backend, and Watch mutes it while the
 * application is paused. When the device is lost, Watch installs a silent backend in its place.
 */
#include "engine/audio/openal/AudioDevice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

bool AudioDevice::Open() {
    try {
        m_backend = OpenAlBackend::OpenDefaultDevice();
    } catch (const AudioError& error) {
        // The backend installed before stays in use, since SetBackend has not been reached.
        Log::Warning(std::string("audio: ") + error.what() + "; the game plays in silence");
        return false;
    }
    Audio::SetBackend(m_backend);
    Log::Info("audio: playing on '" + m_backend->DeviceName() + "'");
    return true;
}

void AudioDevice::Watch() {
    if (!m_backend) {
        return;
    }
    if (m_backend->IsConnected()) {
        m_backend->SetMuted(Application::IsPaused());
        return;
    }
    Log::Warning("audio: " + m_backend->Problem() + "; the game plays on in silence");
    Audio::SetBackend(std::make_shared<NullAudioBackend>());
    // With no device held, later calls to Watch return at once, so the loss is logged only once.
    m_backend.reset();
}

} // namespace engine
