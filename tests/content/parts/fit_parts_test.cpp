/*
 * Spawns catalogue vehicles and checks the variants fitted in their part slots. Choices reach a
 * vehicle either from the stored preferences, written before it is spawned, or through calls on a
 * finished car. The checks then read back the shown variant, the drawn triangles, the active
 * tailpipes, or the mesh and material that a part ends up with.
 */
#include "content/content.h"
#include "content/parts/part_range.h"
#include "content/vehicles/catalogue.h"
#include "garage/parts/part_items.h"
#include "garage/parts/part_slots.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"
#include "support/engine_test.h"

namespace {

using content::RangeOf;

struct Parts : EngineTest {
    Parts() { content::Register(); }

    // The id doubles as an index into the catalogue. One frame runs so that the tests see the
    // vehicle after its first update.
    Ref<Object> Spawn(int id) {
        const Ref<Object> vehicle = The<Library>().Instantiate(content::Catalogue()[id].Address());
        RunFrames(1);
        return vehicle;
    }

    static Variants& Slot(Object& vehicle, ItemType type) {
        return type == ItemType::IcHoparlor ? vehicle.Get<T_IcHoparlor>()->variants
                                            : vehicle.Get<Yeni_Modifiye>()->slots[type];
    }

    static std::size_t Triangles(Object& vehicle) {
        std::size_t count = 0;
        for (const auto& renderer : vehicle.GetAllInChildren<MeshRenderer>()) count += renderer->mesh->TriangleCount();
        return count;
    }
};

TEST_F(Parts, EveryVehicleWearsWhatIsStored) {
    for (const content::VehicleSpec& spec : content::Catalogue()) {
        if (spec.kind == content::VehicleKind::bike) continue;
        // Yields 1 to n - 1, never 0: with 6 variants, vehicle 7 wears 1 + 7 % 5 = 3. A range of a
        // single variant would divide by zero.
        const auto choice = [&](ItemType type) { return 1 + spec.id % int(RangeOf(type).variants.size() - 1); };
        for (const PartInfo& part : kParts) Prefs().SetInt(IdKey(spec.id, part.type), choice(part.type));
        const Ref<Object> vehicle = Spawn(spec.id);
        for (const PartInfo& part : kParts) {
            SCOPED_TRACE(fmt::format("{} of {}", part.name, spec.name));
            EXPECT_EQ(Slot(*vehicle, part.type).Count(), std::ssize(RangeOf(part.type).variants));
            EXPECT_EQ(Slot(*vehicle, part.type).Shown(), choice(part.type));
        }
        for (const auto& renderer : vehicle->GetAllInChildren<MeshRenderer>())
            EXPECT_TRUE(std::ranges::all_of(renderer->mesh->vertices, IsFinite)) << renderer->Owner().name;
        // Cleared at once, because the next vehicle is spawned in the same place.
        vehicle->DestroyNow();
    }
}

TEST_F(Parts, EveryVariantOnSaleDrawsSomething) {
    const Ref<Object> car = Spawn(0);
    for (const PartInfo& part : kParts) {
        Variants& slot = Slot(*car, part.type);
        slot.HideAll();
        // One baseline with the slot hidden serves every variant, so none is measured against the
        // one before it.
        const std::size_t bare = Triangles(*car);
        for (int id = 1; id < slot.Count(); ++id) {
            slot.ShowOnly(id);
            EXPECT_GT(Triangles(*car), bare) << RangeOf(part.type).variants[id].name;
        }
    }
}

TEST_F(Parts, SmokeLeavesFromTheFittedExhaust) {
    const Ref<Object> car = Spawn(0);
    // Collected anew at each call, since fitting an exhaust changes which tailpipes are active.
    const auto outlets = [&] {
        std::vector<Vec3> places;
        car->Walk([&](Object& object) {
            if (object.name == "Tailpipe" && object.IsActive()) places.push_back(object.LocalPosition());
        });
        return places;
    };
    const std::vector<Vec3> stock = outlets();
    ASSERT_EQ(stock.size(), 1u);
    Slot(*car, ItemType::Egzoz).ShowOnly(4);
    const Ref<MeshRenderer> pipes = car->Find("Sky Pipes")->Get<MeshRenderer>();
    EXPECT_EQ(outlets().size(), 2u);
    for (Vec3 outlet : outlets()) {
        // The outlet is a local position, taken through the car to the world and from there into
        // the space of the pipes' mesh. That holds while a tailpipe's parent is the car or shares
        // its pose.
        const Vec3 local = pipes->Owner().InverseTransformPoint(car->TransformPoint(outlet));
        EXPECT_GT(outlet.y, stock[0].y + 0.5f);
        EXPECT_TRUE(std::ranges::any_of(pipes->mesh->vertices, [&](Vec3 v) { return Distance(v, local) < 0.05f; }));
    }
    Slot(*car, ItemType::Egzoz).ShowOnly(0);
    EXPECT_TRUE(outlets() == stock);
}

TEST_F(Parts, ALateVariantSharesItsMeshButTakesItsOwnCarsPaintAndRidesOnItsPanel) {
    // The object is there before fitting but has no renderer until Fit runs. Finding it under the
    // hood shows that it will move with that panel.
    const auto fitScoop = [&](Ref<Object> car) {
        EXPECT_FALSE(car->Find("Air Scoop")->Get<MeshRenderer>());
        car->Get<Yeni_Modifiye>()->Fit(ItemType::FrontKaput, 5);
        const Ref<MeshRenderer> scoop = car->Find("Hood")->Find("Air Scoop")->Get<MeshRenderer>();
        EXPECT_EQ(scoop->materials[0], car->Find("Shell")->Get<MeshRenderer>()->materials[0]);
        return scoop;
    };
    const Ref<MeshRenderer> first = fitScoop(Spawn(0)), second = fitScoop(Spawn(0));
    EXPECT_EQ(first->mesh, second->mesh);
    EXPECT_NE(first->materials[0], second->materials[0]);
}

}  // namespace
