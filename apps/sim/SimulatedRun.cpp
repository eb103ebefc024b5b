/*
 * Plays one game headless at a fixed frame step, with a policy acting as the player, and records
 * what happens. The constructor loads the game; Play then alternates the policy's looks with
 * frames and observations, and for a casual player also with stretches away. Frames run during the
 * hands' actions come back through Run::Frame, so one clock covers them all. Observe compares
 * successive looks at the screen to detect wave starts, losses and prestiges, which makes the
 * order of its steps matter.
 */
#include "apps/sim/SimulatedRun.h"

#include "apps/bridgehold/AppLife.h"
#include "apps/bridgehold/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/grid/GridManager.h"

#include <array>
#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace bridgehold::sim {
namespace {

using Clock = std::chrono::steady_clock;

// The step is fixed, so game time depends on the number of frames and not on the speed of the
// machine.
constexpr float kFrameSeconds = 1.0f / 60;
// The player looks at the screen twice a second.
constexpr long long kFramesPerLook = 30;
constexpr double kRowEverySeconds = 10;
// At 60 frames a second, 3600 frames are one minute of game time.
constexpr long long kMostLoadFrames = 60 * 60;
// A casual player's day: four check-ins of twenty minutes, six hours apart.
constexpr double kCasualSessionSeconds = 20 * 60;
// Counted from the start of one check-in to the next, so the time away is 340 minutes after a
// session of 20.
constexpr double kCasualCheckInEverySeconds = 6 * 60 * 60;
// Sets the number of tower columns in both the CSV's header and its rows; towers of higher levels
// are not counted.
constexpr int kLevels = 10;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// Holds one game from loading to summary. The hands and the subscription capture this object's
// address, so it has to stay in place, and m_policy refers to m_hands, which must therefore be
// declared before it.
class Run {
public:
    explicit Run(const RunOptions& options)
        : m_options(options),
          m_runtime(engine::EngineConfig{options.dataFolder, options.seed},
                    [] { return std::make_unique<engine::NullRenderBackend>(); }),
          m_hands([this] { Frame(); }), m_policy(options.policy, m_hands), m_csv(options.csv) {
        // Checked before the game loads. Opening a stream creates no folders, so the CSV's folder
        // has to exist already.
        if (!m_csv) {
            throw std::runtime_error("cannot write " + options.csv.string());
        }
        m_summary.seed = options.seed;
        m_hands.Trace(options.trace);
        m_runtime.GetRenderer().SetDrawing(false);
        // A fresh game begins as a new player's does, with the tutorial, unless the run skips it.
        m_runtime.SetPlayTutorial(options.tutorial);
        m_runtime.StartGame();
        // Loading advances only as frames run. When the limit is hit, the errors logged so far go
        // into the exception, since they are the likeliest clue to what stopped it.
        for (long long frame = 0; !GameFlow::HasLoadedGame(); ++frame) {
            if (frame == kMostLoadFrames) {
                std::string errors;
                for (const engine::LogLine& line : engine::Log::Lines()) {
                    errors += line.level == engine::LogLevel::Error ? "\n  " + line.text : "";
                }
                throw std::runtime_error("the game did not load within a minute" + errors);
            }
            Frame();
        }
        ValueTowers();
        m_destroyed = GridManager::Instance()->OnTowerDestroyedOnGrid.Subscribe([this] { ++m_towersDestroyed; });
        // The order of these columns must match WriteRow, and the plots pick time, wave and gold
        // per second by their positions 1, 2 and 4.
        m_csv << "time,wave,gold,gold_per_second";
        for (int level = 1; level <= kLevels; ++level) {
            m_csv << ",towers_l" << level;
        }
        m_csv << ",prestige_level,towers_destroyed,waves_lost\n";
    }

    RunSummary Play() {
        // The loading's frames are not the run's.
        m_frameSeconds = 0;
        const auto start = Clock::now();
        const double end = m_options.hours * 3600;
        if (m_options.policy == PolicyKind::Casual) {
            while (m_clock < end) {
                // Both stretches are cut to what is left of the run. PlayFor can end slightly past
                // its limit, which makes the remainder for GoAway negative, and GoAway then does
                // nothing.
                PlayFor(std::min(kCasualSessionSeconds, end - m_clock));
                GoAway(std::min(kCasualCheckInEverySeconds - kCasualSessionSeconds, end - m_clock));
            }
        } else {
            PlayFor(end);
        }
        m_summary.wallSeconds = Seconds(Clock::now() - start);
        // What remains after the game's frames and the hands' game time is the looking and
        // deciding, together with the bookkeeping of Observe. Resetting m_frameSeconds above keeps
        // loading out of the subtraction.
        m_summary.policySeconds = m_summary.wallSeconds - m_frameSeconds - m_hands.GameSeconds();
        m_summary.playerActions = m_hands.Actions();
        return m_summary;
    }

private:
    // What the shop shows of each item at the start, before any purchase raised a price.
    void ValueTowers() {
        for (const SeenShopItem& item : LookAtScreen().shop) {
            const double value = item.wall ? item.maxHp : item.damagePerSecond;
            // A gun of 100 damage per second for 50 gold stores 2. The entries keep the shop's
            // order, which the target on merge levels relies on when it compares neighbours.
            m_summary.valuePerGold[ShopTabKind(item.tabIndex)].push_back(value / item.price);
        }
    }

    void Frame() {
        const auto start = Clock::now();
        m_runtime.Frame(kFrameSeconds);
        m_frameSeconds += Seconds(Clock::now() - start);
        m_clock += kFrameSeconds;
        m_summary.gameSeconds += kFrameSeconds;
    }

    // The time is checked only between looks, so the last look may run past the end. The clock
    // moves through the frames the hands run, both while acting and while waiting.
    void PlayFor(double seconds) {
        const double until = m_clock + seconds;
        while (m_clock < until) {
            m_policy.Act();
            m_hands.Wait(kFramesPerLook);
            Observe();
        }
    }

    // The app in the background while the wall clock runs on; the offline screen greets the
    // player's return.
    void GoAway(double seconds) {
        if (seconds <= 0) {
            return;
        }
        // A frame runs after each change, so the game gets an update in the background before the
        // wall clock jumps and another on its return. The jump adds to m_clock but not to
        // gameSeconds, which counts frames only.
        AppLife::SentToBackground();
        Frame();
        engine::Application::AdvanceWallClock(seconds);
        m_clock += seconds;
        AppLife::BroughtToForeground(true);
        Frame();
        WriteRow(LookAtScreen());
    }

    void Observe() {
        // The log is kept in memory; over hours of play only its errors matter.
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.level == engine::LogLevel::Error) {
                std::cerr << "seed " << m_options.seed << " at " << m_clock << " s: " << line.text << '\n';
            }
        }
        // Cleared after reading, so an error is reported once.
        engine::Log::Clear();
        const PlayerView view = LookAtScreen();
        if (view.prestigeLevel > m_prestiges) {
            m_prestiges = view.prestigeLevel;
            if (m_summary.firstPrestigeAt < 0) {
                m_summary.firstPrestigeAt = m_clock;
            }
        }
        m_summary.prestiges = m_prestiges;
        if (view.prestigeAvailable && m_summary.prestigeAvailableAt < 0) {
            m_summary.prestigeAvailableAt = m_clock;
        }
        if (m_prestiges == 0) {
            // emplace keeps the first time for a wave, so falling back and reaching it again
            // changes nothing.
            m_summary.firstRunWaves.emplace(view.wave, m_clock);
            m_summary.firstRunBestWave = std::max(m_summary.firstRunBestWave, view.wave);
        } else if (m_prestiges == 1 && m_summary.secondRunCatchUp < 0) {
            // The second run begins once the reset has taken the waves back.
            m_secondRunBegun = m_secondRunBegun || view.wave < m_summary.firstRunBestWave;
            // With a best wave of 40 and a prestige at 7200 s, seeing wave 40 again at 9000 s
            // gives 1800 s.
            if (m_secondRunBegun && view.wave >= m_summary.firstRunBestWave) {
                m_summary.secondRunCatchUp = m_clock - m_summary.firstPrestigeAt;
            }
        }
        m_summary.bestWave = std::max(m_summary.bestWave, view.wave);
        if (view.tutorial.completed && m_summary.tutorialDoneAt < 0) {
            m_summary.tutorialDoneAt = m_clock;
        }
        // A crate's tower is counted on the look where it appears, not on each look while it
        // stays; level 3 adds 8.
        if (view.crateTower && !m_crateSeen) {
            m_summary.crateWorth += 1LL << view.crateTower->level;
        }
        m_crateSeen = view.crateTower.has_value();
        // Tries are keyed by prestige and wave, so wave 12 after a prestige starts a count of its
        // own.
        if (view.waveRunning && !m_waveRunning) {
            const int tries = ++m_tries[{m_prestiges, view.wave}];
            m_summary.mostTries = std::max(m_summary.mostTries, tries);
        }
        // A wave that ends without the number rising was lost: started at 12, still 12 is a loss
        // and 13 a win. This has to come before m_waveRunning is updated below.
        if (!view.waveRunning && m_waveRunning && view.wave <= m_waveAtStart) {
            ++m_wavesLost;
        }
        if (view.waveRunning && !m_waveRunning) {
            m_waveAtStart = view.wave;
        }
        m_waveRunning = view.waveRunning;
        if (m_clock >= m_nextRow) {
            WriteRow(view);
            m_nextRow = m_clock + kRowEverySeconds;
        }
    }

    void WriteRow(const PlayerView& view) {
        std::array<int, kLevels> levels{};
        for (const SeenCell& cell : view.cells) {
            // Levels count from zero here, so level 0 lands in the column towers_l1.
            if (cell.tower && cell.tower->level >= 0 && cell.tower->level < kLevels) {
                ++levels[static_cast<std::size_t>(cell.tower->level)];
            }
        }
        m_csv << m_clock << ',' << view.wave << ',' << view.gold << ',' << view.goldPerSecond;
        for (const int count : levels) {
            m_csv << ',' << count;
        }
        m_csv << ',' << view.prestigeLevel << ',' << m_towersDestroyed << ',' << m_wavesLost << '\n';
    }

    RunOptions m_options;
    Runtime m_runtime;
    PlayerHands m_hands;
    Policy m_policy;
    std::ofstream m_csv;
    engine::Subscription m_destroyed;
    RunSummary m_summary;
    double m_clock = 0;
    double m_frameSeconds = 0;
    double m_nextRow = 0;
    int m_prestiges = 0;
    int m_towersDestroyed = 0;
    int m_wavesLost = 0;
    int m_waveAtStart = 0;
    bool m_waveRunning = false;
    bool m_crateSeen = false;
    bool m_secondRunBegun = false;
    std::map<std::pair<int, int>, int> m_tries;
};

} // namespace

// Empties the data folder first, so runs played at the same time each need a folder of their own.
RunSummary Simulate(const RunOptions& options) {
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directories(options.dataFolder);
    return Run(options).Play();
}

} // namespace bridgehold::sim
