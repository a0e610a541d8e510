// What a save game holds after its header: the game's list of saved module blocks in file order,
// handed to the save-game container at start. The game, the tests, the fuzz targets and the
// replay driver all register it through this one call.
#pragma once

// Registers the block list and the saved-level question with the save game; true when taken.
bool GAME_SAVE_BLOCKS___Register();
