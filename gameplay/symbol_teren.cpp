// The terrain strip under the guard row.
#include "gameplay/symbol_teren.h"

int SymbolTerenY = 0;
int InitSymbolTerenY = -1;
uint32_t SymbolColor = 0xFFFFFFFF;

void SYMBOL_TEREN___Init(strGamePlayParameters*) {}
void SYMBOL_TEREN___DeInit() {}
void SYMBOL_TEREN___SetY(int y) { SymbolTerenY = y; }
int SYMBOL_TEREN___GetY() { return SymbolTerenY; }
void SYMBOL_TEREN___PodniesPoziom() {}
void SYMBOL_TEREN___ResetToDown() {}
void SYMBOL_TEREN___SetColor(uint32_t dwColor) { SymbolColor = dwColor; }
void SYMBOL_TEREN___Render() {}
double SYMBOL_TEREN___Postep(bool* pDotarl)
{
    if (pDotarl)
        *pDotarl = false;
    return 0.0;
}
