#pragma once

#include <functional>
#include <utility>

/// A question that a lower folder asks and a higher folder answers, so that the lower one need not include the higher:
/// the higher folder joins it, and until one does the question gets its fallback. A question may take arguments.
template <class Result, class... Args>
class Answer {
public:
    using Fallback = Result (*)(Args...);
    explicit constexpr Answer(Fallback fallback) : fallback(fallback) {}

    /// Makes `answer` the one that is asked; a later join takes its place.
    void Join(std::function<Result(Args...)> answer) const { joined = std::move(answer); }
    Result operator()(Args... args) const {
        return joined ? joined(std::forward<Args>(args)...) : fallback(std::forward<Args>(args)...);
    }

private:
    Fallback fallback;
    mutable std::function<Result(Args...)> joined;
};
