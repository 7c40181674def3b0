/*
 * Keeps one map camera above the vehicle and pans another, and searches a bitmap for a route by
 * breadth-first search.
 */
#include "world/cameras/map_views.h"

#include <deque>
#include <map>

#include "platform/kits/solvar_scene_manager.h"
#include "world/cameras/joysticks.h"

void miniMap::Update() {
    if (!player) player = sceneManager->activePlayerVehicle;
    if (!buyukAcildi) return;
    const Vec3 push = joystick->InputDirection;
    // This camera has +x up, so pushing up moves it along +x and pushing right along -z.
    miniMapCamera->SetPosition(miniMapCamera->Position() + Vec3{push.y, 0, -push.x} * moveSpeed * Time().delta);
}

void miniMap::LateUpdate() {
    if (!player) return;
    const Object& vehicle = player->Owner();
    Owner().SetPose({vehicle.Position() + kUp * heightOffset, Euler(90, EulerAngles(vehicle.Rotation()).y, 0)});
}

bool NavigatorSpriteBased::IsPassable(glm::ivec2 pixel) const {
    const Bitmap& map = *mapTexture;
    // Pixels count from the bottom but rows are read from the top: in a map 100 high, y 0 reads
    // row 99.
    return pixel.x >= 0 && pixel.x < map.width && pixel.y >= 0 && pixel.y < map.height &&
           map.At(pixel.x, map.height - 1 - pixel.y) == passableColor;
}

void NavigatorSpriteBased::Start() {
    if (!mapTexture) return LogError("Harita texture atanmadı.");
    const auto key = [](glm::ivec2 pixel) { return std::pair{pixel.x, pixel.y}; };
    // Maps each reached pixel to the one before it, and doubles as the visited set: emplace fails
    // on a pixel already reached, so the earliest and thus shortest link stays.
    std::map cameFrom{std::pair{key(startPoint), startPoint}};
    for (std::deque open{startPoint}; !open.empty() && open.front() != endPoint; open.pop_front())
        for (glm::ivec2 step : {glm::ivec2{0, 1}, {0, -1}, {-1, 0}, {1, 0}})
            if (const glm::ivec2 next = open.front() + step;
                IsPassable(next) && cameFrom.emplace(key(next), open.front()).second)
                open.push_back(next);

    if (!cameFrom.contains(key(endPoint))) return LogWarning("Yol bulunamadı!");
    for (path = {endPoint}; path.back() != startPoint;) path.push_back(cameFrom[key(path.back())]);
    std::ranges::reverse(path);
}
