#include "engine/ui/draw/ImageGeometry.h"

#include "engine/ui/Image.h"
#include "engine/ui/draw/UiMesh.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr UiRect kWholePicture{{0.0f, 0.0f}, {1.0f, 1.0f}};

UiVertex At(const UiRect& rect, const glm::vec2& point, const glm::vec4& color) {
    return {point, (point - rect.min) / rect.Size(), color};
}

void AddLinearFill(UiMesh& mesh, const UiRect& rect, const Image& image) {
    const float amount = image.FillAmount();
    UiRect shown = rect;
    UiRect uv = kWholePicture;
    if (image.FillMethod() == FillMethod::Horizontal) {
        const float width = rect.Size().x * amount;
        if (image.FillOrigin() == FillOrigin::Right) {
            shown.min.x = rect.max.x - width;
            uv.min.x = 1.0f - amount;
        } else {
            shown.max.x = rect.min.x + width;
            uv.max.x = amount;
        }
    } else {
        const float height = rect.Size().y * amount;
        if (image.FillOrigin() == FillOrigin::Top) {
            shown.min.y = rect.max.y - height;
            uv.min.y = 1.0f - amount;
        } else {
            shown.max.y = rect.min.y + height;
            uv.max.y = amount;
        }
    }
    mesh.AddQuad(image.Sprite(), shown, uv, image.Color());
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right: return 0.0f;
    case FillOrigin::Top: return glm::half_pi<float>();
    case FillOrigin::Left: return glm::pi<float>();
    case FillOrigin::Bottom: break;
    }
    return -glm::half_pi<float>();
}

// A fan from the centre to the rect's edge. Between two neighbouring points of the fan the edge
// must be straight, so every corner the sweep passes is a point of its own: then the fan covers
// exactly the swept part of the rect, however few points it has.
void AddRadialFill(UiMesh& mesh, const UiRect& rect, const Image& image) {
    const glm::vec2 centre = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    const float direction = image.FillClockwise() ? -1.0f : 1.0f;
    const float sweep = image.FillAmount() * glm::two_pi<float>();
    const float start = StartAngle(image.FillOrigin());

    // Angles measured along the sweep from its start, 0..sweep.
    std::vector<float> steps = {0.0f, sweep};
    const float cornerAngle = std::atan2(half.y, half.x);
    for (const float corner : {cornerAngle, glm::pi<float>() - cornerAngle, glm::pi<float>() + cornerAngle,
                               glm::two_pi<float>() - cornerAngle}) {
        const float along = std::fmod((corner - start) * direction + 2.0f * glm::two_pi<float>(), glm::two_pi<float>());
        if (along > 0.0f && along < sweep) {
            steps.push_back(along);
        }
    }
    std::sort(steps.begin(), steps.end());

    auto edgePoint = [&](float along) {
        const float angle = start + direction * along;
        const glm::vec2 ray{std::cos(angle), std::sin(angle)};
        // How far the ray runs before it leaves the rect through a side or through the top or bottom.
        const float toSide = std::abs(ray.x) > 1e-6f ? half.x / std::abs(ray.x) : std::numeric_limits<float>::infinity();
        const float toTop = std::abs(ray.y) > 1e-6f ? half.y / std::abs(ray.y) : std::numeric_limits<float>::infinity();
        return centre + ray * std::min(toSide, toTop);
    };
    const UiVertex middle = At(rect, centre, image.Color());
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        mesh.AddTriangle(image.Sprite(), middle, At(rect, edgePoint(steps[i]), image.Color()),
                         At(rect, edgePoint(steps[i + 1]), image.Color()));
    }
}

bool HasArea(const UiRect& rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }

} // namespace

void AddVeil(UiMesh& mesh, const UiRect& rect, const UiRect& hole, const std::string& holeSprite, const Image& image) {
    const glm::vec4& color = image.Color();
    const UiRect inside{glm::max(hole.min, rect.min), glm::min(hole.max, rect.max)};
    if (!HasArea(inside)) {
        mesh.AddQuad("", rect, kWholePicture, color);
        return;
    }
    // Below and above the hole across the whole width, then left and right of it beside it.
    const UiRect strips[] = {
        {rect.min, {rect.max.x, inside.min.y}},
        {{rect.min.x, inside.max.y}, rect.max},
        {{rect.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
        {{inside.max.x, inside.min.y}, {rect.max.x, inside.max.y}},
    };
    for (const UiRect& strip : strips) {
        if (HasArea(strip)) {
            mesh.AddQuad("", strip, kWholePicture, color);
        }
    }
    // Only the part of the hole inside the veil, showing the matching part of its sprite.
    const glm::vec2 size = hole.Size();
    const UiRect uv{(inside.min - hole.min) / size, (inside.max - hole.min) / size};
    mesh.AddQuad(holeSprite, inside, uv, color, true);
}

void AddImage(UiMesh& mesh, const UiRect& rect, const Image& image) {
    const glm::vec2 size = rect.Size();
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        return;
    }
    if (image.Type() == ImageType::Simple || image.FillAmount() >= 1.0f) {
        mesh.AddQuad(image.Sprite(), rect, kWholePicture, image.Color());
    } else if (image.FillAmount() <= 0.0f) {
        return;
    } else if (image.FillMethod() == FillMethod::Radial360) {
        AddRadialFill(mesh, rect, image);
    } else {
        AddLinearFill(mesh, rect, image);
    }
}

} // namespace engine
