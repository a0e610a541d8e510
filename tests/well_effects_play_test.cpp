// The well's effects in real play: the bot plays level 1 to its win while the particle pool runs,
// and every effect must have shown on the way.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "gameplay/bomba_effects.h"
#include "gameplay/gameplay_particles.h"
#include "gameplay/level_success_effect.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/teren_cegielki.h"
#include "gameplay_bot.h"
#include "ui/particle_system.h"

namespace
{
// 9000 frames caps the run, so a bot that never wins still ends the loop.
const int MAX_FRAMES = 30 * 60 * 5;

// The set keeps one entry per name, however many live particles share it.
std::set<std::string> ParticleNames()
{
    std::set<std::string> s;
    for (const strParticle& p : Particles)
        if (p.bActive)
            s.insert(p.params.szName);
    return s;
}

TEST(WellEffectsInPlay, AWonLevelShowsEveryEffectOnTheWayAndBreaksItsFloorInARing)
{
    // Each module is shut down before it starts, so the run begins with an empty pool whatever ran
    // earlier.
    ParticleSystem___DeInit();
    ParticleSystem___Init();
    GAMEPLAY_PARTICLES___DeInit();
    GAMEPLAY_PARTICLES___Init();
    PROWADNICE_PARTICLES___DeInit();
    PROWADNICE_PARTICLES___Init();
    LEVEL_SUCCESS_EFFECT___DeInit();
    LEVEL_SUCCESS_EFFECT___Init();
    strBot b;
    BOT___NewGame(1, false, 20261213, 2);
    std::set<std::string> seen;
    int iAfterWin = -1;
    // The loop runs 30 more frames after the win, so the effects that start with it have time to
    // appear.
    for (int i = 0; i < MAX_FRAMES && iAfterWin < 30; ++i)
    {
        BOT___Frame(b);
        ParticleSystem___Update();
        for (const std::string& s : ParticleNames())
            seen.insert(s.rfind("particle05_kolor", 0) == 0 ? "ball colour" : s);
        // iAfterWin stays -1 until the first frame that reports the win, then counts up each
        // frame.
        if (GameOver == SUKCES_CEGIELKI && iAfterWin < 0)
            iAfterWin = 0;
        if (iAfterWin >= 0)
            ++iAfterWin;
        // Any state other than playing or won means the level was lost, and the test stops at
        // once.
        ASSERT_TRUE(GameOver == GRA_TRWA || GameOver == SUKCES_CEGIELKI) << "the bot lost level 1";
    }
    ASSERT_EQ(GameOver, SUKCES_CEGIELKI);
    EXPECT_GT(TEREN_CEGIELKI___ActiveCount(), 0);
    EXPECT_TRUE(LEVEL_SUCCESS_EFFECT___IsActive());
    const char* EXPECTED[] = {"ball colour", "particle01", "particle04", "gameplay_particle2", "gameplay_particle3",
                                "teren_particle01", "level_success_particle"};
    for (const char* sz : EXPECTED)
        EXPECT_TRUE(seen.count(sz)) << sz;
    // The level's teardown clears the pool.
    RODEDIZE_GAMEPLAY___DeInitLevel();
    MIGAWKA___DeInit();
    EXPECT_EQ(PARTICLE_SYSTEM___ActiveCount(), 0);
    LEVEL_SUCCESS_EFFECT___DeInit();
    PROWADNICE_PARTICLES___DeInit();
    GAMEPLAY_PARTICLES___DeInit();
}
} // namespace
