// The goddess's head beside the well: when it appears, which head it is, its rise, stay and
// sink, and the ten lagging sprites that make its glow.
#include "gameplay/bogini_in_game.h"

#include "audio/sound_system.h"
#include "audio/wave_file.h"
#include "engine/interpolation.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/string_utils.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"

namespace
{
const int ORDER_HEAD = 39;
const int ORDER_GLOW = 38;
const int ORDER_BLANK = 570;

const double FIRST_WAIT = 30.0;  // seconds before the first appearance
const double LATER_WAIT = 90.0;  // and between the later ones
// WaitRate divides a draw of 0..999 by this spread, so the first wait grows by at most 999 /
// 30000, about 0.033 s, over FIRST_WAIT.
const double FIRST_WAIT_SPREAD = 30000.0;
const double LATER_WAIT_SPREAD = 90000.0;
const int WAIT_DRAWS = 1000;
const double RISE_RATE = 0.5;
const double SHOWN_RATE = 0.18;
const double GLOBAL_FADE_RATE = 1.1;

const int HEAD_DRAWS = 11;
const int HATHOR_DRAWS = 5; // r of 0..4 of the eleven picks the Hathor head

const int SPRITES = 10;
const double SPRITE_LAG = 0.04;
const uint32_t GLOW_COLOR = 0xFF3F0000u;
const uint32_t HEAD_COLOR = 0xC8FF0000u;
const int HEAD_X = 732;
const int HEAD_Y = 300;
const int HIDDEN_Y = 650;

const char* const HATHOR_BACKGROUNDS[] = {"level_tlo3_06.bmp", "level_tlo3_06_rodedize.bmp"};
const char* const OTHER_BACKGROUNDS[] = {"level_tlo3_09.bmp", "level_tlo3_09_rodedize.bmp"};

bool bInitted = false;
strTexture* pHeads[2][2] = {}; // [head][0 head, 1 additive glow copy]
strTexture* pBlank = nullptr;
strEffectSound WhooshSound = {};
int iState = BOGINI_IN_GAME_WAITING;
// Progress through the current state, from 0 to just past 1; Advance resets it on each change of
// state, and Render uses it to place and fade the sprites.
double dCoefficient = 0.0;
// Rate per second at which the waiting state fills its coefficient; StartLevel sets it for the
// first wait, and Advance sets it on each return to waiting.
double dWaitRate = 0.0;
double dTime = 0.0;
bool bGlobalFade = false;
double dGlobalAlpha = 1.0;
int iHead = BOGINI_IN_GAME_HATHOR_HEAD;

strTexture* LoadHead(const char* szFile, bool bAdditive)
{
    strTexture* t = rLoadTexture(szFile);
    if (!t)
        return nullptr;
    rAddAlphaMaskToTextureBMP(t);
    t->bAdditive = bAdditive;
    // The head and its glow load the same file; only the additive flag and the render order index
    // tell the two copies apart.
    rSetRenderOrderIndex(t, bAdditive ? ORDER_GLOW : ORDER_HEAD);
    rUpdateTexture(t);
    return t;
}

double WaitRate(double dWait, double dSpread)
{
    // The result is the inverse of the wait in seconds. For example, a draw of 600 with FIRST_WAIT
    // gives 30 + 600 / 30000 = 30.02 s, a rate near 0.0333, so the head starts rising about 30 s
    // into the level.
    return 1.0 / ((RANDOM___Next() % WAIT_DRAWS) / dSpread + dWait);
}

bool IsOneOf(const char* szName, const char* const (&names)[2])
{
    for (const char* n : names)
        if (rStricmp(szName, n) == 0)
            return true;
    return false;
}

// Advances the coefficient at the rate; past 1 it restarts at 0 in the next state.
void Advance(double dRate, double dt, int iNext)
{
    dCoefficient += dRate * dt;
    // The change needs the coefficient to pass 1 strictly, and any overshoot is dropped, because
    // the next state always starts from exactly 0.
    if (dCoefficient > 1.0)
    {
        iState = iNext;
        dCoefficient = 0.0;
        // A new random wait is drawn only on the return to waiting; StartLevel draws the first
        // one.
        if (iNext == BOGINI_IN_GAME_WAITING)
            dWaitRate = WaitRate(LATER_WAIT, LATER_WAIT_SPREAD);
    }
}
} // namespace

void BOGINI_IN_GAME___Init()
{
    if (bInitted)
        return;
    pHeads[BOGINI_IN_GAME_HATHOR_HEAD][0] = LoadHead("glowa_hator_01.bmp", false);
    pHeads[BOGINI_IN_GAME_HATHOR_HEAD][1] = LoadHead("glowa_hator_01.bmp", true);
    pHeads[BOGINI_IN_GAME_OTHER_HEAD][0] = LoadHead("glowa_bogini_3.bmp", false);
    pHeads[BOGINI_IN_GAME_OTHER_HEAD][1] = LoadHead("glowa_bogini_3.bmp", true);
    pBlank = rCreateBlankTexture(2, 2);
    rSetRenderOrderIndex(pBlank, ORDER_BLANK);
    SOUND_EFFECT___Load(&WhooshSound, "big_whoosh06_echo_up___only_right.wav", 0.3);
    dGlobalAlpha = 1.0;
    iState = BOGINI_IN_GAME_WAITING;
    bInitted = true;
}

void BOGINI_IN_GAME___DeInit()
{
    if (!bInitted)
        return;
    for (auto& pair : pHeads)
        for (strTexture*& t : pair)
            rDestroyTexture(&t);
    rDestroyTexture(&pBlank);
    SOUND_EFFECT___Destroy(&WhooshSound);
    bInitted = false;
}

void BOGINI_IN_GAME___StartLevel(const char* szPlikTla)
{
    if (!bInitted)
        return;
    iState = BOGINI_IN_GAME_WAITING;
    dCoefficient = 0.0;
    dTime = 0.0;
    bGlobalFade = false;
    dGlobalAlpha = 1.0;
    dWaitRate = WaitRate(FIRST_WAIT, FIRST_WAIT_SPREAD);
    // The random number is drawn on every call, even when the background then decides. Draws 0..4
    // out of 0..10 pick Hathor, 5 chances in 11, and a background named in either list (compared
    // without regard to case) overrides the draw.
    iHead = RANDOM___Next() % HEAD_DRAWS < HATHOR_DRAWS ? BOGINI_IN_GAME_HATHOR_HEAD : BOGINI_IN_GAME_OTHER_HEAD;
    if (szPlikTla && IsOneOf(szPlikTla, HATHOR_BACKGROUNDS))
        iHead = BOGINI_IN_GAME_HATHOR_HEAD;
    if (szPlikTla && IsOneOf(szPlikTla, OTHER_BACKGROUNDS))
        iHead = BOGINI_IN_GAME_OTHER_HEAD;
}

void BOGINI_IN_GAME___Update(double dt)
{
    if (!bInitted)
        return;
    dTime += dt;
    // The fade lowers alpha by 1.1 per second and stops at 0, so it goes from 1 to 0 in about 0.91
    // s.
    if (bGlobalFade)
    {
        dGlobalAlpha -= GLOBAL_FADE_RATE * dt;
        if (dGlobalAlpha < 0.0)
            dGlobalAlpha = 0.0;
    }
    // Each state is tested in turn, so a state just entered already advances in this update.
    if (iState == BOGINI_IN_GAME_RISING)
        Advance(RISE_RATE, dt, BOGINI_IN_GAME_SHOWN);
    if (iState == BOGINI_IN_GAME_SHOWN)
        Advance(SHOWN_RATE, dt, BOGINI_IN_GAME_SINKING);
    if (iState == BOGINI_IN_GAME_SINKING)
        Advance(RISE_RATE, dt, BOGINI_IN_GAME_WAITING);
    // During a fade the wait no longer fills, so no new rise begins. A head that is already up
    // still goes on through shown and sinking.
    if (iState == BOGINI_IN_GAME_WAITING && !bGlobalFade)
        Advance(dWaitRate, dt, BOGINI_IN_GAME_RISING);
}

void BOGINI_IN_GAME___StartGlobalFadeOut()
{
    if (!bInitted)
        return;
    bGlobalFade = true;
    dGlobalAlpha = 1.0;
}

double BOGINI_IN_GAME___SpriteFraction(int k, double q)
{
    // Sprite k lags by (10 - k) * 0.04 * (1 - q). The head (k = 10) follows q exactly; at q = 0.5,
    // sprite 1 is at 0.5 - 9 * 0.04 * 0.5 = 0.32. All sprites meet at q = 1, and negative values
    // clamp to 0, so the glow trails and then catches up.
    double f = q - (SPRITES - k) * SPRITE_LAG * (1.0 - q);
    if (f < 0.0)
        return 0.0;
    return f > 1.0 ? 1.0 : f;
}

void BOGINI_IN_GAME___Render()
{
    // iHead is only ever set to 0 or 1, so these lookups stay in range even before Init.
    strTexture* pHead = pHeads[iHead][0];
    strTexture* pGlow = pHeads[iHead][1];
    if (!bInitted || iState == BOGINI_IN_GAME_WAITING || !pHead || !pGlow)
        return;
    for (int k = 1; k <= SPRITES; k++)
    {
        double f = BOGINI_IN_GAME___SpriteFraction(k, dCoefficient);
        int x = HEAD_X, y = HEAD_Y;
        double dAlpha = dGlobalAlpha;
        // In the shown state f is not used: every sprite sits at (HEAD_X, HEAD_Y) with the global
        // alpha alone.
        if (iState == BOGINI_IN_GAME_RISING)
        {
            // Rising moves from y 650 up to y 300; at f = 0.5 the sprite is at y 475, faded to
            // half.
            GetPointBetweenLinear(HEAD_X, HIDDEN_Y, HEAD_X, HEAD_Y, f, &x, &y);
            dAlpha *= f;
        }
        else if (iState == BOGINI_IN_GAME_SINKING)
        {
            GetPointBetweenLinear(HEAD_X, HEAD_Y, HEAD_X, HIDDEN_Y, f, &x, &y);
            dAlpha *= 1.0 - f;
        }
        // Only the tenth sprite draws the head itself in HEAD_COLOR. The other nine use the
        // additive glow copy in GLOW_COLOR, and each colour's alpha is scaled by dAlpha.
        uint32_t c = k == SPRITES ? HEAD_COLOR : GLOW_COLOR;
        FadeAlphaValue(&c, dAlpha);
        rDrawSpriteCentredScaled(k == SPRITES ? pHead : pGlow, x, y, 1.0, 1.0, c);
    }
}

int BOGINI_IN_GAME___State()
{
    return iState;
}

int BOGINI_IN_GAME___Head()
{
    return iHead;
}

double BOGINI_IN_GAME___GlobalAlpha()
{
    return dGlobalAlpha;
}
