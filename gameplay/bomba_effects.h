// The life of a bomb on screen: the warning, the lightning that marks the ball, the armed glow
// and the blast. It knows nothing of the rules; the gameplay tells it what to show.
#pragma once
#include <cstdint>

struct strThunderLine;

// States of the effect.
const int BOMBA_EFFECTS_OFF = 0;
const int BOMBA_EFFECTS_WARNING = 1;       // warning before a bomb appears
const int BOMBA_EFFECTS_MARKING = 2;       // lightning marks the ball
const int BOMBA_EFFECTS_ARMED = 3;         // armed, glowing
const int BOMBA_EFFECTS_EXPLOSION = 4;

const int BOMBA_TYPE_AREA = 0;             // the area bomb
const int BOMBA_TYPE_HORIZONTAL = 1;       // the horizontal bomb
const int BOMBA_MARKING_LINES = 12;        // three from each corner
const int BOMBA_ARMING_LINES = 3;          // the ring and two bars
const int BOMBA_EXPLOSION_LINES = 26;
const int BOMBA_EFFECTS_SAVE_BYTES = 35214;

void BOMBA_EFFECTS___Init();
void BOMBA_EFFECTS___DeInit();
// Off, with the well's bounds for this level.
void BOMBA_EFFECTS___Reset(int iLewaKrawedz, int iPrawaKrawedz, int iLiniaY);
// The warning before a bomb appears.
void BOMBA_EFFECTS___StartPreparing();
// Ends only the warning.
void BOMBA_EFFECTS___DisablePreparing();
// A ball of this colour was marked with a bomb of this kind (0 area, 1 horizontal).
void BOMBA_EFFECTS___NaznaczKulke(int iKolor, int iTypBomby);
void BOMBA_EFFECTS___SetPositionNaznaczonejKulki(int x, int y);
void BOMBA_EFFECTS___Eksplozja(int x, int y);
// Ends any state at once.
void BOMBA_EFFECTS___TurnOFF();
void BOMBA_EFFECTS___Update(double dt);
void BOMBA_EFFECTS___Render();
// What the effect shows now (one of the states above).
int BOMBA_EFFECTS___State();
// The explosion's lines (null before Init), for checks from outside.
const strThunderLine* BOMBA_EFFECTS___ExplosionLine(int i);
// The armed bomb's lines (the ring and two bars across it), made for a caller that owns them and
// destroys them with THUNDERLINE___Destroy; the ring is line 0.
void BOMBA_EFFECTS___CreateArmedLines(strThunderLine* pLines[BOMBA_ARMING_LINES]);
// The ring round (x, y) and the bars across it.
void BOMBA_EFFECTS___PlaceArmedLines(strThunderLine* const pLines[BOMBA_ARMING_LINES], int x, int y);
// The pulsing glow under a marked ball of this colour at this phase (radians).
uint32_t BOMBA_EFFECTS___GlowColour(int iKolor, double dPhase);
// The module's block of the save game (mode 0 writes, 1 reads); false for a broken block.
bool BOMBA_EFFECTS___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity);
