/*
 * Checks three small rules of the bundle code against tables of cases: how a byte count is
 * written, which folder a platform has, and where the manifest is looked for. They depend on their
 * arguments or on a configuration object alone, so no fixture is needed.
 */
#include "game/content/bundles/utility.h"
#include "game/content/handler/asset_handler.h"
#include "support/engine_test.h"

using namespace VNL::AssetBundleHandler;

namespace {

// The unit changes at 1024 and not at 1000, so 1023 stays in bytes. The precision is the number of
// decimals written: 1536 / 1024 = 1.5 becomes "1.50" with 2.
TEST(UtilityTest, ByteSizesReadInTheLargestWholeUnit) {
    const struct {
        double bytes;
        uint8_t precision;
        const char* text;
    } cases[] = {
        {0, 0, "0 B"},
        {1023, 0, "1023 B"},
        {1024, 0, "1 KB"},
        {1536, 2, "1.50 KB"},
        {5.0 * 1024 * 1024, 1, "5.0 MB"},
        {3.25 * 1024 * 1024 * 1024, 2, "3.25 GB"},
        {2048.0 * 1024 * 1024 * 1024 * 1024, 0, "2048 TB"},  // Past the table's last unit.
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::GetBytesStr(c.bytes, c.precision), c.text) << c.bytes;
}

// A platform without a folder gives no value, not an empty text, so callers have to test for it.
TEST(UtilityTest, PlatformFoldersAreThoseOfThePlayersOnly) {
    EXPECT_EQ(Utility::GetPlatformName(), "Android") << "the content is built for Android";
    const std::pair<RuntimePlatform, std::optional<std::string>> cases[] = {
        {RuntimePlatform::OSXPlayer, "OSX"},    {RuntimePlatform::WindowsPlayer, "Windows"},
        {RuntimePlatform::IPhonePlayer, "iOS"}, {RuntimePlatform::WebGLPlayer, "WebGL"},
        {RuntimePlatform::OSXEditor, {}},       {RuntimePlatform::WindowsEditor, {}},
        {RuntimePlatform::LinuxEditor, {}},     {RuntimePlatform::LinuxPlayer, {}},
    };
    for (const auto& [platform, folder] : cases)
        EXPECT_EQ(Utility::GetPlatformForAssetBundles(platform), folder) << static_cast<int>(platform);
}

TEST(UtilityTest, TheManifestLivesInTheAppPackageUnderStoreDelivery) {
    AssetHandlerConfig config;
    config.manifestLocation = Locations::REMOTE;
    // The comma sets the delivery kind and then asks, so both kinds are tried on one configuration
    // whose stored location remains REMOTE.
    for (const auto kind : {AssetDeliveryAgentTypes::CONTENT_DELIVERY, AssetDeliveryAgentTypes::COMBINE_DELIVERY})
        EXPECT_EQ((config.assetDeliveryAgentType = kind, config.ManifestLocation()), Locations::REMOTE);
    config.assetDeliveryAgentType = AssetDeliveryAgentTypes::GOOGLE_PLAY_ASSET_DELIVERY;
    EXPECT_EQ(config.ManifestLocation(), Locations::CLIENT);
}

}  // namespace
