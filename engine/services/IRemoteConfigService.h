#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using RemoteConfigValues = std::map<std::string, std::string, std::less<>>;

// Remote configuration: values by key, kept as text as the services send them. Defaults answer
// until fetched values are activated. A fetch completes from Update, on the main thread.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual void SetDefaults(RemoteConfigValues defaults) = 0;
    // `done` gets whether the fetch succeeded; fetched values take effect only on Activate.
    virtual void FetchAsync(std::function<void(bool fetched)> done) = 0;
    // True when there were fetched values to activate.
    virtual bool Activate() = 0;
    virtual bool LastFetchSucceeded() const = 0;
    // The active value, else the default, else nothing.
    virtual std::optional<std::string> Value(std::string_view key) const = 0;
    virtual void Update(float realDeltaSeconds) = 0;

    // A key without a value, or a value of the wrong form, is reported and answers "", 0 or
    // false.
    std::string GetString(std::string_view key) const;
    std::int64_t GetInt(std::string_view key) const;
    // "true" and "1" are true, "false" and "0" are false.
    bool GetBool(std::string_view key) const;
};

} // namespace engine
