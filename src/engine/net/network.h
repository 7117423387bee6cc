#pragma once

/// Whether the game is online: the connection is switched on and the server in use can be reached.
namespace network {

bool IsOnline();

/// The device's own switch. While it is off every transfer fails, also those under way.
bool IsConnected();
void SetConnected(bool connected);
/// Set by whoever watches the server.
void SetServerReachable(bool reachable);

/// Plays a slow line: replies arrive at this rate on the game's unscaled clock. 0 is unthrottled.
void SetThrottle(double bytesPerSecond);
double Throttle();

}  // namespace network
