// The loading screen with its pictures from the first pack, started the way the game starts it
// but without a frame loop or a device: the tests drive its updates and draw it themselves.
#pragma once
#include "data/localization.h"
#include "engine/file_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/game_intro.h"
#include "ui/particle_system.h"

#include "test_log.h"
#include "test_packs.h"
#include "widget_test_util.h"

// Starts the screen with the input clock at dDt; false (and nothing started) when this build has
// no packs.
inline bool LOADING_SCREEN_TEST___Start(double dDt)
{
    if (!TEST_PACKS___Exist())
        return false;
    TEST_LOG___Begin();
    rInitTextures();
    rInitSprites();
    LOCALIZATION___Init();
    ParticleSystem___Init();
    rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(0).c_str());
    WIDGET_TEST___Reset(0, 0, dDt);
    GAME_INTRO___Init();
    return true;
}

inline void LOADING_SCREEN_TEST___Stop()
{
    if (!TEST_PACKS___Exist())
        return;
    GAME_INTRO___DeInit();
    rFileSystem___FreeAllResourcesFromPackFile(TEST_PACKS___Path(0).c_str());
    ParticleSystem___DeInit();
    LOCALIZATION___DeInit();
    rDeInitSprites();
    rDeInitTextures();
}
