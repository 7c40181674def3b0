#pragma once

#include <map>

#include "platform/input/control_path.h"
#include "platform/scene/engine.h"

namespace platform {

/// Which devices belong to which local player. A user is a number; 0 is nobody.
class InputUsers : public Service {
public:
    /// Gives the user, who is a new one when `user` was none.
    int Pair(Device device, int user) {
        if (!IsValid(user)) user = ++lastUser;
        if (!std::ranges::count(devices[user], device)) devices[user].push_back(device);
        return user;
    }
    bool IsValid(int user) const { return devices.contains(user); }
    const std::vector<Device>& PairedDevices(int user) const { return devices.at(user); }
    void UnpairDevicesAndRemove(int user) { devices.erase(user); }

private:
    std::map<int, std::vector<Device>> devices;
    int lastUser = 0;
};

}  // namespace platform
