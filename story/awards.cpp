// The award signs: winning them after a level (the goals are progress rules) and the panel of
// thirty signs with its flights, flashes, captions and success particles.
#include "story/awards.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "audio/sound_system.h"
#include "audio/wave_file.h"
#include "data/localization.h"
#include "data/player.h"
#include "data/progress.h"
#include "engine/console.h"
#include "engine/input.h"
#include "engine/interpolation.h"
#include "engine/sprite.h"
#include "engine/string_utils.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "story/story_scene.h"
#include "ui/game_button.h"
#include "ui/generated_textures.h"
#include "ui/interface_common_resources.h"
#include "ui/particle_system.h"

namespace
{
const int SURVIVAL_MINUTES = 5;

// Sign centres: column i % AWARDS_PANEL_COLUMNS steps 65 right from x 108, and row i /
// AWARDS_PANEL_COLUMNS steps 65 down from one step above y 220. Sign 0 sits at (108, 155), sign 10
// at (108, 220) and sign 29 at (693, 285).
const int PANEL_X0 = 108;
const int PANEL_Y0 = 220;
const int PANEL_STEP = 65;
// Added to every sign's y after a level, where the panel itself sits 80 lower (y 190 against 110
// in the menu).
const int AFTER_LEVEL_OFFSET = 80;
// The fly-in starts every sign from this one point above the top edge and spreads them to their
// panel places.
const int FLIGHT_START_X = 400;
const int FLIGHT_START_Y = -100;
const int DROP_END_X = 400;
const int DROP_END_Y = 750;
// The pointer hits a sign inside a 41 by 41 square around its centre, not a circle. With signs 65
// apart, no two squares overlap.
const int POINT_RADIUS = 20;

const int PANEL_X = 50;
const int PANEL_Y_AFTER_LEVEL = 190;
const int PANEL_Y_IN_MENU = 110;
const int PANEL_WIDTH = 700;
const int PANEL_HEIGHT = 220;
// Alpha byte of the panel's black tint. The texture is opaque white, so this colour alone decides
// how the panel looks.
const int PANEL_ALPHA = 0x3A;

// Coefficient per second while flying in, so the flight takes about 0.67 s.
const double FLY_IN_RATE = 1.5;
// In the shown state after a level the coefficient counts seconds: flourish at 1.85 s, just-won
// signs uncovered from 2.0 s, fade-out from 3.3 s.
const double FLOURISH_AT = 1.85;
const double UNCOVER_AT = 2.0;
const double FADE_OUT_AT = 3.3;
// The fade-out lasts 0.5 s.
const double FADE_OUT_RATE = 2.0;
// The drop's coefficient grows 0.45 per second. Its first phase ends at 0.3 (about 0.67 s), the
// rest lasts until 0.7, and the fall runs from 0.7 to 1.0.
const double DROP_RATE = 0.45;
const double DROP_FIRST_END = 0.3;
const double DROP_SECOND_START = 0.7;
// 1 / 0.3, so each moving phase of the drop spans 0.3 of coefficient and its fraction reaches 1 at
// its end. For example, 0.15 into the first phase gives 0.5, halfway.
const double DROP_FRACTION_RATE = 3.333333;
const double CIRCLE_TURN_RATE = 0.09;
// Seconds between bursts of success particles, one particle per sign in each burst.
const double PARTICLE_PERIOD = 0.08;
const int CAPTION_SIZE = LOCALIZATION_TEXT_SIZE;

// Render orders: panel, hidden sign and highlight, uncovered sign, light circle.
const int ORDERS_IN_MENU[4] = {116, 117, 118, 119};
const int ORDERS_AFTER_LEVEL[4] = {551, 552, 553, 554};
const int ORDERS_STORY[4] = {750, 751, 752, 119};
const int LIGHT_CIRCLE_ORDER = 752;
const int CAPTION_ORDER = 554; // above the panel in every setting that shows the caption

// A sign's place. (x, y) is fixed by AWARDS___SignPosition. (sx, sy) starts equal to it, follows
// the circle while circling, and is where the drop starts from.
struct strAwardPoint
{
    int x, y;   // panel centre
    int sx, sy; // animated point (flight start)
};

bool bInitted = false;
bool bRender = false;
// Set by AWARDS___SetFocus. Without it the menu panel points at nothing new.
bool bFocus = false;
bool bInsideMainMenu = false;
int iState = AWARDS_IDLE;
double dCoefficient = 0.0;
double dTime = 0.0;
bool bFlourishPlayed = false;
// The sign drawn with the highlight and whose caption shows; -1 for none.
int iActiveAward = -1;
int iKeysAward = -1; // the sign the keys point at in the menu
// Starts at 0 on each AWARDS___Start, so the first burst comes on the first update that finds
// every sign uncovered.
double dParticleCountdown = 0.0;
strAwardPoint Points[AWARDS_COUNT];
// Filled only through snprintf with sizeof, so it always stays terminated.
char szCaption[CAPTION_SIZE] = " ";

strEffectSound AwardSound = {};
strEffectSound FlourishSound = {};
strTexture* pUncovered = nullptr;
strTexture* pHidden = nullptr;
strTexture* pHighlight = nullptr;
strTexture* pLightCircle = nullptr;
strTexture* pPanel = nullptr;
strParticleParams SuccessParticle;
strGameButton* pCaptionButton = nullptr;

// Loads a sign bitmap and masks it, then uploads it after setting the additive flag, because the
// flag must be in place before rUpdateTexture. Returns null when the file does not load.
strTexture* LoadSign(const char* szFile, bool bAdditive)
{
    strTexture* t = rLoadTexture(szFile);
    if (!t)
        return nullptr;
    rAddAlphaMaskToTextureBMP(t);
    t->bAdditive = bAdditive;
    rUpdateTexture(t);
    return t;
}

// Hidden signs and the highlight share one order, so the highlight is drawn in the same band as
// the sign it lights.
void SetOrders(const int* pOrders)
{
    rSetRenderOrderIndex(pPanel, pOrders[0]);
    rSetRenderOrderIndex(pHidden, pOrders[1]);
    rSetRenderOrderIndex(pHighlight, pOrders[1]);
    rSetRenderOrderIndex(pUncovered, pOrders[2]);
    rSetRenderOrderIndex(pLightCircle, pOrders[3]);
}

// Puts every sign at its panel place and makes its start point the same. Each AWARDS___Start calls
// this, clearing the circle positions left by the story intro.
void ResetPoints()
{
    for (int i = 0; i < AWARDS_COUNT; i++)
    {
        AWARDS___SignPosition(i, &Points[i].x, &Points[i].y);
        Points[i].sx = Points[i].x;
        Points[i].sy = Points[i].y;
    }
}

// Every state measures its coefficient from zero, so each change of state must go through here.
void ChangeState(int iNew)
{
    iState = iNew;
    dCoefficient = 0.0;
}

// Only AWARD_UNCOVERED counts. A sign still just won keeps this false, and with it the caption
// shown and the success particles off.
bool AllUncovered()
{
    for (int i = 0; i < AWARDS_COUNT; i++)
        if (Player.tAwards[i] != AWARD_UNCOVERED)
            return false;
    return true;
}

int DrawOffsetY()
{
    return bInsideMainMenu ? 0 : AFTER_LEVEL_OFFSET;
}

// Emits nothing until every sign is uncovered. After that it emits one particle on each sign every
// 0.08 s, offset by 80 after a level as the signs are.
void EmitSuccessParticles(double dt)
{
    if (!AllUncovered())
        return;
    dParticleCountdown -= dt;
    if (dParticleCountdown > 0.0)
        return;
    dParticleCountdown = PARTICLE_PERIOD;
    for (int i = 0; i < AWARDS_COUNT; i++)
    {
        SuccessParticle.dPosX = Points[i].x;
        SuccessParticle.dPosY = Points[i].y + DrawOffsetY();
        StartParticle(&SuccessParticle);
    }
}

// The coefficient counts plain seconds here. In the menu it only feeds the particles and the state
// never leaves shown by itself. After a level the flourish plays once, uncovering is asked on
// every update from 2.0 s, and the panel starts fading at 3.3 s.
void UpdateShown(double dt)
{
    dCoefficient += dt;
    if (!bInsideMainMenu)
    {
        if (dCoefficient >= FLOURISH_AT && !bFlourishPlayed)
        {
            bFlourishPlayed = true;
            SOUND_EFFECT___Play(&FlourishSound);
        }
        if (dCoefficient >= UNCOVER_AT)
            AWARDS___UncoverJustWon();
    }
    EmitSuccessParticles(dt);
    if (!bInsideMainMenu && dCoefficient >= FADE_OUT_AT)
        ChangeState(AWARDS_FADING_OUT);
}

// Each update overwrites every sign's start point with its place on the circle. The angle grows
// 0.09 per second of circling, so the drop that follows starts from wherever the circle left each
// sign.
void UpdateCircling(double dt)
{
    dCoefficient += dt;
    for (int i = 0; i < AWARDS_COUNT; i++)
        STORY_SCENE___SignOnCircle(i, AWARDS_COUNT, CIRCLE_TURN_RATE * dCoefficient, &Points[i].sx, &Points[i].sy);
}

// Where a sign is drawn in the story intro's drop: to its panel place, a rest, then away down.
void DropPoint(int i, int* pX, int* pY)
{
    // Worked through: with the coefficient at 0.5 the sign rests at its panel place. At 0.85 it is
    // halfway from there to (400, 750).
    const strAwardPoint& p = Points[i];
    if (dCoefficient < DROP_FIRST_END)
        GetPointBetweenLinear(p.sx, p.sy, p.x, p.y, DROP_FRACTION_RATE * dCoefficient, pX, pY);
    else if (dCoefficient < DROP_SECOND_START)
        *pX = p.x, *pY = p.y;
    else
        GetPointBetweenLinear(p.x, p.y, DROP_END_X, DROP_END_Y, DROP_FRACTION_RATE * (dCoefficient - DROP_SECOND_START),
                              pX, pY);
}

// Points only inside the menu, in the shown state and with focus. A sign chosen by the keys wins.
// Otherwise the pointer is tested only while keys are not driving input, and compared to the
// unshifted centres, which match the drawing because the menu adds no offset.
void UpdatePointing()
{
    if (!bInsideMainMenu || iState != AWARDS_SHOWN || !bFocus)
        return;
    iActiveAward = iKeysAward;
    // While the keys drive, the resting pointer points at nothing.
    for (int i = 0; i < AWARDS_COUNT && iKeysAward < 0 && !rInputDrivenByKeys(); i++)
        if (abs(rMousePosX - Points[i].x) <= POINT_RADIUS && abs(rMousePosY - Points[i].y) <= POINT_RADIUS)
            iActiveAward = i;
    // The caption follows the active sign: a blank for none, the "uncovered" text for an uncovered
    // sign, and the goal text for a hidden or just-won one.
    if (iActiveAward < 0)
        snprintf(szCaption, sizeof(szCaption), " ");
    else if (Player.tAwards[iActiveAward] == AWARD_UNCOVERED)
        snprintf(szCaption, sizeof(szCaption), "%s", LOCALIZATION___GetText("uncovered"));
    else
        AWARDS___GoalCaption(iActiveAward, szCaption, sizeof(szCaption));
    GAMEBUTTON___ChangeText(pCaptionButton, szCaption);
}

// Alpha of the whole panel: rising while it flies in, falling while it fades out, and over the
// intro's first second.
double PanelAlpha()
{
    // Flying in and fading out both run the coefficient from 0 to 1, so alpha rises from 0 and
    // falls to 0. The drop and the shown state stay fully opaque.
    if (iState == AWARDS_FLYING_IN)
        return dCoefficient;
    if (iState == AWARDS_FADING_OUT)
        return 1.0 - dCoefficient;
    if (iState == AWARDS_CIRCLING)
        return dCoefficient < 1.0 ? dCoefficient : 1.0;
    return 1.0;
}

uint32_t White(double dAlpha)
{
    uint32_t c = 0xFFFFFFFFu;
    FadeAlphaValue(&c, dAlpha);
    return c;
}

void DrawPanel(double dAlpha)
{
    // Black with only the panel alpha byte set, then scaled by the panel's fade.
    uint32_t c = (uint32_t)PANEL_ALPHA << 24;
    FadeAlphaValue(&c, dAlpha);
    int y = bInsideMainMenu ? PANEL_Y_IN_MENU : PANEL_Y_AFTER_LEVEL;
    // The second rectangle, one pixel smaller on every side, lays a second tint over the inside,
    // leaving a one-pixel rim lighter than the body.
    rDrawSpriteRect(pPanel, PANEL_X, y, PANEL_WIDTH, PANEL_HEIGHT, c);
    rDrawSpriteRect(pPanel, PANEL_X + 1, y + 1, PANEL_WIDTH - 2, PANEL_HEIGHT - 2, c);
}

void SignDrawPoint(int i, int* pX, int* pY)
{
    const strAwardPoint& p = Points[i];
    // During the flight every sign moves linearly from (400, -100) to its panel place. For
    // example, at coefficient 0.5, sign 0 is near (254, 27), before the offset.
    if (iState == AWARDS_FLYING_IN)
        GetPointBetweenLinear(FLIGHT_START_X, FLIGHT_START_Y, p.x, p.y, dCoefficient, pX, pY);
    else if (iState == AWARDS_CIRCLING)
        *pX = p.sx, *pY = p.sy;
    else if (iState == AWARDS_DROPPING)
        DropPoint(i, pX, pY);
    else
        *pX = p.x, *pY = p.y;
    // Only the panel states from idle to fading out get the after-level offset. Circling and
    // dropping place the signs themselves.
    if (iState <= AWARDS_FADING_OUT)
        *pY += DrawOffsetY();
}

void DrawSigns(double dAlpha)
{
    // The story intro shows every sign hidden, whatever the player's record holds.
    bool bStory = iState == AWARDS_CIRCLING || iState == AWARDS_DROPPING;
    for (int i = 0; i < AWARDS_COUNT; i++)
    {
        int x, y;
        SignDrawPoint(i, &x, &y);
        bool bUncovered = !bStory && Player.tAwards[i] == AWARD_UNCOVERED;
        rDrawSpriteCentredScaled(bUncovered ? pUncovered : pHidden, x, y, 1.0, 1.0, White(dAlpha));
        if (i == iActiveAward)
            rDrawSpriteCentredScaled(pHighlight, x, y, 1.0, 1.0, White(dAlpha));
        // After a level, each just-won sign pulses with the highlight while shown. The factor
        // swings between 0 and 1 four times a second (sin of 8π per second). The pulse ends when
        // the sign is uncovered.
        if (!bInsideMainMenu && iState == AWARDS_SHOWN && Player.tAwards[i] == AWARD_JUST_WON)
            rDrawSpriteCentredScaled(pHighlight, x, y, 1.0, 1.0,
                                     White(dAlpha * (0.5 + 0.5 * sin(8.0 * M_PI * dCoefficient))));
    }
}
} // namespace

bool AWARDS___CzyZdobylem(bool bSound)
{
    // Wins the sign PROGRESS___SignForLevel gives for the player record. Any result
    // AWARDS___WinSign rejects gives false.
    return AWARDS___WinSign(PROGRESS___SignForLevel(&Player, true), bSound);
}

bool AWARDS___WinSign(int iSign, bool bSound)
{
    // Rejects out-of-range signs, any negative value included, and any sign not hidden. Winning
    // the same sign twice returns false the second time.
    if (iSign < 0 || iSign >= AWARDS_COUNT || Player.tAwards[iSign] != AWARD_HIDDEN)
        return false;
    Player.tAwards[iSign] = AWARD_JUST_WON;
    if (bSound)
        SOUND_EFFECT___Play(&AwardSound);
    return true;
}

void AWARDS___UncoverJustWon()
{
    PROGRESS___UncoverJustWon(&Player);
}

// A null record is ignored. Unlike AWARDS___WinSign, this moves the level's sign straight from
// hidden to uncovered, skipping just won, then turns every remaining just-won sign.
void AWARDS___UncoverWonSigns(strPlayer* p)
{
    if (!p)
        return;
    int i = PROGRESS___SignForLevel(p, false);
    if (i >= 0 && p->tAwards[i] == AWARD_HIDDEN)
        p->tAwards[i] = AWARD_UNCOVERED;
    PROGRESS___UncoverJustWon(p);
}

void AWARDS___SignPosition(int iAward, int* pX, int* pY)
{
    *pX = PANEL_X0 + PANEL_STEP * (iAward % AWARDS_PANEL_COLUMNS);
    *pY = PANEL_Y0 + PANEL_STEP * (iAward / AWARDS_PANEL_COLUMNS - 1);
}

// An out-of-range sign leaves *pX and *pY as they were.
void AWARDS___SignStartPoint(int iAward, int* pX, int* pY)
{
    if (iAward < 0 || iAward >= AWARDS_COUNT)
        return;
    *pX = Points[iAward].sx;
    *pY = Points[iAward].sy;
}

bool AWARDS___GoalCaption(int iAward, char* szOut, int iOutSize)
{
    if (iAward < 0 || iAward >= AWARDS_COUNT || !szOut || iOutSize <= 0)
        return false;
    // Survival signs format two numbers (the minutes, then the goal level); the others format one
    // (the goal level).
    bool bSurvival = PROGRESS___IsSurvivalSign(iAward);
    const char* szFormat = LOCALIZATION___GetText(
        bSurvival ? "play_%d_minutes_in_level_%d_from_Survival_to_uncover_the_sign"
                  : "finish_level_%d_from_adventure_to_uncover_the_sign");
    int iWanted = bSurvival ? 2 : 1;
    // The translated format must hold exactly as many "%d" as arguments and no other "%", because
    // every "%d" also counts as a "%". Any other text is refused before snprintf sees it.
    if (IleStringowWStringu(szFormat, "%d") != iWanted || IleStringowWStringu(szFormat, "%") != iWanted)
        return false;
    // snprintf truncates to iOutSize, so a long translation is cut, not overrun.
    if (bSurvival)
        snprintf(szOut, iOutSize, szFormat, SURVIVAL_MINUTES, PROGRESS___SignGoalLevel(iAward));
    else
        snprintf(szOut, iOutSize, szFormat, PROGRESS___SignGoalLevel(iAward));
    return true;
}

void AWARDS___Init()
{
    // A second call does nothing, so the textures and sounds load once until AWARDS___DeInit.
    if (bInitted)
        return;
    SOUND_EFFECT___Load(&AwardSound, "scifi_general24_awards_intro.wav", 1.0);
    rSetSoundPitch(AwardSound.pSound, 1.5);
    SOUND_EFFECT___Load(&FlourishSound, "short_flourish_03.wav", 0.4);
    pUncovered = LoadSign("awards.bmp", false);
    pHidden = LoadSign("awards_hidden.bmp", false);
    // The highlight is the hidden-sign bitmap again, loaded additive so drawn over a sign it
    // brightens it.
    pHighlight = LoadSign("awards_hidden.bmp", true);
    pLightCircle = GenerateTexture_LightCircle(68, 68);
    // 752 is only this texture's order until SetOrders sets the order for the current setting.
    PARTICLE_SYSTEM___PrepareTexture(pLightCircle, "awards_light_circle", LIGHT_CIRCLE_ORDER);
    // Opaque white and uploaded: every use of the panel colours it.
    pPanel = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFFu, 0);
    PARTICLE_SYSTEM___InitTemplate(&SuccessParticle, "awards_success_particle01", pLightCircle, 0.05, 0.2, 0.25);
    SuccessParticle.dSpeedChange = 0.025;
    SuccessParticle.bRandomColor = false;
    SuccessParticle.dwColor = 0xBE0070CFu;
    PARTICLE_SYSTEM___RandomDirection(&SuccessParticle, 10.0, 20.0);
    PARTICLE_SYSTEM___Rotation(&SuccessParticle, 5.0, 10.0);
    // The caption spans (20, 345) to (780, 395), below the panel's signs in both placements.
    pCaptionButton = GAMEBUTTON___CreateCaption(20, 345, 780, 395, GAMEBUTTON_FONT_SMALL, CAPTION_ORDER);
    // Only the fixed panel places are needed here; no player record is read.
    ResetPoints();
    iState = AWARDS_IDLE;
    bInitted = true;
}

void AWARDS___DeInit()
{
    // Does nothing unless AWARDS___Init ran, and leaves the module ready for a fresh
    // AWARDS___Init.
    if (!bInitted)
        return;
    GAMEBUTTON___Destroy(&pCaptionButton);
    rDestroyTexture(&pPanel);
    rDestroyTexture(&pLightCircle);
    rDestroyTexture(&pHighlight);
    rDestroyTexture(&pHidden);
    rDestroyTexture(&pUncovered);
    SOUND_EFFECT___Destroy(&FlourishSound);
    SOUND_EFFECT___Destroy(&AwardSound);
    bRender = false;
    iState = AWARDS_IDLE;
    bInitted = false;
}

void AWARDS___Start(bool bInMenu)
{
    // A sign still marked just won here was won in a level whose panel was cut short (the
    // window closed before the panel uncovered it, and the profile was saved that way). Only
    // hidden signs can be won, so left as it is it would never show nor count for the ending.
    if (bInMenu)
        AWARDS___UncoverJustWon();
    // Has to be set before ResetPoints and SetOrders' effects are used, because the offset and
    // panel placement read it.
    bInsideMainMenu = bInMenu;
    SetOrders(bInMenu ? ORDERS_IN_MENU : ORDERS_AFTER_LEVEL);
    ResetPoints();
    bFlourishPlayed = false;
    // Drops any sign left pointed or chosen by keys from an earlier showing.
    iActiveAward = iKeysAward = -1;
    dParticleCountdown = 0.0;
    snprintf(szCaption, sizeof(szCaption), " ");
    GAMEBUTTON___ChangeText(pCaptionButton, szCaption);
    // Starts the flight with the coefficient at 0, so the panel begins fully transparent.
    ChangeState(AWARDS_FLYING_IN);
}

void AWARDS___StartFromStoryIntro()
{
    // Unlike AWARDS___Start this keeps the points, since circling rewrites every start point on
    // each update anyway.
    bInsideMainMenu = false;
    SetOrders(ORDERS_STORY);
    iActiveAward = -1;
    ChangeState(AWARDS_CIRCLING);
}

// Keeps the start points the circle left, so every sign drops from its last place on the circle.
void AWARDS___StartGoesDown()
{
    bInsideMainMenu = false;
    SetOrders(ORDERS_STORY);
    iActiveAward = -1;
    ChangeState(AWARDS_DROPPING);
}

int AWARDS___Update(double dt)
{
    dTime += dt;
    switch (iState)
    {
    case AWARDS_FLYING_IN:
        dCoefficient += FLY_IN_RATE * dt;
        // Once the coefficient reaches 1 the state goes to shown and the coefficient restarts at
        // 0, as seconds of showing.
        if (dCoefficient >= 1.0)
            ChangeState(AWARDS_SHOWN);
        break;
    case AWARDS_SHOWN:
        UpdateShown(dt);
        break;
    case AWARDS_FADING_OUT:
        // After the clamp below, the coefficient stays at 1, so AWARDS_SCREEN_DONE is returned on
        // one update only and later updates return 0.
        if (dCoefficient >= 1.0)
            break;
        dCoefficient += FADE_OUT_RATE * dt;
        if (dCoefficient < 1.0)
            break;
        // Example: at 0.9 with dt 0.1 it reaches 1.0, is held at 1 and returns at once, skipping
        // the pointing and caption updates of that frame.
        dCoefficient = 1.0;
        return AWARDS_SCREEN_DONE;
    case AWARDS_CIRCLING:
        UpdateCircling(dt);
        break;
    case AWARDS_DROPPING:
        // Nothing here ends the drop; its position in DropPoint follows the coefficient alone.
        dCoefficient += DROP_RATE * dt;
        break;
    default:
        break;
    }
    // Runs after the state change so the pointing test sees this update's state.
    UpdatePointing();
    GAMEBUTTON___Update(pCaptionButton);
    return 0;
}

void AWARDS___StartRender()
{
    bRender = true;
}

void AWARDS___StopRender()
{
    bRender = false;
}

void AWARDS___SetFocus(bool bNewFocus)
{
    bFocus = bNewFocus;
    GAMEBUTTON___SetFocus(pCaptionButton, bNewFocus);
}

void AWARDS___PointSign(int iAward)
{
    // Anything out of range gives -1, returning the choice to the pointer.
    iKeysAward = iAward >= 0 && iAward < AWARDS_COUNT ? iAward : -1;
}

void AWARDS___Render()
{
    // Draws nothing until AWARDS___StartRender, or while idle.
    if (!bRender || iState == AWARDS_IDLE)
        return;
    double dAlpha = PanelAlpha();
    if (iState <= AWARDS_FADING_OUT)
        DrawPanel(dAlpha);
    DrawSigns(dAlpha);
    // The caption is hidden once every sign is uncovered, since no goal is left to tell.
    if (iState <= AWARDS_FADING_OUT && !AllUncovered())
        GAMEBUTTON___Render(pCaptionButton);
}

int AWARDS___State()
{
    return iState;
}

int AWARDS___ActiveAward()
{
    return iActiveAward;
}

const char* AWARDS___Caption()
{
    return szCaption;
}
