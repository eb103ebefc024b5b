#pragma once
#include "engine/core/Event.h"
#include "src/foundation/flow/SceneInterface.h"

namespace bridgehold {

// The waves as the libraries below the wave manager see them: the wave's number, whether it
// runs, and when one starts or ends. WavesManager is the one that implements it.
class WaveProgress : public SceneInterface<WaveProgress> {
public:
    // A frame after a wave has ended, once its statistics are back at zero.
    engine::Event<> OnWaveEnd;
    engine::Event<> OnWaveStart;

    virtual int CurrentWaveNumber() const = 0;
    virtual bool WaveIsOngoing() const = 0;

protected:
    ~WaveProgress() = default;
};

} // namespace bridgehold
