#include <algorithm>
#include <chrono>
#include <numeric>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include "content/content.h"
#include "content/vehicles/templates.h"
#include "control/ai/race_driver.h"
#include "garage/showroom/showroom.h"
#include "platform/core/thread_clock.h"
#include "platform/host/launch.h"
#include "platform/host/window.h"
#include "platform/input/input.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/scene/loading.h"
#include "platform/services/image_codec.h"
#include "platform/store/files.h"
#include "vehicle/car_controller.h"

namespace {

constexpr int kFramesASecond = 60;
constexpr float kNearby = 60;  ///< metres from the camera within which a car counts as among the player's

/// Nine cars of the traffic's kinds and colours, for a pack round the player's.
constexpr std::string_view kPack = R"(cars = [
    { model = 1, colour = "#E6C36A" }, { model = 2, colour = "#58C2B4" }, { model = 3, colour = "#F1F0EA" },
    { model = 6, colour = "#2A62C8" }, { model = 11, colour = "#8A2238" }, { model = 31, colour = "#F07A1E" },
    { model = 12, colour = "#2E8A4E" }, { model = 13, colour = "#B9BEC6" }, { model = 0, colour = "#F6C420" },
])";

Object& PlayersCar() { return Solvar_SceneManager::Instance()->OnPlayerVehicle<Rigidbody>()->Owner(); }

/// A driver that keeps its car a distance ahead of the player's, going straight, so that the pack stays round the
/// player.
class KeepPlace : public Component, public Torvik::ICarControl {
public:
    float ahead = 0;  ///< metres along the player's heading

    float Acceleration() const override {
        const Object& player = PlayersCar();
        return Dot(Owner().Position() - player.Position(), player.Forward()) < ahead ? 1 : 0;
    }
    float BrakeReverse() const override { return 0; }
    float Horizontal() const override { return 0; }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }
};

/// Three rows of three ahead of the player's car, a lane apart, heading its way. No world's traffic brings as many
/// into sight at its start.
void AddPackAhead() {
    const std::vector<DataNode> cars = DataNode::Parse(kPack, "pack")["cars"].Items();
    const auto build = [&cars](Object& pack) {
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vec3 place{3.5f * (float(i % 3) - 1), 0.3f, 16.f + 10.f * float(i / 3)};
            const Ref<Object> car = pack.AddChild("Pack car", place);
            content::BuildTrafficCar(*car, cars[i]["model"], cars[i]["colour"].Colour());
            car->Add<KeepPlace>()->ahead = place.z;
        }
    };
    Instantiate("Pack", build, PlayersCar().GetPose());
}

/// The other cars within reach of the camera whose middles are on the screen.
int CarsInView(const std::vector<Ref<Torvik::CarController>>& cars) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 size = camera->PixelSize();
    const Object& own = PlayersCar();
    int count = 0;
    for (const Ref<Torvik::CarController>& car : cars) {
        if (!car) continue;
        const Vec3 at = camera->WorldToScreenPoint(car->Owner().Position());
        count += &car->Owner() != &own && at.z > 0 && at.z < kNearby && at.x >= 0 && at.x < size.x && at.y >= 0 &&
                 at.y < size.y;
    }
    return count;
}

/// Sorts them.
double Median(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Each pass's share of the drawing thread's own time, in milliseconds a frame; the rest of that thread's time is the
/// game's own work before drawing.
void CountPasses(benchmark::State& state, const PassTimes& sum, double serial) {
    const auto frames = double(state.iterations());
    for (auto [name, pass] : kPasses) state.counters["own_" + std::string(name) + "_ms"] = sum.*pass / frames;
    state.counters["own_game_ms"] = (serial - sum.Total()) / frames;
}

/// The whole game at 1280x720, with a new player's save, showing its menu.
class Game {
public:
    Game() {
        TuneAllocator();
        content::Register();
        Finish(The<Library>().Open());
        while (The<Library>().IsOpening()) DrawFrame();
        showroom = FindComponents<VehicleSelect>().at(0);
        AwaitCar();
    }

    void Finish(const Operation& load) {
        while (!load.Done()) DrawFrame();
    }
    /// Until the car's first picture is on the screen.
    void AwaitCar() {
        do DrawFrame();
        while (showroom->loadingScreen->ActiveSelf());
        renderer.Finish();
    }
    void Wait(int seconds) {
        Run(seconds);
        DrawFrame();
    }
    void TimeFrames(benchmark::State& state) {
        std::vector<double> times, serial;
        PassTimes passes;
        int fewestCars = std::numeric_limits<int>::max();
        // Found once: walking the scene between frames would give the rasteriser's threads time that a player's
        // frames do not have.
        const std::vector<Ref<Torvik::CarController>> cars = FindComponents<Torvik::CarController>();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            const double ownStart = ThreadMilliseconds();
            DrawFrame();
            serial.push_back(ThreadMilliseconds() - ownStart);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            state.PauseTiming();
            for (auto [name, pass] : kPasses) passes.*pass += renderer.Times().*pass;
            if (Camera::Main()) fewestCars = std::min(fewestCars, CarsInView(cars));
            state.ResumeTiming();
        }
        state.counters["median_ms"] = Median(times);
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
        state.counters["serial_ms"] = Median(serial);
        CountPasses(state, passes, std::accumulate(serial.begin(), serial.end(), 0.0));
        state.counters["draw_calls"] = renderer.Counts().drawCalls;
        state.counters["triangles"] = renderer.Counts().triangles;
        state.counters["shadow_m"] = The<Graphics>().shadowDistance;
        if (Solvar_SceneManager::Instance()) state.counters["cars_in_view"] = fewestCars;
    }
    /// With BENCH_PICTURES set to a folder, keeps the last frame there as NAME.png, to compare pictures across builds.
    void KeepPicture(std::string_view name, std::string_view suffix = "") {
        const char* folder = std::getenv("BENCH_PICTURES");
        if (!folder) return;
        engine.RunFrame(1.f / kFramesASecond, [this] { renderer.Draw(); });
        WriteFileWhole(fmt::format("{}/{}{}.png", folder, name, suffix), EncodePng(renderer.ReadPixels()));
    }
    /// Game time without drawing.
    void Run(int seconds) {
        for (int frame = 0; frame < seconds * kFramesASecond; ++frame) engine.RunFrame(1.f / kFramesASecond);
    }

    Ref<VehicleSelect> showroom;

private:
    /// As in the game: the last frame's pixels are waited for only while the next one is drawn.
    void DrawFrame() {
        engine.RunFrame(1.f / kFramesASecond, [this] { renderer.Draw(); });
    }

    Window window{Window::Kind::Offscreen, {1280, 720}};
    Renderer renderer;
    Engine engine;
};

/// The CPU column adds up all the rasteriser's threads.
void InMilliseconds(benchmark::internal::Benchmark* entry) {
    entry->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// From opening the window to the first picture of the menu with its car. The aim is 0.7 s.
void LaunchToMenu(benchmark::State& state) {
    std::optional<Game> game;
    for (auto _ : state) game.emplace();
}
BENCHMARK(LaunchToMenu)->Apply(InMilliseconds)->Iterations(1);

/// The aim is 16 ms.
void GarageFrame(benchmark::State& state) {
    Game game;
    game.Wait(3);
    game.TimeFrames(state);
    game.KeepPicture("Garage");
}
BENCHMARK(GarageFrame)->Apply(InMilliseconds)->Iterations(200);

/// From choosing a car that has not been shown yet to its first picture. The aim is 100 ms.
void GarageChangeOfCar(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.showroom->NextCar(game.showroom->ID + 1);
        game.AwaitCar();
    }
}
BENCHMARK(GarageChangeOfCar)->Apply(InMilliseconds)->Iterations(39);

/// The most memory that the process has held so far. Run one world at a time for its own figure.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// Five seconds at full throttle from the start of a world, with a pack of nine cars round it and the traffic, at the
/// settings of a new player's save. The aims are 16.7 ms for the median frame and 300 MB at the peak; LoadWorld times
/// the world's load.
void WorldFrame(benchmark::State& state, const char* world, bool shadows) {
    Game game;
    game.Finish(The<Library>().LoadScene(world));
    game.Wait(6);
    AddPackAhead();
    if (!shadows) The<Graphics>().shadowDistance = 0;
    The<Input>().Push(KeyEvent{Key::W, true});
    game.TimeFrames(state);
    state.counters["peak_MB"] = PeakMegabytes();
    game.KeepPicture(world, shadows ? "" : "-without-shadows");
}
void WorldFrame(benchmark::State& state, const char* world) { WorldFrame(state, world, true); }
/// The aim is 11 ms.
void WorldFrameWithoutShadows(benchmark::State& state, const char* world) { WorldFrame(state, world, false); }

#define WORLD_FRAMES(world)                                                                              \
    BENCHMARK_CAPTURE(WorldFrame, world, #world)->Apply(InMilliseconds)->Iterations(5 * kFramesASecond); \
    BENCHMARK_CAPTURE(WorldFrameWithoutShadows, world, #world)->Apply(InMilliseconds)->Iterations(5 * kFramesASecond)
WORLD_FRAMES(City);
WORLD_FRAMES(Brasil);
WORLD_FRAMES(Sehir_2);
WORLD_FRAMES(Dag_Yolu);

/// A game second in the city among ten AI drivers, in sixty frames without drawing. The aim is a hundred times real
/// time.
void CityWithTenAIDrivers(benchmark::State& state) {
    Game game;
    game.Finish(The<Library>().LoadScene("City"));
    game.Run(2);
    const std::vector<Ref<Torvik::RaceAIControl>> traffic = FindComponents<Torvik::RaceAIControl>();
    const Ref<Torvik::AIPath> lane = traffic.at(0)->AIPath;
    for (int extra = int(FindComponents<Torvik::BaseAIControl>().size()); extra < 10; ++extra) {
        const auto point = lane->GetRoutePoint(lane->Length() * (float(extra) + 0.5f) / 10);
        const Ref<Object> car =
            Object::Create("Traffic car", {point.Position + kUp * 0.3f, LookRotation(point.Direction)});
        content::BuildTrafficCar(*car, DataNode::Parse("model = 4", "model")["model"], Color::Hex(0xD0D4DA));
        car->Add<Torvik::RaceAIControl>()->AIPath = lane;
    }
    game.Run(10);  // the rest of the world arrives meanwhile, as it is built near the player
    for (auto _ : state) game.Run(1);
    state.counters["ai_drivers"] = double(FindComponents<Torvik::BaseAIControl>().size());
    state.counters["times_real_time"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CityWithTenAIDrivers)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
