#pragma once

#include "platform/prelude.h"

namespace platform {
class Button;
class Slider;
class Text;
}  // namespace platform
class T_Money;

/// The player's level, which follows the time played and is worked out when a scene opens. A rise pays once, and so
/// does the button of each level reached. It has to start after the wallet.
class LevelBasedRewardSystem : public Component {
public:
    std::vector<int> levelRequirements;  ///< the seconds of play at which levels 2, 3 and so on are reached
    int paras = 0;                       ///< each payment
    Ref<T_Money> tmoney;
    Ref<Text> levelText, playTimeText;
    Ref<Slider> slider;
    std::vector<Ref<Button>> levelButtons;

    void ClickButton(Ref<Button> button);
    int GetLevelFromPlayTime(float playTime) const;
    /// In seconds, up to this moment.
    float PlayTime() const;
    int Level() const { return playerLevel; }
    bool IsCollected(int button) const { return rewardCollected[button]; }
    void UpdateSlider(float deger);
    void UpdatePlayTimeUI(float currentPlayTime);
    /// "Change the money".
    void paraDegis(int para);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }
    void OnDestroy() override { OnApplicationPause(true); }

    void UpdateLevelAndReward(float currentPlayTime);
    void ShowLevel();
    void UpdateButtons();
    void StoreLevel();
    void SavePlayTime();
    void SaveRewardStates();

    float totalPlayTime = 0;
    int playerLevel = 0;          ///< 0 until it has been read
    double sessionStartTime = 0;  ///< the game time up to which `totalPlayTime` counts
    std::vector<bool> rewardCollected;
};

/// Counts the time for which the game is in front, by the wall clock. The first one lasts across scenes, and a later
/// one destroys its own object.
class Timer : public Component {
public:
    /// "Start the counter".
    void SayaciBaslat();
    /// "Stop the counter".
    void SayaciDurdur();
    /// "Get the total play time": in seconds, with the running period.
    double ToplamOyunSuresiAl() const;

private:
    static inline Ref<Timer> instance;

    void Start() override;
    void OnDisable() override { Destroy(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    double oyunBaslangicZamani = 0;  ///< when the running period began
    double toplamOyunSuresi = 0;     ///< the finished periods
    bool sayacAktif = false;         ///< a period is running
};
