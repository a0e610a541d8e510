// The level's state as JSON, for checking the rules from outside a run.
#pragma once

// Writes the frame number, the level and player's numbers, the columns and every used ball slot.
bool STATE_DUMP___Save(const char* szPath, long lFrame);
