#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {
namespace {

// The enabled ones of the current engine, in the order they were enabled.
struct EnabledMeshRenderers : std::vector<MeshRenderer*> {};

std::vector<MeshRenderer*>& EnabledList() { return Engine::Current().Local<EnabledMeshRenderers>(); }

} // namespace

MeshRenderer::~MeshRenderer() { std::erase(EnabledList(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return EnabledList(); }

void MeshRenderer::OnEnable() { EnabledList().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(EnabledList(), this); }

} // namespace engine
