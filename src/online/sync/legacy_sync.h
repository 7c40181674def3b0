#pragma once

#include "online/sync/car_appearance.h"

namespace platform {
class NetworkView;
}

/// "Tempra's modification": an older sync of a car, for a template that has no CarModificationSync. In a room the
/// owner's copy sends its parts, stance, texts and three colours every 20 s, and the other copies show them.
class tempra_carmodification : public Component, public CarAppearance {
public:
    float lastRpcCallTime = 0;  ///< game seconds of the last send
    float rpcInterval = 20;     ///< seconds

    /// Received: one part, by the entry of the part table.
    template <std::size_t entry>
    void SyncPart(int id) {
        FitPart(entry, id);
    }
    void SyncSus(float frontSuspensionDistance, float rearSuspensionDistance, float frontcamber, float rearcamber,
                 float frontoffset, float rearoffset);
    void SyncPlaka(std::string Plaka_);
    void SyncOn_Yazi(std::string OnYazi_);
    void SyncArka_Yazi(std::string ArkaYazi_);
    void SyncSelectedColorsRGB(Vec3 colorRGB, float smoot, float metallic, std::vector<std::int32_t> materialIndices);
    void SyncSelectedColorsRGB_jant(Vec3 colorRGB_jant, std::vector<std::int32_t> materialIndices);
    void SyncSelectedColorsRGB_cam(Vec3 colorRGBs, float alpha, std::vector<std::int32_t> materialIndices);

private:
    void Awake() override;
    void Update() override;
    NetworkView& View() const;
    bool IsCopy() const;
    void FitPart(std::size_t entry, int id);
    void Send();
    void SendParts();
    void SendPaint();
};
