/*
 * Checks how CameraSettings shares the scene's layers between a main, a middle and a front camera,
 * depending on whether post-processing is on. The fixture hands over the cameras and their masks
 * before the first frame, and the tests switch the look or hide layers and read the culling masks
 * back. Hiding and the look both change the same masks, so the tests mix the two to show that
 * neither undoes the other.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "src/camera/CameraSettings.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace bridgehold::testing {
namespace {

// Bit 10 is also kFront, so hiding these layers leaves the front camera with an empty mask.
constexpr std::uint32_t kNotNecessary = (1u << 8) | (1u << 10);
constexpr std::uint32_t kFront = 1u << 10;
constexpr std::uint32_t kMiddle = 1u << 11;
// Still contains bit 8, so the main camera loses a layer to hiding in both looks.
constexpr std::uint32_t kMergeable = ~(kFront | kMiddle);

class CameraSettingsTest : public engine::testing::EngineTest {
protected:
    CameraSettingsTest() {
        engine::SceneObject& rig = m_engine.CreateObject("Rig");
        m_main = &rig.AddComponent<engine::Camera>();
        m_middle = &m_engine.CreateObject("Middle", &rig).AddComponent<engine::Camera>();
        m_front = &m_engine.CreateObject("Front", &rig).AddComponent<engine::Camera>();
        m_settings = &rig.AddComponent<CameraSettings>();
        m_settings->SetCameras(*m_main, *m_middle, *m_front);
        m_settings->SetMasks(kMergeable, kMiddle, kFront);
    }
    // The switch is static and outlives the fixture, so a test that leaves it off would change the
    // tests that run after it.
    ~CameraSettingsTest() override { engine::PostProcessing::SetEnabled(true); }

    struct Masks {
        std::uint32_t main, middle, front;
        bool operator==(const Masks&) const = default;
    };
    // Camera::Enabled lists the enabled cameras; this asks one of them.
    static bool On(const engine::Camera* camera) { return static_cast<const engine::Component*>(camera)->Enabled(); }
    Masks Shown() const { return {m_main->CullingMask(), m_middle->CullingMask(), m_front->CullingMask()}; }

    engine::Camera* m_main = nullptr;
    engine::Camera* m_middle = nullptr;
    engine::Camera* m_front = nullptr;
    CameraSettings* m_settings = nullptr;
};

TEST_F(CameraSettingsTest, TheLookSplitsTheSceneOverThreeCamerasOrLeavesItAllToTheMainOne) {
    // Set before the first frame, so that the component finds the switch off when it starts and
    // must not turn it back on.
    engine::PostProcessing::SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(m_settings->PostProcessIsOn()) << "the player's choice, kept by the engine's switch";
    EXPECT_EQ(m_main->ClearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(m_middle->ClearFlags(), engine::CameraClearFlags::Nothing);
    EXPECT_EQ(m_front->ClearFlags(), engine::CameraClearFlags::DepthOnly);
    EXPECT_LT(m_main->Depth(), m_middle->Depth());
    EXPECT_LT(m_middle->Depth(), m_front->Depth());

    struct Case {
        bool on;
        Masks shown;
    };
    // With the look off the main camera takes all 32 bits, including the middle and front layers.
    // The other two are disabled but keep their masks.
    const Case cases[] = {{true, {kMergeable, kMiddle, kFront}}, {false, {~0u, kMiddle, kFront}}};
    for (const Case& c : cases) {
        m_settings->SetPostProcessIsOn(c.on);
        EXPECT_EQ(engine::PostProcessing::Enabled(), c.on);
        EXPECT_TRUE(On(m_main));
        EXPECT_EQ(On(m_middle), c.on);
        EXPECT_EQ(On(m_front), c.on);
        EXPECT_TRUE(Shown() == c.shown) << c.on;
    }
}

TEST_F(CameraSettingsTest, HiddenLayersStayHiddenUntilShownAndComeBackExactly) {
    Frames(1);
    for (const bool on : {true, false}) {
        m_settings->SetPostProcessIsOn(on);
        // Taken before anything is hidden, as the reference for both the hidden masks and the
        // restored ones.
        const Masks arranged = Shown();
        m_settings->HideNotNecessary();
        m_settings->HideNotNecessary();
        const Masks hidden = Shown();
        // With the look on, front goes from 1 << 10 to 0, main loses bit 8, and middle keeps 1 <<
        // 11 because it has neither hidden bit.
        EXPECT_TRUE(hidden == (Masks{arranged.main & ~kNotNecessary, arranged.middle & ~kNotNecessary,
                                     arranged.front & ~kNotNecessary}))
            << "hiding twice still hides, look " << on;
        // The other look arranges the masks anew, which would bring the hidden layers back if the
        // hiding were not remembered. The middle camera needs no check, as its mask has neither
        // bit in either look.
        m_settings->SetPostProcessIsOn(!on);
        EXPECT_EQ(m_main->CullingMask() & kNotNecessary, 0u) << "a change of look keeps them hidden";
        EXPECT_EQ(m_front->CullingMask() & kNotNecessary, 0u);
        m_settings->SetPostProcessIsOn(on);
        // Showing must restore the arranged masks and not simply add both bits: the middle camera
        // had neither of them before.
        m_settings->ShowNotNecessary();
        m_settings->ShowNotNecessary();
        EXPECT_TRUE(Shown() == arranged) << on;
    }
}

} // namespace
} // namespace bridgehold::testing
