#pragma once

#include <functional>
#include <utility>

/// A question that a lower folder asks and a higher folder answers, so that the lower one need not include the higher:
/// the higher folder joins it, and until one does the question gets its fallback.
template <class Result>
class Answer {
public:
    using Fallback = Result (*)();
    explicit constexpr Answer(Fallback fallback) : fallback(fallback) {}

    /// Makes `answer` the one that is asked; a later join takes its place.
    void Join(std::function<Result()> answer) const { joined = std::move(answer); }
    Result operator()() const { return joined ? joined() : fallback(); }

private:
    Fallback fallback;
    mutable std::function<Result()> joined;
};
