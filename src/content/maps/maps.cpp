/*
 * Builds worlds in stages and hands them out as library templates, plans and map pictures.
 * PlanNamed reads a plan on first use, ConstructionOf turns it into geometry, and Finished ends
 * with the picture. A template's preparation steps drive the same construction a stage at a time,
 * so its build function finds the work done. The Atlas service holds the state that they share.
 */
#include "content/maps/maps.h"

#include "content/maps/rides.h"
#include "content/maps/sights.h"
#include "content/maps/site.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"

namespace content {
namespace {

constexpr std::array kStages{AddCountry, AddRoads, AddMarkings, AddGrounds, AddBuildings, AddFurniture};

/// A world's geometry and picture, made a stage at a time.
class Construction {
public:
    explicit Construction(std::string_view name) : name(name), site(PlanNamed(name)) {}

    /// Runs those of the first `count` stages that have not run yet.
    void Advance(std::size_t count) {
        while (done < count) kStages[done++](site);
    }
    Construction& Finished() {
        // The picture doubles as the mark of a complete world, so the closing steps below are not
        // repeated on later calls.
        if (picture) return *this;
        Advance(kStages.size());
        site.scenery.Finish();
        picture = MakeTexture(site.TakePicture(), {.repeat = false});
        return *this;
    }

    const std::string name;
    Site site;
    TexturePtr picture;

private:
    std::size_t done = 0;
};

/// Plans are small and are all kept; of the built worlds, only the latest.
struct Atlas : Service {
    const DataNode files = DataNode::Load("maps/worlds.toml");
    std::map<std::string, MapPlan, std::less<>> plans;
    std::optional<Construction> latest;
};

Construction& ConstructionOf(std::string_view name) {
    std::optional<Construction>& latest = The<Atlas>().latest;
    // Asking for another world destroys the one held, so a reference from an earlier call must not
    // be kept across a call with a different name.
    return latest && latest->name == name ? *latest : latest.emplace(name);
}

void AddPicture(Object& root, const Bounds& box, const TexturePtr& picture) {
    MeshBuilder sheet;
    sheet.Quad({box.min.x, 0, box.max.z}, {box.max.x, 0, box.max.z}, {box.max.x, 0, box.min.z},
               {box.min.x, 0, box.min.z});
    const Ref<Object> object = root.AddChild("Map picture", kUp * 0.5f);
    object->SetLayer(Layer::MapOnly);
    AddMesh(*object, sheet.Finish(), MakeMaterial({.texture = picture, .unlit = true}))->castShadows = false;
}

Template TemplateOf(const std::string& name) {
    Template entry{[name](Object& root) {
        const Construction& world = ConstructionOf(name).Finished();
        world.site.scenery.Build(root);
        AddSights(root, world.site);
        AddRides(root, world.site.plan);
        AddPicture(root, world.site.plan.info.bounds, world.picture);
    }};
    // The counts are running totals: step 3 makes sure that stages 1 to 3 are done, which also
    // rebuilds them if another world took the slot between steps.
    for (std::size_t count = 1; count <= kStages.size(); ++count)
        entry.prepare.push_back([name, count] { ConstructionOf(name).Advance(count); });
    entry.prepare.push_back([name] { ConstructionOf(name).Finished(); });
    return entry;
}

}  // namespace

void RegisterMaps() {
    for (const DataNode& world : The<Atlas>().files.Items())
        The<Library>().AddTemplate("Maps/" + world.Key(), TemplateOf(world.Key()));
}

const MapPlan& PlanNamed(std::string_view name) {
    Atlas& atlas = The<Atlas>();
    if (const auto found = atlas.plans.find(name); found != atlas.plans.end()) return found->second;
    // The plan enters the map after it has been read in full, so a description that throws leaves
    // no entry behind and the next call reads it again. Map nodes stay put, so the returned
    // reference survives later insertions.
    MapPlan plan(DataNode::Load("maps/" + atlas.files[name].String()));
    plan.info.address = "Maps/" + std::string(name);
    return atlas.plans.emplace(name, std::move(plan)).first->second;
}

Preparation PrepareMap(std::string_view name) { return TemplateOf(std::string(name)).prepare; }

const MapInfo& MapNamed(std::string_view name) { return PlanNamed(name).info; }

TexturePtr MapPicture(std::string_view name) { return ConstructionOf(name).Finished().picture; }

}  // namespace content
