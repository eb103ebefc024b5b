#pragma once
#include "src/foundation/utilities/ObjectPool.h"

namespace bridgehold {

// A pool that grows instead of handing out an object that is still shown (explosions that may
// overlap in numbers no fixed capacity foresees).
class ScalableObjectPool : public ObjectPool<> {
public:
    engine::SceneObject& GetNext() override;
};

} // namespace bridgehold
