// Which of the two looping music sets plays during a level and how its sections follow: each
// second a next section is drawn among those not yet heard, so a set plays every section before
// any repeats, and the music thread switches at the end of the playing one.
#pragma once

struct strGameMusic;

extern int Music_ActPlaying;         // 1 once the level's music has been started
extern double dMusicActPlaying_Time; // seconds since the next section was last chosen

const int GAMEPLAY_MUSIC_SETS = 2;

// The gameplay module's start and end: both sets are loaded and freed.
void GAMEPLAY_MUSIC___Load();
void GAMEPLAY_MUSIC___Free();
// A level starts: the chooser is reset.
void GAMEPLAY_MUSIC___Init();
// Starts the music and chooses the next section.
void GAMEPLAY_MUSIC___Update();
// Level end or game over: both sets fade out (quickly, or over the milliseconds given).
void GAMEPLAY_MUSIC___StopPlaying();
void GAMEPLAY_MUSIC___StopPlayingWithFadeOut(int iMilliseconds);
// Neither set plays or fades in: the level's music is fading out or silent.
bool GAMEPLAY_MUSIC___IsLeaving();
// A resumed level: the player's set fades in over ms milliseconds.
void GAMEPLAY_MUSIC___StartWithFadeIn(int iMilliseconds);
// The music of set 0 or 1 (null without sound).
strGameMusic* GAMEPLAY_MUSIC___GetMusic(int iSet);
