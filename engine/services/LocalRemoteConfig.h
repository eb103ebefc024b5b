#pragma once
#include "engine/services/IRemoteConfigService.h"

#include <filesystem>
#include <vector>

namespace engine {

// Remote configuration from a local JSON object of keys and values (strings, numbers or
// booleans). The file is read when a fetch completes, on the Update after FetchAsync, so that
// callers meet the same order of events as with a network service. A missing file is a failed
// fetch (as with no network); a broken one is reported and fails likewise. Either way the
// defaults stay.
class LocalRemoteConfig final : public IRemoteConfigService {
public:
    explicit LocalRemoteConfig(std::filesystem::path file);

    void SetDefaults(RemoteConfigValues defaults) override { m_defaults = std::move(defaults); }
    void FetchAsync(std::function<void(bool fetched)> done) override;
    bool Activate() override;
    bool LastFetchSucceeded() const override { return m_lastFetchSucceeded; }
    std::optional<std::string> Value(std::string_view key) const override;
    void Update(float realDeltaSeconds) override;

private:
    std::optional<RemoteConfigValues> ReadFile() const;

    std::filesystem::path m_file;
    RemoteConfigValues m_defaults;
    RemoteConfigValues m_active;
    std::optional<RemoteConfigValues> m_fetched;
    std::vector<std::function<void(bool)>> m_pendingFetches;
    bool m_lastFetchSucceeded = false;
};

} // namespace engine
