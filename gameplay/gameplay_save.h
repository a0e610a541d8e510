// The gameplay's block of a save game (66300 bytes, the first block after the header): ONE list
// of the block's fields in file order, each with the values a loaded field may hold. Writing,
// reading and the load check all walk that list. Ranges that depend on the level come from the
// geometry of the level now set up (the well's edges, the depth of its starting stack), so the
// check needs the saved level started first, as the frame loop does before it loads.
#pragma once

// How a field's bytes are checked.
enum eGameplaySaveKind
{
    GAMEPLAY_SAVE_NUMBERS,   // int32s or doubles, each finite and within dMin..dMax
    GAMEPLAY_SAVE_FLAG,      // one byte, 0 or 1
    GAMEPLAY_SAVE_ANY,       // any bytes (a colour)
    GAMEPLAY_SAVE_TERRAIN_Y, // an int32 y the terrain strip can take in this level's well
    GAMEPLAY_SAVE_COLUMN,    // an int32: a column of this level, or -1 for none
    GAMEPLAY_SAVE_BALLS,     // the ball table: every ball in this level's well
    GAMEPLAY_SAVE_PENDULUM,  // the pendulum: pivot and bob in this level's well
};

// One field of the block.
struct strGameplaySaveField
{
    const char* szName;
    void* pData;
    int iSize;                // bytes in the block
    eGameplaySaveKind eKind;
    bool bDoubles;            // GAMEPLAY_SAVE_NUMBERS: doubles, else int32s
    double dMin, dMax;        // GAMEPLAY_SAVE_NUMBERS: the accepted range of each number
};

// The block's fields in file order.
const strGameplaySaveField* GAMEPLAY_SAVE___Fields(int* piCount);
// Walks the block's bytes at *pos (advancing it like the copy routine, never past the last byte
// of cap) and tells whether every field holds a value the running level can take. Touches
// nothing else.
bool GAMEPLAY_SAVE___Check(const char* buf, int* pos, int cap);
// Copies the block out (mode 0) or in (mode 1); after reading, the resumed level waits, dark,
// behind the ready dialog.
void RODEDIZE_GAMEPLAY___SaveGame(int mode, char* buf, int* pos, int size);
