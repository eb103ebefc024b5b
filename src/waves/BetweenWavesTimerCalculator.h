#pragma once
#include <compare>
#include <cstddef>
#include <limits>
#include <vector>

namespace bridgehold {

class Tower;

// Estimates how fast the defence on the grid kills an enemy kind, by sorting the towers into
// layers by where along the bridge their reach begins and walking enemies through the layers.
class BetweenWavesTimerCalculator {
public:
    // The front line lies this far in front of the front-most tower.
    static constexpr float DefenceLineOffset = 4.0f;
    // Towers whose reach begins within this distance along the bridge share a layer.
    static constexpr float PossibleDifferenceOnZAxis = 2.0f;

    struct Layer {
        // Where the reach of the layer's towers begins: tower z minus its range.
        float RangeZ = 0;
        // Shots per second of all the layer's towers together.
        float ShootingFrec = 0;
        float DmgSum = 0;

        friend std::partial_ordering operator<=>(const Layer& a, const Layer& b) { return a.RangeZ <=> b.RangeZ; }
        friend bool operator==(const Layer& a, const Layer& b) { return a.RangeZ == b.RangeZ; }
    };

    // Builds the first layers at once, from whatever stands on the grid.
    BetweenWavesTimerCalculator();

    // Rebuilds the front line and the layers from the towers on the grid.
    void UpdateRanges();
    // Seconds to wait after spawning an enemy of this level, or -1 when the defence cannot
    // kill it.
    float CalculateEnemyTimerOrMinusOne(int lvl) const;

    const std::vector<Layer>& Layers() const { return m_layers; }
    float DefenceFrontLineZ() const { return m_defenceFrontLineZ; }

private:
    void UpdateRangesForTower(const Tower& tower);
    float GetLengthOfRange(std::size_t k, float attackReach) const;
    float CalculateEnemyTimerOrMinusOneVersion3(int lvl, std::size_t offset) const;

    // The shortest wait between two spawns, and the factor on the estimated time per kill, from
    // the settings.
    float TimerLimit;
    float Scaler;
    // Sorted by RangeZ, ascending.
    std::vector<Layer> m_layers;
    float m_defenceFrontLineZ = std::numeric_limits<float>::max();
};

} // namespace bridgehold
