/*
 * Ages a crater each frame and adds a dark quad for it to the batch of its material and layer. At
 * six seconds of age it deactivates its object, which frees it for the pool.
 */
#include "src/towers/mortar/MortarCrater.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/QuadBatches.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

namespace bridgehold {
namespace {

// Burnt wood, dark enough to read on the deck without hiding its planks.
constexpr glm::vec4 kScorch{0.1f, 0.07f, 0.05f, 0.8f};

} // namespace

// At age 3 the quotient is 1.5 and clamps to 1; at age 5 it is 0.5.
float MortarCrater::Opacity() const { return std::clamp((kShownSeconds + kFadeSeconds - m_age) / kFadeSeconds, 0.0f, 1.0f); }

void MortarCrater::Update() {
    m_age += engine::Time::DeltaTime();
    if (m_age >= kShownSeconds + kFadeSeconds) {
        Object().SetActive(false);
        return;
    }
    // Checked after ageing, so craters expire even in frames that draw nothing.
    if (m_material == nullptr || !engine::Graphics::IsDrawing()) {
        return;
    }
    engine::QuadBatch& batch = engine::QuadBatches::For(m_material, Object().Layer());
    batch.matrices.push_back(glm::scale(GetTransform().LocalToWorld(), glm::vec3(2, 2, 1)));
    batch.colors.emplace_back(kScorch.r, kScorch.g, kScorch.b, kScorch.a * Opacity());
}

} // namespace bridgehold
