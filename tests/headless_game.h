// The tear-down shared by the programs that run the whole game headless in their own process
// (the game fixtures, the frame benchmark): the game, then the engine services under it.
#pragma once
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/graphics_device.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/game.h"
#include "platform/events.h"
#include "platform/render.h"

inline void HEADLESS_GAME___Stop()
{
    GAME_DeInit();
    PLATFORM_INPUT___SetOverride(nullptr);
    RENDER___SkipPixels(false);
    rDeInitSprites();
    rDeInitTextures();
    rDeInitGraphics();
    TIMER___DeInit();
    rFileSystem___DeInit(); // the packs the game left resident
}
