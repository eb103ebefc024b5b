/*
 * Rebuilds the UI mesh by walking the elements in draw order and adding each one's image and text.
 * An element is skipped if neither would show or if it has no screen rect. ImageGeometry and
 * TextLayout make the actual triangles.
 */
#include "engine/ui/draw/UiMeshBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutOutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/draw/ImageGeometry.h"
#include "engine/ui/draw/TextLayout.h"
#include "engine/ui/draw/UiMesh.h"

namespace engine {
namespace {

// Screen pixels per unit of the element's own box: the canvas's scale for a screen-space canvas,
// and for a world-space one however large its camera shows it.
float PixelsPerUnit(const RectTransform& element, const UiRect& screenRect) {
    // An element 50 units high that covers 100 pixels gives 2, so font size 20 is drawn at 40
    // pixels. Without a height there is no ratio to take, and the canvas's scale factor stands in.
    const float ownHeight = element.Rect().Size().y;
    if (ownHeight > 0.0f) {
        return screenRect.Size().y / ownHeight;
    }
    const Canvas* canvas = element.RootCanvas();
    return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
}

} // namespace

void UiMeshBuilder::Build(UiMesh& mesh) const {
    mesh.Clear();
    for (const RectTransform* element : UiDrawOrder()) {
        const Image* image = element->Object().GetComponent<Image>();
        const Text* text = element->Object().GetComponent<Text>();
        const bool showsImage = image != nullptr && image->Enabled() && image->Color().a > 0.0f;
        const bool showsText = text != nullptr && text->Enabled() && text->Color().a > 0.0f;
        if (!showsImage && !showsText) {
            continue;
        }
        const std::optional<UiRect> screenRect = element->ScreenRect();
        if (!screenRect) {
            continue;
        }
        if (showsImage) {
            const CutOutMask* veil = element->Object().GetComponent<CutOutMask>();
            // A disabled mask, or one that gives no hole rect, leaves the element to be drawn as
            // an ordinary image.
            const std::optional<UiRect> hole =
                veil != nullptr && veil->Enabled() ? veil->HoleScreenRect() : std::nullopt;
            if (hole) {
                AddVeil(mesh, *screenRect, *hole, veil->HoleSprite(), *image);
            } else {
                AddImage(mesh, *screenRect, *image);
            }
        }
        // Added after the element's own image, so the label lies on top of it.
        if (showsText) {
            AddText(mesh, m_font, m_fontTexture, *screenRect, *text,
                    static_cast<float>(text->FontSize()) * PixelsPerUnit(*element, *screenRect));
        }
    }
}

} // namespace engine
