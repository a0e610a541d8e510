// The reader the block checks share, and the check of the player block.
#include "data/savegame_check.h"

#include <cmath>
#include <cstring>

// bOk starts false when buf or pos is null, so every later Take fails without dereferencing either
// of them.
void strSaveReader::Init(const char* buf, int* pos, int cap)
{
    pBuf = buf;
    pPos = pos;
    iCap = cap;
    bOk = buf && pos;
}

const char* strSaveReader::Take(int n)
{
    // The sum is widened to long long so a large position plus n cannot overflow, and >= keeps the
    // buffer's last byte unused, as the copy routine does: with cap 10 at position 6, a 4-byte
    // read is refused.
    if (!bOk || n < 0 || *pPos < 0 || static_cast<long long>(*pPos) + n >= iCap)
    {
        bOk = false;
        return nullptr;
    }
    const char* p = pBuf + *pPos;
    *pPos += n;
    return p;
}

void strSaveReader::Int32In(int32_t iMin, int32_t iMax)
{
    const char* p = Take(sizeof(int32_t));
    int32_t v = 0;
    if (p)
        memcpy(&v, p, sizeof(v));
    // A failed Take leaves v at 0, but the null p still fails the requirement.
    Require(p && v >= iMin && v <= iMax);
}

void strSaveReader::Require(bool b)
{
    bOk = bOk && b;
}

bool SAVEGAME_CHECK___NumberIn(double v, double dMin, double dMax)
{
    return std::isfinite(v) && v >= dMin && v <= dMax;
}

bool SAVEGAME_CHECK___Player(const char* buf, int* pos, int cap)
{
    strSaveReader r;
    r.Init(buf, pos, cap);
    r.Int32In(0, INT32_MAX); // iLives
    r.Int32In(0, INT32_MAX); // iScore
    r.Int32In(0, INT32_MAX); // iLevelScore
    r.Int32In(0, INT32_MAX); // iLevelTime
    return r.bOk;
}
