#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/json.h"

namespace {

/// A remote document that lists every one of its keys twice, as a hostile server sends it.
void ParseRepeatedKeys(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    std::string text = "{";
    for (int time = 0; time < 2; ++time) {
        for (int key = 0; key < keys; ++key) text += "\"remote_value_" + std::to_string(key) + "\":\"0123456789\",";
    }
    text.back() = '}';
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseRepeatedKeys)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
