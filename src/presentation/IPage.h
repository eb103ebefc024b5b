#pragma once

namespace bridgehold {

// A page of a tabbed window.
class IPage {
public:
    virtual ~IPage() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void OnWindowOpen() = 0;
    virtual void OnWindowClose() = 0;
};

} // namespace bridgehold
