#pragma once

#include "platform/prelude.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class Solvar_NimbraManager;

inline constexpr std::string_view kOnlineTicketsKey = "card_Count";
inline constexpr std::string_view kSingleTicketsKey = "Single_card_Count";

/// The main menu ("go to scene"): it takes a ticket for each game, and loads the chosen map.
class sahnege : public Component {
public:
    Ref<Image> loadingBar;
    Ref<Object> loadingCanvas;
    Ref<Object> singleMulti_Panel;                              ///< the choice of mode
    Ref<Object> single_, multi;                                 ///< the two map lists
    Ref<Object> multiplayerPanel;                               ///< the lobby
    Ref<Object> ReklamButton_Panel, Single_ReklamButton_Panel;  ///< the offers, for when the tickets are used up
    Ref<Text> card_Text, Single_card_Text;
    int carCount = 0, Single_carCount = 0;  ///< online and single-player tickets
    Ref<Solvar_NimbraManager> nimbraManager;

    /// "Open a room": spends an online ticket, connects, and opens the lobby.
    void odaKur_Button();

    /// "Enter single player": spends a ticket, and opens the map list.
    void SingleGir();
    /// Back from the single-player maps to the modes, with the ticket that opened them: no trip was made.
    void BackFromMaps();
    /// "Single-player maps": stores that build index, and loads it.
    void Single_Maplar(int level);
    /// "Online maps": only stores it.
    static void Multi_Maplar(int level);
    /// Loads the stored build index.
    void OpenScene();
    void LoadScene(int id) { StartRoutine(LoadSceneAsync(id)); }

    /// Opens the single-player map list a second from now.
    void single();
    void single_Invoke();
    void multiplayer() { multiplayerPanel->SetActive(true); }
    void multiplayer_1() { multi->SetActive(true); }
    /// "Update the cards": shows the ticket counts.
    void cardGuncelle();

private:
    void Start() override;
    /// Takes one ticket, or else shows the offer.
    bool Spend(int& tickets, std::string_view key, Object& offer);
    Routine LoadSceneAsync(int id);

    Task opening;
};

/// A strip of text that scrolls upwards, and starts again.
class ScrollingText : public Component {
public:
    float scrollSpeed = 30;

private:
    void Update() override;
};

/// "Social media": the buttons that open the makers' pages, whose addresses are settings.
class Sosyalmedyalar : public Component {
public:
    void Tiktog() { Open("short_video_page"); }
    void İnstag() { Open("photo_page"); }
    void Youtub() { Open("video_channel"); }
    void SkinSite() { Open("skin_site"); }

private:
    static void Open(std::string_view setting);
};
