#pragma once

#include "platform/prelude.h"

namespace platform {
class Button;
class Solvar_SceneManager;
}  // namespace platform

/// The component on a vehicle's root that shows emojis over it, or over its walker.
class IEmojiShower {
public:
    /// On every player's copy of the vehicle.
    virtual void Emojis(int id) = 0;
    /// On this copy only.
    virtual void Emojil(int id) = 0;

protected:
    ~IEmojiShower() = default;
};

namespace KODLAR {

/// Behind a map's reset and emoji buttons: puts the player's vehicle back on the nearest road.
class ObjectLauncher : public Component {
public:
    Ref<Button> launchButton;  ///< greyed while a reset runs
    Ref<Solvar_SceneManager> sceneManager;
    std::vector<Ref<Object>> spawnPos;  ///< the map's road points

    /// Raised after the player's own vehicle has been reset.
    static Event<>& Restart();

    /// Stops the vehicle and stands it on the nearest road point.
    void OnPositionButtonClick();
    /// Moves the vehicle there, and no more.
    void TeleportToClosestPosition();
    /// The first of the nearest road points; -1 when there are none.
    int GetClosestPositionId(Vec3 currentPosition) const;
    /// Empty outside the list.
    Ref<Object> GetTransformById(int positionId) const;

    /// Shows an emoji to the whole room.
    void verla(int id);
    /// Shows an emoji in a single-player map.
    void EmojiSingle(int id);

private:
    Ref<Object> PlayerVehicle() const;
    /// The road reset.
    Routine Kapa(Ref<Object> vehicle);
};

}  // namespace KODLAR
