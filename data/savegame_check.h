// Checks a save file's module blocks pass before anything is loaded from them: each walks its
// block's bytes in the writer's order (advancing *pos like the copy routine, never past the last
// byte) and tells whether every number is one the game can run with. The gameplay block's check
// walks the gameplay's own field list (gameplay/gameplay_save.h); the player block's is here.
#pragma once
#include <cstdint>

// Reads a block's bytes in order without touching any module. A read past the block's room
// (the copy rule's unused last byte included) clears bOk and gives nothing.
struct strSaveReader
{
    const char* pBuf;
    int* pPos;
    int iCap;
    bool bOk;
    void Init(const char* buf, int* pos, int cap);
    // The next n bytes; null (and bOk cleared) when they are not there.
    const char* Take(int n);
    // An int32 that must lie within iMin..iMax.
    void Int32In(int32_t iMin, int32_t iMax);
    void Require(bool b);
};

// A finite number within dMin..dMax.
bool SAVEGAME_CHECK___NumberIn(double v, double dMin, double dMax);

bool SAVEGAME_CHECK___Player(const char* buf, int* pos, int cap);
