// The story ending, played once every award sign is uncovered (and again on request): the thirty
// uncovered signs circle the princess and the gods and fly apart, the princess is left alone, and
// the goddess thanks the player. Dips to black, its own music and the award sound; Escape skips it.
#pragma once

struct strGameMusic;

// Scenes: 0 not started, 1 black lead-in, 5 the pictures are loaded (left at once), 6 the signs
// circle and fly apart, 9 the goddess thanks the player, 10 over.
const int STORY_OUTRO_SCENE_START = 0;
const int STORY_OUTRO_SCENE_LEAD_IN = 1;
const int STORY_OUTRO_SCENE_SIGNS = 6;
const int STORY_OUTRO_SCENE_THANKS = 9;
const int STORY_OUTRO_SCENE_END = 10;

void STORY_OUTRO___Init();
void STORY_OUTRO___DeInit();
// Clears the particles and starts from scene 0.
void STORY_OUTRO___Start();
// Stops it wherever it is: its pictures are released and its music fades out.
void STORY_OUTRO___Exit();
// False before the module is initialised.
bool STORY_OUTRO___IsActive();
// Scene 10 reached; true before the module is initialised, so a menu waiting for it moves on.
bool STORY_OUTRO___IsFinished();
void STORY_OUTRO___Update(double dt);
void STORY_OUTRO___Render();
// The sign, the three pictures and the light of the particles, loaded after the lead-in and
// released at the end.
void STORY_OUTRO___LoadResources();
void STORY_OUTRO___FreeResources();

int STORY_OUTRO___Scene();
// The ending's music, whose fades the tests follow.
strGameMusic* STORY_OUTRO___Music();
double STORY_OUTRO___Coefficient();
// How many of the scene's loaded textures exist now.
int STORY_OUTRO___LoadedTextures();
