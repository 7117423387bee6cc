#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"

namespace pictures {

/// A picture from outside as a worker made it: none for bytes that are no picture, and its PNG file when one was asked
/// for, for a copy to be kept on disk.
struct Decoded {
    TexturePtr picture;
    std::string png;
};

/// A picture from outside, decoded on a worker thread and shrunk there to the size it is drawn at, so that a large
/// or many-pixelled one never holds a frame up; only its upload is left to the main thread. A routine awaits it
/// (`co_await later;`) and then reads `Get()`. Decodes run one at a time, and the pictures are handed over one a
/// frame, so that many finishing together do not crowd one frame's uploads. On the virtual clock the frame waits
/// for the decode instead, so that runs repeat.
class Later {
public:
    Later(std::string bytes, glm::ivec2 fit, bool keepPng = false);

    Until operator co_await() const;
    const Decoded& Get() const { return result->get(); }

private:
    /// Whether it is done and its turn has come in this frame, which it then takes.
    static bool TakeTurn(const std::shared_future<Decoded>& result);
    std::shared_ptr<std::shared_future<Decoded>> result;
};

}  // namespace pictures
