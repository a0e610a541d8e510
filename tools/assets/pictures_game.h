// The gameplay, interface, menu and loading-screen pictures, split by family so each file
// stays readable. ASSET_PICTURES___Generate (pictures_game.cpp) runs them in a fixed order.
#pragma once
#include <vector>

#include "tools/assets/asset_list.h"

// Ball sheets, ball shadow and glow, pendulum rope, light-ray pattern (pictures_balls.cpp).
void ASSET_PICTURES___GenerateBalls(std::vector<strGeneratedPicture>& out);
// Buttons, check boxes, frame strips, HUD pieces, arrows, cursor, screen frame (pictures_interface.cpp).
void ASSET_PICTURES___GenerateInterface(std::vector<strGeneratedPicture>& out);
// Stop gauge, fire sparks, column arrows, map pictures, pendulums, game-over lettering, maker emblem
// (pictures_effects.cpp).
void ASSET_PICTURES___GenerateEffects(std::vector<strGeneratedPicture>& out);
// Menu backdrops, rock panel, loading-screen pictures, terrain brick and symbols (pictures_menus.cpp).
void ASSET_PICTURES___GenerateMenus(std::vector<strGeneratedPicture>& out);
