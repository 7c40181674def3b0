/*
 * Passes saving and restoring of the stance to the vehicle's SolvarStance, if it has one.
 */
#include "online/sync/modification_sync.h"
#include "tuning/stance.h"

void CarModificationSync::Solvar_Suspan_Save() {
    if (const auto stance = Owner().Get<SolvarStance>()) stance->Store();
}

void CarModificationSync::Solvar_Suspan_Load() {
    if (const auto stance = Owner().Get<SolvarStance>()) stance->Restore();
}
