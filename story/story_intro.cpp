// The story intro's timeline, pictures, captions, fog, porthole, music and sounds.
#include "story/story_intro.h"

#include <cmath>
#include <initializer_list>

#include "audio/game_music.h"
#include "audio/music_files.h"
#include "audio/sound_system.h"
#include "data/player.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "ui/menu_widgets.h"
#include "story/awards.h"
#include "story/story_scene.h"
#include "ui/font.h"
#include "ui/particle_system.h"

namespace
{
const int ORDER_BACKDROP = 700;
const int ORDER_PICTURES = 701;
const int ORDER_FOG = 702;
// Fog and porthole share 702 with the captions; the fog is only in the desert scene and the
// porthole only in its own scene.
const int ORDER_PORTHOLE = 702;
// One above the pictures: they share 701 with the captions otherwise, and the picture loaded
// last would cover the caption. Nothing else of the scene reaches the caption's band.
const int ORDER_CAPTIONS = 702;
// The dip is above everything else in the scene, so at full alpha it blacks out the pictures and
// the captions.
const int ORDER_DIP = 703;

// Scene rates (coefficient per second), by scene number; scene 0 and 9 do not advance.
const double SCENE_RATES[STORY_INTRO_SCENE_END] = {0.0, 2.0, 0.2, 0.378501, 0.378501, 0.2, 0.145, 0.25, 0.5};
// Rates are coefficient per second, so a scene lasts 1 / rate seconds. For example, 2.0 gives half
// a second, 0.2 five seconds and 0.378501 about 2.64 s.
const int SCENE_LEAD_IN = 1;
const int SCENE_EGYPT = 3;
const int SCENE_SPHINX = 4;
const int SCENE_PRINCESS = 5;
const int SCENE_CIRCLE = 7;

enum
{
    PIC_DESERT,
    PIC_EGYPT,
    PIC_SPHINX,
    PIC_PRINCESS,
    PIC_PRINCESS_WITH_GODS,
    PIC_COUNT
};
struct strPictureFile
{
    const char* szFile;
    bool bMask;
};
const strPictureFile PICTURE_FILES[PIC_COUNT] = {{"story_intro_africa_1600x898.jpg", false},
                                                 {"story_intro_00_d_cleaned.bmp", false},
                                                 {"story_intro_sfinks_i_piramidy_cleaned.bmp", false},
                                                 {"intro_sama_princess_2.bmp", true},
                                                 {"intro_princess_z_bogami_2.bmp", true}};

const int CAPTION_COUNT = 8;
// Captions 2 to 4 are blank.
const char* const CAPTION_KEYS[CAPTION_COUNT] = {"deserted_land", "egypt", nullptr, nullptr, nullptr,
                                                 "the_goddess_hathor", "she_is_trapped_inside_magic_signs",
                                                 "uncover_all_signs_and_save_the_goddess"};
const int CAPTION_DESERT = 0, CAPTION_EGYPT = 1, CAPTION_BLANK = 2;
const int CAPTION_X = 400, CAPTION_Y = 565;
// Above 255 on purpose in the maths: times sin(π phase) it passes 255 for the middle of the
// caption's span before STORY_SCENE___Alpha turns it into an alpha.
const double CAPTION_ALPHA = 320.0;

// The desert's slow zoom and pan, inside a letterbox band.
const int BAND_X = 0, BAND_Y = 76, BAND_W = 800, BAND_H = 449;
const double DESERT_ZOOM = 0.5;
const double DESERT_PAN_X = 320.0, DESERT_PAN_Y = 200.0;
const double FOG_WAVES = 5.0;
const double FOG_NEAR_ALPHA = 240.0, FOG_FAR_ALPHA = 220.0;
const double FOG_APPROACH = 0.9;

const int PICTURE_X = 400, PICTURE_Y = 300;
const double PRINCESS_FADE_FROM = 0.7;
// From coefficient 0.7 the lone princess loses 1280 alpha per unit. She is at 255 at 0.7, about
// 127 at 0.8, and gone by about 0.9.
const double PRINCESS_FADE_RATE = 5.0 * 256.0;
const double PORTHOLE_FROM = 0.17;
// The porthole starts at 0.17 and reaches full alpha 1/8 later, at 0.295.
const double PORTHOLE_RATE = 8.0;
// The dip is black at each scene border and fully open once 1000 sin(πc) reaches 255, which is
// from about c 0.082 to 0.918.
const double DIP_SHARPNESS = 1000.0;
const double DIPLESS_JOIN = 0.5; // scenes 5 and 6 join without a dip around their border

// Fraction of the drop scene at which the award sound plays its second time at pitch 1.0.
const double LATE_SOUND_AT = 0.57;
const double AWARD_PITCH = 1.0;
const double AWARD_DROP_PITCH = 2.0;
const double AWARD_VOLUME = 1.0;
const int MUSIC_FADE_OUT_MS = 400;
const int MUSIC_SKIP_FADE_OUT_MS = 100;

bool bInitted = false;
bool bActive = false;
int iScene = STORY_INTRO_SCENE_START;
double dCoefficient = 0.0;
bool bLateSoundPlayed = false;

strTexture* pBackdrop = nullptr;
strTexture* pDip = nullptr;
strTexture* pPorthole = nullptr;
strTexture* pFog = nullptr;
strTexture* pPictures[PIC_COUNT] = {};
strGameText* pCaptions[CAPTION_COUNT] = {};
strEffectSound AwardSound = {};
strGameMusic* pMusic = nullptr;

void PlayAward(double dPitch)
{
    STORY_SCENE___PlaySound(AwardSound.pSound, dPitch, AWARD_VOLUME);
}

// The coefficient is reset to 0, so any overshoot past 1 from the last scene is dropped. The entry
// actions belong to four scenes only.
void EnterScene(int iNew)
{
    iScene = iNew;
    dCoefficient = 0.0;
    switch (iNew)
    {
    case STORY_INTRO_SCENE_DESERT:
        // The pictures load only on entering the desert, not in STORY_INTRO___Start, so the
        // lead-in runs with none loaded.
        STORY_INTRO___LoadResources();
        STORY_SCENE___StartMusic(pMusic);
        break;
    case STORY_INTRO_SCENE_PORTHOLE:
        // The awards module takes over the sign drawing from here until the end; AwardsInUse
        // covers the same span.
        AWARDS___StartFromStoryIntro();
        AWARDS___StartRender();
        PlayAward(AWARD_PITCH);
        break;
    case SCENE_CIRCLE:
        GAME_MUSIC___SetNextOggStreamToPlay(pMusic, STORY_MUSIC_SILENCE);
        break;
    case STORY_INTRO_SCENE_DROP:
        AWARDS___StartGoesDown();
        PlayAward(AWARD_DROP_PITCH);
        // The music fades over 0.4 s as the signs start to drop.
        GAME_MUSIC___StopPlayingWithFadeOut(pMusic, MUSIC_FADE_OUT_MS);
        break;
    default:
        break;
    }
}

void Advance(double dt)
{
    // Called only for scenes below the end, so the index stays inside SCENE_RATES.
    dCoefficient += SCENE_RATES[iScene] * dt;
    // bLateSoundPlayed keeps this to one play per STORY_INTRO___Start.
    if (iScene == STORY_INTRO_SCENE_DROP && dCoefficient >= LATE_SOUND_AT && !bLateSoundPlayed)
    {
        bLateSoundPlayed = true;
        PlayAward(AWARD_PITCH);
    }
    if (dCoefficient >= 1.0)
        EnterScene(iScene + 1);
}

bool AwardsInUse()
{
    return iScene >= STORY_INTRO_SCENE_PORTHOLE && iScene < STORY_INTRO_SCENE_END;
}

// Whatever the way out, the player has seen the story and its pictures go.
void Finish()
{
    Player.bIntroSeen = true;
    AWARDS___StopRender();
    STORY_INTRO___FreeResources();
}

// A centred part of the picture (dPart of its width and height), moved by the shift, stretched
// over the letterbox band.
void DrawPartInBand(strTexture* t, double dPart, int iShiftX, int iShiftY, int iAlpha)
{
    if (!t || iAlpha <= 0)
        return;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iX = BAND_X;
    s.iY = BAND_Y;
    s.iWidth = BAND_W;
    s.iHeight = BAND_H;
    // Example: dPart 0.75 takes the middle three quarters of the picture's width and height, then
    // shifts it, then stretches it over the 800 by 449 band.
    s.iSrcWidth = (int)(t->iWidth * dPart);
    s.iSrcHeight = (int)(t->iHeight * dPart);
    s.iSrcX = (t->iWidth - s.iSrcWidth) / 2 + iShiftX;
    s.iSrcY = (t->iHeight - s.iSrcHeight) / 2 + iShiftY;
    s.dwColor = STORY_SCENE___White(iAlpha);
    rDrawSprite(&s);
}

// The desert's slow zoom and pan.
void DrawDesert(double c)
{
    // At c 0.5 this takes 0.75 of the picture, shifted 160 right and 100 up. At the end half the
    // picture fills the band.
    DrawPartInBand(pPictures[PIC_DESERT], 1.0 - DESERT_ZOOM * c, (int)(DESERT_PAN_X * c), -(int)(DESERT_PAN_Y * c), 255);
}

// Two layers of fog drift towards the viewer, each growing as it fades in and out.
void DrawFog(double c)
{
    // The far layer (k 1) is drawn first, then the near one. Offsetting the far layer by half a
    // scene puts it 2.5 waves, that is half a cycle, apart from the near one.
    for (int k = 1; k >= 0; k--)
    {
        double p = FOG_WAVES * (c + 0.5 * k);
        // Only the fraction of the phase is kept, so each layer repeats its cycle five times over
        // the scene.
        p -= std::floor(p);
        // The alpha is zero at the start and end of each cycle. At c 0.1 the near layer is at p
        // 0.5 (alpha 240, part 0.55) and the far one is at p 0, so it draws nothing.
        int iAlpha = STORY_SCENE___Alpha((k == 1 ? FOG_FAR_ALPHA : FOG_NEAR_ALPHA) * std::sin(M_PI * p));
        // The visible part shrinks from the whole picture to a tenth as p grows, so each layer
        // seems to come closer.
        DrawPartInBand(pFog, 1.0 - FOG_APPROACH * p, 0, 0, iAlpha);
    }
}

void DrawPictures(double c)
{
    switch (iScene)
    {
    case STORY_INTRO_SCENE_DESERT:
        DrawDesert(c);
        DrawFog(c);
        break;
    case SCENE_EGYPT:
        STORY_SCENE___DrawCentred(pPictures[PIC_EGYPT], PICTURE_X, PICTURE_Y, 255);
        break;
    case SCENE_SPHINX:
        STORY_SCENE___DrawCentred(pPictures[PIC_SPHINX], PICTURE_X, PICTURE_Y, 255);
        break;
    case SCENE_PRINCESS:
    {
        // The two pictures' alphas sum to 255, giving a crossfade from the princess alone to the
        // princess with the gods.
        int iAlpha = STORY_SCENE___Alpha(255.0 - (c - PRINCESS_FADE_FROM) * PRINCESS_FADE_RATE);
        STORY_SCENE___DrawCentred(pPictures[PIC_PRINCESS], PICTURE_X, PICTURE_Y, iAlpha);
        STORY_SCENE___DrawCentred(pPictures[PIC_PRINCESS_WITH_GODS], PICTURE_X, PICTURE_Y, 255 - iAlpha);
        break;
    }
    case STORY_INTRO_SCENE_PORTHOLE:
        STORY_SCENE___DrawCentred(pPictures[PIC_PRINCESS_WITH_GODS], PICTURE_X, PICTURE_Y, 255);
        if (c >= PORTHOLE_FROM)
            STORY_SCENE___DrawPorthole(pPorthole, STORY_SCENE___Alpha((c - PORTHOLE_FROM) * PORTHOLE_RATE * 255.0));
        break;
    default:
        break;
    }
}

void DrawCaption(double c)
{
    int iCaption = -1;
    double dPhase = c;
    if (iScene == STORY_INTRO_SCENE_DESERT)
    {
        // The desert scene splits in halves: the first caption in the first half, the second in
        // the second. Each gets its own phase from 0 to 1. For example, c 0.25 gives the first
        // caption at phase 0.5, its brightest.
        iCaption = 2.0 * c < 1.0 ? CAPTION_DESERT : CAPTION_EGYPT;
        dPhase = iCaption == CAPTION_DESERT ? 2.0 * c : 2.0 * (c - 0.5);
    }
    else if (iScene == SCENE_EGYPT)
        iCaption = CAPTION_BLANK;
    else if (iScene >= SCENE_PRINCESS && iScene <= SCENE_CIRCLE)
        iCaption = iScene;
    if (iCaption >= 0)
        STORY_SCENE___DrawCaption(pCaptions[iCaption], CAPTION_X, CAPTION_Y,
                                  STORY_SCENE___Alpha(CAPTION_ALPHA * std::sin(M_PI * dPhase)));
}

void DrawDip(double c)
{
    // The princess scene's second half and the porthole scene's first half skip the dip, so the
    // princess picture runs into the porthole without going black.
    bool bJoin = (iScene == SCENE_PRINCESS && c > DIPLESS_JOIN) ||
                 (iScene == STORY_INTRO_SCENE_PORTHOLE && c < DIPLESS_JOIN);
    if (bJoin)
        return;
    double dOpen = std::fmin(255.0, DIP_SHARPNESS * std::sin(M_PI * c));
    STORY_SCENE___DrawFullScreen(pDip, STORY_SCENE___Alpha(255.0 - dOpen));
}
} // namespace

void STORY_INTRO___Init()
{
    if (bInitted)
        return;
    pBackdrop = STORY_SCENE___CreateBlack(ORDER_BACKDROP);
    pDip = STORY_SCENE___CreateBlack(ORDER_DIP);
    pPorthole = STORY_SCENE___CreatePorthole(ORDER_PORTHOLE);
    // The fog picture is loaded with its mask so its shape shows over the desert.
    pFog = MENU_WIDGETS___LoadPicture("fog_white_800x500.bmp", ORDER_FOG, true, false);
    // The caption font is the game's small one, loaded before this module.
    for (int i = 0; i < CAPTION_COUNT; i++)
        if (CAPTION_KEYS[i])
            pCaptions[i] = STORY_SCENE___CreateCaption(CAPTION_KEYS[i], ORDER_CAPTIONS);
    SOUND_EFFECT___Load(&AwardSound, "scifi_general24_awards_intro.wav", AWARD_VOLUME);
    pMusic = STORY_SCENE___CreateMusic(MUSIC_FILE_STORY_INTRO_THEME);
    iScene = STORY_INTRO_SCENE_START;
    bActive = false;
    bInitted = true;
}

void STORY_INTRO___DeInit()
{
    if (!bInitted)
        return;
    // Releases the pictures first, then the music, sound, captions and generated textures.
    STORY_INTRO___FreeResources();
    GAME_MUSIC___Destroy(&pMusic);
    SOUND_EFFECT___Destroy(&AwardSound);
    for (strGameText*& p : pCaptions)
        GAMEFONTS___DestroyText(&p);
    // rDestroyTexture takes each texture's address, so the module's own pointers are passed.
    for (strTexture** pp : {&pFog, &pPorthole, &pDip, &pBackdrop})
        rDestroyTexture(pp);
    bActive = false;
    bInitted = false;
}

void STORY_INTRO___Start()
{
    // Clears every particle before the intro starts.
    ParticleSystem___ClearEverything();
    // Starting from the start scene makes the next update enter the lead-in.
    iScene = STORY_INTRO_SCENE_START;
    dCoefficient = 0.0;
    bLateSoundPlayed = false;
    bActive = true;
}

void STORY_INTRO___Exit()
{
    // Stops the awards drawing only when the intro is in the span where it started it.
    if (bActive && AwardsInUse())
        AWARDS___StopRender();
    if (bActive)
        GAME_MUSIC___StopPlayingWithFadeOut(pMusic, MUSIC_SKIP_FADE_OUT_MS);
    // The pictures are released even when the intro is not active.
    STORY_INTRO___FreeResources();
    bActive = false;
}

bool STORY_INTRO___IsActive()
{
    return bInitted && bActive;
}

bool STORY_INTRO___IsFinished()
{
    // An intro that was never initialised counts as finished, so callers can continue past it.
    return !bInitted || iScene == STORY_INTRO_SCENE_END;
}

void STORY_INTRO___Update(double dt)
{
    if (!bInitted || !bActive)
        return;
    // Escape jumps straight to the end and fades the music over 0.1 s. The checks below then skip
    // advancing and the awards, and finish the intro.
    if (iScene < STORY_INTRO_SCENE_END && STORY_SCENE___EscapePressed())
    {
        iScene = STORY_INTRO_SCENE_END;
        GAME_MUSIC___StopPlayingWithFadeOut(pMusic, MUSIC_SKIP_FADE_OUT_MS);
    }
    // The start scene only moves to the lead-in; no time passes in it.
    if (iScene == STORY_INTRO_SCENE_START)
        EnterScene(SCENE_LEAD_IN);
    else if (iScene < STORY_INTRO_SCENE_END)
        Advance(dt);
    if (AwardsInUse())
        AWARDS___Update(dt);
    // Reaching the end by time or by Escape marks the story as seen and drops the pictures and the
    // awards drawing.
    if (iScene == STORY_INTRO_SCENE_END)
        Finish();
}

void STORY_INTRO___Render()
{
    if (!bInitted || !bActive)
        return;
    // The black backdrop is drawn even at the end, so the screen stays black until the intro is
    // left.
    STORY_SCENE___DrawFullScreen(pBackdrop, 255);
    if (iScene == STORY_INTRO_SCENE_END)
        return;
    DrawPictures(dCoefficient);
    DrawCaption(dCoefficient);
    DrawDip(dCoefficient);
}

void STORY_INTRO___LoadResources()
{
    // Releases the current set first, so loading twice keeps a single set.
    STORY_INTRO___FreeResources();
    for (int i = 0; i < PIC_COUNT; i++)
        pPictures[i] = MENU_WIDGETS___LoadPicture(PICTURE_FILES[i].szFile, ORDER_PICTURES, PICTURE_FILES[i].bMask, false);
}

void STORY_INTRO___FreeResources()
{
    for (strTexture*& t : pPictures)
        rDestroyTexture(&t);
}

int STORY_INTRO___Scene()
{
    return iScene;
}

double STORY_INTRO___Coefficient()
{
    return dCoefficient;
}

int STORY_INTRO___LoadedPictures()
{
    int n = 0;
    // Counts the slots that hold a picture, from 0 when none are loaded up to PIC_COUNT.
    for (strTexture* t : pPictures)
        n += t != nullptr;
    return n;
}
