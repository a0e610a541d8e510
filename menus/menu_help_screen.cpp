// The help screen.
#include "menus/menu_help_screen.h"

#include "data/localization.h"
#include "data/player.h"
#include "engine/console.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/gameplay_render.h"
#include "gameplay/level_state.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "menus/menu_mechanics.h"
#include "ui/button_focus.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "ui/lightning.h"
#include "ui/menu_widgets.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Draw orders handed to the widget helpers when texts and pictures are created; the glow's order
// lies well below the text's and the cursor's.
const int ORDER_TEXT = 109;
const int ORDER_CURSOR = 114;
const int ORDER_GLOW = 29;
const double TWO_PI = 6.283185307179586;
// The glow phase advances 20 radians per second and UpdateBallBomb wraps it into [0, 2π), so one
// full pulse takes about 0.31 s.
const double GLOW_RATE = 20.0; // radians per second

// How fast each step runs (progress per second); step 0 is only the first look.
const double STEP_RATE[HELP_STEP_COUNT] = {1.7, 0.5, 1.5, 4.0, 5.0, 1.0, 6.0};

// Indices into hNapisy; the order must match TEXT_KEYS entry by entry.
enum
{
    TXT_HOW_TO_PLAY,
    TXT_CLICK,
    TXT_SPECIAL_BALLS,
    TXT_BOMB,
    TXT_HORIZONTAL_BOMB,
    TXT_STOP_MOVING,
    TXT_BOMB_DOES,
    TXT_HORIZONTAL_BOMB_DOES,
    TXT_STOP_MOVING_DOES,
    TXT_COUNT
};
// One localization key per TXT_ value, nine in all; the three descriptions use keys whose names
// differ from their enum names.
const char* const TEXT_KEYS[TXT_COUNT] = {"how_to_play", "click",     "special_balls",        "bomb",         "horizontal_bomb",
                                          "stop_moving", "help_bomb", "help_horizontal_bomb", "help_stop_ball"};

// The rules in words, at the top of the right panel, one text per '^'-separated line.
const char* const RULES_KEY = "help_rules";
// CreateRules drops any text after the fifth '^'-separated line.
const int RULES_MAX_LINES = 5;
// Line i is drawn at y = 72 + 17·i, so the fifth line sits at y = 140.
const int RULES_X = 410, RULES_Y = 72, RULES_LINE_PITCH = 17;
const uint32_t RULES_COLOUR = 0xFFF3D9A4;     // light sandstone
const uint32_t SPECIAL_DOES_COLOUR = 0xFFC8B48E; // a quieter sandstone under each name
// The description sits 18 px below its name, which is 15 px above the ball, so it ends up 3 px
// below the ball's centre.
const int SPECIAL_DOES_BELOW_NAME = 18;

// The demonstration's geometry: the ball hangs at the start point, swings out and settles over
// the column it drops into, onto the heap of the left panel.
const int BALL_START_X = 100, BALL_START_Y = 100;
// The column the ball settles over after swinging, 88 px right of the start point.
const int BALL_SETTLE_X = 188;
// The swing reaches 100 + 176·sin(π/2) = 276 at half progress, and the return arc starts from 188
// + 88 = 276, so the path has no jump there.
const int SWING_OUT = 176, SWING_BACK = 88;
// The ball falls from y 100 to y 206.
const int DROP_DISTANCE = 106;
// The cursor stays on the start row's level, at y = 100 + 44 = 144, whatever the ball does.
const int CURSOR_BELOW_BALL = 44;
// Colour index of the demonstration ball; the heap cells of this colour in the top two rows form
// the vanishing group.
const int DEMO_COLOUR = 4;
// Heap cell (row, col) is centred at (100 + 44·col, 250 + 44·row).
const int HEAP_ROWS = 4, HEAP_COLS = 6;
const int HEAP_X = 100, HEAP_Y = 250, HEAP_STEP = 44;
// The top two heap rows. With DEMO_COLOUR 4, the group is row 0 columns 1–3 and row 1 column 3.
const int HEAP_TOP_ROWS[2][HEAP_COLS] = {{3, 4, 4, 4, 5, 0}, {2, 0, 1, 4, 3, 5}};

// The right panel: one demonstration ball per special ball, its name beside it.
const int SPECIAL_X = 450;
// The three special balls share x = 450, one row every 60 px.
const int BOMB_Y = 240, HORIZONTAL_BOMB_Y = 300, STOP_Y = 360;
const int STOP_COLOUR = 2;
const int SPECIAL_TEXT_X = 480;
const int SPECIAL_TITLE_X = 400, SPECIAL_TITLE_Y = 165;
// Each name is drawn this far above its ball's centre.
const int SPECIAL_TEXT_ABOVE_BALL = 15;

// A special ball of the demonstration: a bomb with its lightning and its pulsing glow.
struct strKulkaBomba
{
    // One of BOMBA_TYPE_*; the horizontal type also switches on the lines across the ring.
    int32_t iTypBomby;
    int32_t iKolor;
    // Owned here: created by Init_Kulka_Bomba and destroyed in MENU_HELP_SCREEN___DeInit.
    strThunderLine* pThunderLines[BOMBA_ARMING_LINES];
    double dTime;
    int32_t iX, iY;
    // Radians; starts at the angle given to Init_Kulka_Bomba, then wraps in [0, 2π).
    double dGlowPhase;
    // Value-initialisation zeroes every field, including the lightning pointers. DeInit calls it
    // only after destroying the lines.
    void Init() { *this = strKulkaBomba(); }
};
// The area bomb and the row bomb. The stop ball is not one of these and is drawn on its own.
const int BOMB_DEMOS = 2;
// Index of the armed line that forms the ring around a bomb.
const int RING = 0;

bool bInitted = false;
// True between Start and Exit; it gates Update and Render and is what IsActive reports.
bool bRender = false;
// Clicks and focus keys are taken only while this is set.
bool bFocus = false;
bool bShowPlayButton = false;
// The keys walk back, "don't show again" and play; the focus starts on play where it shows.
strButtonFocus Focus;
// These match positions 0 and 2 of the ORDER array in MENU_HELP_SCREEN___Update (back, check box,
// play).
const int FOCUS_BACK = 0, FOCUS_PLAY = 2;
double dTime = 0.0;
int State = HELP_STEP_START;
// Progress through the current step; AdvanceDemonstration resets it to 0 each time it passes 1.
double dStateCoef = 0.0;
strGameButton* pButton_BackToMainMenu = nullptr;
strGameButton* pButton_PlayLevel = nullptr;
strGameButton* pButton_DontShowAgain = nullptr;
strGameText* hNapisy[TXT_COUNT] = {};
strGameText* hRules[RULES_MAX_LINES] = {};
strTexture* hMouseCursor = nullptr;
strTexture* hRozswietlenieKulki = nullptr;
strKulkaBomba KulkiBomby[BOMB_DEMOS];

// Both bombs get their own starting phase (π/4 and 0.4π), so their glows pulse out of step.
void MENU_HELP_SCREEN___Init_Kulka_Bomba(strKulkaBomba* k, int iTyp, int iKolor, double dAngle)
{
    k->Init();
    k->iTypBomby = iTyp;
    k->iKolor = iKolor;
    k->dTime = k->dGlowPhase = dAngle;
    // The lines must exist before the loop below switches some of them on.
    BOMBA_EFFECTS___CreateArmedLines(k->pThunderLines);
    // The ring marks both bombs; only the row bomb shows the bars across it.
    for (int i = 0; i < BOMBA_ARMING_LINES; i++)
        if (i == RING || iTyp == BOMBA_TYPE_HORIZONTAL)
            THUNDERLINE___ON(k->pThunderLines[i]);
}

// Start calls this each time the screen opens, so the lightning follows the ball's position.
void MENU_HELP_SCREEN___SetPositionKulkiBomby(strKulkaBomba* k, int x, int y)
{
    k->iX = x;
    k->iY = y;
    BOMBA_EFFECTS___PlaceArmedLines(k->pThunderLines, x, y);
}

// At dt = 0.016 the phase moves by 0.32 rad; every lightning line is stepped by the same dt.
void UpdateBallBomb(strKulkaBomba* k, double dt)
{
    k->dTime += dt;
    k->dGlowPhase = std::fmod(k->dGlowPhase + GLOW_RATE * dt, TWO_PI);
    for (strThunderLine* p : k->pThunderLines)
        THUNDERLINE___Update(p, dt);
}

void RenderBallBomb(const strKulkaBomba* k)
{
    for (strThunderLine* p : k->pThunderLines)
        THUNDERLINE___Render(p);
    // If the glow picture failed to load, only the lightning and the ball are drawn.
    if (hRozswietlenieKulki)
        rDrawSpriteCentredScaled(hRozswietlenieKulki, k->iX, k->iY, 1.0, 1.0,
                                 BOMBA_EFFECTS___GlowColour(k->iKolor, k->dGlowPhase));
}

// The first frame of the colour's ball sheet (with its symbol in colour-blind mode) centred on (x, y),
// faded by dAlpha (0..1).
void MENU_HELP_SCREEN___RenderKulka(int x, int y, int iKolor, double dAlpha)
{
    // Maps any int, negative too, into 0..BALL_COLOUR_COUNT-1; for example, -1 becomes
    // BALL_COLOUR_COUNT-1.
    const int iKolorKulki = ((iKolor % BALL_COLOUR_COUNT) + BALL_COLOUR_COUNT) % BALL_COLOUR_COUNT;
    strTexture* t = GAMEPLAY_RENDER___BallSheet(iKolorKulki);
    if (!t)
        return;
    // Alpha values outside 0..1 saturate to fully clear or fully opaque.
    const int a = std::clamp((int)(255.0 * dAlpha), 0, 255);
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iX = x - KULKA_SIZE / 2;
    s.iY = y - KULKA_SIZE / 2;
    s.iWidth = s.iHeight = KULKA_SIZE;
    // The source is the frame at the sheet's top-left corner.
    s.iSrcX = s.iSrcY = 0;
    s.iSrcWidth = s.iSrcHeight = KULKA_SIZE;
    // A white tint keeps the sheet's own colours; only the alpha changes.
    s.dwColor = ((uint32_t)a << 24) | 0x00FFFFFF;
    rDrawSprite(&s);
    GAMEPLAY_RENDER___RenderZnak(iKolorKulki, 0, x, y, s.dwColor, 0.0);
}

// Step time is 1/rate: the swing (0.5) lasts 2 s and the drop (4.0) lasts 0.25 s. Any progress
// past 1 is discarded. After the last step the loop goes back to the swing, so the start pose
// shows only once per Start.
void AdvanceDemonstration(double dt)
{
    dStateCoef += STEP_RATE[State] * dt;
    if (dStateCoef <= 1.0)
        return;
    dStateCoef = 0.0;
    State = State == HELP_STEP_NEXT_BALL ? HELP_STEP_SWING : State + 1;
}

// The player's choice belongs to the profile at once, so it survives however the game ends.
void StoreDontShowAgain()
{
    // The flag is copied into the profile whether or not a player is active, but it is stored only
    // when iActivePlayer is 0 or above. A failed save is just logged.
    Player.bDontShowHelpScreen = GAMEBUTTON___GetCheckButtonState(pButton_DontShowAgain) != 0;
    if (iActivePlayer >= 0 && !PLAYER___SavePlayer(&Player))
        Console.Print("ERROR in menu_help_screen: the profile could not be stored");
}

// Two translucent black layers, the inner one inset by 1 px, darken the interior more than the
// 1-px rim.
void DrawPanel(int x, int y, int w, int h)
{
    strTexture* t = INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK_TINT];
    rDrawSpriteRect(t, x, y, w, h, 0x20000000);
    rDrawSpriteRect(t, x + 1, y + 1, w - 2, h - 2, 0x40000000);
}

// The heap's colour at a row and column; the group of the demonstration ball's colour vanishes.
int HeapColour(int row, int col)
{
    // Rows 2 and 3 follow a diagonal pattern; row 2 col 0 gives (4 + 0 - 4) % N = 0. The term
    // 2·row + col - 4 is never negative for these rows.
    if (row < 2)
        return HEAP_TOP_ROWS[row][col];
    return (2 * row + col - 4 + BALL_COLOUR_COUNT) % BALL_COLOUR_COUNT;
}

bool InVanishingGroup(int row, int col)
{
    // Lower rows can contain DEMO_COLOUR too, but only the top two rows vanish.
    return row < 2 && HeapColour(row, col) == DEMO_COLOUR;
}

// The group fades out during VANISH, is skipped during EMPTY and fades back in during NEXT_BALL.
// In every other step it is fully opaque.
void RenderHeap()
{
    for (int row = 0; row < HEAP_ROWS; row++)
        for (int col = 0; col < HEAP_COLS; col++)
        {
            double dAlpha = 1.0;
            if (InVanishingGroup(row, col))
            {
                if (State == HELP_STEP_VANISH)
                    dAlpha = 1.0 - dStateCoef;
                else if (State == HELP_STEP_EMPTY)
                    continue;
                else if (State == HELP_STEP_NEXT_BALL)
                    dAlpha = dStateCoef;
            }
            MENU_HELP_SCREEN___RenderKulka(HEAP_STEP * col + HEAP_X, HEAP_STEP * row + HEAP_Y, HeapColour(row, col), dAlpha);
        }
}

// Where the demonstration ball is in the current step and how visible; the cursor stays under it.
void DemonstrationBall(int* pX, int* pY, double* pAlpha)
{
    // Defaults: over the settle column, on the start row, fully visible. CLICK keeps these, so the
    // ball waits there while the cursor clicks.
    const double p = dStateCoef;
    *pX = BALL_SETTLE_X;
    *pY = BALL_START_Y;
    *pAlpha = 1.0;
    switch (State)
    {
    case HELP_STEP_START:
        *pX = BALL_START_X;
        break;
    // At p = 0.25 the ball is at x = 100 + (int)(176·0.707) = 224.
    case HELP_STEP_SWING:
        *pX = p < 0.5 ? BALL_START_X + (int)(SWING_OUT * std::sin(M_PI * p))
                      : BALL_SETTLE_X + (int)(SWING_BACK * std::sin((1.0 - p) * M_PI));
        break;
    // The fall is linear; at p = 0.5 the ball is at y = 153.
    case HELP_STEP_DROP:
        *pY = BALL_START_Y + (int)(DROP_DISTANCE * p);
        break;
    // The ball rests at the bottom and fades together with the group it completes.
    case HELP_STEP_VANISH:
        *pY = BALL_START_Y + DROP_DISTANCE;
        *pAlpha = 1.0 - p;
        break;
    case HELP_STEP_EMPTY:
        *pAlpha = 0.0;
        break;
    // The next ball fades in at the start point, so the swing starts from there.
    case HELP_STEP_NEXT_BALL:
        *pX = BALL_START_X;
        *pAlpha = p;
        break;
    default:
        break;
    }
}

// "Click!" flashes from red to white beside the cursor.
uint32_t ClickColour()
{
    // sin(8πp) runs four cycles per step. At p = 1/16 it is 1, v clamps to 0 and the text is pure
    // red; at p = 3/16 it is -1, v = 255 and the text is white.
    const uint32_t v = (uint32_t)std::clamp(255 - ((int)(std::sin(8.0 * M_PI * dStateCoef) * 128.0) + 128), 0, 255);
    // Alpha and red are fixed; green and blue both take v.
    return 0xFFFF0000u | (v << 8) | v;
}

void RenderDemonstration()
{
    int x, y;
    double dAlpha;
    DemonstrationBall(&x, &y, &dAlpha);
    if (dAlpha > 0.0)
        MENU_HELP_SCREEN___RenderKulka(x, y, DEMO_COLOUR, dAlpha);
    // Once the ball has left, the cursor waits where it clicked.
    const int iCursorX = State == HELP_STEP_NEXT_BALL ? BALL_START_X : x;
    const int iCursorY = BALL_START_Y + CURSOR_BELOW_BALL;
    MENU_WIDGETS___Draw(hMouseCursor, iCursorX, iCursorY, 0xFFFFFFFF);
    if (State == HELP_STEP_CLICK)
    {
        // The text starts just right of the cursor picture, or at the cursor's x if the picture
        // failed to load.
        const int w = hMouseCursor ? hMouseCursor->iWidth : 0;
        GAMEFONTS___RenderTextAt(hNapisy[TXT_CLICK], iCursorX + w, iCursorY, ClickColour(), TEXT_ALIGN_LEFT);
    }
}

// Splits the localized rules on '^'; "A^B" gives two lines. Each line is cut to 255 characters. A
// trailing '^' adds no empty line, because the loop stops at the terminating zero.
void CreateRules()
{
    const char* szRules = LOCALIZATION___GetText(RULES_KEY);
    for (int i = 0; i < RULES_MAX_LINES && *szRules; i++)
    {
        const char* szEnd = strchr(szRules, '^');
        const size_t n = szEnd ? (size_t)(szEnd - szRules) : strlen(szRules);
        char szLine[256];
        snprintf(szLine, sizeof(szLine), "%.*s", (int)n, szRules);
        MENU_WIDGETS___SetText(&hRules[i], false, szLine, ORDER_TEXT);
        // Steps past the separator too, but not past the end of the string.
        szRules += szEnd ? n + 1 : n;
    }
}

void RenderRules()
{
    for (int i = 0; i < RULES_MAX_LINES; i++)
        GAMEFONTS___RenderTextAt(hRules[i], RULES_X, RULES_Y + i * RULES_LINE_PITCH, RULES_COLOUR, TEXT_ALIGN_LEFT);
}

void RenderSpecialBalls()
{
    GAMEFONTS___RenderTextAt(hNapisy[TXT_SPECIAL_BALLS], SPECIAL_TITLE_X, SPECIAL_TITLE_Y, 0xFFFF7F7F, TEXT_ALIGN_LEFT);
    const int TEXTS[] = {TXT_BOMB, TXT_HORIZONTAL_BOMB, TXT_STOP_MOVING};
    const int DOES[] = {TXT_BOMB_DOES, TXT_HORIZONTAL_BOMB_DOES, TXT_STOP_MOVING_DOES};
    const int YS[] = {BOMB_Y, HORIZONTAL_BOMB_Y, STOP_Y};
    for (int i = 0; i < 3; i++)
    {
        const int y = YS[i] - SPECIAL_TEXT_ABOVE_BALL;
        GAMEFONTS___RenderTextAt(hNapisy[TEXTS[i]], SPECIAL_TEXT_X, y, 0xFFFFFFFF, TEXT_ALIGN_LEFT);
        GAMEFONTS___RenderTextAt(hNapisy[DOES[i]], SPECIAL_TEXT_X, y + SPECIAL_DOES_BELOW_NAME, SPECIAL_DOES_COLOUR,
                                 TEXT_ALIGN_LEFT);
    }
    // Draws the stop ball's countdown marker that Start places at (450, 360).
    ODLICZANIE_WSTRZYMYWACZA___Render();
    for (const strKulkaBomba& k : KulkiBomby)
    {
        RenderBallBomb(&k);
        MENU_HELP_SCREEN___RenderKulka(k.iX, k.iY, k.iKolor, 1.0);
    }
    // The stop ball itself, drawn plainly at the marker's position.
    MENU_HELP_SCREEN___RenderKulka(SPECIAL_X, STOP_Y, STOP_COLOUR, 1.0);
}
} // namespace

// Repeated calls do nothing until DeInit clears bInitted.
void MENU_HELP_SCREEN___Init()
{
    if (bInitted)
        return;
    pButton_BackToMainMenu = MENU_WIDGETS___CreateButton(20, 485, 300, 575, "back", GAMEBUTTON_FONT_SMALL);
    pButton_PlayLevel = MENU_WIDGETS___CreateButton(500, 485, 780, 575, "play", GAMEBUTTON_FONT_SMALL);
    pButton_DontShowAgain = MENU_WIDGETS___CreateCheckBox(80, 440, 580, 470, "dont_show_this_screen_again", GAMEBUTTON_FONT_TINY);
    for (int i = 0; i < TXT_COUNT; i++)
        MENU_WIDGETS___SetText(&hNapisy[i], i == TXT_HOW_TO_PLAY, LOCALIZATION___GetText(TEXT_KEYS[i]), ORDER_TEXT);
    CreateRules();
    hMouseCursor = MENU_WIDGETS___LoadPicture("mouse_cursor.bmp", ORDER_CURSOR, true, false);
    hRozswietlenieKulki = MENU_WIDGETS___LoadPicture("kulki_alpha.bmp", ORDER_GLOW, false, true);
    // The area bomb uses colour 0 and the row bomb colour 1.
    MENU_HELP_SCREEN___Init_Kulka_Bomba(&KulkiBomby[0], BOMBA_TYPE_AREA, 0, M_PI / 4.0);
    MENU_HELP_SCREEN___Init_Kulka_Bomba(&KulkiBomby[1], BOMBA_TYPE_HORIZONTAL, 1, 0.4 * M_PI);
    bRender = bFocus = false;
    bInitted = true;
}

// DeInit does not check bInitted; every resource is released through its address, and afterwards
// Init builds everything anew.
void MENU_HELP_SCREEN___DeInit()
{
    for (strGameButton** pp : {&pButton_BackToMainMenu, &pButton_PlayLevel, &pButton_DontShowAgain})
        GAMEBUTTON___Destroy(pp);
    for (strGameText*& t : hNapisy)
        GAMEFONTS___DestroyText(&t);
    for (strGameText*& t : hRules)
        GAMEFONTS___DestroyText(&t);
    rDestroyTexture(&hMouseCursor);
    rDestroyTexture(&hRozswietlenieKulki);
    for (strKulkaBomba& k : KulkiBomby)
    {
        for (strThunderLine*& p : k.pThunderLines)
            THUNDERLINE___Destroy(&p);
        k.Init();
    }
    bInitted = bRender = bFocus = false;
}

// Does nothing before Init. Otherwise the demonstration restarts at the first look, the check box
// is synced from the profile, and the focus starts on play if it is shown, else on back.
void MENU_HELP_SCREEN___Start(bool bFromMainMenu)
{
    if (!bInitted)
        return;
    bShowPlayButton = !bFromMainMenu;
    bRender = true;
    dTime = 0.0;
    State = HELP_STEP_START;
    dStateCoef = 0.0;
    for (strGameButton* b : {pButton_BackToMainMenu, pButton_PlayLevel, pButton_DontShowAgain})
        GAMEBUTTON___ResetState(b);
    GAMEBUTTON___SetVisiblity(pButton_PlayLevel, bShowPlayButton);
    GAMEBUTTON___SetCheckButtonState(pButton_DontShowAgain, Player.bDontShowHelpScreen ? 1 : 0);
    GAMEBUTTON___ChangeText(pButton_BackToMainMenu, LOCALIZATION___GetText("back"));
    MENU_HELP_SCREEN___SetFocus(true);
    BUTTON_FOCUS___Start(&Focus, bShowPlayButton ? FOCUS_PLAY : FOCUS_BACK);
    // Paired with the disable call in Exit, which runs only while the screen is active.
    INTERFACE_COMMON_RESOURCES___Enable_HelpScreenRenderOrder();
    ODLICZANIE_WSTRZYMYWACZA___Reset();
    // Places the countdown marker on the stop ball, after the reset above cleared any earlier one.
    ODLICZANIE_WSTRZYMYWACZA___NaznaczKulke(SPECIAL_X, STOP_Y, STOP_COLOUR, false);
    MENU_HELP_SCREEN___SetPositionKulkiBomby(&KulkiBomby[0], SPECIAL_X, BOMB_Y);
    MENU_HELP_SCREEN___SetPositionKulkiBomby(&KulkiBomby[1], SPECIAL_X, HORIZONTAL_BOMB_Y);
    ParticleSystem___ClearEverything();
}

void MENU_HELP_SCREEN___Exit()
{
    // Cleanup runs only while active, so a repeated Exit does not disable the render order twice.
    if (bRender)
    {
        INTERFACE_COMMON_RESOURCES___Disable_HelpScreenRenderOrder();
        ODLICZANIE_WSTRZYMYWACZA___Reset();
        ParticleSystem___ClearEverything();
    }
    bRender = false;
    MENU_HELP_SCREEN___SetFocus(false);
}

bool MENU_HELP_SCREEN___IsActive()
{
    return bRender;
}

void MENU_HELP_SCREEN___SetFocus(bool bNewFocus)
{
    bFocus = bNewFocus;
    for (strGameButton* b : {pButton_BackToMainMenu, pButton_PlayLevel, pButton_DontShowAgain})
        GAMEBUTTON___SetFocus(b, bNewFocus);
}

// The demonstration and effects advance every frame, even without focus. Buttons are checked back
// first, then play; the check box is only updated in a frame where no button was chosen.
int MENU_HELP_SCREEN___Update(double dt)
{
    if (!bRender)
        return HELP_SCREEN_RESULT_NONE;
    dTime += dt;
    AdvanceDemonstration(dt);
    if (bFocus)
    {
        // Same order as FOCUS_BACK and FOCUS_PLAY.
        strGameButton* const ORDER[] = {pButton_BackToMainMenu, pButton_DontShowAgain, pButton_PlayLevel};
        BUTTON_FOCUS___UpdateWithBack(&Focus, ORDER, 3, dt, pButton_BackToMainMenu);
    }
    GAMEBUTTON___Update(pButton_BackToMainMenu);
    if (bShowPlayButton)
        GAMEBUTTON___Update(pButton_PlayLevel);
    int iResult = HELP_SCREEN_RESULT_NONE;
    if (MENU_MECHANICS___TakesInput(bFocus))
    {
        if (MENU_WIDGETS___Clicked(pButton_BackToMainMenu))
        {
            // Back drops only its own focus, while play drops focus from all three buttons.
            GAMEBUTTON___SetFocus(pButton_BackToMainMenu, false);
            iResult = HELP_SCREEN_RESULT_BACK;
        }
        else if (bShowPlayButton && MENU_WIDGETS___Clicked(pButton_PlayLevel))
        {
            MENU_HELP_SCREEN___SetFocus(false);
            iResult = HELP_SCREEN_RESULT_PLAY;
        }
    }
    if (iResult == HELP_SCREEN_RESULT_NONE)
    {
        GAMEBUTTON___Update(pButton_DontShowAgain);
        // The check box answers clicks whenever the screen has focus, without the TakesInput test
        // the two buttons need.
        if (bFocus && MENU_WIDGETS___Clicked(pButton_DontShowAgain))
            StoreDontShowAgain();
    }
    ODLICZANIE_WSTRZYMYWACZA___Update(dt);
    for (strKulkaBomba& k : KulkiBomby)
        UpdateBallBomb(&k, dt);
    return iResult;
}

void MENU_HELP_SCREEN___Render()
{
    if (!bRender)
        return;
    // Drawn back to front: background, panels, title, buttons, rules, special balls, heap, then
    // the demonstration and cursor.
    MENU_WIDGETS___Draw(INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK], 0, 0, 0xFFFFFFFF);
    DrawPanel(65, 68, 292, 348);
    DrawPanel(400, 68, 350, 348);
    GAMEFONTS___RenderTextAt(hNapisy[TXT_HOW_TO_PLAY], 400, 20, 0xFFFFFFFF, TEXT_ALIGN_CENTER);
    GAMEBUTTON___Render(pButton_DontShowAgain);
    GAMEBUTTON___Render(pButton_BackToMainMenu);
    if (bShowPlayButton)
        GAMEBUTTON___Render(pButton_PlayLevel);
    RenderRules();
    RenderSpecialBalls();
    RenderHeap();
    RenderDemonstration();
}

// The demonstration's current step and its progress, read without side effects.
int MENU_HELP_SCREEN___State()
{
    return State;
}

double MENU_HELP_SCREEN___StateCoef()
{
    return dStateCoef;
}
