#pragma once

#include "platform/prelude.h"

namespace platform {
class Button;
class Text;
}  // namespace platform
class T_Money;

/// Pays once a day. Its dates are stored in UTC as "2026-12-31T23:59:59Z"; one that does not parse counts as due.
class DailyReward : public Component {
public:
    static constexpr int kAmount = 200;

    Ref<T_Money> tmoney;
    Ref<Text> timerText;
    Ref<Button> REWARDBUTTON;  ///< usable while a claim is due

    /// Pays when a claim is due, and otherwise shows the time left.
    void CheckDailyReward();
    bool IsDue() const { return SecondsLeft() <= 0; }

private:
    void Update() override;
    double SecondsLeft() const;
    void GiveDailyReward();
    void UpdateTimerUI(double timeUntilNextReward);
};

/// "Gift box": on a trigger. It pays once, when the player's own vehicle drives in, and is then gone for good.
class HediyeKutu : public Component {
public:
    std::string kutuID;      ///< the key that records its collection
    int kutuSirasi = 0;      ///< its number, which is added to the payment
    int paraMiktari = 1000;  ///< the payment
    Ref<T_Money> t_Money;
    Ref<Object> bildimrObje;  ///< the note
    Ref<Text> yaziUyari;

    /// "Taken": collects it.
    void Alindi();

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    bool IsCollected() const;
    /// "Show the text": for a second, after which the box goes.
    Routine yaziGoster(std::string yazi);
};
