// Benchmark of the start: the game's set-up before the window's first frames (GAME_Init, with
// the first two packs), the staged loading up to "click here to play" run at once (the third
// and fourth packs and the title's module steps), and the module steps that load behind the
// waiting title, with the longest of them: the most one frame of the title may lose to them.
// The real start from exec is tests/exec_to_title_bench.cpp. Run build/tests/velmora_start_bench
// by hand from the build folder.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/game.h"
#include "game/game_loading.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

void StartEngineHeadless()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    rMEMORY_SYSTEM_Init();
    TIMER___Init();
    rInitTextures();
    rInitSprites();
    rInitKeyboard();
}

void StopEverything()
{
    GAME_DeInit();
    rDeInitSprites();
    rDeInitGraphics();
    rDeInitTextures();
    TIMER___DeInit();
    rFileSystem___DeInit();
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The whole time covers the three parts; the counters split it.
void BM_StartAtOnce(benchmark::State& state)
{
    double dInitMs = 0.0, dLoadingMs = 0.0, dBehindTitleMs = 0.0, dLongestStepMs = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        StartEngineHeadless();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        GAME_Init();
        dInitMs += MillisecondsSince(start);
        start = std::chrono::steady_clock::now();
        while (GAME_Load_And_Init())
        {
        }
        dLoadingMs += MillisecondsSince(start);
        for (bool bMore = true; bMore;)
        {
            start = std::chrono::steady_clock::now();
            bMore = GAME_LOADING___LoadBehindTitle();
            const double dStepMs = MillisecondsSince(start);
            dBehindTitleMs += dStepMs;
            dLongestStepMs = std::max(dLongestStepMs, dStepMs);
        }
        state.PauseTiming();
        StopEverything();
        state.ResumeTiming();
    }
    state.counters["init_ms"] = benchmark::Counter(dInitMs, benchmark::Counter::kAvgIterations);
    state.counters["loading_ms"] = benchmark::Counter(dLoadingMs, benchmark::Counter::kAvgIterations);
    state.counters["behind_title_ms"] = benchmark::Counter(dBehindTitleMs, benchmark::Counter::kAvgIterations);
    state.counters["longest_step_behind_title_ms"] = dLongestStepMs;
}
BENCHMARK(BM_StartAtOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // The game's data folder goes to a temporary place, never the user's.
    std::string sData = "/tmp/velmora_start_bench_XXXXXX";
    if (!mkdtemp(sData.data()))
        return 1;
    setenv("XDG_DATA_HOME", sData.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::string sRemove = "rm -rf '" + sData + "'";
    return system(sRemove.c_str()) == 0 ? 0 : 1;
}
