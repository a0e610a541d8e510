// The goddess scene between levels.
#pragma once

void BOGINI___Init();
void BOGINI___DeInit();
void BOGINI___StartRender();
// Advances the scene; BOGINI_SCENE_DONE once it is over.
const int BOGINI_SCENE_DONE = 1;
int BOGINI___Update(double dt);
void BOGINI___StopRender();
void BOGINI___Render();
