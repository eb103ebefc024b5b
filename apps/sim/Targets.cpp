/*
 * Judges the runs' summaries against the balance goals and words each result for the report. Most
 * goals reduce a figure per seed to its worst and best through Over and then test the worst, so a
 * single bad seed fails the goal. A negative figure means the moment never came, and it travels
 * from the summary through Over to the verdict. The goal on merge levels works differently,
 * comparing shop values within one run.
 */
#include "apps/sim/Targets.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace bridgehold::sim {
namespace {

// Takes exactly two numbers, which the format must consume as doubles; text beyond 159 characters
// is cut off.
std::string Format(const char* format, double a, double b) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

double Minutes(double seconds) { return seconds / 60; }
double Hours(double seconds) { return seconds / 3600; }

// A run's first arrival at `wave`, or none.
double ReachedAt(const RunSummary& run, int wave) {
    // Looks for the first wave at or beyond the one asked, because a look at the screen can miss a
    // number: with wave 9 at 500 s and wave 11 at 620 s, wave 10 counts as reached at 620 s.
    const auto found = std::find_if(run.firstRunWaves.begin(), run.firstRunWaves.end(),
                                    [wave](const auto& entry) { return entry.first >= wave; });
    return found == run.firstRunWaves.end() ? -1 : found->second;
}

// The worst and best of a figure over the seeds; a seed without it counts as the worst.
struct Spread {
    double worst;
    double best;
    // False when some seed lacks the figure, and also when there are no runs.
    bool everySeed;
};

Spread Over(const std::vector<RunSummary>& runs, const std::function<double(const RunSummary&)>& figure, bool lowIsGood) {
    // Each bound starts at the value that the first real figure replaces. For figures 4, 7 and -1
    // where low is good, worst becomes 7, best 4 and everySeed false.
    Spread spread{lowIsGood ? 0.0 : 1e300, lowIsGood ? 1e300 : 0.0, !runs.empty()};
    for (const RunSummary& run : runs) {
        const double value = figure(run);
        if (value < 0) {
            spread.everySeed = false;
            continue;
        }
        spread.worst = lowIsGood ? std::max(spread.worst, value) : std::min(spread.worst, value);
        spread.best = lowIsGood ? std::min(spread.best, value) : std::max(spread.best, value);
    }
    return spread;
}

// Every seed has reached a moment within `minutes` of its clock; `moment` is negative for a
// seed that never did.
Target WithinMinutes(const std::vector<RunSummary>& active, const char* name, double minutes,
                     const std::function<double(const RunSummary&)>& moment, const char* missing) {
    const Spread spread = Over(active, moment, true);
    Target target{name, "", true, false};
    target.measured = spread.everySeed ? Format("slowest seed %.1f min, fastest %.1f min", Minutes(spread.worst), Minutes(spread.best))
                                       : missing;
    // The limit is inclusive and the slowest seed decides: for 5 minutes, 300 s passes and 301 s
    // fails.
    target.pass = spread.everySeed && spread.worst <= minutes * 60;
    return target;
}

Target TutorialQuickly(const std::vector<RunSummary>& active) {
    return WithinMinutes(active, "tutorial done within 5 minutes of game time", 5,
                         [](const RunSummary& run) { return run.tutorialDoneAt; }, "some seed never finished the tutorial");
}

Target WaveTenQuickly(const std::vector<RunSummary>& active) {
    return WithinMinutes(active, "wave 10 within 20 minutes of active play", 20,
                         [](const RunSummary& run) { return ReachedAt(run, 10); }, "some seed never reached wave 10");
}

Target PrestigeInTime(const std::vector<RunSummary>& active) {
    const Spread late = Over(active, [](const RunSummary& run) { return run.prestigeAvailableAt; }, true);
    Target target{"first prestige possible within 1-3 hours of active play", "", true, false};
    target.measured = late.everySeed ? Format("from %.2f h to %.2f h", Hours(late.best), Hours(late.worst))
                                     : "some seed could never prestige";
    // Both ends are tested, so too early fails as well: seeds ranging from 0.9 h to 2 h miss the
    // goal because the earliest comes before one hour.
    target.pass = late.everySeed && late.best >= 3600 && late.worst <= 3 * 3600;
    return target;
}

Target PrestigeWorthIt(const std::vector<RunSummary>& active) {
    // The second run's time to the first run's best wave, as a share of the first run's.
    const Spread share = Over(active, [](const RunSummary& run) {
        // A missing catch-up, or a first arrival that is not positive and could not be divided by,
        // becomes -1 and so marks the seed as lacking the figure. A best wave reached at 7200 s
        // and caught up in 3000 s gives about 0.42, which passes.
        const double first = ReachedAt(run, run.firstRunBestWave);
        return run.secondRunCatchUp < 0 || first <= 0 ? -1 : run.secondRunCatchUp / first;
    }, true);
    Target target{"after a prestige, the first run's best wave in at most half the time", "", true, false};
    target.measured = share.everySeed ? Format("worst seed %.0f%% of the first run's time, best %.0f%%", 100 * share.worst, 100 * share.best)
                                      : "some seed did not prestige or did not catch up";
    target.pass = share.everySeed && share.worst <= 0.5;
    return target;
}

Target FewTries(const std::vector<RunSummary>& active) {
    // The count starts at 0 and is never negative, so everySeed is false here only when there are
    // no runs.
    const Spread tries = Over(active, [](const RunSummary& run) { return static_cast<double>(run.mostTries); }, true);
    Target target{"no wave takes active more than 3 tries", "", true, false};
    target.measured = Format("most tries of one wave: %.0f (best seed %.0f)", tries.worst, tries.best);
    target.pass = tries.everySeed && tries.worst <= 3;
    return target;
}

Target LevelsWorthBuying(const std::vector<RunSummary>& active) {
    Target target{"every merge level worth buying (value per gold no worse than the level below)", "every level", true, true};
    if (active.empty()) {
        target.pass = false;
        target.measured = "no run";
        return target;
    }
    std::string worse;
    // Only the first run is read. Its values were taken before the policy's first action, so
    // purchases have not shifted the prices.
    for (const auto& [kind, values] : active.front().valuePerGold) {
        for (std::size_t level = 1; level < values.size(); ++level) {
            // The small tolerance lets values that differ only by rounding pass as equal. Values
            // of 2.0 and then 1.9 are reported as level 2 with 1.900 < 2.000, since the index
            // counts from zero and the text from one.
            if (values[level] < values[level - 1] * (1 - 1e-9)) {
                worse += (worse.empty() ? "" : ", ") + kind + " " + std::to_string(level + 1) +
                         Format(" (%.3f < %.3f)", values[level], values[level - 1]);
            }
        }
    }
    if (!worse.empty()) {
        target.pass = false;
        target.measured = "worse per gold: " + worse;
    }
    return target;
}

Target CasualReachesThirty(const std::vector<RunSummary>& casual) {
    // High is good here, so worst is the lowest wave among the seeds. The length of the runs is
    // not checked: the three days hold only if the caller passes runs of that length.
    const Spread best = Over(casual, [](const RunSummary& run) { return static_cast<double>(run.bestWave); }, false);
    Target target{"casual reaches wave 30 within 3 days", "", true, false};
    target.measured = Format("lowest seed wave %.0f, highest %.0f", best.worst, best.best);
    target.pass = best.everySeed && best.worst >= 30;
    return target;
}

} // namespace

// The order of this list is the order of the rows in the report's table.
std::vector<Target> MeasureTargets(const std::vector<RunSummary>& active, const std::vector<RunSummary>& casual) {
    return {
        TutorialQuickly(active),
        WaveTenQuickly(active),
        PrestigeInTime(active),
        PrestigeWorthIt(active),
        FewTries(active),
        LevelsWorthBuying(active),
        CasualReachesThirty(casual),
    };
}

std::string Describe(const Target& target) {
    // The verdicts are all four characters wide, so the names after them line up.
    const char* verdict = !target.measurable ? "n/a " : target.pass ? "PASS" : "FAIL";
    return std::string(verdict) + "  " + target.name + ": " + target.measured;
}

} // namespace bridgehold::sim
