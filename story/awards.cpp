// Awards. The goals and the award screen arrive with the awards work; until then no sign is
// ever won and the screen, if started, is done at once.
#include "story/awards.h"

void AWARDS___Init()
{
}

void AWARDS___DeInit()
{
}

bool AWARDS___CzyZdobylem(bool)
{
    return false;
}

void AWARDS___Start(bool)
{
}

void AWARDS___StartRender()
{
}

int AWARDS___Update(double)
{
    return AWARDS_SCREEN_DONE;
}

void AWARDS___StopRender()
{
}

void AWARDS___Render()
{
}
