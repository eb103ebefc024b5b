#pragma once
#include "engine/core/Component.h"

namespace bridgehold {

// On a pooled blast: hides the blast once its particles have played out, which gives it back to
// its growing pool. Without this every blast would stay shown and the pool would grow forever.
class MortarExplosionEffect : public engine::Component {
protected:
    void LateUpdate() override;
};

} // namespace bridgehold
