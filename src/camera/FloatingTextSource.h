#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/foundation/utilities/ObjectPool.h"

#include <string>

namespace bridgehold {

class FloatingText;

// Where floating texts rise from; the texts themselves come from a pool the scene shares.
class FloatingTextSource : public engine::Component {
public:
    engine::Ref<ObjectPool<FloatingText>> m_pool;

    // A floating text at the source's place, facing the main camera; nothing without a pool.
    void Generate(const std::string& text);
};

} // namespace bridgehold
