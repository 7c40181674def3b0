#include "content/parts/exhaust_outlets.h"

#include "content/parts/design.h"

namespace content {
namespace {

/// Moves a body's tailpipes to a fitted exhaust's outlets, and back when it is taken off.
class ExhaustOutlets : public Component {
public:
    ExhaustOutlets(std::vector<Ref<Object>> pipes, int variant) : pipes(std::move(pipes)), variant(variant) {}

private:
    struct Stock {
        Pose pose;
        bool used;
    };

    void OnEnable() override {
        const DataNode design = DesignOf(ItemType::Egzoz, variant);
        for (const Ref<Object>& pipe : pipes) {
            const Pose rest{pipe->LocalPosition(), pipe->LocalRotation()};
            stock.push_back({rest, pipe->ActiveSelf()});
            if (design["outlet"]) pipe->SetLocalPose(Outlet(rest, design["outlet"]));
            if (design["both_sides"].BoolOr(false)) pipe->SetActive(true);
        }
    }

    void OnDisable() override {
        for (std::size_t i = 0; i < stock.size(); ++i) {
            if (!pipes[i]) continue;
            pipes[i]->SetLocalPose(stock[i].pose);
            pipes[i]->SetActive(stock[i].used);
        }
        stock.clear();
    }

    /// A design is drawn for the left pipe, and mirrored for the right one.
    static Pose Outlet(const Pose& pipe, const DataNode& outlet) {
        const Vec3 side{-Sign(pipe.position.x), 1, 1};
        const Vec3 heading = Euler(outlet["turn"].Vector3()) * kForward * side;
        return {pipe.position + pipe.rotation * (outlet["at"].Vector3() * side), pipe.rotation * LookRotation(heading)};
    }

    std::vector<Ref<Object>> pipes;
    int variant;
    std::vector<Stock> stock;
};

}  // namespace

void LeadExhaustThrough(Object& part, const Body& body, int variant) {
    part.Add<ExhaustOutlets>(body.exhausts, variant);
}

}  // namespace content
