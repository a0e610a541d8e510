// Gameplay music: the two sets, the set per level and the section choice.
#include "audio/gameplay_music.h"

#include "audio/game_music.h"
#include "audio/music_files.h"
#include "data/player.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/random.h"

int Music_ActPlaying = 0;
double dMusicActPlaying_Time = 0.0;

namespace {
// Long enough that the first update after a level start draws a next section at once.
const double MUSIC_TIME_AT_START = 1000.0;
// A next section is drawn once a second.
const double NEXT_SECTION_INTERVAL = 1.0;
const int FIRST_SECTION = 1;
const int FADE_IN_MS = 500;
const int FADE_OUT_MS = 100;
const int MAX_SECTIONS = 10;
const double SET_VOLUMES[GAMEPLAY_MUSIC_SETS] = {0.85, 0.54};
const char* const* const SET_FILES[GAMEPLAY_MUSIC_SETS] = {MUSIC_FILES_GAMEPLAY_SET0, MUSIC_FILES_GAMEPLAY_SET1};

strGameMusic* hMuzysiaGamePlay[GAMEPLAY_MUSIC_SETS];
int iNumStreamsInMusic[GAMEPLAY_MUSIC_SETS];
// One flag per section index, shared by both sets.
bool bMuzysiaStreamPlayed[MAX_SECTIONS];

strGameMusic* PlayersSet()
{
    return hMuzysiaGamePlay[Player.ktora_muzysia == 1 ? 1 : 0];
}

int Sections()
{
    return iNumStreamsInMusic[Player.ktora_muzysia == 1 ? 1 : 0];
}

// Sections not heard yet (and able to play); every usable one again once all were heard.
int CountUnplayed(strGameMusic* pMusic, int iSections)
{
    int iCount = 0;
    for (int i = 0; i < iSections; i++)
        if (!bMuzysiaStreamPlayed[i] && GAME_MUSIC___IsOggStreamUsable(pMusic, i))
            iCount++;
    return iCount;
}

// The draw is made even when no section can be chosen (no sound device, no usable file), so the
// game's random sequence moves on the same way with or without sound and a level plays alike.
void ChooseNextSection(strGameMusic* pMusic)
{
    dMusicActPlaying_Time = 0.0;
    int r = RANDOM___Next();
    int iSections = Sections();
    int iCount = CountUnplayed(pMusic, iSections);
    if (iCount == 0)
    {
        for (int i = 0; i < iSections; i++)
            bMuzysiaStreamPlayed[i] = false;
        iCount = CountUnplayed(pMusic, iSections);
        if (iCount == 0)
            return;
    }
    r %= iCount;
    for (int i = 0; i < iSections; i++)
        if (!bMuzysiaStreamPlayed[i] && GAME_MUSIC___IsOggStreamUsable(pMusic, i) && r-- == 0)
        {
            GAME_MUSIC___SetNextOggStreamToPlay(pMusic, i);
            break;
        }
}
} // namespace

void GAMEPLAY_MUSIC___Load()
{
    for (bool& b : bMuzysiaStreamPlayed)
        b = false;
    for (int s = 0; s < GAMEPLAY_MUSIC_SETS; s++)
    {
        if (hMuzysiaGamePlay[s])
            continue;
        hMuzysiaGamePlay[s] = GAME_MUSIC___Create(SET_FILES[s][0]);
        for (int i = 1; i < MUSIC_GAMEPLAY_SECTIONS; i++)
            GAME_MUSIC___AddOggStream(hMuzysiaGamePlay[s], SET_FILES[s][i]);
        GAME_MUSIC___SetVolume(hMuzysiaGamePlay[s], SET_VOLUMES[s]);
        iNumStreamsInMusic[s] = GAME_MUSIC___GetNumOggStreams(hMuzysiaGamePlay[s]);
    }
}

void GAMEPLAY_MUSIC___Free()
{
    for (strGameMusic*& pMusic : hMuzysiaGamePlay)
        GAME_MUSIC___Destroy(&pMusic);
    for (int& n : iNumStreamsInMusic)
        n = 0;
}

void GAMEPLAY_MUSIC___Init()
{
    Music_ActPlaying = 0;
    dMusicActPlaying_Time = MUSIC_TIME_AT_START;
    if (Player.ktora_muzysia < 0 || Player.ktora_muzysia >= GAMEPLAY_MUSIC_SETS)
    {
        Console.Printf("INTERNAL ERROR in GAMEPLAY_MUSIC___Init(): %d is out of range!", Player.ktora_muzysia);
        Player.ktora_muzysia = 0;
    }
}

void GAMEPLAY_MUSIC___Update()
{
    dMusicActPlaying_Time += GameState.dFrameTime;
    strGameMusic* pMusic = PlayersSet();
    if (!Music_ActPlaying)
    {
        GAME_MUSIC___SetActOggStreamToPlay(pMusic, FIRST_SECTION);
        GAME_MUSIC___StartPlayingWithFadeIn(pMusic, FADE_IN_MS, true);
        dMusicActPlaying_Time = 0.0;
        Music_ActPlaying = 1;
    }
    // Without sound there is no playing section (-1) to mark.
    int iAct = GAME_MUSIC___GetActPlayingOggStream(pMusic);
    if (iAct >= 0 && iAct < MAX_SECTIONS)
        bMuzysiaStreamPlayed[iAct] = true;
    if (dMusicActPlaying_Time >= NEXT_SECTION_INTERVAL)
        ChooseNextSection(pMusic);
}

void GAMEPLAY_MUSIC___StopPlaying()
{
    GAMEPLAY_MUSIC___StopPlayingWithFadeOut(FADE_OUT_MS);
}

void GAMEPLAY_MUSIC___StopPlayingWithFadeOut(int iMilliseconds)
{
    for (strGameMusic* pMusic : hMuzysiaGamePlay)
        GAME_MUSIC___StopPlayingWithFadeOut(pMusic, iMilliseconds);
}

bool GAMEPLAY_MUSIC___IsLeaving()
{
    for (strGameMusic* pMusic : hMuzysiaGamePlay)
    {
        int iState = GAME_MUSIC___GetState(pMusic);
        if (iState == GAME_MUSIC_FADING_IN || iState == GAME_MUSIC_PLAYING)
            return false;
    }
    return true;
}

void GAMEPLAY_MUSIC___StartWithFadeIn(int iMilliseconds)
{
    GAME_MUSIC___StartPlayingWithFadeIn(PlayersSet(), iMilliseconds, true);
}

strGameMusic* GAMEPLAY_MUSIC___GetMusic(int iSet)
{
    return iSet >= 0 && iSet < GAMEPLAY_MUSIC_SETS ? hMuzysiaGamePlay[iSet] : nullptr;
}
