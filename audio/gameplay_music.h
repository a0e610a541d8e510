// Which of the two looping music sets plays during a level and how its sections follow.
#pragma once

// A level starts: the chooser is reset.
void GAMEPLAY_MUSIC___Init();
// Starts the music and chooses the next section.
void GAMEPLAY_MUSIC___Update();
// Level end or game over: both sets fade out.
void GAMEPLAY_MUSIC___StopPlaying();
