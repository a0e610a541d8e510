// The game level of the frame loop: start-up and shutdown of every game module, and per frame
// the choice of what runs (warm-up, loading screen, main menu, a level with its in-game menu,
// the screens between levels, the quitting fade) and the switch from one level to the next.
#pragma once

struct strGameMusic;

// The level switch's states (LevelSwitchState).
const int LEVEL_SWITCH_IDLE = 0;           // nothing yet
const int LEVEL_SWITCH_PLAYING = 1;        // a level runs
const int LEVEL_SWITCH_AWARDS = 2;         // the award screen after a level
const int LEVEL_SWITCH_GODDESS = 3;        // the goddess screen after a level
const int LEVEL_SWITCH_DECIDING = 4;       // deciding what follows the level
const int LEVEL_SWITCH_NEXT_LEVEL_SET = 5; // the next level was just set up (idle next frame)
extern int LevelSwitchState;
extern bool bIsMainMenuActiveBefore; // whether the menu theme was wanted last frame
extern strGameMusic* hMuzysiaMainTheme; // the menu theme (null without sound)
extern bool g_bAllSoundsPaused;
extern bool g_bGameQuitting;

// Frames of black screen before the loading screen starts.
const unsigned GAME_WARM_UP_FRAMES = 550;

// Registers the game with the engine, opens the window, starts the modules of GAME_Init's
// steps (sound, loading screen...) and loads the first two packs.
void GAME_Init();
// One focused frame of the game.
void GAME_Update();
// Queues this frame's sprites.
void GAME_Render();
// An unfocused frame: sounds are paused once, music follows its own rule.
void GAME_UpdateOutOfFocus();
// Starts the fade to black that ends the program (the main menu's quit).
void GAME_MAIN___StartQuitting();
// Saves the player and shuts every game module down.
void GAME_DeInit();
// Whether the last GAME_DeInit could not store the running level or the player's progress.
bool GAME_LostDataAtClose();

// The menu theme's life (rows of the module table): made once the first packs are read, freed
// before the music thread stops.
void GAME___CreateMenuTheme();
void GAME___DestroyMenuTheme();

// Registers the game's answers the gameplay core asks for (module reset, menu, awards); part of
// GAME_Init, and the gameplay tests call it alone.
void GAME___ConnectGameplay();

// The level switch of one frame, given the gameplay update's result (also drives headless runs).
void GAME___UpdateLevelSwitch(int iCode, double dt);
