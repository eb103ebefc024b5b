#pragma once
#include "apps/bridgehold/WindowFrontEnd.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace bridgehold::bench {

// The whole game in a 540 x 960 window from `save`, written into a new `dataFolder`, loaded and
// with the next wave started. Empty, and the benchmark skipped with the reason, when no window
// opens.
std::unique_ptr<WindowFrontEnd> StartWaveInWindow(const std::filesystem::path& dataFolder,
                                                  const nlohmann::ordered_json& save, std::uint64_t seed,
                                                  benchmark::State& state);

} // namespace bridgehold::bench
