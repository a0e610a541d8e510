// The game type screen.
#include "menus/menu_game_type.h"

#include "data/player.h"
#include "story/awards.h"
#include "ui/button_focus.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/menu_widgets.h"
#include "ui/particle_system.h"

namespace {
// Indexes into pButtons. The loops over B_BACK .. B_SURVIVAL rely on these five clickable buttons
// coming first; the two hints after them are labels only.
enum
{
    B_BACK,
    B_INTRO,
    B_ENDING,
    B_ADVENTURE,
    B_SURVIVAL,
    B_ADVENTURE_HINT,
    B_SURVIVAL_HINT,
    B_COUNT
};
bool bInitted = false;
bool bActive = false;
bool bFocus = false;
double dTime = 0.0;
strGameButton* pButtons[B_COUNT] = {};
strButtonFocus Focus;
// The keys walk the screen as a player reads it, from the top: the award signs between the
// story button and the ending (a stop of their own, walked sign by sign).
const int FOCUS_ORDER[] = {B_BACK, B_INTRO, -1, B_ENDING, B_ADVENTURE, B_SURVIVAL};
// FOCUS_ORDER holds the -1 sign-panel stop, which becomes nullptr in pOrder.
const int FOCUS_COUNT = sizeof(FOCUS_ORDER) / sizeof(FOCUS_ORDER[0]);
// FOCUS_SIGNS is the index of the -1 entry and FOCUS_MAIN the index of B_ADVENTURE. Both must
// follow any change to FOCUS_ORDER.
const int FOCUS_SIGNS = 2;
const int FOCUS_MAIN = 4; // adventure

void UpdateFocus(double dt)
{
    strGameButton* pOrder[FOCUS_COUNT];
    // pOrder is rebuilt from pButtons each frame.
    for (int i = 0; i < FOCUS_COUNT; i++)
        pOrder[i] = FOCUS_ORDER[i] < 0 ? nullptr : pButtons[FOCUS_ORDER[i]];
    // Each frame, the focus is told that stop FOCUS_SIGNS holds AWARDS_COUNT signs laid out in
    // AWARDS_PANEL_COLUMNS columns.
    BUTTON_FOCUS___SetItems(&Focus, FOCUS_SIGNS, AWARDS_COUNT, AWARDS_PANEL_COLUMNS);
    BUTTON_FOCUS___UpdateWithBack(&Focus, pOrder, FOCUS_COUNT, dt, pButtons[B_BACK]);
    // The focused sign shows its goal, as under the pointer (Enter or A keeps it shown).
    AWARDS___PointSign(BUTTON_FOCUS___ShownItem(&Focus));
}

bool AllSignsUncovered()
{
    // The ending opens only when every award is AWARD_UNCOVERED; with no awards the loop finds
    // none missing and returns true.
    for (int i = 0; i < AWARDS_COUNT; i++)
        if (Player.tAwards[i] != AWARD_UNCOVERED)
            return false;
    return true;
}

strGameButton* CreateHint(int y1, int y2, const char* szKey)
{
    // Hints span x 20 .. 780 in the tiny font, drawn only by Render.
    return MENU_WIDGETS___CreateLabel(20, y1, 780, y2, szKey, GAMEBUTTON_FONT_TINY);
}
} // namespace

void MENU_GAME_TYPE___Init()
{
    if (bInitted)
        return;
    pButtons[B_BACK] = MENU_WIDGETS___CreateButton(15, 20, 235, 84, "back_to_main_menu", GAMEBUTTON_FONT_TINY);
    pButtons[B_INTRO] = MENU_WIDGETS___CreateButton(505, 20, 785, 84, "play_intro_again", GAMEBUTTON_FONT_TINY);
    // Always created, but shown, updated and clickable only while AllSignsUncovered holds.
    pButtons[B_ENDING] = MENU_WIDGETS___CreateButton(210, 348, 590, 396, "play_ending", GAMEBUTTON_FONT_TINY);
    pButtons[B_ADVENTURE] = MENU_WIDGETS___CreateButton(200, 408, 600, 462, "adventure", GAMEBUTTON_FONT_SMALL);
    pButtons[B_SURVIVAL] = MENU_WIDGETS___CreateButton(200, 488, 600, 542, "survival", GAMEBUTTON_FONT_SMALL);
    pButtons[B_ADVENTURE_HINT] = CreateHint(450, 482, "play_through_more_and_more_difficult_levels");
    pButtons[B_SURVIVAL_HINT] = CreateHint(530, 562, "play_as_long_as_you_can");
    bInitted = true;
}

void MENU_GAME_TYPE___DeInit()
{
    for (strGameButton*& b : pButtons)
        GAMEBUTTON___Destroy(&b);
    bInitted = bActive = bFocus = false;
}

void MENU_GAME_TYPE___Start()
{
    bActive = true;
    dTime = 0.0;
    for (strGameButton* b : pButtons)
        GAMEBUTTON___ResetState(b);
    AWARDS___Start(true);
    AWARDS___StartRender();
    MENU_GAME_TYPE___SetFocus(true);
    // Each visit starts focus on the adventure button.
    BUTTON_FOCUS___Start(&Focus, FOCUS_MAIN);
    ParticleSystem___ClearEverything();
}

void MENU_GAME_TYPE___Exit()
{
    bActive = false;
    MENU_GAME_TYPE___SetFocus(false);
    AWARDS___StopRender();
}

bool MENU_GAME_TYPE___IsActive()
{
    return bActive;
}

void MENU_GAME_TYPE___SetFocus(bool bNewFocus)
{
    bFocus = bNewFocus;
    // Stops at B_SURVIVAL, so the hint labels never take focus.
    for (int i = B_BACK; i <= B_SURVIVAL; i++)
        GAMEBUTTON___SetFocus(pButtons[i], bNewFocus);
    AWARDS___SetFocus(bNewFocus);
}

int MENU_GAME_TYPE___Update(double dt)
{
    if (!bActive)
        return GAME_TYPE_RESULT_NONE;
    dTime += dt;
    // Checked every frame, so uncovering the last sign shows the ending button at once.
    const bool bEnding = AllSignsUncovered();
    GAMEBUTTON___SetVisiblity(pButtons[B_ENDING], bEnding);
    if (bFocus)
        UpdateFocus(dt);
    else
        AWARDS___PointSign(-1);
    // The sign panel: pointing at a sign tells its goal.
    AWARDS___Update(dt);
    for (int i = B_BACK; i <= B_SURVIVAL; i++)
        if (i != B_ENDING || bEnding)
            GAMEBUTTON___Update(pButtons[i]);
    // Buttons still update without focus, but no result is reported.
    if (!bFocus)
        return GAME_TYPE_RESULT_NONE;
    // The first button clicked wins, in the order a player reads them.
    const int ORDER[][2] = {{B_BACK, GAME_TYPE_RESULT_BACK},
                            {B_INTRO, GAME_TYPE_RESULT_INTRO},
                            {B_ENDING, GAME_TYPE_RESULT_ENDING},
                            {B_ADVENTURE, GAME_TYPE_RESULT_ADVENTURE},
                            {B_SURVIVAL, GAME_TYPE_RESULT_SURVIVAL}};
    for (const auto& o : ORDER)
        if (pButtons[o[0]] && pButtons[o[0]]->iState == GAMEBUTTON_CLICKED && (o[0] != B_ENDING || bEnding))
            return o[1];
    return GAME_TYPE_RESULT_NONE;
}

void MENU_GAME_TYPE___Render()
{
    if (!bActive)
        return;
    MENU_WIDGETS___Draw(INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK], 0, 0, 0xFFFFFFFF);
    for (int i = B_BACK; i <= B_SURVIVAL; i++)
        if (i != B_ENDING || AllSignsUncovered())
            GAMEBUTTON___Render(pButtons[i]);
    // A hint is drawn only while its button's state is above GAMEBUTTON_NORMAL in the state
    // ordering.
    if (pButtons[B_ADVENTURE] && pButtons[B_ADVENTURE]->iState > GAMEBUTTON_NORMAL)
        GAMEBUTTON___Render(pButtons[B_ADVENTURE_HINT]);
    if (pButtons[B_SURVIVAL] && pButtons[B_SURVIVAL]->iState > GAMEBUTTON_NORMAL)
        GAMEBUTTON___Render(pButtons[B_SURVIVAL_HINT]);
}
