#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class HighlightAnimation;
}

namespace bridgehold {

class Tower;

// Lights what a carried tower can go to: the cells whose towers it can merge with, and the
// shredder. The tower manager holds it as its Highlight.
class HighlightManager : public engine::Component {
public:
    void SetShredderHighlight(engine::Ref<engine::HighlightAnimation> highlight) { m_shredderHighlight = std::move(highlight); }

    // Both only while shredding is allowed.
    void HighlightShredder();
    void ResetHighlightShredder();
    // Lights every unlocked cell holding another tower of the same id, unless the tower is at
    // the last level of its type; answers how many were lit.
    int HighlightMergeable(const Tower& tower, bool highlightShredder);
    // The shredder goes dark even if shredding was blocked meanwhile: a highlight left on would
    // invite a drop that cannot happen.
    void ResetHighlightMergeable();

protected:
    // The tower manager's highlight goes dark when a merge starts.
    void Awake() override;

private:
    engine::Ref<engine::HighlightAnimation> m_shredderHighlight;
};

} // namespace bridgehold
