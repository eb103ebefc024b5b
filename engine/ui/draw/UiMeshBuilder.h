#pragma once
#include <string>

namespace engine {

class FontAtlas;
class UiMesh;

// Turns the UI on screen into triangles, in the UI's draw order (canvas sorting order, then the
// hierarchy depth first), so that what the hit test finds on top is also drawn on top. Labels
// use the font atlas, which a backend knows as the texture `fontTexture`.
class UiMeshBuilder {
public:
    UiMeshBuilder(const FontAtlas& font, std::string fontTexture) : m_font(font), m_fontTexture(std::move(fontTexture)) {}

    void Build(UiMesh& mesh) const;

private:
    const FontAtlas& m_font;
    std::string m_fontTexture;
};

} // namespace engine
