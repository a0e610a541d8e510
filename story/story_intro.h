// The story intro: a desert, Egypt, the goddess trapped inside the magic signs, and the thirty
// signs circling and dropping away. A timeline of numbered scenes with captions, fog, a porthole
// closing on the picture, dips to black, its own music and the award sound; Escape skips it.
// Shown before a player's first adventure and again on request from the game type screen.
#pragma once

// Scenes: 0 not started, 1 black lead-in, 2 the desert, 3 and 4 Egypt, 5 the princess and the
// gods, 6 the porthole, 7 the signs circling, 8 the signs dropping, 9 over.
const int STORY_INTRO_SCENE_START = 0;
const int STORY_INTRO_SCENE_DESERT = 2;
const int STORY_INTRO_SCENE_PORTHOLE = 6;
const int STORY_INTRO_SCENE_DROP = 8;
const int STORY_INTRO_SCENE_END = 9;

void STORY_INTRO___Init();
void STORY_INTRO___DeInit();
// Clears the particles and starts from scene 0.
void STORY_INTRO___Start();
// Stops it wherever it is: its pictures are released and its music fades out.
void STORY_INTRO___Exit();
bool STORY_INTRO___IsActive();
// Scene 9 reached (true too when the module never started, so a menu waiting for it moves on).
bool STORY_INTRO___IsFinished();
void STORY_INTRO___Update(double dt);
void STORY_INTRO___Render();
// The five pictures of the scenes, loaded as the desert begins and released at the end.
void STORY_INTRO___LoadResources();
void STORY_INTRO___FreeResources();

int STORY_INTRO___Scene();
double STORY_INTRO___Coefficient();
// How many of the five pictures are loaded now.
int STORY_INTRO___LoadedPictures();
