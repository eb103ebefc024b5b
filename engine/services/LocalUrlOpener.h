#pragma once
#include "engine/services/IUrlOpener.h"

#include <string>
#include <vector>

namespace engine {

// Logs and records each URL it is asked to open instead of starting a browser or mail program,
// so that headless runs and tests stay on the machine.
class LocalUrlOpener final : public IUrlOpener {
public:
    const std::vector<std::string>& Opened() const { return m_opened; }

protected:
    void OpenChecked(const std::string& url) override;

private:
    std::vector<std::string> m_opened;
};

} // namespace engine
