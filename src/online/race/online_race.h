#pragma once

#include <map>
#include <set>

#include "platform/net/network_view.h"
#include "platform/prelude.h"
#include "platform/scene/loading.h"

namespace platform {
class Button;
class Dropdown;
class Image;
class MeshRenderer;
class NetworkView;
class Rigidbody;
class Solvar_SceneManager;
class Text;
struct Sprite;
}  // namespace platform
class T_Money;

/// A one-against-one race for money between two players of the room. Its object is also the finish line.
class OnlineRace : public RoomsCallbacks {
public:
    static constexpr int kStake = 125;  ///< a report's share; a race settles with two, at 250

    Ref<MeshRenderer> finishRender;
    Ref<Object> yariObjeler;  ///< "race objects", shown to the two racers
    Ref<Object> content;      ///< the rows' parent
    ObjectBuilder playerRow;  ///< builds a `PlayerName`
    std::vector<Pose> spawnPoints;
    Ref<T_Money> tmoney;
    Ref<Dropdown> playerDropdown;
    Ref<Object> kabulButon, iptalButon;  ///< "accept" and "cancel"
    Ref<Solvar_SceneManager> sceneManager;
    Ref<Text> countdownText;
    int raceSenderId = -1;             ///< this client's opponent
    bool isRaceRequestActive = false;  ///< an offer waits here
    bool player1Finished = false;      ///< this client saw the opponent finish
    bool player2Finished = false;      ///< this client saw its own car finish
    Ref<Button> teklifButton;          ///< "offer"
    Ref<Button> kabuluton;             ///< "accept"
    bool raceFinished = true;          ///< no race is offered or running in the room
    std::map<int, Ref<Object>> rows;   ///< by actor number
    Ref<Object> YarisVar;              ///< "a race is on"
    Ref<Text> raceResultText;
    Ref<Object> raceResultPanel;

    /// Offers a race to the player chosen in the dropdown; true when the offer went out.
    bool OnRaceRequestButtonPressed();
    /// Freezes the offerer's car while his offer waits, with the bar that withdraws it.
    void kontrolKapa();
    /// Withdraws the offer, and lets the car go.
    void kontrolAc();
    void AcceptRaceRequest();
    /// Lists the players who have no row yet.
    void yapLa() { StartRoutine(AddPlayerToUIWithDelay()); }
    void ResetRaceState();
    /// Brings the dropdown and the rows up to date: names, players who have arrived, and the cars they came in.
    void RefreshPlayers();
    int GetPlayerIndexById(int playerId) const;

    // The remote calls.
    void SendRaceRequest(int targetPlayerId, int senderId);
    void SetRaceFinished(bool isFinished) { raceFinished = isFinished; }
    void StartRace(int player1ActorNumber, int player2ActorNumber);
    void iptalButons(bool geriCek);
    void SetYariObjelerActive(bool active, int player1Id, int player2Id);
    void OnRaceFinished(int winnerId, int loserId);
    void OnRaceFinishedAyrilan(int winnerId, int loserId);
    void isRacerequests(bool geriCek, bool racerequest);
    void TeklifAt(bool geriCek);
    void TeklifGeriCek(bool geriCek);

private:
    /// The race that this client follows: the offers that wait, who races, and who has reported.
    struct Match {
        std::map<int, int> offers;  ///< the offerer, by target; two players may offer at the same moment
        int first = 0, second = 0;
        bool running = false;
        std::set<int> reported;
        bool Races(int actor) const { return running && (actor == first || actor == second); }
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnJoinedRoom() override { FillDropdownWithNumbers(); }
    void OnPlayerEnteredRoom(const RoomPlayer& player) override;
    void OnPlayerLeftRoom(const RoomPlayer& player) override;

    /// Whether an offer, a race or its aftermath is under way here. While none is, what this client would tell the
    /// room of an arrival or a departure changes nothing anywhere, and is not sent: players who come and go in a rush
    /// then cost the race nothing.
    bool RaceUnderWay() const;
    /// The actor number of whoever sent the call being handled: this client for its own.
    int SenderActor() const;
    int Local() const { return The<Rooms>().LocalActor(); }
    /// To everyone; it runs here at once.
    template <class... Args>
    void Send(std::string_view method, const Args&... args);
    void UpdateButtons();
    /// The player chosen in the dropdown; 0 when there is none.
    int ChosenActor() const;
    void FillDropdownWithNicknames();
    void FillDropdownWithNumbers();
    void FillDropdown(std::string (*label)(const RoomPlayer&));
    /// Hides or shows the bar that withdraws this client's offer; the car that waits with it goes with the bar.
    void ShowWithdraw(bool shown);
    void RemoveDepartedRows();
    Routine AddPlayerToUIWithDelay();
    /// Gives the row the picture of the car that its player drives; false when that car is not here.
    bool ShowCarPicture(int actorNumber, Object& row) const;
    Routine SpawnPlayersAndStartCountdown(int first, int second);
    /// Ends the start routine of a race that has ended before its countdown did, and lets the car go.
    void CallOffStart();
    void LetGoAtStart();
    void SpawnPlayer();
    void Settle(int winnerId, int loserId);
    void EndRace();
    void ShowRaceObjects(bool shown);
    void ShowFinish(bool shown);
    Routine HideResult();

    Ref<NetworkView> view;
    Match match;
    Task starting;                   ///< the start routine of this client's race
    Ref<Object> heldAtStart;         ///< the car that it holds until the countdown ends
    std::vector<int> listedActors;   ///< the players of the dropdown's options, in their order
    Ref<Rigidbody> waitingForOffer;  ///< the car that `kontrolKapa` froze, until the offer ends
};

template <class... Args>
void OnlineRace::Send(std::string_view method, const Args&... args) {
    view->RPC(method, RpcTarget::All, args...);
}

/// A row of the race list: a player's name and the picture of his car.
class PlayerName : public Component {
public:
    Ref<Text> playerName;
    Ref<Image> carImage;

    void Check(std::string_view name, const Sprite* carImages);
};

/// "Button check": shows the race button while the player's own car is in its zone.
class ButonKontrol : public Component {
public:
    Ref<Object> yarisButonu;  ///< "race button"
    Ref<Solvar_SceneManager> sceneManager;

private:
    void OnTriggerEnter(Collider& other) override { Refresh(other); }
    void OnTriggerStay(Collider& other) override { Refresh(other); }
    void OnTriggerExit(Collider& other) override;
    void Refresh(Collider& other);
};
