// Goddess scene. The scene arrives with the story work; until then it is over at once, so the
// next level follows straight after a won one.
#include "story/bogini.h"

void BOGINI___Init()
{
}

void BOGINI___DeInit()
{
}

void BOGINI___StartRender()
{
}

int BOGINI___Update(double)
{
    return BOGINI_SCENE_DONE;
}

void BOGINI___StopRender()
{
}

void BOGINI___Render()
{
}
