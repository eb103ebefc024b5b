/*
 * Sends OpenAL Soft's mix to a WAV file in a temporary folder and turns that file back into float
 * samples that tests can measure. Configure writes the library's settings and sets the environment
 * variables that select them, so it has to run before OpenAL reads either. ReadMix and FullDisk
 * meet it at the path MixFile returns: one parses what was written there, the other puts a link to
 * a full device in its place. Rms and FirstLoud then work on samples such as those ReadMix
 * returns.
 */
#include "tests/engine/audio/WaveOutput.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::testing {
namespace {

struct ProcessFolder {
    ProcessFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bridgehold-wave-output-XXXXXX").string();
        // mkdtemp replaces the six X's in the string's own buffer, so the path can be taken only
        // after the call succeeds.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
        }
        path = pattern;
    }
    ~ProcessFolder() {
        // Taking an error code keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

const std::filesystem::path& Folder() {
    static const ProcessFolder folder;
    return folder.path;
}

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // memcpy allows any alignment of `at`. The bytes are taken in host order, and the caller must
    // keep at + 4 within the string.
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

std::uint16_t Read16(const std::string& bytes, std::size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

} // namespace

const std::filesystem::path& WaveOutput::MixFile() {
    static const std::filesystem::path file = Folder() / "mix.wav";
    return file;
}

void WaveOutput::Configure() {
    const std::filesystem::path config = Folder() / "alsoft.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // variables below point to it.
    std::ofstream(config) << "[general]\n"
                          << "drivers = wave\n"
                          << "frequency = " << kSampleRate << "\n"
                          << "channels = stereo\n"
                          << "sample-type = int16\n"
                          // Nothing between the game's volume and the file.
                          << "output-limiter = false\n"
                          << "dither = false\n"
                          << "[wave]\n"
                          << "file = " << MixFile().string() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

std::vector<float> WaveOutput::ReadMix() {
    std::ifstream in(MixFile(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        throw std::runtime_error("the wave output wrote no WAV file");
    }
    int channels = 0;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            channels = Read16(bytes, body + 2);
            bits = Read16(bytes, body + 14);
        } else if (id == "data") {
            if (channels <= 0 || bits != 16) {
                throw std::runtime_error("the wave output is not 16-bit PCM");
            }
            const std::size_t end = std::min(bytes.size(), body + size);
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels);
            std::vector<float> mix;
            // Steps over a whole frame but reads just its first sample. In stereo a frame is 4
            // bytes, and a last frame that is cut short is dropped.
            for (std::size_t frame = body; frame + frameBytes <= end; frame += frameBytes) {
                // Going through int16_t restores the sign: 0xC000 becomes -16384 and then -0.5.
                mix.push_back(static_cast<std::int16_t>(Read16(bytes, frame)) / 32768.0f);
            }
            return mix;
        }
        // RIFF pads chunks to an even length, so a body of 5 bytes is stepped over as 6.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("the wave output's file has no samples");
}

WaveOutput::FullDisk::FullDisk() {
    // Creating a link fails if the name is taken, so an earlier mix has to go first.
    std::filesystem::remove(MixFile());
    std::filesystem::create_symlink("/dev/full", MixFile());
}

WaveOutput::FullDisk::~FullDisk() {
    std::error_code ignored;
    std::filesystem::remove(MixFile(), ignored);
}

double Rms(const std::vector<float>& samples, std::size_t first, std::size_t count) {
    const std::size_t end = std::min(samples.size(), first + count);
    // Also true when `first` lies past the last sample; returning here avoids dividing by zero.
    if (first >= end) {
        return 0;
    }
    double sum = 0;
    for (std::size_t i = first; i < end; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(end - first));
}

std::size_t FirstLoud(const std::vector<float>& samples, std::size_t from, float threshold) {
    for (std::size_t i = from; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > threshold) {
            return i;
        }
    }
    return samples.size();
}

} // namespace engine::testing
