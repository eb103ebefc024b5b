#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::testing {

// OpenAL Soft's "wave" output: instead of a sound card, the mix goes to a WAV file, so a test
// hears what the game plays on any machine. OpenAL reads its configuration once per process, so
// every test of the process mixes into the same file, in a folder of the process's own that goes
// when the process ends.
class WaveOutput {
public:
    // Points OpenAL at the wave output; call before the first device opens.
    static void Configure();
    // The mix of the last device that closed, first channel, as a fraction of full scale.
    static std::vector<float> ReadMix();
    static int SampleRate() { return kSampleRate; }
    // Until the object goes, the output writes to a full disk: a device that fails mid-game.
    class FullDisk {
    public:
        FullDisk();
        ~FullDisk();
        FullDisk(const FullDisk&) = delete;
        FullDisk& operator=(const FullDisk&) = delete;
    };

private:
    static constexpr int kSampleRate = 44100;
    static const std::filesystem::path& MixFile();
};

// The root mean square of samples [first, first + count), clipped to the samples there are.
double Rms(const std::vector<float>& samples, std::size_t first, std::size_t count);
// The first sample at or after `from` louder than `threshold`; the size when there is none.
std::size_t FirstLoud(const std::vector<float>& samples, std::size_t from, float threshold);

} // namespace engine::testing
