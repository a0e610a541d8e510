// Which of the two looping music sets plays during a level and how its sections follow.
#pragma once

extern int Music_ActPlaying;              // 1 once the level's music has been started
extern double dMusicActPlaying_Time;      // seconds since the next section was last chosen

// A level starts: the chooser is reset.
void GAMEPLAY_MUSIC___Init();
// Starts the music and chooses the next section.
void GAMEPLAY_MUSIC___Update();
// Level end or game over: both sets fade out.
void GAMEPLAY_MUSIC___StopPlaying();
// A resumed level: the player's set fades in over ms milliseconds.
void GAMEPLAY_MUSIC___StartWithFadeIn(int iMilliseconds);
