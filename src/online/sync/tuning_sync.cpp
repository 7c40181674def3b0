/*
 * Carries the tuning values of a vehicle from its owner to the copies. Tuners with plain rows
 * share the templates SendRows, BindRows and ReceiveRows, while SyncBiasAB and SyncFrontAnti have
 * handlers of their own. Receivers check a whole call before they set anything, so a bad value
 * never leaves a tuner half changed. The row count given when sending must equal the one given in
 * BindTuning.
 */
#include <cmath>

#include "control/network/replica_pose.h"
#include "online/sync/modification_sync.h"
#include "platform/net/network_view.h"
#include "tuning/axles.h"
#include "tuning/differentials.h"
#include "tuning/gear_ratios.h"
#include "tuning/stance.h"
#include "tuning/wheels.h"

namespace {

// Turns any index into float, so that a pack of six indices becomes six float parameters in
// BindRows.
template <std::size_t>
using FloatAt = float;

// Reads the rows from the tuner at the moment of sending, in row order.
template <class T>
std::vector<float> LiveRows(const T& tuner) {
    std::vector<float> values;
    for (int row = 0; row < tuner.Rows(); ++row) values.push_back(tuner.Value(row));
    return values;
}

// Refuses the call if a single value is infinite or not a number.
bool Finite(std::initializer_list<float> values) {
    for (float each : values)
        if (!std::isfinite(each)) {
            LogWarning("A tuning call that is not a number was dropped");
            return false;
        }
    return true;
}

}  // namespace

// A list that is too short sends nothing, and a longer one is cut. For SyncFinal, which has seven
// rows, five values send no call and nine send the first seven.
template <std::size_t... I>
void CarModificationSync::SendRows(std::string_view call, const std::vector<float>& values, std::index_sequence<I...>) {
    if (values.size() >= sizeof...(I)) View().RPC(call, RpcTarget::All, values[I]...);
}

// The comma fold runs from left to right, so the first value goes to row 0 and the next to row 1.
template <class T, class... Floats>
void CarModificationSync::ReceiveRows(Floats... values) {
    const Ref<T> tuner = Owner().Get<T>();
    if (!tuner || !IsCopy() || !Finite({values...})) return;
    int row = 0;
    (tuner->Set(row++, values), ...);
}

// The length of the index sequence fixes how many floats the bound handler takes.
template <class T, std::size_t... I>
void CarModificationSync::BindRows(std::string_view call, std::index_sequence<I...>) {
    View().Bind(call, this, &CarModificationSync::ReceiveRows<T, FloatAt<I>...>);
}

void CarModificationSync::BindTuning() {
    BindRows<SolvarStance>("SyncSus", std::make_index_sequence<6>{});
    BindRows<Hexel_Wheel>("SyncFrontCamber", std::make_index_sequence<14>{});
    BindRows<Hexel_RatioSlider>("SyncFinal", std::make_index_sequence<7>{});
    // The call's name is spelled differently from the component's; SendKitStance uses this same
    // spelling, and the two must stay equal.
    BindRows<::Vekrin_Suspansiyon>("Vekrin_Suspansion", std::make_index_sequence<8>{});
    View().Bind("SyncBiasAB", this, &CarModificationSync::SyncBiasAB);
    View().Bind("SyncFrontAnti", this, &CarModificationSync::SyncFrontAnti);
}

void CarModificationSync::SyncBiasAB(float value, float valueSlip, float valuecoastStif, float valueCenter) {
    if (!hexelAwd || !IsCopy() || !Finite({value, valueSlip, valuecoastStif, valueCenter})) return;
    hexelAwd->BiasAB(value);
    hexelAwd->SlipTork(valueSlip);
    hexelAwd->coastStiff(valuecoastStif);
    hexelAwd->Center(valueCenter);
}

void CarModificationSync::SyncFrontAnti(float value, float valueFrontToe, float valueFrontCaster, float valueRearAnti,
                                        float valueRearToe, float valueRearCaster, bool ackerman) {
    const std::initializer_list<float> rows{value,         valueFrontToe, valueFrontCaster,
                                            valueRearAnti, valueRearToe,  valueRearCaster};
    // The flag ackerman needs no check, since only a float can fail Finite.
    if (!hexelRear || !IsCopy() || !Finite(rows)) return;
    int row = 0;
    for (float each : rows) hexelRear->Set(row++, each);
    hexelRear->Ackerman(ackerman);
}

/// A car of the car-controller kit is the kind that has no other kit's parts.
void CarModificationSync::SendTuning() {
    const Ref<SolvarStance> stance = Owner().Get<SolvarStance>();
    if (!hexelVehicle && !bikeKontrol && !isVekrin && stance)
        SendRows("SyncSus", LiveRows(*stance), std::make_index_sequence<6>{});
    if (hexelWheel) SendRows("SyncFrontCamber", hexelWheel->snapshot, std::make_index_sequence<14>{});
    // The first three values come from the snapshot and the fourth from centerValue, hence the
    // test for three and not four.
    if (hexelAwd && hexelAwd->snapshot.size() >= 3) {
        const std::vector<float>& s = hexelAwd->snapshot;
        View().RPC("SyncBiasAB", RpcTarget::All, s[0], s[1], s[2], hexelAwd->centerValue);
    }
    if (hexelRatio) SendRows("SyncFinal", hexelRatio->snapshot, std::make_index_sequence<7>{});
    // Guards the fixed indices 0 to 5 below.
    if (hexelRear && hexelRear->snapshot.size() >= 6) {
        const std::vector<float>& s = hexelRear->snapshot;
        View().RPC("SyncFrontAnti", RpcTarget::All, s[0], s[1], s[2], s[3], s[4], s[5], hexelRear->ackermanToggle_);
    }
}

// Sent only with the second batch, unlike the rest of the tuning, which goes with both.
void CarModificationSync::SendKitStance() {
    if (isVekrin && Vekrin_Suspansiyon)
        SendRows("Vekrin_Suspansion", LiveRows(*Vekrin_Suspansiyon), std::make_index_sequence<8>{});
}
