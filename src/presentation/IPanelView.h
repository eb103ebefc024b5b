#pragma once

namespace bridgehold {

// A window or mode that the shell closes all at once (when the app loses focus) and asks whether
// it is open. Closing one that is not open does nothing.
class IPanelView {
public:
    virtual ~IPanelView() = default;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
};

} // namespace bridgehold
