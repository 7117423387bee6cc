#include "engine/render/picture_intake.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/base/clocks.h"

namespace pictures {
namespace {

/// One decode at a time: each may hold a large picture's whole pixels until it is shrunk. Never destroyed, as a worker
/// may still hold it when the game ends.
std::mutex& decoding = *new std::mutex;
/// The frame in which the last picture was handed over.
int64_t lastTurn = -1;

Decoded Decode(const std::string& bytes, glm::ivec2 fit, bool keepPng) {
    const std::lock_guard lock(decoding);
    Decoded decoded{Texture::DecodeFitted(bytes, fit), {}};
    if (decoded.picture && keepPng) decoded.png = decoded.picture->EncodePng();
    return decoded;
}

bool IsReady(const std::shared_future<Decoded>& result) {
    if (clocks::IsVirtual()) result.wait();
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Later::Later(std::string bytes, glm::ivec2 fit, bool keepPng) {
    // A detached worker: an owner that goes before its picture is done does not wait for it.
    auto promise = std::make_shared<std::promise<Decoded>>();
    result = std::make_shared<std::shared_future<Decoded>>(promise->get_future().share());
    std::thread([promise, bytes = std::move(bytes), fit, keepPng] {
        try {
            promise->set_value(Decode(bytes, fit, keepPng));
        } catch (...) {
            promise->set_value({});
        }
    }).detach();
}

bool Later::TakeTurn(const std::shared_future<Decoded>& result) {
    if (!IsReady(result)) return false;
    // A picture that failed costs the frame nothing.
    if (!result.get().picture) return true;
    if (lastTurn == clocks::FrameCount()) return false;
    lastTurn = clocks::FrameCount();
    return true;
}

Until Later::operator co_await() const {
    return Until([result = result] { return TakeTurn(*result); });
}

}  // namespace pictures
