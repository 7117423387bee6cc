#pragma once

#include <memory>
#include <string>

namespace services {

/// The ad-quality companion of the ad back end. It watches the ads shown to one user; all the game asks of it is
/// to start with the same app key as the ad back end and to say whether it did.
class AdQuality {
public:
    struct Configuration {
        std::string userId;
        bool testMode = false;
    };

    /// Told how the start went, on a later frame than the call.
    class InitCallback {
    public:
        virtual ~InitCallback() = default;
        virtual void adQualitySdkInitSuccess() = 0;
        virtual void adQualitySdkInitFailed(const std::string& error, const std::string& message) = 0;
    };

    /// Throws std::invalid_argument without a user id. An app key that is not 9 lower-case hexadecimal digits
    /// fails through the callback.
    void Initialise(const std::string& appKey, Configuration configuration, std::shared_ptr<InitCallback> callback);
    bool IsInitialised() const { return isInitialised; }

private:
    bool isInitialised = false;
};

}  // namespace services
