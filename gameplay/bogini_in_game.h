// The goddess's head that now and then rises beside the well during a level, trails a red glow
// and sinks again.
#pragma once

// Head states.
const int BOGINI_IN_GAME_WAITING = 0;
const int BOGINI_IN_GAME_RISING = 1;
const int BOGINI_IN_GAME_SHOWN = 2;
const int BOGINI_IN_GAME_SINKING = 3;

// The two heads.
const int BOGINI_IN_GAME_HATHOR_HEAD = 0;
const int BOGINI_IN_GAME_OTHER_HEAD = 1;

void BOGINI_IN_GAME___Init();
void BOGINI_IN_GAME___DeInit();
// A level starts on this background (it may decide which head shows).
void BOGINI_IN_GAME___StartLevel(const char* szPlikTla);
void BOGINI_IN_GAME___Update(double dt);
// The level ends: no new appearance begins and the head fades away.
void BOGINI_IN_GAME___StartGlobalFadeOut();
void BOGINI_IN_GAME___Render();
int BOGINI_IN_GAME___State();
int BOGINI_IN_GAME___Head();
double BOGINI_IN_GAME___GlobalAlpha();
// Fraction of the k-th trailing sprite (1..10, the tenth is the head itself) at coefficient q.
double BOGINI_IN_GAME___SpriteFraction(int k, double q);
