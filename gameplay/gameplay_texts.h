// Short-lived floating messages raised by gameplay: the start message, score bonuses, special
// ball bonuses, the empty-column bonus, game over, lives left and extra life.
#pragma once
#include <cstdint>

const int MAX_GAMEPLAY_TEXTS = 50;

// Message kinds.
const int GAMEPLAY_TEXT_START = 0;
const int GAMEPLAY_TEXT_POINTS = 1;
const int GAMEPLAY_TEXT_STOPPER = 2;
const int GAMEPLAY_TEXT_BOMB = 3;
const int GAMEPLAY_TEXT_EMPTY_COLUMN = 4;
const int GAMEPLAY_TEXT_GAME_OVER = 5;
const int GAMEPLAY_TEXT_LIVES = 6;
const int GAMEPLAY_TEXT_EXTRA_LIFE = 7;
const int GAMEPLAY_TEXT_KIND_COUNT = 8;

struct strGamePlayTextParams
{
    int32_t iType;
    int32_t iReserved;   // carried along, read by nobody
    int32_t iValue;      // number shown by the points message
    int32_t iX, iY;
    int32_t iLives;      // shown by the lives message
    void Init();
};

struct strGamePlayText
{
    bool bUsed;
    strGamePlayTextParams Params;
    double dProgress;
    int32_t iX, iY;
    void Init();
};

extern strGamePlayText Texts[MAX_GAMEPLAY_TEXTS];

void GAMEPLAY_TEXTS___Init();
void GAMEPLAY_TEXTS___DeInit();
// Shows a message (dropped with a log line when all slots are taken).
void GAMEPLAY_TEXTS___Add(strGamePlayTextParams* p);
// The same from its fields: kind, number shown, anchor and lives.
void GAMEPLAY_TEXTS___AddAt(int iType, int iValue, int x, int y, int iLives);
void GAMEPLAY_TEXTS___Update(double dt);
void GAMEPLAY_TEXTS___Render();
// Frees every slot (level change).
void GAMEPLAY_TEXTS___Reset();
