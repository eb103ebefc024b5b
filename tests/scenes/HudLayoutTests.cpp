// The HUD laid out on phone screens of three shapes: every piece stays on the screen, apart from
// the others, and every label is large enough to read.
#include "scenes/HudBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <string>
#include <vector>

namespace bridgehold::scenes {
namespace {

// The smallest label size, in units of the 1080-wide layout, that reads at arm's length.
constexpr int kSmallestFont = 36;

class HudLayoutTest : public engine::testing::EngineTest {
protected:
    HudLayoutTest() : m_screenBefore(engine::Screen::Size()) {
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        managers.AddComponent<GlobalReferenceManager>();
        managers.AddComponent<UIManager>();
        BuildHud();
    }
    // The phone shapes below change the screen; the next test gets the one it had.
    ~HudLayoutTest() override { engine::Screen::SetSize(m_screenBefore); }

    engine::UiRect RectOf(const std::string& name) {
        for (engine::SceneObject* object : m_engine.Objects()) {
            if (object->Name() == name) {
                if (const auto rect = object->GetComponent<engine::RectTransform>()->ScreenRect()) {
                    return *rect;
                }
            }
        }
        ADD_FAILURE() << name << " is not on screen";
        return {};
    }

private:
    glm::vec2 m_screenBefore;
};

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const engine::UiRect& rect, glm::vec2 screen) {
    constexpr float kTolerance = 0.5f;
    return rect.min.x >= -kTolerance && rect.min.y >= -kTolerance && rect.max.x <= screen.x + kTolerance &&
           rect.max.y <= screen.y + kTolerance;
}

TEST_F(HudLayoutTest, ThePiecesStayOnScreenApartAndReadableAtEveryPhoneShape) {
    // What the player sees during play, and each window as it shows.
    const std::vector<std::string> playPieces{"Gold",  "Premium",          "BossProgresBar",   "ProgresBar",
                                              "DPS",   "NextWaveControls", "GridUpgradeModeButton",
                                              "RepairModeButton"};
    const std::vector<std::string> windows{"WarningPanel"};
    const struct {
        const char* shape;
        glm::vec2 size;
    } screens[] = {{"9:16", {1080, 1920}}, {"9:19.5", {1080, 2340}}, {"3:4", {1080, 1440}}};

    for (const auto& [shape, size] : screens) {
        engine::Screen::SetSize(size);
        std::vector<engine::UiRect> rects;
        for (const std::string& name : playPieces) {
            rects.push_back(RectOf(name));
            EXPECT_TRUE(Inside(rects.back(), size)) << name << " at " << shape;
        }
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                EXPECT_FALSE(Overlap(rects[a], rects[b])) << playPieces[a] << " and " << playPieces[b] << " at " << shape;
            }
        }
        for (const std::string& name : windows) {
            EXPECT_TRUE(Inside(RectOf(name), size)) << name << " at " << shape;
        }
    }

    for (engine::SceneObject* object : m_engine.Objects()) {
        if (const engine::Text* label = object->GetComponent<engine::Text>()) {
            EXPECT_GE(label->FontSize(), kSmallestFont) << object->Name();
        }
    }
}

} // namespace
} // namespace bridgehold::scenes
