// The goddess scene: which level carries which comment, the pause, fade-in, comment and
// fade-out with their sounds, the flames at both sides, and the pictures it loads per scene.
#include "story/bogini.h"

#include <cstdio>
#include <cstring>

#include "audio/sound_system.h"
#include "audio/wave_file.h"
#include "data/localization.h"
#include "data/player.h"
#include "engine/interpolation.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "story/story_scene.h"
#include "ui/game_button.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace
{
// The veil is drawn below the flames and the flames below the figures.
const int ORDER_VEIL = 570;
const int ORDER_FLAMES = 571;
const int ORDER_FIGURES = 572;
const int CAPTION_ORDER = ORDER_FIGURES; // the comment above the veil
const uint32_t VEIL_COLOR = 0x70100000u;
const uint32_t PRINCE_COLOR = 0xFFDFDFDFu;
const int GODDESS_X = 400, GODDESS_Y = 290;
const int PRINCE_X = 400, PRINCE_Y = 300;
const int SCREEN_W = 800, SCREEN_H = 600;

// Coefficient per second: the pause lasts a third of a second, and the fade-in and fade-out one
// second each (rate 1).
const double PAUSE_RATE = 3.0;
// The comment holds about 5.6 s (1 / 0.18). The second whoosh comes at its halfway point, about
// 2.8 s in.
const double COMMENT_RATE = 0.18;
const double SECOND_WHOOSH_AT = 0.5;
const double SECOND_WHOOSH_PITCH = 1.06;
const double SECOND_WHOOSH_VOLUME = 0.35;
const double WHOOSH_VOLUME = 0.5;
const double NAV_VOLUME = 0.45;
const double NAV_END_PITCH = 0.75;

// A level with no fixed comment gets a random one when its number leaves remainder 2 after
// division by 4. For example, level 6 or 14 gets one; level 5 gets none.
const int RANDOM_COMMENT_PERIOD = 4;
const int RANDOM_COMMENT_REMAINDER = 2;
const int RANDOM_COMMENTS = 5;
const char* const RANDOM_COMMENT_KEYS[RANDOM_COMMENTS] = {"comment09", "comment10", "comment11", "comment12",
                                                          "comment13"};
struct strLevelComment
{
    int iLevel;
    const char* szKey;
};
// Searched before the random rule, so level 2 and level 10 always get these keys even though they
// also fit the period.
const strLevelComment LEVEL_COMMENTS[] = {{2, "comment03"},  {3, "comment05"},  {7, "comment14"},
                                          {10, "comment01"}, {18, "comment02"}, {22, "comment04"},
                                          {27, "comment06"}, {33, "comment08"}, {51, "comment07"}};

// A burst every 0.06 s. Each burst has four particles: even indices on the left and odd on the
// right, with the last two drawn as glows.
const double FLAME_PERIOD = 0.06;
const int FLAMES_PER_BURST = 4;
const int FLAME_LEFT_X = 231, FLAME_LEFT_Y = 319;
const int FLAME_RIGHT_X = 553, FLAME_RIGHT_Y = 318;
const uint32_t FLAME_GLOW_COLOR = 0xFF640032u;

bool bInitted = false;
bool bRender = false;
int iState = BOGINI_IDLE;
double dCoefficient = 0.0;
// Reset to 0 by BOGINI___StartRender, so the first burst comes on the first update.
double dFlameCountdown = 0.0;
char szCaption[LOCALIZATION_TEXT_SIZE] = " ";

strTexture* pGoddess = nullptr;
strTexture* pPrince = nullptr;
strTexture* pPrinceMirror = nullptr;
strTexture* pVeil = nullptr;
strTexture* pFlameSpot = nullptr;
strTexture* pFlameGlow = nullptr;
strParticleParams FlameTemplate;
strGameButton* pCaptionButton = nullptr;
strEffectSound NavSound = {};
strEffectSound WhooshSound = {};

// Swaps each row's pixels end for end in place, so a middle pixel of an odd width stays put. It
// expects rows packed at iWidth pixels and does nothing without pixel data.
void MirrorLeftToRight(strTexture* t)
{
    if (!t || !t->data)
        return;
    for (int y = 0; y < t->iHeight; y++)
    {
        uint32_t* row = t->data + (size_t)y * t->iWidth;
        for (int a = 0, b = t->iWidth - 1; a < b; a++, b--)
        {
            uint32_t c = row[a];
            row[a] = row[b];
            row[b] = c;
        }
    }
}

strTexture* LoadFigure(const char* szFile, bool bMirror)
{
    strTexture* t = rLoadTexture(szFile);
    if (!t)
        return nullptr;
    rAddAlphaMaskToTextureBMP(t);
    // Mirrors before rUpdateTexture so the uploaded copy is the mirrored one.
    if (bMirror)
        MirrorLeftToRight(t);
    rSetRenderOrderIndex(t, ORDER_FIGURES);
    rUpdateTexture(t);
    return t;
}

void LoadResources()
{
    pGoddess = LoadFigure("nowa_bogini_hator_between_levels.bmp", false);
    pPrince = LoadFigure("kleczacy_ksiaze.bmp", false);
    // The same kneeling figure again, mirrored, drawn at the same centre as the first.
    pPrinceMirror = LoadFigure("kleczacy_ksiaze.bmp", true);
    // A 2 by 2 texture stretched over the whole screen; its draw colour gives the veil its tint.
    pVeil = rCreateBlankTexture(2, 2);
    rSetRenderOrderIndex(pVeil, ORDER_VEIL);
    rUpdateTexture(pVeil);
}

void FreeResources()
{
    rDestroyTexture(&pGoddess);
    rDestroyTexture(&pPrince);
    rDestroyTexture(&pPrinceMirror);
    rDestroyTexture(&pVeil);
}

void ChangeState(int iNew)
{
    iState = iNew;
    dCoefficient = 0.0;
}

void StartFlame(int i)
{
    // Each flame is a copy of the template, so its random colour and speed never change the
    // template itself.
    strParticleParams p = FlameTemplate;
    bool bYellow = RANDOM___Next() % 2 != 0;
    // Brightness c lies in 64..255 and sets every channel of the random colour.
    int c = 64 + RANDOM___Next() % 192;
    p.dwColor = bYellow ? rMakeColor(255, c, c, c / 2) : rMakeColor(255, c, c / 4, c / 4);
    p.dVelX = 8.0 * ((RANDOM___Next() % 10000) / 5000.0 - 1.0);
    // dVelX lies between -8 and 8. dVelY starts between -30 and 0 and is held to -15 at most, so
    // every flame moves at least 15 that way.
    p.dVelY = -30.0 * ((RANDOM___Next() % 10000) / 10000.0);
    if (p.dVelY > -15.0)
        p.dVelY = -15.0;
    bool bLeft = i % 2 == 0;
    p.dPosX = bLeft ? FLAME_LEFT_X : FLAME_RIGHT_X;
    p.dPosY = bLeft ? FLAME_LEFT_Y : FLAME_RIGHT_Y;
    // Indices 2 and 3 swap to the large glow texture, with a fixed colour and a rotation.
    if (i >= 2)
    {
        p.pTexture = pFlameGlow;
        p.dwColor = FLAME_GLOW_COLOR;
        PARTICLE_SYSTEM___Rotation(&p, 0.5, 6.0);
    }
    StartParticle(&p);
}

void UpdateFlames(double dt)
{
    // Flames burn in the pause, fade-in and comment states only. They stop at the fade-out.
    if (iState < BOGINI_PAUSE || iState > BOGINI_COMMENT)
        return;
    dFlameCountdown -= dt;
    if (dFlameCountdown > 0.0)
        return;
    dFlameCountdown = FLAME_PERIOD;
    for (int i = 0; i < FLAMES_PER_BURST; i++)
        StartFlame(i);
}

void UpdateComment(double dt)
{
    // Keeps the old value so the second whoosh plays only on the update that crosses 0.5, once per
    // comment.
    double dBefore = dCoefficient;
    dCoefficient += COMMENT_RATE * dt;
    if (dBefore <= SECOND_WHOOSH_AT && dCoefficient > SECOND_WHOOSH_AT)
        STORY_SCENE___PlaySound(WhooshSound.pSound, SECOND_WHOOSH_PITCH, SECOND_WHOOSH_VOLUME);
    // The end of the comment starts the fade-out and plays the navigation sound lowered to 0.75
    // pitch.
    if (dCoefficient >= 1.0)
    {
        ChangeState(BOGINI_FADE_OUT);
        STORY_SCENE___PlaySound(NavSound.pSound, NAV_END_PITCH, NAV_VOLUME);
    }
}

void AdvanceState(double dt)
{
    // Pause, fade-in, comment, fade-out, over. Each step resets the coefficient to 0 through
    // ChangeState.
    switch (iState)
    {
    case BOGINI_PAUSE:
        dCoefficient += PAUSE_RATE * dt;
        if (dCoefficient >= 1.0)
            ChangeState(BOGINI_FADE_IN);
        break;
    case BOGINI_FADE_IN:
        dCoefficient += dt;
        if (dCoefficient >= 1.0)
        {
            ChangeState(BOGINI_COMMENT);
            STORY_SCENE___PlaySound(WhooshSound.pSound, 1.0, WHOOSH_VOLUME);
        }
        break;
    case BOGINI_COMMENT:
        UpdateComment(dt);
        break;
    case BOGINI_FADE_OUT:
        dCoefficient += dt;
        if (dCoefficient >= 1.0)
            ChangeState(BOGINI_OVER);
        break;
    default:
        break;
    }
}

double SceneAlpha()
{
    // The fade-in and fade-out both run the coefficient from 0 to 1, so alpha climbs to 1 and
    // falls to 0.
    if (iState == BOGINI_FADE_IN)
        return dCoefficient;
    if (iState == BOGINI_FADE_OUT)
        return 1.0 - dCoefficient;
    return 1.0;
}

void DrawFaded(strTexture* t, int x, int y, int w, int h, uint32_t dwColor, double dAlpha)
{
    // Takes the colour by value, so the caller's colour stays as it was.
    FadeAlphaValue(&dwColor, dAlpha);
    rDrawSpriteRect(t, x, y, w, h, dwColor);
}

void DrawCentred(strTexture* t, int cx, int cy, uint32_t dwColor, double dAlpha)
{
    // A figure that failed to load is skipped, and its size is needed to centre it.
    if (!t)
        return;
    DrawFaded(t, cx - t->iWidth / 2, cy - t->iHeight / 2, t->iWidth, t->iHeight, dwColor, dAlpha);
}
} // namespace

const char* BOGINI___CommentKey(int iLevel)
{
    // The fixed table wins. Otherwise the random rule may pick a key, and any other level has
    // none.
    for (const strLevelComment& c : LEVEL_COMMENTS)
        if (c.iLevel == iLevel)
            return c.szKey;
    if (iLevel % RANDOM_COMMENT_PERIOD == RANDOM_COMMENT_REMAINDER)
        return RANDOM_COMMENT_KEYS[RANDOM___Next() % RANDOM_COMMENTS];
    return nullptr;
}

void BOGINI___Init()
{
    // Runs once until BOGINI___DeInit. The figures load later, per scene, in BOGINI___StartRender.
    if (bInitted)
        return;
    SOUND_EFFECT___Load(&NavSound, "nice_nav_02.wav", 1.0);
    SOUND_EFFECT___Load(&WhooshSound, "big_whoosh06_echo.wav", 1.0);
    pFlameSpot = GenerateTexture_Circle(64, 64);
    PARTICLE_SYSTEM___PrepareTexture(pFlameSpot, "mainmenu_plomienie_lightsprite", ORDER_FLAMES);
    pFlameGlow = GenerateTexture_Circle(128, 128);
    PARTICLE_SYSTEM___PrepareTexture(pFlameGlow, "mainmenu_plomienie_lightcirclesprite", ORDER_FLAMES);
    PARTICLE_SYSTEM___InitTemplate(&FlameTemplate, "mainmenu_plomienie_particle", pFlameSpot, 0.1, 0.5, 0.2);
    FlameTemplate.dSpeedChange = 3.0;
    FlameTemplate.bRandomColor = false;
    FlameTemplate.dwColor = 0xFF500909u;
    // The caption spans (20, 45) to (780, 105), near the top of the screen.
    pCaptionButton = GAMEBUTTON___CreateCaption(20, 45, 780, 105, GAMEBUTTON_FONT_SMALL, CAPTION_ORDER);
    iState = BOGINI_IDLE;
    bInitted = true;
}

void BOGINI___DeInit()
{
    if (!bInitted)
        return;
    // Releases the scene pictures first, then the module's own textures and sounds.
    FreeResources();
    GAMEBUTTON___Destroy(&pCaptionButton);
    rDestroyTexture(&pFlameGlow);
    rDestroyTexture(&pFlameSpot);
    SOUND_EFFECT___Destroy(&WhooshSound);
    SOUND_EFFECT___Destroy(&NavSound);
    bRender = false;
    iState = BOGINI_IDLE;
    bInitted = false;
}

void BOGINI___StartRender()
{
    // Only adventure games have a comment. Any other game type gets none and the scene is over at
    // once.
    const char* szKey = Player.iGameType == GAME_TYPE_ADVENTURE ? BOGINI___CommentKey(Player.iAdventureLevel) : nullptr;
    snprintf(szCaption, sizeof(szCaption), "%s", szKey ? LOCALIZATION___GetText(szKey) : " ");
    GAMEBUTTON___ChangeText(pCaptionButton, szCaption);
    // Without a comment the state goes straight to over, so the next BOGINI___Update returns
    // BOGINI_SCENE_DONE and nothing is drawn.
    ChangeState(szKey ? BOGINI_PAUSE : BOGINI_OVER);
    dFlameCountdown = 0.0;
    // Releases any pictures from an earlier scene, and loads new ones only when there is a comment
    // to show.
    FreeResources();
    if (szKey)
        LoadResources();
    bRender = true;
}

int BOGINI___Update(double dt)
{
    // A scene whose module never started cannot be shown: the game goes straight on.
    if (!bInitted)
        return BOGINI_SCENE_DONE;
    // Until BOGINI___StartRender moves the state out of idle, updates do nothing and never report
    // done.
    if (iState == BOGINI_IDLE)
        return 0;
    // Flames are emitted before the state advances, so the update that ends the comment still
    // emits its burst.
    UpdateFlames(dt);
    AdvanceState(dt);
    // Reports done from the update that reaches over, and from every update after it.
    if (iState == BOGINI_OVER)
        return BOGINI_SCENE_DONE;
    GAMEBUTTON___Update(pCaptionButton);
    return 0;
}

void BOGINI___StopRender()
{
    bRender = false;
    FreeResources();
}

void BOGINI___Render()
{
    // The pause draws nothing here. Only the fade-in, comment and fade-out show the veil and
    // figures.
    if (!bRender || iState < BOGINI_FADE_IN || iState > BOGINI_FADE_OUT)
        return;
    double dAlpha = SceneAlpha();
    // The caption is drawn only while the comment runs, not during either fade.
    if (iState == BOGINI_COMMENT)
        GAMEBUTTON___Render(pCaptionButton);
    DrawFaded(pVeil, 0, 0, SCREEN_W, SCREEN_H, VEIL_COLOR, dAlpha);
    DrawCentred(pGoddess, GODDESS_X, GODDESS_Y, 0xFFFFFFFFu, dAlpha);
    DrawCentred(pPrince, PRINCE_X, PRINCE_Y, PRINCE_COLOR, dAlpha);
    DrawCentred(pPrinceMirror, PRINCE_X, PRINCE_Y, PRINCE_COLOR, dAlpha);
}

int BOGINI___State()
{
    return iState;
}

const char* BOGINI___Caption()
{
    return szCaption;
}
