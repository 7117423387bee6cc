/*
 * Hands out numbered review flows, takes each back once at its launch, and posts both answers
 * through the frame queue.
 */
#include "services/backends/store_review.h"

#include <algorithm>

#include "engine/net/network.h"
#include "engine/scene/frame.h"

namespace services {

void StoreReview::RequestReviewFlow(Requested done) {
    ++requests;
    // Offline the flow is 0 and `lastFlow` stays put, so the handles run 1, 2, 3 without gaps.
    const Flow flow = network::IsOnline() ? ++lastFlow : 0;
    if (flow) handedOut.push_back(flow);
    frame::Post([done = std::move(done), flow] { done(flow != 0, flow); });
}

void StoreReview::LaunchReviewFlow(Flow flow, Launched done) {
    const auto found = std::ranges::find(handedOut, flow);
    const bool succeeded = flow != 0 && found != handedOut.end();
    if (succeeded) {
        handedOut.erase(found);
        launched.push_back(flow);
    }
    frame::Post([done = std::move(done), succeeded] { done(succeeded); });
}

}  // namespace services
