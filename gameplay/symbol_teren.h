// The terrain strip under the guard row: a picture of symbol bricks as wide as the well that
// rises with the floor, jumps back down at survival's row exchange, and tells the HUD how far
// the level has come. At the end of a won level the brick effect breaks it apart.
#pragma once

#include "gameplay/level_state.h"

const int TEREN_TARGET_Y = 580;        // the terrain's top at or above this: every ball is on screen
const int TEREN_HEIGHT = 600;
const int TEREN_SYMBOL_COUNT = 17;
const int TEREN_BRICK = 46;      // brick size of the strip's tiles and of the break effect

extern int SymbolTerenY;            // top edge of the strip
extern int InitSymbolTerenY;        // its first y in this level, -1 before
extern uint32_t SymbolColor;        // tint (ARGB)

// Builds the strip for the level's well width.
void SYMBOL_TEREN___Init(strGamePlayParameters* p);
// Frees the strip at the level's end.
void SYMBOL_TEREN___DeInit();
// Moves the strip's top; the first value of a level is remembered and progress goes to the HUD.
void SYMBOL_TEREN___SetY(int y);
// Where the strip's top is now (the empty-column bonus and the bricks need it).
int SYMBOL_TEREN___GetY();
// One pixel up with the floor.
void SYMBOL_TEREN___PodniesPoziom();
// Back to the first y (survival's row exchange).
void SYMBOL_TEREN___ResetToDown();
// Tint of the strip.
void SYMBOL_TEREN___SetColor(uint32_t dwColor);
// Draws the strip under the guards, or its flying bricks once the level is won.
void SYMBOL_TEREN___Render();
// Share of the level's way already risen, 0..1, and whether the strip has arrived at y 580.
double SYMBOL_TEREN___Progress(bool* pArrived);
