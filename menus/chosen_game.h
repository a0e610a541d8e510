// What the menu hands the game: the choice written into the player's record before the shutter
// closes on the menu. A fresh game of a type from a level, the type's saved game continued, or,
// for tools and tests that start at a level, the record's own game made safe.
#pragma once

// Writes the game type; true when that type has a saved game to continue.
bool CHOSEN_GAME___SetType(int iGameType);
// A fresh game of that type from that level: no score, the adventure's starting lives.
void CHOSEN_GAME___New(int iGameType, int iLevel);
// Whether the game goes on from the type's saved game rather than from the chosen level.
void CHOSEN_GAME___FromSave(bool bFromSave);
// The record's own game type and level as a fresh game, its numbers made safe (an adventure
// never beyond the unlocked levels, a survival level within the table).
void CHOSEN_GAME___RecordsOwn();
