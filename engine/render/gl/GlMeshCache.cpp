/*
 * Turns meshes into vertex arrays, one for each, found again by the mesh's address. A vertex array
 * remembers the mesh's own buffers and also how to read the shared instance buffer, so a draw only
 * fills that buffer, calls Bind and draws. The cache holds weak pointers and so keeps no mesh
 * alive; ForgetDead must be called now and then to free what dead meshes left behind.
 */
#include "engine/render/gl/GlMeshCache.h"

#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {
namespace {

// Attribute locations, which the vertex shaders must match. A matrix takes one location per
// column, so kModel covers 3 to 6 and the window starts at 7.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kModel = 3, kUvWindow = 7, kColor = 8;

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

GlMeshCache::~GlMeshCache() {
    for (const auto& [key, upload] : m_uploads) {
        Free(upload);
    }
}

int GlMeshCache::Bind(const std::shared_ptr<const Mesh>& mesh) {
    auto found = m_uploads.find(mesh.get());
    // The address matches but the mesh may not: if the old one died, lock() gives null, which
    // differs from the new mesh, and the stale upload is dropped. The mesh passed in must not be
    // null.
    if (found != m_uploads.end() && found->second.mesh.lock() != mesh) {
        Free(found->second);
        m_uploads.erase(found);
        found = m_uploads.end();
    }
    if (found == m_uploads.end()) {
        found = m_uploads.emplace(mesh.get(), MakeUpload(mesh)).first;
    }
    glBindVertexArray(found->second.vertexArray);
    return found->second.indexCount;
}

void GlMeshCache::ForgetDead() {
    for (auto it = m_uploads.begin(); it != m_uploads.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = m_uploads.erase(it);
        } else {
            ++it;
        }
    }
}

// Normals and texture coordinates are read by the position's index, so both lists must be at least
// as long as the positions.
GlMeshCache::Upload GlMeshCache::MakeUpload(const std::shared_ptr<const Mesh>& mesh) const {
    Upload upload;
    upload.mesh = mesh;
    upload.indexCount = static_cast<int>(mesh->Indices().size());

    // Interleaved: position, normal, texture coordinate.
    constexpr std::size_t floatsPerVertex = 8;
    std::vector<float> vertices;
    vertices.reserve(mesh->Positions().size() * floatsPerVertex);
    for (std::size_t i = 0; i < mesh->Positions().size(); ++i) {
        const auto& p = mesh->Positions()[i];
        const auto& n = mesh->Normals()[i];
        const auto& uv = mesh->Uvs()[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }

    glGenVertexArrays(1, &upload.vertexArray);
    glBindVertexArray(upload.vertexArray);
    glGenBuffers(1, &upload.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, upload.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // 32 bytes a vertex: position at 0, normal at 12, texture coordinate at 24.
    constexpr GLsizei stride = floatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(6 * sizeof(float)));

    glGenBuffers(1, &upload.indexBuffer);
    // The vertex array records this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, upload.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);

    // Each attribute pointer keeps the buffer bound when it is set, so from here on they read the
    // instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    // Columns start at bytes 0, 16, 32 and 48, the window at 64 and the colour at 80, which fills
    // the 96 of kInstanceBytes. A divisor of 1 moves on once per instance instead of once per
    // vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModel + column);
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, kInstanceBytes, Offset(column * 4 * sizeof(float)));
        glVertexAttribDivisor(kModel + column, 1);
    }
    glEnableVertexAttribArray(kUvWindow);
    glVertexAttribPointer(kUvWindow, 4, GL_FLOAT, GL_FALSE, kInstanceBytes, Offset(16 * sizeof(float)));
    glVertexAttribDivisor(kUvWindow, 1);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, kInstanceBytes, Offset(20 * sizeof(float)));
    glVertexAttribDivisor(kColor, 1);

    glBindVertexArray(0);
    return upload;
}

void GlMeshCache::Free(const Upload& upload) {
    glDeleteVertexArrays(1, &upload.vertexArray);
    glDeleteBuffers(1, &upload.vertexBuffer);
    glDeleteBuffers(1, &upload.indexBuffer);
}

} // namespace engine
