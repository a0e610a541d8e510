// Benchmark of one gameplay frame (update, level switch, shutter) while the bot plays a full
// well; run build/tests/velmora_bench by hand.
#include <benchmark/benchmark.h>

#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/bomba_effects.h"
#include "gameplay_bot.h"
#include "ui/particle_system.h"

namespace {

void Start(strBot& b, int iLevel, bool bSurvival)
{
    b = strBot();
    BOT___NewGame(iLevel, bSurvival, 20261212, 2);
    BOT___Frame(b);
    // Let the start rush bring the stack up first.
    for (int i = 0; i < 200; ++i)
        BOT___Frame(b);
}

void BM_GameplayFrame(benchmark::State& state)
{
    const int iLevel = static_cast<int>(state.range(0));
    const bool bSurvival = state.range(1) != 0;
    strBot b;
    Start(b, iLevel, bSurvival);
    for (auto _ : state)
    {
        if (BOT___Frame(b) != GAMEPLAY_RUNNING || !RODEDIZE_GAMEPLAY___IsLevelInitted())
        {
            state.PauseTiming();
            Start(b, iLevel, bSurvival);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GameplayFrame)->Args({1, 0})->Args({52, 0})->Args({1, 1});

// A full pool of 1200 particles: one update and one render (queuing the sprites).
void BM_ParticlePoolFull(benchmark::State& state)
{
    ParticleSystem___Init();
    ParticleSystem___ClearEverything();
    rInitSprites();
    static strTexture* pTex = rCreateBlankTexture(16, 16);
    strParticleParams t;
    t.Init();
    t.pTexture = pTex;
    t.dFadeInTime = t.dLiveTime = t.dFadeOutTime = 1e9;
    t.bRandomDirection = true;
    t.dMaxSpeed = 50;
    t.bRotate = true;
    t.dMaxRotSpeed = 5;
    t.bScaleWithPhase = true;
    GameState.dFrameTime = 1.0 / 60;
    for (int i = 0; i < MAX_PARTICLES; ++i)
        StartParticle(&t);
    for (auto _ : state)
    {
        rClearAllSprites();
        ParticleSystem___Update();
        ParticleSystem___Render();
    }
    ParticleSystem___ClearEverything();
}
BENCHMARK(BM_ParticlePoolFull);

// A gameplay frame of a full well with a horizontal bomb going off all the time: the update,
// the particles' update and the whole level's render.
void BM_GameplayFrameWithExplosion(benchmark::State& state)
{
    ParticleSystem___Init();
    BOMBA_EFFECTS___Init();
    rInitSprites();
    strBot b;
    Start(b, 52, false);
    for (auto _ : state)
    {
        if (BOT___Frame(b) != GAMEPLAY_RUNNING || !RODEDIZE_GAMEPLAY___IsLevelInitted())
        {
            state.PauseTiming();
            Start(b, 52, false);
            state.ResumeTiming();
        }
        if (BOMBA_EFFECTS___State() == BOMBA_EFFECTS_OFF)
        {
            BOMBA_EFFECTS___NaznaczKulke(0, BOMBA_TYPE_HORIZONTAL);
            BOMBA_EFFECTS___Eksplozja(400, 400);
        }
        rClearAllSprites();
        ParticleSystem___Update();
        RODEDIZE_GAMEPLAY___Render();
        ParticleSystem___Render();
    }
    BOMBA_EFFECTS___DeInit();
}
BENCHMARK(BM_GameplayFrameWithExplosion);

} // namespace

BENCHMARK_MAIN();
