#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace bridgehold {

class BossProgresView;

// A marker of the boss strip, told which wave it stands for.
class WaveProgressStep : public engine::Component {
public:
    virtual void Set(int waveId, const BossProgresView& bossProgresView) = 0;
    // Frames carry wave numbers; segments join them.
    virtual bool IsFrame() const = 0;
    int WaveId() const { return m_waveId; }
    bool IsActive() const { return m_isActive; }

protected:
    void Remember(int waveId, bool active) {
        m_waveId = waveId;
        m_isActive = active;
    }

private:
    int m_waveId = 0;
    bool m_isActive = false;
};

// A marker that shows a wave number.
class WaveNumberFrame : public WaveProgressStep {
public:
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Image> m_frame;

    void Set(int waveId, const BossProgresView& bossProgresView) override;
    bool IsFrame() const override { return true; }
};

// The bar between two numbers; it lights up once the wave of the number it leads to is passed.
class WaveSegmentStep : public WaveProgressStep {
public:
    engine::Ref<engine::Image> m_image;

    void Set(int waveId, const BossProgresView& bossProgresView) override;
    bool IsFrame() const override { return false; }
};

} // namespace bridgehold
