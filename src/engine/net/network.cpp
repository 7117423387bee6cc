/*
 * Keeps two switches and a rate as file-local state shared by all callers; both switches start on,
 * so the game counts as online until one is set to false.
 */
#include "engine/net/network.h"

namespace network {
namespace {

bool isConnected = true;
bool isServerReachable = true;
double throttle = 0;

}  // namespace

bool IsOnline() {
    return isConnected && isServerReachable;
}

bool IsConnected() {
    return isConnected;
}

void SetConnected(bool connected) {
    isConnected = connected;
}

void SetServerReachable(bool reachable) {
    isServerReachable = reachable;
}

void SetThrottle(double bytesPerSecond) {
    throttle = bytesPerSecond;
}

double Throttle() {
    return throttle;
}

}  // namespace network
