// The in-game menu: the rock panel over the dimmed, frozen level, the two volume sliders, the
// full-screen switch, saving and going back to the main menu, and continuing.
#include "menus/ingame_menu.h"

#include <cstdio>
#include <cstring>

#include "audio/game_music.h"
#include "audio/sound_system.h"
#include "data/localization.h"
#include "data/player.h"
#include "data/savegame.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/migawka.h"
#include "menus/menu_mechanics.h"
#include "ui/dialog_box.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/particle_system.h"

namespace {

// Panel size in pixels. Render draws it centred on (400, 300), with integer halves 282 and 177, so
// its top-left corner is at (118, 123).
const int PANEL_WIDTH = 565;
const int PANEL_HEIGHT = 355;
const int PANEL_FRAME = 3;
const uint32_t PANEL_FRAME_COLOUR = 0xA0000000;
const uint32_t PANEL_TINT = 0xFF9A9A9A;
// The panel's order, 80, sits below every button layer: backgrounds 81, frames 82, borders 83,
// texts 109. FillParams gives each button these layers, so the buttons draw over the rock.
const int ORDER_PANEL = 80;
const int ORDER_BACKGROUND = 81;
const int ORDER_FRAME = 82;
const int ORDER_BORDER = 83;
const int ORDER_TEXT = 109;

const int BUTTON_COUNT = 5;
// Row i is centred at RowY(i) = 164 + 64*i, so the rows sit at 164, 228, 292, 356 and 420. With
// half height 27 each row is 54 tall, leaving 10 pixels between rows.
const int ROW_FIRST_Y = 164;
const int ROW_PITCH = 64;
// Labels span 170..470 and are right-aligned, so their text ends just left of the sliders at
// 475..625. The other buttons span 140..660.
const int LABEL_CX = 320;
const int LABEL_HW = 150;
const int BUTTON_CX = 400;
const int BUTTON_HW = 260;
const int ROW_HH = 27;
const int SLIDER_CX = 550;
const int SLIDER_HW = 75;
const int SLIDER_HH = 15;

const int BUTTON_MUSIC = 0;
const int BUTTON_SOUNDS = 1;
const int BUTTON_FULLSCREEN = 2;
const int BUTTON_MAIN_MENU = 3;
const int BUTTON_CONTINUE = 4;

// Languages whose switch caption needs the smaller font to fit.
const int LANGUAGE_LONG_CAPTIONS_1 = 1;
const int LANGUAGE_LONG_CAPTIONS_2 = 2;

// Only the failed-save text has a fallback. If the lookup returns exactly this not-found string,
// the fixed English line is shown instead.
const char* const SAVE_FAILED_KEY = "save_failed";
const char* const SAVE_FAILED_FALLBACK = "Save failed!";
const char* const TEXT_NOT_FOUND = "ERROR: Text not found!";

// INITTED lets Init tear down an earlier setup first. bFullscreenText records which mode the
// switch caption currently names, so a change of the setting can be noticed.
bool g_bInGameMenuINITTED = false;
bool g_bInGameMenuActive = false;
strTexture* hTlo = nullptr;
bool bFullscreenText = false;
strMenuMechanics MenuInGame;
strGameButton* pInGameMenuButtonMusicVolume = nullptr;
strGameButton* pInGameMenuButtonSoundsVolume = nullptr;
strGameDialogBox* pSaveCreated = nullptr;
bool g_bSaveFailed = false; // the dialog reports a failed save: its OK stays in the menu

// Builds the panel texture once: rock pixels inside a 3-pixel border of one colour. The rock
// texture is loaded only to be sampled and is destroyed afterwards.
void PrepareTlo()
{
    strTexture* pRock = rLoadTexture(INTERFACE_ROCK_IMAGE);
    hTlo = rCreateBlankTexture(PANEL_WIDTH, PANEL_HEIGHT);
    if (hTlo && hTlo->data)
    {
        for (int y = 0; y < PANEL_HEIGHT; ++y)
            for (int x = 0; x < PANEL_WIDTH; ++x)
            {
                // For example, with width 565 the columns 0..2 and 562..564 are border, as are
                // rows 0..2 and 352..354.
                const bool bFrame = x < PANEL_FRAME || y < PANEL_FRAME || x >= PANEL_WIDTH - PANEL_FRAME ||
                                    y >= PANEL_HEIGHT - PANEL_FRAME;
                // Pixels are stored row by row, so (x, y) is at y*565 + x.
                hTlo->data[y * PANEL_WIDTH + x] =
                    bFrame ? PANEL_FRAME_COLOUR : INTERFACE_COMMON_RESOURCES___RockPixel(pRock, x, y);
            }
        // The pixels are uploaded only after every one has been written.
        rUpdateTexture(hTlo);
    }
    rDestroyTexture(&pRock);
    INGAME_MENU___UpdateRenderOrder();
}

// Turns a centre and half sizes into a box. For example, cx 400 and hw 260 give x 140..660.
void FillParams(strGameButtonParams* p, int cx, int cy, int hw, int hh)
{
    p->Init();
    p->iX1 = cx - hw;
    p->iX2 = cx + hw;
    p->iY1 = cy - hh;
    p->iY2 = cy + hh;
    p->iFont = GAMEBUTTON_FONT_SMALL;
    p->iTextRenderOrder = ORDER_TEXT;
    p->iBorderRenderOrder = ORDER_BORDER;
    p->iFrameRenderOrder = ORDER_FRAME;
    p->iBackgroundRenderOrder = ORDER_BACKGROUND;
}

int RowY(int i) { return ROW_FIRST_Y + ROW_PITCH * i; }

const char* FullscreenCaption()
{
    // The caption names the mode the switch leads to: while in fullscreen it offers windowed.
    return LOCALIZATION___GetText(AllPlayersConfig.bFullscreen ? "switch_to_windowed" : "switch_to_fullscreen");
}

strGameButton* CreateRowButton(int i, const char* szText)
{
    strGameButtonParams p;
    // Rows 0 and 1 become right-aligned labels; the slider next to each label is what takes input.
    const bool bLabel = i == BUTTON_MUSIC || i == BUTTON_SOUNDS;
    FillParams(&p, bLabel ? LABEL_CX : BUTTON_CX, RowY(i), bLabel ? LABEL_HW : BUTTON_HW, ROW_HH);
    p.bLabel = bLabel;
    if (bLabel)
        p.iTextAlign = GAMEBUTTON_ALIGN_RIGHT;
    if (i == BUTTON_FULLSCREEN &&
        (iActiveLanguage == LANGUAGE_LONG_CAPTIONS_1 || iActiveLanguage == LANGUAGE_LONG_CAPTIONS_2))
        p.iFont = GAMEBUTTON_FONT_TINY;
    // The text is truncated if it exceeds the parameter buffer.
    snprintf(p.szText, sizeof(p.szText), "%s", szText);
    return GAMEBUTTON___Create(&p);
}

strGameButton* CreateSlider(int iRow)
{
    strGameButtonParams p;
    FillParams(&p, SLIDER_CX, RowY(iRow), SLIDER_HW, SLIDER_HH);
    p.iType = GAMEBUTTON_SLIDER;
    p.bCommonTextures = 0;
    return GAMEBUTTON___Create(&p);
}

void UpdateFullscreenCaption()
{
    GAMEBUTTON___ChangeText(MenuInGame.pButtons[BUTTON_FULLSCREEN], FullscreenCaption());
    bFullscreenText = AllPlayersConfig.bFullscreen;
}

void SetSlider(strGameButton* b, int iVolume)
{
    // Percent to fraction, clamped to 0..1. For example, 75 gives 0.75, 130 gives 1.0 and -5 gives
    // 0.
    const double v = iVolume / 100.0;
    if (b)
        b->dSliderValue = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// A held or clicked slider stores its volume in whole percent and applies it at once.
bool SliderVolume(const strGameButton* b, int32_t* pVolume)
{
    if (!b || (b->iState != GAMEBUTTON_DOWN && b->iState != GAMEBUTTON_CLICKED))
        return false;
    // The cast truncates: a slider at 0.756 stores 75. The clamp then keeps the stored value
    // within 0..100.
    int v = static_cast<int>(b->dSliderValue * 100.0);
    *pVolume = v < 0 ? 0 : (v > 100 ? 100 : v);
    return true;
}

void SetSaveDialogText(bool bFailed)
{
    const char* szText = LOCALIZATION___GetText(bFailed ? SAVE_FAILED_KEY : "save_created");
    if (bFailed && strcmp(szText, TEXT_NOT_FOUND) == 0)
        szText = SAVE_FAILED_FALLBACK;
    GAME_DIALOG_BOX___SetCentralText(pSaveCreated, szText);
    // SaveAndAnnounce compares this flag with the next save's result, and UpdateSaveDialog reads
    // it to decide whether OK leaves the level.
    g_bSaveFailed = bFailed;
}

// The game is written before anything of the level is torn down, so a later "continue from
// save" finds it. A failed save is said so, and the player stays in the level.
void SaveAndAnnounce()
{
    // The player record is saved whether or not the game save succeeded. Only the game save's
    // result picks the message.
    const bool bSaved = SAVEGAME___Save(&Player);
    PLAYER___SavePlayer(&Player);
    // The text is reset only when the result differs from what the dialog already says. For
    // example, a success after an earlier failure switches the text back to "save_created".
    if (bSaved == g_bSaveFailed)
        SetSaveDialogText(!bSaved);
    GAME_DIALOG_BOX___ON(pSaveCreated);
}

// Returns nothing until the dialog reports OK. After a successful save, OK sets MIGAWKA___SetOpen
// and reports the way to the main menu.
int UpdateSaveDialog()
{
    if (GAME_DIALOG_BOX___Update(pSaveCreated) != DIALOG_RESULT_OK)
        return INGAME_MENU_NOTHING;
    GAME_DIALOG_BOX___OFF(pSaveCreated);
    // After a failed save, OK only closes the message, and the menu stays over the level.
    if (g_bSaveFailed)
        return INGAME_MENU_NOTHING;
    MIGAWKA___SetOpen();
    return INGAME_MENU_TO_MAIN_MENU;
}

} // namespace

void INGAME_MENU___Init()
{
    if (g_bInGameMenuINITTED)
        INGAME_MENU___DeInit();
    MenuInGame.Init();
    // Only the five row buttons live in pButtons; the two sliders are held separately and updated,
    // drawn and destroyed by hand.
    MenuInGame.iButtonCount = BUTTON_COUNT;
    MenuInGame.pButtons[BUTTON_MUSIC] = CreateRowButton(BUTTON_MUSIC, LOCALIZATION___GetText("music_volume"));
    MenuInGame.pButtons[BUTTON_SOUNDS] = CreateRowButton(BUTTON_SOUNDS, LOCALIZATION___GetText("sounds_volume"));
    MenuInGame.pButtons[BUTTON_FULLSCREEN] = CreateRowButton(BUTTON_FULLSCREEN, FullscreenCaption());
    MenuInGame.pButtons[BUTTON_MAIN_MENU] = CreateRowButton(BUTTON_MAIN_MENU, LOCALIZATION___GetText("go_to_main_menu"));
    MenuInGame.pButtons[BUTTON_CONTINUE] = CreateRowButton(BUTTON_CONTINUE, LOCALIZATION___GetText("continue_game"));
    bFullscreenText = AllPlayersConfig.bFullscreen;
    pInGameMenuButtonMusicVolume = CreateSlider(BUTTON_MUSIC);
    pInGameMenuButtonSoundsVolume = CreateSlider(BUTTON_SOUNDS);
    // The sliders stand in for their label rows in the focus order, so index 4 is the continue
    // button.
    strGameButton* const FOCUS_ORDER[] = {pInGameMenuButtonMusicVolume, pInGameMenuButtonSoundsVolume,
                                          MenuInGame.pButtons[BUTTON_FULLSCREEN], MenuInGame.pButtons[BUTTON_MAIN_MENU],
                                          MenuInGame.pButtons[BUTTON_CONTINUE]};
    MENU_MECHANICS___SetFocusOrder(&MenuInGame, FOCUS_ORDER, sizeof(FOCUS_ORDER) / sizeof(FOCUS_ORDER[0]));
    MenuInGame.iMainButton = 4; // continue, in the focus order; the game flow closes the menu on Escape or B
    pSaveCreated = GAME_DIALOG_BOX___Create(DIALOG_MESSAGE);
    // The dialog starts with the success text and the flag false, which keeps the comparison in
    // SaveAndAnnounce consistent from the first save.
    SetSaveDialogText(false);
    PrepareTlo();
    // Built closed; StartMenu opens it.
    g_bInGameMenuActive = false;
    g_bInGameMenuINITTED = true;
}

void INGAME_MENU___DeInit()
{
    MENU_MECHANICS___DestroyButtons(&MenuInGame);
    GAMEBUTTON___Destroy(&pInGameMenuButtonMusicVolume);
    GAMEBUTTON___Destroy(&pInGameMenuButtonSoundsVolume);
    GAME_DIALOG_BOX___Destroy(&pSaveCreated);
    rDestroyTexture(&hTlo);
    // Cleared so the next Init starts with the success text and the flag in step.
    g_bSaveFailed = false;
    g_bInGameMenuActive = false;
    g_bInGameMenuINITTED = false;
}

// Each opening re-reads the config, which may have changed since the last stay. The caption and
// slider positions follow it, and focus starts on continue.
void INGAME_MENU___StartMenu()
{
    g_bInGameMenuActive = true;
    MenuInGame.bActive = 1;
    MenuInGame.bVisible = 1;
    if (bFullscreenText != AllPlayersConfig.bFullscreen)
        UpdateFullscreenCaption();
    SetSlider(pInGameMenuButtonMusicVolume, AllPlayersConfig.iMusicVolume);
    SetSlider(pInGameMenuButtonSoundsVolume, AllPlayersConfig.iSoundsVolume);
    // Buttons and sliders start each stay from reset states, since Update acts on their CLICKED
    // and DOWN states.
    MENU_MECHANICS___ResetButtons(&MenuInGame);
    BUTTON_FOCUS___Start(&MenuInGame.Focus, MenuInGame.iMainButton);
    GAMEBUTTON___ResetState(pInGameMenuButtonMusicVolume);
    GAMEBUTTON___ResetState(pInGameMenuButtonSoundsVolume);
    INGAME_MENU___UpdateRenderOrder();
    // Particles and sounds stay frozen while the menu is up; ExitMenu unfreezes them.
    PARTICLE_SYSTEM___FreezeAll();
    rPauseAllSounds_InGameMenu();
}

// Particles always unfreeze. Sounds resume only when the level goes on; otherwise they stay
// paused.
void INGAME_MENU___ExitMenu(bool bResume)
{
    g_bInGameMenuActive = false;
    MenuInGame.bActive = 0;
    MenuInGame.bVisible = 0;
    // Leaving while the save message shows: the game is saved, the message has said its part.
    GAME_DIALOG_BOX___OFF(pSaveCreated);
    PARTICLE_SYSTEM___UnFreezeAll();
    if (bResume)
        rResumeAllSounds_InGameMenu();
}

bool INGAME_MENU___IsMenuActive() { return g_bInGameMenuActive; }

int INGAME_MENU___Update()
{
    if (!g_bInGameMenuActive)
        return INGAME_MENU_NOTHING;
    // While the save message shows, it alone gets the frame, so the menu buttons take no input.
    if (GAME_DIALOG_BOX___IsOn(pSaveCreated))
        return UpdateSaveDialog();
    // A switch the desktop refused puts the setting back: the caption follows the real mode.
    if (bFullscreenText != AllPlayersConfig.bFullscreen)
        UpdateFullscreenCaption();
    if (!MenuInGame.bActive)
        return INGAME_MENU_NOTHING;
    MENU_MECHANICS___Update(&MenuInGame);
    GAMEBUTTON___Update(pInGameMenuButtonMusicVolume);
    GAMEBUTTON___Update(pInGameMenuButtonSoundsVolume);
    // Volumes apply at once as fractions: 75 percent becomes 0.75.
    if (SliderVolume(pInGameMenuButtonMusicVolume, &AllPlayersConfig.iMusicVolume))
        GAME_MUSIC_SetAllMusicVolume(AllPlayersConfig.iMusicVolume / 100.0);
    if (SliderVolume(pInGameMenuButtonSoundsVolume, &AllPlayersConfig.iSoundsVolume))
        rSetAllSoundsVolume(AllPlayersConfig.iSoundsVolume / 100.0);
    strGameButton** b = MenuInGame.pButtons;
    // Only the setting and the caption change here.
    if (b[BUTTON_FULLSCREEN] && b[BUTTON_FULLSCREEN]->iState == GAMEBUTTON_CLICKED)
    {
        AllPlayersConfig.bFullscreen = !AllPlayersConfig.bFullscreen;
        UpdateFullscreenCaption();
    }
    // This does not return to the main menu itself. The TO_MAIN_MENU result comes later from
    // UpdateSaveDialog, once a successful save's message is confirmed.
    if (b[BUTTON_MAIN_MENU] && b[BUTTON_MAIN_MENU]->iState == GAMEBUTTON_CLICKED)
        SaveAndAnnounce();
    // Checked last, so clicks handled above in the same frame still take effect before resuming.
    if (b[BUTTON_CONTINUE] && b[BUTTON_CONTINUE]->iState == GAMEBUTTON_CLICKED)
        return INGAME_MENU_RESUME;
    return INGAME_MENU_NOTHING;
}

void INGAME_MENU___Render()
{
    if (!g_bInGameMenuActive)
        return;
    rDrawSpriteAt(hTlo, 400 - PANEL_WIDTH / 2, 300 - PANEL_HEIGHT / 2, PANEL_TINT);
    GAME_DIALOG_BOX___Render(pSaveCreated);
    RenderButtons(&MenuInGame);
    GAMEBUTTON___Render(pInGameMenuButtonMusicVolume);
    GAMEBUTTON___Render(pInGameMenuButtonSoundsVolume);
}

void INGAME_MENU___UpdateRenderOrder() { rSetRenderOrderIndex(hTlo, ORDER_PANEL); }
