#pragma once

#include "platform/prelude.h"
#include "platform/ui/image.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Torvik {

class CarControllerInput;
class PlayerController;

namespace UI {

class BaseControls;

/// The kit car's on-screen controls: one scheme at a time, remembered, and the command buttons. On a desktop it hides.
class MobileUI : public Component {
public:
    Ref<CarControllerInput> UserInput;
    Ref<Torvik::PlayerController> PlayerController;  ///< found among the parents when it is empty
    Ref<Text> CurrentControlText;                    ///< shows the name of the scheme's object
    std::vector<Ref<BaseControls>> AllControls;

    // Each is optional.
    Ref<Button> NextGearBtn, PrevGearBtn, SwitchLightsBtn, SwitchLeftTurnSignalBtn, SwitchRightTurnSignalBtn,
        SwitchAlarmBtn, StartStopBtn, ConnectTrailerBtn, ResetCarBtn, ChangeViewBtn, RestoreCarBtn, RestartSceneBtn,
        SetNextCarBtn, ExitFromCar;

    Ref<Button> SelectNextControl;
    std::vector<Sprite> controllIconList;  ///< one for each scheme
    Ref<Image> controllCurrentImage;

    /// Shows that scheme alone; the first when there is no such scheme.
    void SelectControl(int index);
    void OnSelectNextControl();

private:
    void Awake() override;
    void Start() override;
    void JoinCommands();
    void OnClick(Ref<Button> button, std::function<void()> action);

    int SelectedIndex = 0;
};

}  // namespace UI
}  // namespace Torvik
