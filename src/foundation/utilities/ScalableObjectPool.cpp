#include "src/foundation/utilities/ScalableObjectPool.h"

namespace bridgehold {

engine::SceneObject& ScalableObjectPool::GetNext() {
    EnsureStarted();
    // The round robin would hand out the object at m_iterator: the one handed out longest ago.
    // While it is still shown, a new object goes into the ring just before it, that is right after
    // the one handed out last, and m_iterator stays where it is. The ring thus stays in hand-out
    // order and the busy object is asked about again next time rather than handed out.
    if (m_objects.empty() || ObjectAt(m_iterator).ActiveSelf()) {
        const auto added = m_objects.insert(m_iterator, CreatePooledObject().GetRef());
        if (m_iterator == m_objects.end()) {
            m_iterator = added;
        }
        return *added->Get();
    }
    return ObjectPool::GetNext();
}

} // namespace bridgehold
