// Gameplay music. The sets arrive with the music work.
#include "audio/gameplay_music.h"

void GAMEPLAY_MUSIC___Init() {}
void GAMEPLAY_MUSIC___Update() {}
void GAMEPLAY_MUSIC___StopPlaying() {}
