#pragma once

/// The models that the car fall test places for cars whose own model comes with a download. A developer run has them
/// for every such car, under each of the folders that the test tries in turn.
namespace test_models {

inline constexpr const char* kFolders[] = {"TestAssetBundleCars/", "TestAssetBundleCars/Working/",
                                           "TestAssetBundleCars/Test/"};

/// Registers them under the first folder.
void Register();

}  // namespace test_models
