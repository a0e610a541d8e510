// Names of pictures whose file name the game chooses itself (the asset generator makes them).
#pragma once

// The maker's emblem under the main menu (added on black, 128 x 22).
const char* const MAKER_LOGO_FILE = "maker_logo.bmp";

// The game-over lettering: the language files' "game_over_texture_path" names one of these
// (game_over_english.bmp, game_over_french.bmp, game_over_german.bmp, game_over_italian.bmp,
// game_over_polish.bmp, game_over_portuguese.bmp, game_over_spanish.bmp; 512 x 128 with mask).
const char* const GAME_OVER_FILES[7] = {"game_over_english.bmp", "game_over_french.bmp",  "game_over_german.bmp",
                                        "game_over_italian.bmp", "game_over_polish.bmp",  "game_over_portuguese.bmp",
                                        "game_over_spanish.bmp"};
