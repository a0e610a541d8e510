// The match starters: the slots of the balls that landed for the first time after a drop since
// the last search. The columns add to the list as a ball lands; the matching searches from
// every slot on it and empties it.
#pragma once

const int MAX_ZACZYNACZY = 500; // starter list capacity, one slot kept spare

extern int Zaczynacze[MAX_ZACZYNACZY];
extern int iNumZaczynaczy;

// Empties the starter list (level start and after every search).
void ZACZYNACZE___Init();
// Registers a ball whose first landing after a drop must start a search.
void ZACZYNACZE___ZTejKulkiZacznijSzukanieTrojek(int slot);
