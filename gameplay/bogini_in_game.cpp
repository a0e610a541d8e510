// The goddess during a level. The scene arrives with the story work.
#include "gameplay/bogini_in_game.h"

void BOGINI_IN_GAME___Init() {}
void BOGINI_IN_GAME___DeInit() {}
void BOGINI_IN_GAME___StartLevel(const char*) {}
void BOGINI_IN_GAME___Update(double) {}
void BOGINI_IN_GAME___StartGlobalFadeOut() {}
void BOGINI_IN_GAME___Render() {}
