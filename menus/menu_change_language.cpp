// The language menu.
#include "menus/menu_change_language.h"

#include "data/localization.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/texture.h"
#include "menus/menu_mechanics.h"
#include "ui/dialog_box.h"
#include "ui/button_focus.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/menu_widgets.h"
#include "ui/particle_system.h"

namespace {
// Button i is centred at x 400 and y = 132 + 52 * i, 360 wide and 50 tall. For example, i = 2 is
// centred at y 236.
const int LANGUAGE_BUTTON_CX = 400, LANGUAGE_BUTTON_HW = 180, LANGUAGE_BUTTON_HH = 25;
const int LANGUAGE_BUTTON_Y0 = 132, LANGUAGE_BUTTON_STEP = 52;
const int TITLE_X = 400, TITLE_Y = 40;
const int ORDER_TEXT = 109;
const int MARK_GAP = 14; // between the tick of the running language and its button

// bInitted keeps Init from building the buttons twice, bRender says the screen is shown, and
// bFocus gates its input.
bool bInitted = false;
bool bRender = false;
bool bFocus = false;
// Slot i holds the button for language index i, the same index given to
// LOCALIZATION___LanguageLabel and LOCALIZATION___CHANGE_LANGUAGE.
strGameButton* pButton_Languages[LANGUAGE_COUNT] = {};
strButtonFocus Focus; // over the languages in their order, then back; it starts on the running language
strGameButton* pButton_BackToMainMenu = nullptr;
// Exists only after a choice. It is destroyed before a new one is made, and on Exit and DeInit.
strGameDialogBox* pLanguageChangedDialogBox = nullptr;
strGameText* hTitle = nullptr;

// Each language is named in its own fixed caption, not through the texts of the current one.
strGameButton* CreateLanguageButton(int i)
{
    // Created without a text key; the language's fixed label is set right after.
    strGameButton* b = MENU_WIDGETS___CreateCentredButton(LANGUAGE_BUTTON_CX, LANGUAGE_BUTTON_STEP * i + LANGUAGE_BUTTON_Y0,
                                                          LANGUAGE_BUTTON_HW, LANGUAGE_BUTTON_HH, nullptr,
                                                          GAMEBUTTON_FONT_SMALL);
    GAMEBUTTON___ChangeText(b, LOCALIZATION___LanguageLabel(i));
    return b;
}

// The language the game runs in is ticked, left of its button (a choice counts after a restart).
void RenderRunningLanguageMark()
{
    strTexture* hTick = INTERFACE_COMMON_RESOURCES___Textures[ICR_CHECK_ON];
    // No tick is drawn when the texture is missing or iActiveLanguage is outside 0 ..
    // LANGUAGE_COUNT - 1.
    if (!hTick || iActiveLanguage < 0 || iActiveLanguage >= LANGUAGE_COUNT)
        return;
    // The button's left edge is 400 - 180 = 220. With a tick 20 wide, x = 220 - 14 - 20 = 186, so
    // the tick ends 14 pixels left of the button.
    const int x = LANGUAGE_BUTTON_CX - LANGUAGE_BUTTON_HW - MARK_GAP - hTick->iWidth;
    // Centres the tick on the running language's button row, using the same y formula as
    // CreateLanguageButton.
    const int y = LANGUAGE_BUTTON_STEP * iActiveLanguage + LANGUAGE_BUTTON_Y0 - hTick->iHeight / 2;
    MENU_WIDGETS___Draw(hTick, x, y, 0xFFFFFFFF);
}

void ChooseLanguage(int i)
{
    // A failed store is only logged; the restart notice below opens either way.
    if (!LOCALIZATION___CHANGE_LANGUAGE(i))
        Console.Print("ERROR in menu_change_language: the language choice could not be stored");
    // Any earlier notice is destroyed first, so a new choice replaces the notice instead of
    // leaving two.
    GAME_DIALOG_BOX___Destroy(&pLanguageChangedDialogBox);
    pLanguageChangedDialogBox = GAME_DIALOG_BOX___Create(DIALOG_LANGUAGE);
    GAME_DIALOG_BOX___SetCentralText(pLanguageChangedDialogBox, LOCALIZATION___GetText("please_exit_game_and_run_again"));
    GAME_DIALOG_BOX___ON(pLanguageChangedDialogBox);
    // The buttons lose focus while the notice is up; Update then drives only the dialog.
    MENU_CHANGE_LANGUAGE___SetFocus(false);
}
} // namespace

void MENU_CHANGE_LANGUAGE___Init()
{
    if (bInitted)
        return;
    for (int i = 0; i < LANGUAGE_COUNT; i++)
        pButton_Languages[i] = CreateLanguageButton(i);
    // Created with the key "back"; Start sets its text again on each visit.
    pButton_BackToMainMenu = MENU_WIDGETS___CreateButton(20, 485, 300, 575, "back", GAMEBUTTON_FONT_SMALL);
    MENU_WIDGETS___SetText(&hTitle, true, LOCALIZATION___GetText("change_language"), ORDER_TEXT);
    // Init leaves the screen hidden and unfocused until Start.
    bRender = bFocus = false;
    bInitted = true;
}

void MENU_CHANGE_LANGUAGE___DeInit()
{
    // Taken by reference, so GAMEBUTTON___Destroy can null the array slots themselves.
    for (strGameButton*& b : pButton_Languages)
        GAMEBUTTON___Destroy(&b);
    GAMEBUTTON___Destroy(&pButton_BackToMainMenu);
    GAME_DIALOG_BOX___Destroy(&pLanguageChangedDialogBox);
    GAMEFONTS___DestroyText(&hTitle);
    // Clearing bInitted lets a later Init rebuild everything.
    bInitted = bRender = bFocus = false;
}

void MENU_CHANGE_LANGUAGE___Start()
{
    // Start does nothing before Init, so the screen never shows with null buttons.
    if (!bInitted)
        return;
    bRender = true;
    for (strGameButton* b : pButton_Languages)
        GAMEBUTTON___ResetState(b);
    GAMEBUTTON___ResetState(pButton_BackToMainMenu);
    // Only the back caption is refreshed here; the language captions are fixed labels.
    GAMEBUTTON___ChangeText(pButton_BackToMainMenu, LOCALIZATION___GetText("back"));
    MENU_CHANGE_LANGUAGE___SetFocus(true);
    const bool bKnown = iActiveLanguage >= 0 && iActiveLanguage < LANGUAGE_COUNT;
    // Focus starts on the running language. If that index is unknown, it starts on index
    // LANGUAGE_COUNT, which is the back button in Update's order array.
    BUTTON_FOCUS___Start(&Focus, bKnown ? iActiveLanguage : LANGUAGE_COUNT);
    ParticleSystem___ClearEverything();
}

void MENU_CHANGE_LANGUAGE___Exit()
{
    // Particles are cleared only if the screen was actually shown.
    if (bRender)
        ParticleSystem___ClearEverything();
    GAME_DIALOG_BOX___Destroy(&pLanguageChangedDialogBox);
    bRender = false;
    MENU_CHANGE_LANGUAGE___SetFocus(false);
}

bool MENU_CHANGE_LANGUAGE___IsActive()
{
    return bRender;
}

void MENU_CHANGE_LANGUAGE___SetFocus(bool bNewFocus)
{
    bFocus = bNewFocus;
    for (strGameButton* b : pButton_Languages)
        GAMEBUTTON___SetFocus(b, bNewFocus);
    GAMEBUTTON___SetFocus(pButton_BackToMainMenu, bNewFocus);
}

int MENU_CHANGE_LANGUAGE___Update(double)
{
    if (!bRender)
        return CHANGE_LANGUAGE_RESULT_NONE;
    if (GAME_DIALOG_BOX___IsOn(pLanguageChangedDialogBox))
    {
        // While the notice is on, nothing else updates. Any answer other than DIALOG_RESULT_NONE
        // leaves the screen and reports CHANGED.
        if (GAME_DIALOG_BOX___Update(pLanguageChangedDialogBox) == DIALOG_RESULT_NONE)
            return CHANGE_LANGUAGE_RESULT_NONE;
        MENU_CHANGE_LANGUAGE___Exit();
        return CHANGE_LANGUAGE_RESULT_CHANGED;
    }
    if (!MENU_MECHANICS___TakesInput(bFocus))
        return CHANGE_LANGUAGE_RESULT_NONE;
    // Focus order is the languages by index, then back, which matches the indexes given to
    // BUTTON_FOCUS___Start.
    strGameButton* pOrder[LANGUAGE_COUNT + 1];
    for (int i = 0; i < LANGUAGE_COUNT; i++)
        pOrder[i] = pButton_Languages[i];
    pOrder[LANGUAGE_COUNT] = pButton_BackToMainMenu;
    // Focus timing uses GameState.dFrameTime.
    BUTTON_FOCUS___UpdateWithBack(&Focus, pOrder, LANGUAGE_COUNT + 1, GameState.dFrameTime, pButton_BackToMainMenu);
    for (int i = 0; i < LANGUAGE_COUNT; i++)
    {
        GAMEBUTTON___Update(pButton_Languages[i]);
        // The first clicked language wins, and the rest of the frame, including the back button,
        // is skipped. The result stays NONE until the notice is answered.
        if (MENU_WIDGETS___Clicked(pButton_Languages[i]))
        {
            ChooseLanguage(i);
            return CHANGE_LANGUAGE_RESULT_NONE;
        }
    }
    GAMEBUTTON___Update(pButton_BackToMainMenu);
    return MENU_WIDGETS___Clicked(pButton_BackToMainMenu) ? CHANGE_LANGUAGE_RESULT_BACK : CHANGE_LANGUAGE_RESULT_NONE;
}

void MENU_CHANGE_LANGUAGE___Render()
{
    if (!bRender)
        return;
    MENU_WIDGETS___Draw(INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK], 0, 0, 0xFFFFFFFF);
    GAMEFONTS___RenderTextAt(hTitle, TITLE_X, TITLE_Y, 0xFFFFFFFF, TEXT_ALIGN_CENTER);
    for (strGameButton* b : pButton_Languages)
        GAMEBUTTON___Render(b);
    // The tick is drawn after the language buttons and before the dialog, so an open notice covers
    // it.
    RenderRunningLanguageMark();
    GAMEBUTTON___Render(pButton_BackToMainMenu);
    GAME_DIALOG_BOX___Render(pLanguageChangedDialogBox);
}

bool MENU_CHANGE_LANGUAGE___IsNoticeOn()
{
    return GAME_DIALOG_BOX___IsOn(pLanguageChangedDialogBox);
}
