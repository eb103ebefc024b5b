#pragma once
#include <memory>
#include <unordered_map>

namespace engine {

class Mesh;

// Meshes on the device. A mesh is uploaded the first time it is drawn and kept while it lives;
// meshes never change, so an upload is never refreshed.
class GlMeshCache {
public:
    // The instance buffer is where every draw puts its per-instance values; each mesh's vertex
    // array reads them from there.
    explicit GlMeshCache(unsigned int instanceBuffer) : m_instanceBuffer(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array, uploading it first if needed, and answers its index count.
    int Bind(const std::shared_ptr<const Mesh>& mesh);
    // Frees the uploads of meshes nobody holds any more.
    void ForgetDead();

    // The bytes of one instance in the instance buffer: matrix, sprite-sheet window, colour.
    static constexpr int kInstanceBytes = (16 + 4 + 4) * 4;

private:
    struct Upload {
        std::weak_ptr<const Mesh> mesh;
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        int indexCount = 0;
    };
    Upload MakeUpload(const std::shared_ptr<const Mesh>& mesh) const;
    static void Free(const Upload& upload);

    unsigned int m_instanceBuffer;
    // A mesh freed and another made at its address is told apart by the weak pointer.
    std::unordered_map<const Mesh*, Upload> m_uploads;
};

} // namespace engine
