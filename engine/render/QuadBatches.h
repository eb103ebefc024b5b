#pragma once
#include "engine/render/MaterialPropertyBlock.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

class Material;
class Renderer;

// Quads of one material and layer gathered from every emitter in a frame: the renderer draws
// them together, so a hundred blasts cost as many draws as one.
struct QuadBatch {
    std::shared_ptr<const Material> material;
    int layer = 0;
    // Object-to-world matrices of the unit quad (1 x 1 in its x-y plane), and each quad's colour.
    std::vector<glm::mat4> matrices;
    std::vector<glm::vec4> colors;
};

// The frame's batches of a game, kept with its engine. Emitters add quads while the frame runs;
// the draw pass queues each non-empty batch as one instanced draw (more past the instance limit
// of a draw; one draw per quad where instancing is missing) and empties them. Batches keep
// their capacity from frame to frame, so a steady stream of quads allocates nothing.
class QuadBatches {
public:
    // The batch of the current game for this material and layer, made at its first use.
    static QuadBatch& For(const std::shared_ptr<const Material>& material, int layer);

    // Called by the renderer before it hands the frame to its cameras.
    static void QueueAll(Renderer& renderer);
    // Drops the frame's quads without drawing them (drawing is switched off).
    static void Clear();
};

} // namespace engine
