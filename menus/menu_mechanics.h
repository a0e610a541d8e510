// A page of menu buttons: whether it takes input and is drawn, and its buttons; and when a menu
// screen may act on input at all.
#pragma once
#include <cstdint>

struct strGameButton;

const int MENU_MAX_BUTTONS = 20;

struct strMenuMechanics
{
    int32_t iButtonCount;
    uint8_t bActive;   // takes input; while clear its buttons are reset every frame
    uint8_t bVisible;
    strGameButton* pButtons[MENU_MAX_BUTTONS];
    void Init();
};

// Updates the page's buttons while it is active, else resets them.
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
