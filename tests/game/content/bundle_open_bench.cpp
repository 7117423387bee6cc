#include <benchmark/benchmark.h>

#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "game/content/bundles/asset_bundle.h"

namespace {

using VNL::AssetBundleHandler::AssetBundle;

/// What a car's arrival costs the main thread: checking and reading its bundle, then decoding its pictures.
void OpenCarBundle(benchmark::State& state) {
    const std::string path = assets::Folder() + "/server/content/QMZRT/android/1_1/live/Android/ts_suv_006";
    for (auto _ : state) {
        std::string error;
        const auto bundle = AssetBundle::Open(path, error);
        if (!bundle) state.SkipWithError(error.c_str());
        for (const std::string& name : bundle->AssetNames("sprite"))
            benchmark::DoNotOptimize(Texture::Decode(bundle->Find(name)->bytes)->Pixels().size());
    }
}

}  // namespace

BENCHMARK(OpenCarBundle)->Iterations(50)->Unit(benchmark::kMillisecond);
