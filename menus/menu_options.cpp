// The options page.
#include "menus/menu_options.h"

#include "audio/game_music.h"
#include "audio/sound_system.h"
#include "data/localization.h"
#include "data/player.h"
#include "engine/console.h"
#include "menus/menu_mechanics.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/menu_widgets.h"

#include <algorithm>

namespace {
// Indexes into Page.pButtons; the two volume sliders are kept outside this list.
enum { OPT_MUSIC_LABEL, OPT_SOUNDS_LABEL, OPT_COLOUR_BLIND, OPT_FULLSCREEN, OPT_BACK, OPT_COUNT };
const int ORDER_TEXT = 109;
// A slider's value, from 0 to 1, times VOLUME_MAX gives the stored volume.
const int VOLUME_MAX = 100;
// Each slider spans x 445 to 595, 30 pixels high.
const int SLIDER_CX = 520, SLIDER_HALF_WIDTH = 75, SLIDER_HALF_HEIGHT = 15;
const int MUSIC_SLIDER_CY = 145, SOUNDS_SLIDER_CY = 209;
// The page's rows, one every 64 px under the two sliders.
const int ROW_PITCH = 64;
// This gives centres of 273 for the colour-blind box, 337 for the full-screen switch and 401 for
// Back.
const int COLOUR_BLIND_CY = SOUNDS_SLIDER_CY + ROW_PITCH, FULLSCREEN_CY = COLOUR_BLIND_CY + ROW_PITCH;
const int BACK_CY = FULLSCREEN_CY + ROW_PITCH;
const int CHECK_BOX_HALF_HEIGHT = 15;
const int CHECK_BOX_PICTURE_WIDTH = 30; // the box before its caption

// What the page made at loading and keeps until the shutdown.
struct strOptionsPage
{
    bool bInitted;
    strMenuMechanics Page;
    strGameButton* pMusicVolume;
    strGameButton* pSoundsVolume;
    strGameText* pTitle;
    // Only nulls the pointers; DeInit destroys the buttons and the title before calling it.
    void Init()
    {
        bInitted = false;
        Page.Init();
        pMusicVolume = pSoundsVolume = nullptr;
        pTitle = nullptr;
    }
};
strOptionsPage Options;

// The caption names the mode the game is not in.
const char* FullScreenKey()
{
    return AllPlayersConfig.bFullscreen ? "switch_to_windowed" : "switch_to_fullscreen";
}

strGameButton* CreateSlider(int cy)
{
    strGameButtonParams p;
    MENU_WIDGETS___InitOwnButtonParams(&p, SLIDER_CX - SLIDER_HALF_WIDTH, cy - SLIDER_HALF_HEIGHT,
                                       SLIDER_CX + SLIDER_HALF_WIDTH, cy + SLIDER_HALF_HEIGHT);
    p.iType = GAMEBUTTON_SLIDER;
    return GAMEBUTTON___Create(&p);
}

void CreateButtons()
{
    strMenuMechanics& o = Options.Page;
    o.iButtonCount = OPT_COUNT;
    // The labels end at x 440 and are aligned right, so each caption ends just left of its slider.
    o.pButtons[OPT_MUSIC_LABEL] = MENU_WIDGETS___CreateLabel(140, 118, 440, 172, "music_volume", GAMEBUTTON_FONT_SMALL);
    o.pButtons[OPT_SOUNDS_LABEL] = MENU_WIDGETS___CreateLabel(140, 182, 440, 236, "sounds_volume", GAMEBUTTON_FONT_SMALL);
    for (int i = OPT_MUSIC_LABEL; i <= OPT_SOUNDS_LABEL; i++)
        if (o.pButtons[i])
            o.pButtons[i]->iTextAlign = GAMEBUTTON_ALIGN_RIGHT;
    int iFullFont = (iActiveLanguage == LANGUAGE_FRENCH || iActiveLanguage == LANGUAGE_GERMAN) ? GAMEBUTTON_FONT_TINY : GAMEBUTTON_FONT_SMALL;
    o.pButtons[OPT_FULLSCREEN] = MENU_WIDGETS___CreateCentredButton(400, FULLSCREEN_CY, 260, 27, FullScreenKey(), iFullFont);
    o.pButtons[OPT_BACK] = MENU_WIDGETS___CreateCentredButton(400, BACK_CY, 260, 27, "options_back_to_main_menu", GAMEBUTTON_FONT_SMALL);
    // The box and its caption stand centred under the sliders.
    const char* szColourBlind = LOCALIZATION___GetText("colour_blind_mode");
    // Half of the box picture plus the caption width: a 170-pixel caption gives iHalf 100, so the
    // box spans x 300 to 500.
    const int iHalf = (CHECK_BOX_PICTURE_WIDTH + GAMEFONTS___CalculateTextLength(hRodedizeFontTiny, szColourBlind)) / 2;
    o.pButtons[OPT_COLOUR_BLIND] =
        MENU_WIDGETS___CreateCheckBox(400 - iHalf, COLOUR_BLIND_CY - CHECK_BOX_HALF_HEIGHT, 400 + iHalf,
                                      COLOUR_BLIND_CY + CHECK_BOX_HALF_HEIGHT, "colour_blind_mode", GAMEBUTTON_FONT_TINY);
    Options.pMusicVolume = CreateSlider(MUSIC_SLIDER_CY);
    Options.pSoundsVolume = CreateSlider(SOUNDS_SLIDER_CY);
    // The sliders are listed here because the focus would otherwise walk only pButtons.
    strGameButton* const FOCUS_ORDER[] = {Options.pMusicVolume, Options.pSoundsVolume, o.pButtons[OPT_COLOUR_BLIND],
                                          o.pButtons[OPT_FULLSCREEN], o.pButtons[OPT_BACK]};
    MENU_MECHANICS___SetFocusOrder(&o, FOCUS_ORDER, sizeof(FOCUS_ORDER) / sizeof(FOCUS_ORDER[0]));
    o.iMainButton = 4; // back, in the focus order
    // This indexes pButtons while iMainButton indexes the focus order; both are 4 here, but they
    // count in different lists.
    o.iBackButton = OPT_BACK;
}

// The volumes follow the sliders; a slider held down is heard at once.
void ApplyVolumes()
{
    strGameButton* pMusic = Options.pMusicVolume;
    strGameButton* pSounds = Options.pSoundsVolume;
    // The value is truncated before clamping, so 0.456 becomes 45.
    AllPlayersConfig.iMusicVolume = std::clamp((int)(pMusic->dSliderValue * VOLUME_MAX), 0, VOLUME_MAX);
    AllPlayersConfig.iSoundsVolume = std::clamp((int)(pSounds->dSliderValue * VOLUME_MAX), 0, VOLUME_MAX);
    // The stored volumes follow the sliders every frame, but they are passed to the audio only
    // while a slider's state is GAMEBUTTON_DOWN or above.
    if (pMusic->iState >= GAMEBUTTON_DOWN)
        GAME_MUSIC_SetAllMusicVolume(AllPlayersConfig.iMusicVolume / 100.0);
    if (pSounds->iState >= GAMEBUTTON_DOWN)
        rSetAllSoundsVolume(AllPlayersConfig.iSoundsVolume / 100.0);
}

// The mode belongs to the player's profile, stored at once like the help screen's choice.
void StoreColourBlindMode()
{
    Player.bColourBlindMode = GAMEBUTTON___GetCheckButtonState(Options.Page.pButtons[OPT_COLOUR_BLIND]) != 0;
    // Saved only while a player is active; otherwise the choice stays in memory alone.
    if (iActivePlayer >= 0 && !PLAYER___SavePlayer(&Player))
        Console.Print("ERROR in menu_options: the profile could not be stored");
}
} // namespace

void MENU_OPTIONS___Init()
{
    if (Options.bInitted)
        return;
    Options.Init();
    CreateButtons();
    // The title is built once with the language active at Init.
    MENU_WIDGETS___SetText(&Options.pTitle, true, LOCALIZATION___GetText("options"), ORDER_TEXT);
    Options.bInitted = true;
}

void MENU_OPTIONS___DeInit()
{
    MENU_MECHANICS___DestroyButtons(&Options.Page);
    GAMEBUTTON___Destroy(&Options.pMusicVolume);
    GAMEBUTTON___Destroy(&Options.pSoundsVolume);
    GAMEFONTS___DestroyText(&Options.pTitle);
    Options.Init();
}

void MENU_OPTIONS___Start()
{
    MENU_MECHANICS___Show(&Options.Page);
    if (Options.pMusicVolume && Options.pSoundsVolume)
    {
        // An out-of-range stored volume such as 150 shows as a full slider, 1.0.
        Options.pMusicVolume->dSliderValue = std::clamp(AllPlayersConfig.iMusicVolume / 100.0, 0.0, 1.0);
        Options.pSoundsVolume->dSliderValue = std::clamp(AllPlayersConfig.iSoundsVolume / 100.0, 0.0, 1.0);
    }
    GAMEBUTTON___SetCheckButtonState(Options.Page.pButtons[OPT_COLOUR_BLIND], Player.bColourBlindMode ? 1 : 0);
}

void MENU_OPTIONS___Exit()
{
    MENU_MECHANICS___Hide(&Options.Page);
}

bool MENU_OPTIONS___IsActive()
{
    return Options.Page.bActive;
}

void MENU_OPTIONS___NameFullScreenSwitch()
{
    GAMEBUTTON___ChangeText(Options.Page.pButtons[OPT_FULLSCREEN], LOCALIZATION___GetText(FullScreenKey()));
}

int MENU_OPTIONS___Update()
{
    // Runs before the bActive check so that an inactive page still has its buttons reset.
    MENU_MECHANICS___Update(&Options.Page); // the buttons of a page out of play rest
    if (!Options.Page.bActive)
        return OPTIONS_RESULT_NONE;
    strGameButton** b = Options.Page.pButtons;
    // The sliders sit outside pButtons, so MENU_MECHANICS___Update does not update them; they are
    // updated here.
    GAMEBUTTON___Update(Options.pMusicVolume);
    GAMEBUTTON___Update(Options.pSoundsVolume);
    if (Options.pMusicVolume && Options.pSoundsVolume)
        ApplyVolumes();
    if (MENU_WIDGETS___Clicked(b[OPT_FULLSCREEN]))
    {
        // Only the flag and the caption change here.
        AllPlayersConfig.bFullscreen = !AllPlayersConfig.bFullscreen;
        MENU_OPTIONS___NameFullScreenSwitch();
    }
    else if (MENU_WIDGETS___Clicked(b[OPT_COLOUR_BLIND]))
        StoreColourBlindMode();
    else if (MENU_WIDGETS___Clicked(b[OPT_BACK]))
    {
        // The settings are stored only on Back, and a failed store still returns
        // OPTIONS_RESULT_BACK.
        if (!PLAYER___SaveAllPlayersConfig())
            Console.Print("ERROR in menu_options: the settings could not be stored");
        return OPTIONS_RESULT_BACK;
    }
    return OPTIONS_RESULT_NONE;
}

void MENU_OPTIONS___Render()
{
    if (!Options.Page.bVisible)
        return;
    RenderButtons(&Options.Page);
    // The sliders are drawn after the page's buttons, and the title is centred on x 400.
    GAMEBUTTON___Render(Options.pMusicVolume);
    GAMEBUTTON___Render(Options.pSoundsVolume);
    GAMEFONTS___RenderTextAt(Options.pTitle, 400, MENU_TITLE_LINE_Y, 0xFFFFFFFF, TEXT_ALIGN_CENTER);
}
