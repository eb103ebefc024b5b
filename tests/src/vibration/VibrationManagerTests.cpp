/*
 * Checks which vibration the player feels when several compete. Shots are queued by ShotVibration
 * and picked up in a fixed step, while presets go to the motor directly. A recording haptics
 * service stands in for the motor and writes each request as text into m_played; Played hands that
 * log over and empties it, so each check sees just what happened since the last one.
 */
#include "engine/core/SceneObject.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "src/foundation/services/GameServices.h"
#include "src/settings/GameplaySettings.h"
#include "src/vibration/VibrationManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bridgehold::testing {
namespace {

// What the motor was asked to do, in order.
class RecordingHaptics final : public engine::IHapticsService {
public:
    explicit RecordingHaptics(std::vector<std::string>& log) : m_log(log) {}
    void Play(engine::HapticPreset preset) override { m_log.push_back(engine::ToString(preset)); }
    void Stop() override { m_log.push_back("stop"); }

protected:
    // The amplitude appears in the text only when one was given, which is why the mortar's entry
    // has one and the tesla's has none.
    void PlayVibration(int milliseconds, std::optional<int> amplitude) override {
        m_log.push_back(std::to_string(milliseconds) + " ms" + (amplitude ? " at " + std::to_string(*amplitude) : ""));
    }
    // Waveforms are told apart by their number of durations alone: 6 for the turret, 9 for the
    // crate.
    void PlayWaveform(const std::vector<int>& durations, const std::vector<int>&) override {
        m_log.push_back("waveform of " + std::to_string(durations.size()));
    }

private:
    std::vector<std::string>& m_log;
};

using Running = VibrationManager::Running;
const std::string kTurret = "waveform of 6";
const std::string kMortar = "100 ms at 255";
const std::string kTesla = "500 ms";
const std::string kCrate = "waveform of 9";

class VibrationTest : public engine::testing::EngineTest {
protected:
    VibrationTest() {
        m_services.haptics = std::make_unique<RecordingHaptics>(m_played);
        m_settings = &m_engine.CreateObject("Settings").AddComponent<GameplaySettings>();
        m_vibrations = &m_engine.CreateObject("Vibrations").AddComponent<VibrationManager>();
        // Lets the new components start before a test uses them.
        Frames(1);
    }

    // Fixed steps come every 0.02 s of game time; these frames are one step each.
    void Steps(int count) { Frames(count, 0.02f); }
    // What the motor did since the last look.
    std::vector<std::string> Played() { return std::exchange(m_played, {}); }

    // Declared before the services because the recorder inside them keeps a reference to this log;
    // members are destroyed in reverse order, so the log outlives it.
    std::vector<std::string> m_played;
    engine::Services m_services;
    GameServicesScope m_scope{m_engine, m_services};
    GameplaySettings* m_settings = nullptr;
    VibrationManager* m_vibrations = nullptr;
};

TEST_F(VibrationTest, ATeslaShotWinsTheStepAndTheTurretsWaitsForItsHalfSecond) {
    m_vibrations->ShotVibration(TowerType::Turret);
    m_vibrations->ShotVibration(TowerType::Tesla);
    m_vibrations->ShotVibration(TowerType::Turret);
    Steps(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"stop", kTesla}));
    EXPECT_TRUE(m_vibrations->IsVibrationQueued(TowerType::Turret));
    // With the step before, 24 steps or 0.48 s have passed, just short of the tesla's 500 ms. The
    // four steps after that cross the limit and let the waiting turret shot through.
    Steps(23);
    EXPECT_TRUE(Played().empty()) << "nothing cuts into a tesla's";
    Steps(4);
    EXPECT_EQ(Played(), (std::vector<std::string>{"stop", kTurret})) << "one vibration for both turret shots";
    EXPECT_FALSE(m_vibrations->IsVibrationQueued(TowerType::Turret));
}

TEST_F(VibrationTest, AShotCutsInOnlyOverAWeakerShot) {
    struct Case {
        TowerType running;
        TowerType queued;
        bool cutsIn;
    };
    const Case cases[] = {
        {TowerType::Turret, TowerType::Turret, false}, {TowerType::Turret, TowerType::Mortar, true},
        {TowerType::Turret, TowerType::Tesla, true},   {TowerType::Mortar, TowerType::Turret, false},
        {TowerType::Mortar, TowerType::Mortar, false}, {TowerType::Mortar, TowerType::Tesla, true},
        {TowerType::Tesla, TowerType::Mortar, false},
    };
    for (const Case& c : cases) {
        // Whatever waited in the case before has played and ended.
        Steps(60);
        ASSERT_EQ(m_vibrations->RunningVibration(), Running::Nothing);
        m_vibrations->ShotVibration(c.running);
        Steps(1);
        // Throws away the entries of the running shot, so that the check below sees only what the
        // queued one caused.
        Played();
        m_vibrations->ShotVibration(c.queued);
        Steps(1);
        EXPECT_EQ(!Played().empty(), c.cutsIn) << static_cast<int>(c.running) << " then " << static_cast<int>(c.queued);
    }
}

// The last shot type stays a mortar while a preset plays after it; the preset is what runs.
TEST_F(VibrationTest, AShotWaitsForAPresetWhateverShotCameBefore) {
    m_vibrations->ShotVibration(TowerType::Mortar);
    Steps(1);
    // 0.4 s is well past the mortar's 100 ms, so the preset below meets an idle motor.
    Steps(20);
    m_vibrations->Vibrate(engine::HapticPreset::Success);
    Played();
    // This preset is dropped rather than queued: it is missing from the log even after the first
    // one has ended. The tesla shot is kept and plays once the motor is free.
    m_vibrations->Vibrate(engine::HapticPreset::Failure);
    m_vibrations->ShotVibration(TowerType::Tesla);
    Steps(13);
    EXPECT_TRUE(Played().empty()) << "neither a second preset nor a shot cuts in";
    Steps(4);
    EXPECT_EQ(Played(), (std::vector<std::string>{"stop", kTesla}));
}

TEST_F(VibrationTest, TheCrateBuzzDropsQueuedShotsAndHoldsOffNewOnesUntilItEnds) {
    m_vibrations->ShotVibration(TowerType::Turret);
    m_vibrations->CrateVibration();
    m_vibrations->ShotVibration(TowerType::Mortar);
    m_vibrations->Vibrate(engine::HapticPreset::Selection);
    // The buzz follows the stop after 0.1 s, which is five steps: after four it must not have
    // begun, after six it must have.
    Steps(4);
    EXPECT_EQ(Played(), std::vector<std::string>{"stop"});
    Steps(2);
    EXPECT_EQ(Played(), std::vector<std::string>{kCrate}) << "a tenth of a second later";
    // Time enough for the buzz to end. Neither the turret shot queued before it nor the mortar
    // shot and preset that came during it may turn up afterwards.
    Steps(16);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(m_vibrations->IsVibrationQueued(TowerType::Turret));
    EXPECT_FALSE(m_vibrations->IsVibrationQueued(TowerType::Mortar));
    EXPECT_EQ(m_vibrations->RunningVibration(), Running::Nothing);
    m_vibrations->ShotVibration(TowerType::Mortar);
    Steps(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"stop", kMortar}));
}

TEST_F(VibrationTest, ShotsAreFeltOnlyWhileThePlayerAimsByHand) {
    // Manual aiming is off by default. The function takes no manager, yet it has to obey the flag
    // set on the fixture's one below.
    AimedShotVibration(TowerType::Mortar);
    Steps(1);
    EXPECT_TRUE(Played().empty());
    m_vibrations->SetManualAiming(true);
    AimedShotVibration(TowerType::Mortar);
    Steps(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"stop", kMortar}));
}

TEST_F(VibrationTest, WithVibrationsOffNothingVibratesAtAll) {
    engine::SceneObject& object = m_engine.CreateObject("Button");
    auto& button = object.AddComponent<engine::Button>();
    // Switched off before the second manager exists, so that manager starts with vibrations
    // disabled. The button has to be there already when AddAllButtons runs.
    m_settings->SetVibrations(false);
    auto& listening = m_engine.CreateObject("Listening").AddComponent<VibrationManager>();
    listening.AddAllButtons();
    Frames(1);
    // A button press, a preset, a shot and the crate buzz are each tried while the setting is off.
    button.Click();
    listening.Vibrate(engine::HapticPreset::Success);
    listening.ShotVibration(TowerType::Tesla);
    listening.CrateVibration();
    Steps(30);
    EXPECT_TRUE(Played().empty());

    // The setting takes effect on the running manager without a restart. The press plays at once,
    // with no step in between, and nothing requested while it was off is made up for.
    m_settings->SetVibrations(true);
    button.Click();
    EXPECT_EQ(Played(), std::vector<std::string>{"Selection"}) << "every button of the scene vibrates when pressed";
}

} // namespace
} // namespace bridgehold::testing
