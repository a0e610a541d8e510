// The loading screen: logos, the title with its loading bar while the staged loading runs, the
// click to play, and a short hand-over to the main menu.
#pragma once

// Loading-screen states.
const int INTRO_CREATED = 0;
const int INTRO_LOGOS = 1;
const int INTRO_LOADING = 2;
const int INTRO_LOADED = 3;
const int INTRO_CLICK_TO_PLAY = 4;
const int INTRO_LEAVING = 5;
const int INTRO_FINISHED = 6;

void GAME_INTRO___Init();
void GAME_INTRO___DeInit();
void GAME_INTRO___Update(double dt);
void GAME_INTRO___Render();
// The staged loading may run (state 2).
bool GAME_INTRO___AllowLoadingResources();
// The main menu may start (from state 5 on).
bool GAME_INTRO___AllowProgress();
// The staged loading has ended: 2 -> 3.
void GAME_INTRO___LoadingResourcesFinished();
// The progress shown by the bar, clamped to 0..1.
void GAME_INTRO___SetLoadingCoef(double dCoef);
int GAME_INTRO___State();
