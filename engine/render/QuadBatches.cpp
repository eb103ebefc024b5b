#include "engine/render/QuadBatches.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderNames.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

struct Batches {
    // In the order of their first use: a game has a handful of effect materials, so a look-up
    // is a short walk, and drawing order stays the same from frame to frame.
    std::vector<std::unique_ptr<QuadBatch>> batches;
    std::shared_ptr<const Mesh> quad = MakeQuad(1, 1);
    // One for a quad's own colour, one for an instanced draw's colours: each keeps its storage.
    MaterialPropertyBlock single;
    MaterialPropertyBlock instanced;
};

Batches& Current() { return Engine::Current().Local<Batches>(); }

} // namespace

QuadBatch& QuadBatches::For(const std::shared_ptr<const Material>& material, int layer) {
    std::vector<std::unique_ptr<QuadBatch>>& batches = Current().batches;
    for (const std::unique_ptr<QuadBatch>& batch : batches) {
        if (batch->material == material && batch->layer == layer) {
            return *batch;
        }
    }
    auto made = std::make_unique<QuadBatch>();
    made->material = material;
    made->layer = layer;
    batches.push_back(std::move(made));
    return *batches.back();
}

void QuadBatches::QueueAll(Renderer& renderer) {
    Batches& all = Current();
    static const PropertyId colorId(ShaderProperties::kColor);
    const bool instancing = renderer.Backend().SupportsInstancing();
    for (const std::unique_ptr<QuadBatch>& batch : all.batches) {
        const std::span<const glm::mat4> matrices(batch->matrices);
        const std::span<const glm::vec4> colors(batch->colors);
        if (!instancing || !batch->material->InstancingEnabled()) {
            for (std::size_t i = 0; i < matrices.size(); ++i) {
                all.single.SetVector(colorId, colors[i]);
                renderer.Queue(all.quad, batch->material, batch->layer, nullptr, matrices.subspan(i, 1), &all.single);
            }
        } else {
            for (std::size_t first = 0; first < matrices.size(); first += Graphics::kMaxInstancesPerDraw) {
                const std::size_t count = std::min<std::size_t>(Graphics::kMaxInstancesPerDraw, matrices.size() - first);
                all.instanced.SetVectorArray(colorId, colors.subspan(first, count));
                renderer.Queue(all.quad, batch->material, batch->layer, nullptr, matrices.subspan(first, count),
                               &all.instanced);
            }
        }
    }
    Clear();
}

void QuadBatches::Clear() {
    std::vector<std::unique_ptr<QuadBatch>>& batches = Current().batches;
    // A material only the batches still hold belongs to effects that are gone.
    std::erase_if(batches, [](const std::unique_ptr<QuadBatch>& batch) {
        return batch->matrices.empty() && batch->material.use_count() == 1;
    });
    for (const std::unique_ptr<QuadBatch>& batch : batches) {
        batch->matrices.clear();
        batch->colors.clear();
    }
}

} // namespace engine
