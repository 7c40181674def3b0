#include <set>

#include "command.h"
#include "content/vehicles/catalogue.h"
#include "control/ai/drift_driver.h"
#include "control/ai/pursuit_driver.h"
#include "control/ai/race_driver.h"
#include "garage/parts/part_items.h"
#include "garage/parts/part_slots.h"
#include "online/sync/doors.h"
#include "online/sync/vehicle_network.h"
#include "paint/body_paint.h"
#include "paint/car_texts.h"
#include "paint/indexed_colors.h"
#include "paint/older/painters.h"
#include "paint/trim_paint.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/drive/drive_looks.h"
#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tuning/tuner.h"
#include "vehicle/car_controller.h"
#include "vehicle/lights/light_object.h"
#include "vehicle/wheel.h"
#include "world/motorbike/bike_devices.h"
#include "world/props/wheel_scale.h"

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

/// The colour of the first brake caliper; null when it has none.
Json CalipersOf(const Object& vehicle) {
    const Ref<Qelbo_VehicleUpgrade_Paint> caliper = vehicle.GetInChildren<Qelbo_VehicleUpgrade_Paint>();
    if (!caliper || !caliper->bodyRenderer || !caliper->bodyRenderer->HasSlot(caliper->index)) return nullptr;
    return Channels(caliper->bodyRenderer->materials[caliper->index]->color);
}

/// The values on the car, by their preference keys.
Json TuningOf(Object& vehicle) {
    Json values = Json::object();
    for (const Ref<Tuner>& tuner : vehicle.GetAllInChildren<Tuner>())
        for (int row = 0; row < tuner->Rows(); ++row) values[tuner->KeyOf(row)] = tuner->Value(row);
    return values;
}

/// The AI driver of a kit car; null for one that the player may drive.
Json DriverOf(const Object& root) {
    if (root.Get<Torvik::RaceAIControl>()) return "race";
    if (root.Get<Torvik::DriftAIControl>()) return "drift";
    if (root.Get<Torvik::PursuitAIControl>()) return "pursuit";
    return nullptr;
}

/// Whether an AI driver uses its boost; null for a car without one.
Json BoostOf(const Object& root) {
    const Ref<Torvik::BaseAIControl> driver = root.Get<Torvik::BaseAIControl>();
    return driver ? Json(driver->Boost()) : Json(nullptr);
}

/// What a kit car's first wheel stands on; null for other kinds, or in the air.
Json GroundOf(const Object& root) {
    const Ref<Torvik::Wheel> wheel = root.GetInChildren<Torvik::Wheel>();
    if (!wheel || !wheel->IsGrounded() || !wheel->CurrentGroundConfig()) return nullptr;
    return wheel->CurrentGroundConfig()->Caption;
}

/// Where a vehicle is and how it moves.
Json Motion(Object& root) {
    return {{"position", ToJson(root.Position())},
            {"yaw", DeltaAngle(0, EulerAngles(root.Rotation()).y)},
            {"up", root.Up().y},
            {"speed", Length(root.Get<Rigidbody>()->velocity)},
            {"driver", DriverOf(root)},
            {"boost", BoostOf(root)},
            {"ground", GroundOf(root)}};
}

/// The kinds of lamp that are lit at this moment: "head", "brake", "left", "right".
Json LampsOf(Object& root) {
    std::set<std::string> lit;
    using Kind = Solvar_Light::Kind;
    constexpr std::pair<Kind, const char*> kSwitched[] = {
        {Kind::Head, "head"}, {Kind::Brake, "brake"}, {Kind::TurnLeft, "left"}, {Kind::TurnRight, "right"}};
    for (const Ref<Solvar_Light>& lamp : root.GetAllInChildren<Solvar_Light>())
        for (const auto& [kind, name] : kSwitched)
            if (lamp->kind == kind && lamp->Brightness() > 0.5f) lit.insert(name);
    using Torvik::CarLightType;
    constexpr std::pair<CarLightType, const char*> kKit[] = {{CarLightType::Main, "head"},
                                                             {CarLightType::Brake, "brake"},
                                                             {CarLightType::TurnLeft, "left"},
                                                             {CarLightType::TurnRight, "right"}};
    for (const Ref<Torvik::LightObject>& lamp : root.GetAllInChildren<Torvik::LightObject>())
        for (const auto& [kind, name] : kKit)
            if (lamp->CarLightType == kind && lamp->LightIsOn) lit.insert(name);
    return lit;
}

/// Which of the doors and lids stand open, as their animators show them.
Json DoorsOf(const CarModificationSync& sync) {
    Json open = Json::object();
    for (const DoorInfo& door : kDoors)
        if (const Ref<Animator>& animator = sync.*door.animator)
            open[door.parameter] = animator->GetBool(door.parameter);
    return open;
}

/// Whether the horn sounds, by whatever kit drives the vehicle.
bool HornOf(Object& root) {
    if (const Ref<Torvik::CarController> kit = root.Get<Torvik::CarController>()) return kit->steerConfig.basti;
    if (const Ref<BikeDevices> bike = root.Get<BikeDevices>()) return bike->horn->IsPlaying();
    const Ref<Drivetrain> drivetrain = root.Get<Solvar_CarControllerV3>()->drivetrain;
    return drivetrain && drivetrain->command.horn;
}

/// The name over another player's vehicle; null while none is shown.
Json NameOver(Object& root) {
    const Ref<Solvar_NimbraNetwork> network = root.Get<Solvar_NimbraNetwork>();
    const Ref<CarModificationSync> sync = root.Get<CarModificationSync>();
    if (!network || !network->Oyuncu_isim_Panel || !network->Oyuncu_isim_Panel->IsActive()) return nullptr;
    return sync->Isim_Text->PlainText();
}

/// The colour of the vehicle's icon where the map cameras see it; null while none is shown there.
Json MapIconOf(const CarModificationSync& sync) {
    const Ref<Image>& icon = sync.miniMap_icon;
    if (!icon || !icon->Owner().IsActive()) return nullptr;
    const Ref<WorldCanvas> canvas = icon->Owner().GetInParent<WorldCanvas>();
    if (!canvas || canvas->Owner().GetLayer() != Layer::MapOnly) return nullptr;
    return Channels(icon->color);
}

/// The showroom size of the wheels, on the kind of car that has one.
Json WheelSizeOf(const Object& root) {
    const Ref<wheel_scla> sizer = root.Get<wheel_scla>();
    if (!sizer) return nullptr;
    return sizer->wheelTransforms.front()->LocalScale().x;
}

/// What shows of the driver beside the car: on foot, seated, with tea.
Json CabinOf(const CarModificationSync& sync) {
    return {{"onFoot", sync.player && sync.player->IsActive()},
            {"seated", sync._animator && sync._animator->GetBool("otur")},
            {"tea", sync.Bardak && sync.Bardak->IsActive()}};
}

Json Describe(const Yeni_Modifiye& slots) {
    constexpr const char* kKinds[] = {"isVekrin", "Vehicle", "hexel_car", "bike"};
    Object& root = slots.Owner();
    Json description = Motion(root);
    description.update({{"id", slots.carID},
                        {"kind", kKinds[static_cast<int>(content::Catalogue().at(slots.carID).kind)]},
                        {"player", Solvar_SceneManager::Instance()->OnPlayerVehicle<Yeni_Modifiye>() == &slots},
                        {"parts", PartsOf(slots)},
                        {"body", PaintOf<color_uygula>(root)},
                        {"rims", PaintOf<jant_boya>(root)},
                        {"tint", PaintOf<cam_boya>(root)},
                        {"interior", PaintOf<ic_boya>(root)},
                        {"leds", PaintOf<colorLedler>(root)},
                        {"neon", Channels(root.GetInChildren<NeonColorLoader>()->mat->color)},
                        {"calipers", CalipersOf(root)},
                        {"tuning", TuningOf(slots.Owner())},
                        {"wheelSize", WheelSizeOf(root)},
                        {"center", ToJson(root.Get<Rigidbody>()->CenterOfMass())},
                        {"skin", root.Get<color_uygula>()->savedTexture != nullptr},
                        {"plate", root.Get<Plaka>()->labels.front()->GetText()},
                        {"name", NameOver(root)},
                        {"lamps", LampsOf(root)},
                        {"doors", DoorsOf(*root.Get<CarModificationSync>())},
                        {"horn", HornOf(root)},
                        {"cabin", CabinOf(*root.Get<CarModificationSync>())},
                        {"mapIcon", MapIconOf(*root.Get<CarModificationSync>())}});
    return description;
}

/// A kit car of the traffic or the AI: no player's, and without parts of its own.
Json Describe(const Torvik::CarController& car) {
    Json description = Motion(car.Owner());
    description.update({{"kind", "isVekrin"}, {"player", false}});
    return description;
}

Json Vehicles(Session& session, Arguments&) {
    session.Boot();
    Json vehicles = Json::array();
    for (const Ref<Yeni_Modifiye>& slots : FindComponents<Yeni_Modifiye>()) vehicles.push_back(Describe(*slots));
    for (const Ref<Torvik::CarController>& car : FindComponents<Torvik::CarController>())
        if (!car->Owner().Get<Yeni_Modifiye>()) vehicles.push_back(Describe(*car));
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
