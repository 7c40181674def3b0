#pragma once

#include "platform/prelude.h"

namespace platform {
class Button;
class Image;
class Solvar_SceneManager;
class Text;
}  // namespace platform
class AddressSceneLoader;
class setting;

/// "Kick from the room": the room's player slots with their kick buttons, and the way back to the garage once the
/// local vehicle is gone, which is how a kicked player leaves.
class OdadanAtma : public Component {
public:
    static inline Ref<OdadanAtma> _odadanAtma;  ///< the panel that the lobby refreshes

    std::vector<Ref<Text>> oyuncuİsimler;        ///< "player names", one a slot
    std::vector<Ref<Image>> oyuncuWifi_Iconlar;  ///< "player signal icons", one a slot
    std::vector<Ref<Button>> kickButtons;        ///< one a slot; optional
    Ref<Solvar_SceneManager> sceneManager;
    Ref<AddressSceneLoader> addresScene;
    Ref<::setting> setting;

    /// Writes the room's players into the slots; the rest read "OYUNCU YOK" ("no player").
    void ListeGuncelle();
    /// "Kick from the room": asks the lobby to kick the player of slot `index`.
    void OdadanAt(int index);
    /// "Check": goes back to the garage once the local vehicle has gone, or the room has.
    void Denetle();

private:
    void Awake() override;
    /// Notes, each frame, whether the player has had a vehicle and a room, however briefly, since the map opened.
    void Update() override;
    bool Driving();

    bool hadVehicle = false, hadRoom = false;
};

/// The leave action: ends the lobby manager, which lives across scenes, and the connection.
class setting : public Component {
public:
    Ref<Object> nimbra;  ///< the lobby manager's object

    /// "Main menu": leaves online play; it loads no scene.
    void anamenu();

private:
    void Start() override;
    void FindLobby();
};
