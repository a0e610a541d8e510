// The pool of floating messages. Each lives 1/rate seconds of its kind. The drawing arrives
// with the HUD work.
#include "gameplay/gameplay_texts.h"

#include "engine/console.h"

strGamePlayText Texts[MAX_GAMEPLAY_TEXTS];

// Progress per second of each kind.
static const double TEXT_RATE[GAMEPLAY_TEXT_ILOSC_RODZAJOW] = {0.6, 1.0, 1.0, 1.0, 0.7, 0.4, 0.25, 0.25};
static const int ANCHOR_UP_BOMBA = 14;
static const int ANCHOR_UP_WSTRZYMYWACZ = 29;

void strGamePlayTextParams::Init()
{
    iType = 0;
    iReserved = 1;
    iValue = 10;
    iX = 0;
    iY = 0;
    iLives = 0;
}

void strGamePlayText::Init()
{
    bUsed = false;
    Params.Init();
    dProgress = 0.0;
    iX = 0;
    iY = 0;
}

void GAMEPLAY_TEXTS___Init() { GAMEPLAY_TEXTS___Reset(); }
void GAMEPLAY_TEXTS___DeInit() { GAMEPLAY_TEXTS___Reset(); }

void GAMEPLAY_TEXTS___Reset()
{
    for (strGamePlayText& t : Texts)
        t.Init();
}

void GAMEPLAY_TEXTS___Add(strGamePlayTextParams* p)
{
    if (!p || p->iType < 0 || p->iType >= GAMEPLAY_TEXT_ILOSC_RODZAJOW)
        return;
    for (strGamePlayText& t : Texts)
    {
        if (t.bUsed)
            continue;
        t.bUsed = true;
        t.Params = *p;
        t.dProgress = 0.0;
        t.iX = p->iX;
        t.iY = p->iY;
        if (p->iType == GAMEPLAY_TEXT_BOMBA)
            t.iY -= ANCHOR_UP_BOMBA;
        if (p->iType == GAMEPLAY_TEXT_WSTRZYMYWACZ)
            t.iY -= ANCHOR_UP_WSTRZYMYWACZ;
        return;
    }
    Console.Print("INTERNAL ERROR in GAMEPLAY_TEXTS___Add(): no place for more texts!");
}

void GAMEPLAY_TEXTS___Dodaj(int iType, int iValue, int x, int y, int iLives)
{
    strGamePlayTextParams t;
    t.Init();
    t.iType = iType;
    t.iValue = iValue;
    t.iX = x;
    t.iY = y;
    t.iLives = iLives;
    GAMEPLAY_TEXTS___Add(&t);
}

void GAMEPLAY_TEXTS___Update(double dt)
{
    for (strGamePlayText& t : Texts)
    {
        if (!t.bUsed)
            continue;
        t.dProgress += TEXT_RATE[t.Params.iType] * dt;
        if (t.dProgress > 1.0)
            t.Init();
    }
}

void GAMEPLAY_TEXTS___Render() {}
