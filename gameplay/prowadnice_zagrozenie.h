// Danger marks: a column whose stack comes near the top line sparks at the line; the column
// that lost the level sparks red.
#pragma once

const int DANGER_NONE = 0;
const int DANGER_WARNING = 1;
const int DANGER_LOSS = 2;

// The save block: 25 column marks, 25 spark countdowns, the line.
const int PROWADNICE_ZAGROZENIE_SAVE_BYTES = 304;

void PROWADNICE_ZAGROZENIE___Init();
void PROWADNICE_ZAGROZENIE___DeInit();
// Every column unmarked.
void PROWADNICE_ZAGROZENIE___Reset();
// The line the sparks sit on.
void PROWADNICE_ZAGROZENIE___SetParams(int iLiniaY);
// Warns on a column unless it is already marked.
void PROWADNICE_ZAGROZENIE___WlaczZagrozenie(int iProwadnica);
void PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia();
// The column whose ball reached the line.
void PROWADNICE_ZAGROZENIE___GameOver(int iProwadnica);
// The mark of a column (0 for a column out of range).
int PROWADNICE_ZAGROZENIE___State(int iProwadnica);
// Every marked column counts down its own timer; when it runs out the column sends one spark
// from the line and the timer restarts (0.06 s, 0.03 s once the column has lost).
void PROWADNICE_ZAGROZENIE___Update(double dt);
// The sparks are the particle pool's to draw; nothing of its own.
void PROWADNICE_ZAGROZENIE___Render();
// The block in a save game (mode 0 writes, 1 reads). A broken block is refused whole: false,
// the position put back, the marks untouched.
bool PROWADNICE_ZAGROZENIE___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity);
