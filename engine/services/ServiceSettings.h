#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Identifiers and keys of the outside services, chosen when the game is built. The keys are
// secrets of the build: nothing in here is ever written to the log or to a file the game writes.
struct ServiceSettings {
    std::string adAppKey = "bridgehold-local-ads";
    std::string adUnit = "rewarded_video";
    std::string applicationId = "com.bridgehold.game";
    // The store's app page; the application identifier goes in its query under `id`.
    std::string storePage = "https://store.example/apps/details";
    std::string contactEmail = "support@bridgehold.example";
    std::string privacyPolicyUrl = "https://bridgehold.example/privacy-policy/";
    std::string termsOfServiceUrl = "https://bridgehold.example/terms-of-service/";

    // The built-in values above, overridden by the string fields of a JSON object in the file.
    // A missing file keeps them all; a broken file or field is reported and keeps its value.
    static ServiceSettings Load(const std::filesystem::path& file);
};

} // namespace engine
