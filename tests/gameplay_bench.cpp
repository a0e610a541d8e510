// Benchmark of one gameplay frame (update, level switch, shutter) while the bot plays a full
// well; run build/tests/velmora_bench by hand.
#include <benchmark/benchmark.h>

#include "gameplay_bot.h"

namespace {

void Start(strBot& b, int iLevel, bool bSurvival)
{
    b = strBot();
    BOT___NowaGra(iLevel, bSurvival, 20261212, 2);
    BOT___Klatka(b);
    // Let the start rush bring the stack up first.
    for (int i = 0; i < 200; ++i)
        BOT___Klatka(b);
}

void BM_GameplayFrame(benchmark::State& state)
{
    const int iLevel = static_cast<int>(state.range(0));
    const bool bSurvival = state.range(1) != 0;
    strBot b;
    Start(b, iLevel, bSurvival);
    for (auto _ : state)
    {
        if (BOT___Klatka(b) != GAMEPLAY_TRWA || !RODEDIZE_GAMEPLAY___IsLevelInitted())
        {
            state.PauseTiming();
            Start(b, iLevel, bSurvival);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GameplayFrame)->Args({1, 0})->Args({52, 0})->Args({1, 1});

} // namespace

BENCHMARK_MAIN();
