// The loading screen: optional publisher logos, the title picture with its loading bar while the
// staged loading runs, the "click here to play" wait with the swinging title pendulum and its
// sparks, and the tunnel that zooms through the title during the 2-second hand-over to the main
// menu. Owns every picture, the button and the spark template of that screen.
#pragma once

struct strTexture;

// Loading-screen states.
const int INTRO_CREATED = 0;
const int INTRO_LOGOS = 1;
const int INTRO_LOADING = 2;
const int INTRO_LOADED = 3;
const int INTRO_CLICK_TO_PLAY = 4;
const int INTRO_LEAVING = 5;
const int INTRO_FINISHED = 6;

const int INTRO_MAX_LOGOS = 9;

// Render orders of the screen's layers (above the menus, below the dialogs).
const int INTRO_RENDER_ORDER_TITLE = 200;
const int INTRO_RENDER_ORDER_GLOW = 201;
const int INTRO_RENDER_ORDER_BAR = 202;
const int INTRO_RENDER_ORDER_BUTTON = 203;
const int INTRO_RENDER_ORDER_TUNNEL = 204;

void GAME_INTRO___Init();
// Frees every picture, the button and the pendulum; the screen then neither moves nor draws.
void GAME_INTRO___DeInit();
void GAME_INTRO___Update(double dt);
void GAME_INTRO___Render();
// The staged loading may run (state 2).
bool GAME_INTRO___AllowLoadingResources();
// The main menu may start (from state 5 on).
bool GAME_INTRO___AllowProgress();
// The staged loading has ended: 2 -> 3, and the button's caption is made again now that the
// fonts exist.
void GAME_INTRO___LoadingResourcesFinished();
// The progress shown by the bar, clamped to 0..1.
void GAME_INTRO___SetLoadingCoef(double dCoef);
int GAME_INTRO___State();
// Seconds spent in the current state.
double GAME_INTRO___StateTime();
// While the screen waits for the click: true, and the centre of the "click here to play" button
// (scripted runs click it as a player would).
bool GAME_INTRO___ClickToPlayPoint(int* pX, int* pY);
// The loading bar's picture (null before Init or when it is missing).
strTexture* GAME_INTRO___BarTexture();
