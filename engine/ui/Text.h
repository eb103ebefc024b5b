#pragma once
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                           LowerCenter, LowerRight };

// A label. It never takes touches: a label over a button lets the button be pressed, and a
// label over the battlefield lets the battlefield be touched.
class Text : public Graphic {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }

private:
    std::string m_text;
    int m_fontSize = 36;
    TextAlignment m_alignment = TextAlignment::MiddleCenter;
};

} // namespace engine
