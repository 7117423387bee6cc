#pragma once

/// Puts the traffic densities that the quality level asks for in force.
void JoinTrafficToDevice();
