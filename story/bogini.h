// The goddess scene between adventure levels: her comment on the level just won over a dark
// red veil, with the kneeling prince, his mirror image and flames at both sides.
#pragma once

// Scene states.
const int BOGINI_IDLE = 0;
const int BOGINI_PAUSE = 1;
const int BOGINI_FADE_IN = 2;
const int BOGINI_COMMENT = 3;
const int BOGINI_FADE_OUT = 4;
const int BOGINI_OVER = 5;

void BOGINI___Init();
void BOGINI___DeInit();
// The comment key for the adventure level just won; null when the level has none.
const char* BOGINI___CommentKey(int iLevel);
// Chooses the comment, loads the pictures and starts the scene (over at once without a comment).
void BOGINI___StartRender();
// Advances the scene; BOGINI_SCENE_DONE once it is over.
const int BOGINI_SCENE_DONE = 1;
int BOGINI___Update(double dt);
// Ends the drawing and releases the scene's pictures.
void BOGINI___StopRender();
void BOGINI___Render();
int BOGINI___State();
const char* BOGINI___Caption();
