#pragma once

#include "platform/prelude.h"

class BikeCamera;

/// The address of the vehicle stored as "CarID"; empty when that names none.
std::string SelectedVehicleAddress();

/// Puts the selected vehicle into a single-player map.
class VehicleLoader : public Component {
public:
    Ref<BikeCamera> mainCam;  ///< bound a second after the vehicle is there
    Ref<Object> spawnPos;

    Routine LoadObjectAsync();
    void LoadObject() { StartRoutine(LoadObjectAsync()); }
    void ReleaseObject();

private:
    Ref<Object> instance;
};

/// Puts the world into a single-player map, and a second later has the vehicle loaded.
class AddressManager : public Component {
public:
    static inline Ref<AddressManager> addressInstance;

    std::string mapAddress;
    Ref<Object> spawnOlacakKonum;         ///< "where it is to spawn"
    std::vector<Ref<Object>> deleteObje;  ///< what stands in for the world until then
    Ref<VehicleLoader> aracYukleyici;
    Event<> MapLoaded;

    void LoadObject() { StartRoutine(LoadMap()); }
    void ReleaseObject();

private:
    void Awake() override { addressInstance = this; }
    void Start() override { LoadObject(); }
    Routine LoadMap();

    Ref<Object> instance;
};
