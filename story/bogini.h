// The goddess scene between levels.
#pragma once

void BOGINI___Init();
void BOGINI___DeInit();
void BOGINI___StartRender();
// Advances the scene; 1 once it is over.
int BOGINI___Update(double dt);
void BOGINI___StopRender();
void BOGINI___Render();
