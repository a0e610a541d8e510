// The story ending's timeline, pictures, flying signs, particles, caption, music and sounds.
#include "story/story_outro.h"

#include <cmath>
#include <initializer_list>

#include "audio/game_music.h"
#include "audio/music_files.h"
#include "engine/interpolation.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "ui/menu_widgets.h"
#include "story/awards.h"
#include "story/story_scene.h"
#include "ui/font.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace
{
const int ORDER_BACKDROP = 690;
const int ORDER_PRINCESS = 691;
const int ORDER_PICTURES = 692;
// One above the goddess, whose crown reaches into the caption's line.
const int ORDER_CAPTION = 693;
// Shares 693 with the caption; the porthole is drawn only in the signs scene and the caption only
// in the thanks scene, so the two never meet on screen.
const int ORDER_PORTHOLE = 693;
const int ORDER_SIGNS = 694;
const int ORDER_DIP = 695;

// Passed through within a single update: Update moves on to the signs scene before it returns, so
// Render never sees scene 5.
const int SCENE_LOADED = 5;
// Coefficients run from 0 to 1 at these rates per unit of dt: the lead-in takes 0.5, the signs
// about 12.97 (1 / 0.077083) and the thanks about 17.84 (1 / 0.056066).
const double LEAD_IN_RATE = 2.0;
const double SIGNS_RATE = 0.077083;
const double THANKS_RATE = 0.056066;

const double SECOND_AWARD_AT = 0.7;
const double FIRST_AWARD_PITCH = 1.0, FIRST_AWARD_VOLUME = 0.6;
const double SECOND_AWARD_PITCH = 1.2, SECOND_AWARD_VOLUME = 1.0;
const double MUSIC_END_AT = 0.8;
const int MUSIC_FADE_OUT_MS = 500;
const int MUSIC_SKIP_FADE_OUT_MS = 100;

// The signs' circle and their flight outwards to six times their distance from the centre.
const double CIRCLE_TURN_RATE = 0.8;
const double FLIGHT_FROM = 0.75;
const double FLIGHT_RATE = 4.0;
const int FLIGHT_SPREAD = 6;
// LoadResources stores this for every sign, so a flight begun before any circle position was
// stored starts from here.
const int SIGN_OFF_SCREEN = -100;

const int PICTURE_X = 400, PICTURE_Y = 300;
const int GODDESS_X = 400, GODDESS_Y = 250;
const double PICTURES_CHANGE_AT = 0.7;
const double PICTURES_CHANGE_RATE = 12.0;
const double PORTHOLE_OPENS_AT = 0.5;
const double PORTHOLE_OPEN_RATE = 6.0;
const int CAPTION_X = 393, CAPTION_Y = 45;
const double CAPTION_ALPHA = 320.0;
const double DIP_SHARPNESS = 1100.0;
const double SIGNS_DIP_BEFORE = 0.5, THANKS_DIP_BEFORE = 0.2, DIP_AFTER = 0.8;

const double PARTICLES_FROM = 0.25;
const double PARTICLE_PERIOD = 0.08;
const int PARTICLE_LEFT_X = 230, PARTICLE_LEFT_Y = 272;
const int PARTICLE_RIGHT_X = 559, PARTICLE_RIGHT_Y = 270;
const int LIGHT_SIZE = 68;

bool bInitted = false;
bool bActive = false;
int iScene = STORY_OUTRO_SCENE_START;
double dCoefficient = 0.0;
double dParticleCountdown = 0.0;

strTexture* pBackdrop = nullptr;
strTexture* pDip = nullptr;
strTexture* pPorthole = nullptr;
strGameText* pCaption = nullptr;
strEffectSound AwardSound = {};
strGameMusic* pMusic = nullptr;

// Loaded per scene.
strTexture* pSign = nullptr;
strTexture* pPrincessWithGods = nullptr;
strTexture* pGoddess = nullptr;
strTexture* pPrincess = nullptr;
strTexture* pLight = nullptr;
strParticleParams LightParticle;
int SignX[AWARDS_COUNT], SignY[AWARDS_COUNT];

// True only in the one update whose step passes the mark, so each sound or music change fires
// once; a value already on the mark before the step does not count.
bool Crossed(double dBefore, double dAfter, double dMark)
{
    return dBefore < dMark && dAfter >= dMark;
}

// Every scene's coefficient starts again from zero, and any overshoot of the previous scene is
// dropped.
void EnterScene(int iNew)
{
    iScene = iNew;
    dCoefficient = 0.0;
}

// Scene 5 is entered before loading, and the pictures and the theme start together once the black
// lead-in is over.
void EndLeadIn()
{
    EnterScene(SCENE_LOADED);
    STORY_OUTRO___LoadResources();
    STORY_SCENE___StartMusic(pMusic);
}

void UpdateSigns(double dt)
{
    double dBefore = dCoefficient;
    dCoefficient += SIGNS_RATE * dt;
    // The second award sound, higher and louder, comes at 0.7 of the scene, about 9.1 units of dt
    // after the first one.
    if (Crossed(dBefore, dCoefficient, SECOND_AWARD_AT))
        STORY_SCENE___PlaySound(AwardSound.pSound, SECOND_AWARD_PITCH, SECOND_AWARD_VOLUME);
    if (dCoefficient >= 1.0)
        EnterScene(STORY_OUTRO_SCENE_THANKS);
}

// Fires on the first call after Start, since the countdown begins at 0, then every 0.08 of dt. A
// late emission does not shorten the next wait: the countdown is reset to the full period.
void EmitLights(double dt)
{
    dParticleCountdown -= dt;
    if (dParticleCountdown > 0.0)
        return;
    dParticleCountdown = PARTICLE_PERIOD;
    const int POINTS[2][2] = {{PARTICLE_LEFT_X, PARTICLE_LEFT_Y}, {PARTICLE_RIGHT_X, PARTICLE_RIGHT_Y}};
    for (const auto& p : POINTS)
    {
        LightParticle.dPosX = p[0];
        LightParticle.dPosY = p[1];
        StartParticle(&LightParticle);
    }
}

void UpdateThanks(double dt)
{
    double dBefore = dCoefficient;
    dCoefficient += THANKS_RATE * dt;
    // At 0.8 the silence is queued and the music fades out over 500 ms, about 3.6 units of dt
    // before the scene ends.
    if (Crossed(dBefore, dCoefficient, MUSIC_END_AT))
    {
        GAME_MUSIC___SetNextOggStreamToPlay(pMusic, STORY_MUSIC_SILENCE);
        GAME_MUSIC___StopPlayingWithFadeOut(pMusic, MUSIC_FADE_OUT_MS);
    }
    if (dCoefficient >= PARTICLES_FROM)
        EmitLights(dt);
    if (dCoefficient >= 1.0)
        EnterScene(STORY_OUTRO_SCENE_END);
}

// Sign i on its circle (stored as its position) below the flight, then flying outwards.
void SignPoint(int i, double c, int* pX, int* pY)
{
    // While on the circle the turn grows to 0.6 of a round by 0.75, and each position is kept so
    // the flight starts where the circle left the sign.
    if (c < FLIGHT_FROM)
    {
        STORY_SCENE___SignOnCircle(i, AWARDS_COUNT, CIRCLE_TURN_RATE * c, &SignX[i], &SignY[i]);
        *pX = SignX[i];
        *pY = SignY[i];
        return;
    }
    int x = SignX[i], y = SignY[i];
    // The far point is the sign's offset from the centre (400, 300) times six: a sign at (620,
    // 300) heads for (1720, 300). Progress (c - 0.75) * 4 reaches 1 at the scene's end.
    int iFarX = FLIGHT_SPREAD * x - 2000, iFarY = FLIGHT_SPREAD * y - 1500;
    GetPointBetweenLinear(x, y, iFarX, iFarY, (c - FLIGHT_FROM) * FLIGHT_RATE, pX, pY);
}

void DrawSigns(double c)
{
    for (int i = 0; i < AWARDS_COUNT; i++)
    {
        int x, y;
        SignPoint(i, c, &x, &y);
        STORY_SCENE___DrawCentred(pSign, x, y, 255);
    }
}

void DrawSignsScene(double c)
{
    DrawSigns(c);
    // From 0.7 the princess with the gods crossfades into the princess alone, done at about 0.783
    // (0.7 + 1/12); values beyond 0..255 are clamped by Alpha.
    double dChange = c < PICTURES_CHANGE_AT ? 0.0 : (c - PICTURES_CHANGE_AT) * PICTURES_CHANGE_RATE;
    STORY_SCENE___DrawCentred(pPrincessWithGods, PICTURE_X, PICTURE_Y, STORY_SCENE___Alpha(255.0 * (1.0 - dChange)));
    STORY_SCENE___DrawCentred(pPrincess, PICTURE_X, PICTURE_Y, STORY_SCENE___Alpha(255.0 * dChange));
    // The porthole mask stays opaque around its window until 0.5, then fades out by about 0.667
    // (0.5 + 1/6).
    double dClosed = c < PORTHOLE_OPENS_AT ? 1.0 : 1.0 - (c - PORTHOLE_OPENS_AT) * PORTHOLE_OPEN_RATE;
    STORY_SCENE___DrawPorthole(pPorthole, STORY_SCENE___Alpha(255.0 * dClosed));
}

void DrawDip(double c)
{
    // No dip is drawn from this mark (0.5 for the signs, 0.2 for the thanks) up to 0.8.
    double dBefore = iScene == STORY_OUTRO_SCENE_SIGNS ? SIGNS_DIP_BEFORE : THANKS_DIP_BEFORE;
    if (c >= dBefore && c <= DIP_AFTER)
        return;
    // 1100 * sin(pi * c) is capped at 255 except near the ends, so black shows only below about
    // 0.074 or above about 0.926: at c = 0.02 the term is about 69, giving dip alpha 186.
    double dOpen = std::fmin(255.0, DIP_SHARPNESS * std::sin(M_PI * c));
    STORY_SCENE___DrawFullScreen(pDip, STORY_SCENE___Alpha(255.0 - dOpen));
}

strTexture* LoadPicture(const char* szFile, int iOrder)
{
    return MENU_WIDGETS___LoadPicture(szFile, iOrder, true, false);
}
} // namespace

void STORY_OUTRO___Init()
{
    if (bInitted)
        return;
    pBackdrop = STORY_SCENE___CreateBlack(ORDER_BACKDROP);
    pDip = STORY_SCENE___CreateBlack(ORDER_DIP);
    pPorthole = STORY_SCENE___CreatePorthole(ORDER_PORTHOLE);
    pCaption = STORY_SCENE___CreateCaption("thank_you", ORDER_CAPTION);
    SOUND_EFFECT___Load(&AwardSound, "scifi_general24_awards_intro.wav", FIRST_AWARD_VOLUME);
    pMusic = STORY_SCENE___CreateMusic(MUSIC_FILE_STORY_ENDING_THEME);
    iScene = STORY_OUTRO_SCENE_START;
    bActive = false;
    bInitted = true;
}

void STORY_OUTRO___DeInit()
{
    if (!bInitted)
        return;
    // The per-scene pictures go first, as they can still be loaded when the module is torn down
    // mid-scene.
    STORY_OUTRO___FreeResources();
    GAME_MUSIC___Destroy(&pMusic);
    SOUND_EFFECT___Destroy(&AwardSound);
    GAMEFONTS___DestroyText(&pCaption);
    for (strTexture** pp : {&pPorthole, &pDip, &pBackdrop})
        rDestroyTexture(pp);
    bActive = false;
    bInitted = false;
}

void STORY_OUTRO___Start()
{
    // The countdown reset makes the first pair of lights appear as soon as the thanks scene passes
    // 0.25.
    ParticleSystem___ClearEverything();
    EnterScene(STORY_OUTRO_SCENE_START);
    dParticleCountdown = 0.0;
    bActive = true;
}

void STORY_OUTRO___Exit()
{
    // The music fades only if it was started here; the scene number is kept, so IsFinished answers
    // as before.
    if (bActive)
        GAME_MUSIC___StopPlayingWithFadeOut(pMusic, MUSIC_SKIP_FADE_OUT_MS);
    STORY_OUTRO___FreeResources();
    bActive = false;
}

bool STORY_OUTRO___IsActive()
{
    return bInitted && bActive;
}

bool STORY_OUTRO___IsFinished()
{
    return !bInitted || iScene == STORY_OUTRO_SCENE_END;
}

void STORY_OUTRO___Update(double dt)
{
    if (!bInitted || !bActive)
        return;
    // Escape jumps straight to scene 10 with a 100 ms fade, and the check at the end frees the
    // pictures in this same update.
    if (iScene < STORY_OUTRO_SCENE_END && STORY_SCENE___EscapePressed())
    {
        EnterScene(STORY_OUTRO_SCENE_END);
        GAME_MUSIC___StopPlayingWithFadeOut(pMusic, MUSIC_SKIP_FADE_OUT_MS);
    }
    // Scene 0 becomes the lead-in without consuming time; a lead-in ending here passes through
    // scene 5 to the signs within this update.
    if (iScene == STORY_OUTRO_SCENE_START)
        EnterScene(STORY_OUTRO_SCENE_LEAD_IN);
    else if (iScene == STORY_OUTRO_SCENE_LEAD_IN)
    {
        dCoefficient += LEAD_IN_RATE * dt;
        if (dCoefficient >= 1.0)
            EndLeadIn();
    }
    else if (iScene == STORY_OUTRO_SCENE_SIGNS)
        UpdateSigns(dt);
    else if (iScene == STORY_OUTRO_SCENE_THANKS)
        UpdateThanks(dt);
    // The pictures are in: the signs appear with the first award sound in this same update.
    if (iScene == SCENE_LOADED)
    {
        EnterScene(STORY_OUTRO_SCENE_SIGNS);
        STORY_SCENE___PlaySound(AwardSound.pSound, FIRST_AWARD_PITCH, FIRST_AWARD_VOLUME);
    }
    // Runs on every update while the finished module stays active.
    if (iScene == STORY_OUTRO_SCENE_END)
        STORY_OUTRO___FreeResources();
}

void STORY_OUTRO___Render()
{
    if (!bInitted || !bActive)
        return;
    // The backdrop is always drawn, so the lead-in and scene 10 show plain black.
    STORY_SCENE___DrawFullScreen(pBackdrop, 255);
    if (iScene == STORY_OUTRO_SCENE_SIGNS)
        DrawSignsScene(dCoefficient);
    if (iScene == STORY_OUTRO_SCENE_THANKS)
    {
        STORY_SCENE___DrawCentred(pGoddess, GODDESS_X, GODDESS_Y, 255);
        // 320 * sin(pi * c) reaches the 255 cap between about 0.29 and 0.71, so the caption fades
        // in, holds and fades out.
        STORY_SCENE___DrawCaption(pCaption, CAPTION_X, CAPTION_Y,
                                  STORY_SCENE___Alpha(CAPTION_ALPHA * std::sin(M_PI * dCoefficient)));
    }
    // The dip has the highest render order, 695, so it covers the scene below it.
    if (iScene == STORY_OUTRO_SCENE_SIGNS || iScene == STORY_OUTRO_SCENE_THANKS)
        DrawDip(dCoefficient);
}

void STORY_OUTRO___LoadResources()
{
    // Freed first so a second load does not leave the earlier textures behind.
    STORY_OUTRO___FreeResources();
    pSign = LoadPicture("awards.bmp", ORDER_SIGNS);
    pPrincessWithGods = LoadPicture("intro_princess_z_bogami_2.bmp", ORDER_PICTURES);
    pGoddess = LoadPicture("nowa_bogini_hator_between_levels.bmp", ORDER_PICTURES);
    pPrincess = LoadPicture("intro_sama_princess_2.bmp", ORDER_PRINCESS);
    pLight = GenerateTexture_LightCircle(LIGHT_SIZE, LIGHT_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(pLight, "story_outro_light_circle", ORDER_SIGNS);
    PARTICLE_SYSTEM___InitTemplate(&LightParticle, "story_outro_particle", pLight, 0.05, 0.2, 0.25);
    LightParticle.dSpeedChange = 0.025;
    LightParticle.bRandomColor = false;
    LightParticle.dwColor = 0xBE1070CFu;
    PARTICLE_SYSTEM___RandomDirection(&LightParticle, 10.0, 20.0);
    PARTICLE_SYSTEM___Rotation(&LightParticle, 5.0, 10.0);
    // Reset so no flight starts from positions kept from an earlier run.
    for (int i = 0; i < AWARDS_COUNT; i++)
        SignX[i] = SignY[i] = SIGN_OFF_SCREEN;
}

void STORY_OUTRO___FreeResources()
{
    // Particles still alive would point at the light about to go.
    if (pLight)
        ParticleSystem___ClearEverything();
    for (strTexture** pp : {&pSign, &pPrincessWithGods, &pGoddess, &pPrincess, &pLight})
        rDestroyTexture(pp);
}

int STORY_OUTRO___Scene()
{
    return iScene;
}

strGameMusic* STORY_OUTRO___Music()
{
    return pMusic;
}

double STORY_OUTRO___Coefficient()
{
    return dCoefficient;
}

int STORY_OUTRO___LoadedTextures()
{
    int n = 0;
    for (strTexture* t : {pSign, pPrincessWithGods, pGoddess, pPrincess, pLight})
        n += t != nullptr;
    return n;
}
