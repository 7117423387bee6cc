#pragma once

/// Registers the traffic scenes, "TrafficLight", the density tables and the drivers' names.
void RegisterTraffic();
