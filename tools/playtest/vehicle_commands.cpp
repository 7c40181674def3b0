#include "command.h"
#include "content/vehicles/catalogue.h"
#include "garage/parts/part_items.h"
#include "garage/parts/part_slots.h"
#include "paint/body_paint.h"
#include "paint/car_texts.h"
#include "paint/indexed_colors.h"
#include "paint/trim_paint.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/ui/text.h"
#include "tuning/tuner.h"

namespace {

Json PartsOf(const Yeni_Modifiye& slots) {
    Json parts = Json::object();
    for (const PartInfo& part : kParts) parts[part.name] = slots.slots[part.type].Shown();
    for (const Ref<PartItem>& item : slots.Owner().GetAll<PartItem>())
        parts[InfoOf(item->type).name] = item->variants.Shown();
    return parts;
}

Json Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

/// The colour on the applier's materials; null when it has none.
template <class Applier>
Json PaintOf(const Object& vehicle) {
    Json color;
    vehicle.Get<Applier>()->ForEachSlot([&](const Material& material) { color = Channels(material.color); });
    return color;
}

/// The values on the car, by their preference keys.
Json TuningOf(Object& vehicle) {
    Json values = Json::object();
    for (const Ref<Tuner>& tuner : vehicle.GetAllInChildren<Tuner>())
        for (int row = 0; row < tuner->Rows(); ++row) values[tuner->KeyOf(row)] = tuner->Value(row);
    return values;
}

Json Describe(const Yeni_Modifiye& slots) {
    constexpr const char* kKinds[] = {"isVekrin", "Vehicle", "hexel_car", "bike"};
    const Object& root = slots.Owner();
    return {{"id", slots.carID},
            {"kind", kKinds[static_cast<int>(content::Catalogue().at(slots.carID).kind)]},
            {"player", Solvar_SceneManager::Instance()->OnPlayerVehicle<Yeni_Modifiye>() == &slots},
            {"position", ToJson(root.Position())},
            {"yaw", DeltaAngle(0, EulerAngles(root.Rotation()).y)},
            {"up", root.Up().y},
            {"speed", Length(root.Get<Rigidbody>()->velocity)},
            {"parts", PartsOf(slots)},
            {"body", PaintOf<color_uygula>(root)},
            {"rims", PaintOf<jant_boya>(root)},
            {"tint", PaintOf<cam_boya>(root)},
            {"interior", PaintOf<ic_boya>(root)},
            {"leds", PaintOf<colorLedler>(root)},
            {"neon", Channels(root.GetInChildren<NeonColorLoader>()->mat->color)},
            {"tuning", TuningOf(slots.Owner())},
            {"center", ToJson(root.Get<Rigidbody>()->CenterOfMass())},
            {"skin", root.Get<color_uygula>()->savedTexture != nullptr},
            {"plate", root.Get<Plaka>()->labels.front()->GetText()}};
}

Json Vehicles(Session& session, Arguments&) {
    session.Boot();
    Json vehicles = Json::array();
    for (const Ref<Yeni_Modifiye>& slots : FindComponents<Yeni_Modifiye>()) vehicles.push_back(Describe(*slots));
    return {{"vehicles", vehicles}};
}

Json Place(Session& session, Arguments& arguments) {
    const Pose pose{arguments.Vector(), Euler(0, arguments.Float(), 0)};
    session.Boot();
    const Ref<Rigidbody> body = Solvar_SceneManager::Instance()->OnPlayerVehicle<Rigidbody>();
    if (!body) throw CommandError("the player has no vehicle");
    body->Owner().SetPose(pose);
    body->velocity = body->angularVelocity = {};
    for (const Ref<WheelCollider>& wheel : body->Owner().GetAllInChildren<WheelCollider>()) wheel->SetRpm(0);
    return {};
}

const CommandTable kCommands{{"vehicles", Vehicles}, {"place", Place}};

}  // namespace
