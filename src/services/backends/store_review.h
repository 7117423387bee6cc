#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace services {

/// The store's in-app review: a review flow is asked for, then launched with the handle the request gave. The local
/// back end hands out a handle while the game is online and records every launch; nothing leaves the machine.
///
/// Answers come on a later frame than the call that caused them.
class StoreReview {
public:
    /// A flow that may be launched once; 0 is none.
    using Flow = int64_t;
    using Requested = std::function<void(bool succeeded, Flow flow)>;
    using Launched = std::function<void(bool succeeded)>;

    void RequestReviewFlow(Requested done);
    /// A flow already launched, or never handed out, fails.
    void LaunchReviewFlow(Flow flow, Launched done);

    /// Every flow launched, oldest first.
    const std::vector<Flow>& LaunchedFlows() const { return launched; }
    int Requests() const { return requests; }

private:
    int requests = 0;
    Flow lastFlow = 0;
    std::vector<Flow> handedOut, launched;
};

}  // namespace services
