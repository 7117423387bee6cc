#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class Json;

/// The game's back ends and the server behind them.
namespace services {

class AdNetwork;
class AdQuality;
class AnalyticsLog;
class AttributionLog;
class Purchases;
class RemoteConfig;
class StoreReview;

struct Options {
    std::string serverUrl{};   ///< Empty: the server of the settings file, or failing that our own, in this process.
    std::string serverRoot{};  ///< What our own server serves. Empty: the folder "server" of the assets.
    bool offline = false;      ///< Start without a connection.
    std::map<std::string, std::string> remoteOverrides{};  ///< Replace keys of our own server's remote configuration.
};

/// Never waits for the network. Throws for a server address that is not allowed.
void Start(const Options& options = {});
void Stop();

/// The address of a path on the server in use, such as "/feeds/utcnow?e=1" or "content/cars".
std::string Url(std::string_view path);
/// Where our own server keeps the feedback form's posts; empty while another server is in use.
std::filesystem::path OwnFeedbackFile();
/// The deployment's hosts, keys and tokens: the asset "services.json".
const Json& Settings();

AnalyticsLog& Analytics();
AttributionLog& Attribution();
RemoteConfig& Remote();
AdNetwork& Ads();
AdQuality& AdQualityCompanion();
/// Opens the purchase ledger of the data folder at its first use.
Purchases& Purchasing();
/// The store's in-app review.
StoreReview& Review();

}  // namespace services
