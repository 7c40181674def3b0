#pragma once

#include <array>

#include "online/sync/modification_sync.h"

/// A door or lid of a car: where its animator and its flag are, the animator's parameter, and its call.
struct DoorInfo {
    Ref<Animator> CarModificationSync::*animator;
    bool CarModificationSync::*open;
    const char* parameter;
    const char* call;
};

inline constexpr std::array kDoors{
    DoorInfo{&CarModificationSync::onSol, &CarModificationSync::onSolbool, "KiaOnSol", "RpcOnSolOnline"},
    DoorInfo{&CarModificationSync::onSag, &CarModificationSync::onSagBool, "KiaOnSag", "RpcOnSagOnline"},
    DoorInfo{&CarModificationSync::arkaSol, &CarModificationSync::arkaSolBool, "KiaArkaSol", "RpcArkaSolOnlineOnline"},
    DoorInfo{&CarModificationSync::arkaSag, &CarModificationSync::arkaSagBool, "KiaArkaSag", "RpcArkaSagOnline"},
    DoorInfo{&CarModificationSync::Bagaj, &CarModificationSync::BagajO, "KiaBagaj", "RpcBagajOnline"},
    DoorInfo{&CarModificationSync::Kaput, &CarModificationSync::KaputO, "KiaKaput", "RpcKaputOnline"},
};
