/*
 * Puts the handle where the stored centre of mass is, and keeps it inside the car's picture while
 * it is dragged. Only the handle moves here; neither the car nor the store is written.
 */
#include "tuning/center_handle.h"

#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_scene_manager.h"
#include "tuning/differentials.h"

void CenterPointDrag::Esitle() {
    const Ref<Hexel_Awd> car = Solvar_SceneManager::Instance()->OnPlayerVehicle<Hexel_Awd>();
    if (!car) return;
    // A stored centre of 0.5 m gives x = 15.
    originalPosition.x = car->StoredCenter() * kUnitsPerMetre;
    centerPoint->SetAnchoredPosition(originalPosition);
}

void CenterPointDrag::OnDrag(const PointerEvent& pointer) {
    const Vec2 half = carImage->Size() / 2.f;
    centerPoint->SetAnchoredPosition(glm::clamp(carImage->ScreenToLocal(pointer.position), -half, half));
}

void CenterPointDrag::OnEndDrag(const PointerEvent&) {
    const Vec2 at = centerPoint->AnchoredPosition();
    LogInfo("Sürükleme bitti, yeni merkez noktası: ({:.2f}, {:.2f})", at.x, at.y);
}
