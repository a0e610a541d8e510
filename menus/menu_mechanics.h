// A page of menu buttons: whether it takes input and is drawn, and its buttons; and when a menu
// screen may act on input at all.
#pragma once
#include <cstdint>

#include "ui/button_focus.h"

struct strGameButton;

const int MENU_MAX_BUTTONS = 20;

struct strMenuMechanics
{
    int32_t iButtonCount;
    uint8_t bActive;   // takes input; while clear its buttons are reset every frame
    uint8_t bVisible;
    strGameButton* pButtons[MENU_MAX_BUTTONS];
    // The keyboard and pad focus: over pButtons in order, or over pFocusOrder when the page
    // sets one (buttons it keeps outside the list, such as sliders). It starts on iMainButton;
    // Escape or pad B presses iBackButton (none: -1).
    strButtonFocus Focus;
    int32_t iMainButton;
    int32_t iBackButton;
    int32_t iFocusCount;
    strGameButton* pFocusOrder[MENU_MAX_BUTTONS];
    void Init();
};

// The page's focus order when it is not its button list (at most MENU_MAX_BUTTONS).
void MENU_MECHANICS___SetFocusOrder(strMenuMechanics* m, strGameButton* const* pOrder, int iCount);
// Moves the focus and updates the page's buttons while it is active, else resets them.
void MENU_MECHANICS___Update(strMenuMechanics* m);
// Draws the first iButtonCount buttons.
void RenderButtons(strMenuMechanics* m);
void MENU_MECHANICS___ResetButtons(strMenuMechanics* m);
// Shows the page taking input; hides it with its buttons at rest.
void MENU_MECHANICS___Show(strMenuMechanics* m);
void MENU_MECHANICS___Hide(strMenuMechanics* m);
void MENU_MECHANICS___DestroyButtons(strMenuMechanics* m);
// True when a screen with the focus may act on its buttons: not before the shutter between the
// menus and a level has opened.
bool MENU_MECHANICS___TakesInput(bool bFocus);
