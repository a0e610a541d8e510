// The goddess's head that now and then appears beside the well during a level.
#pragma once

void BOGINI_IN_GAME___Init();
void BOGINI_IN_GAME___DeInit();
// A level starts on this background (the head's place depends on it).
void BOGINI_IN_GAME___StartLevel(const char* szPlikTla);
void BOGINI_IN_GAME___Update(double dt);
// The level ends: the head fades away.
void BOGINI_IN_GAME___StartGlobalFadeOut();
void BOGINI_IN_GAME___Render();
