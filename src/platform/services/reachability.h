#pragma once

#include <string>
#include <vector>

namespace platform {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// The names of the network interfaces that are up and have an address, loopback apart.
std::vector<std::string> ConnectedInterfaces();
/// The best way out that these offer. Nothing is sent to find out, so it says nothing of any server.
Reachability NetworkReachability(const std::vector<std::string>& interfaces = ConnectedInterfaces());

}  // namespace platform
