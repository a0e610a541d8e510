// Gameplay music. The chooser's clock is kept now (it is part of the save game); the sets and
// their sections arrive with the music work.
#include "audio/gameplay_music.h"

#include "data/player.h"
#include "engine/console.h"
#include "engine/engine.h"

int Music_ActPlaying = 0;
double dMusicActPlaying_Time = 0.0;

static const double MUZYKA_CZAS_NA_STARCIE = 1000.0;
static const int ILOSC_ZESTAWOW_MUZYKI = 2;

void GAMEPLAY_MUSIC___Init()
{
    Music_ActPlaying = 0;
    dMusicActPlaying_Time = MUZYKA_CZAS_NA_STARCIE;
    if (Player.ktora_muzysia < 0 || Player.ktora_muzysia >= ILOSC_ZESTAWOW_MUZYKI)
    {
        Console.Printf("INTERNAL ERROR in GAMEPLAY_MUSIC___Init(): %d is out of range!", Player.ktora_muzysia);
        Player.ktora_muzysia = 0;
    }
}

void GAMEPLAY_MUSIC___Update() { dMusicActPlaying_Time += GameState.dFrameTime; }
void GAMEPLAY_MUSIC___StopPlaying() {}
void GAMEPLAY_MUSIC___StartWithFadeIn(int) {}
