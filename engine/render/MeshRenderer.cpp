#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<MeshRenderer*>& EnabledList() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

} // namespace

MeshRenderer::~MeshRenderer() { std::erase(EnabledList(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return EnabledList(); }

void MeshRenderer::OnEnable() { EnabledList().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(EnabledList(), this); }

} // namespace engine
