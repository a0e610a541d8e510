// Benchmarks of the sound modules on OpenAL Soft's null device: the music thread's share of one
// core while one or three gameplay musics play (decoding and service), how often it wakes, and
// the cost of starting one effect. Run build/tests/velmora_audio_bench by hand from the build
// folder (it reads the packs there).
#include <benchmark/benchmark.h>

#include "audio/game_music.h"
#include "audio/kulki_sound.h"
#include "audio/music_files.h"
#include "audio/sound_system.h"
#include "test_packs.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
const double MEASURE_SECONDS = 3.0;

void StartSound()
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(2).c_str());
    rInitSoundSystem(47);
}

void StopSound()
{
    rDeInitSoundSystem();
    rFileSystem___DeInit();
}

void BM_MusicThread(benchmark::State& state)
{
    StartSound();
    const int iMusics = (int)state.range(0);
    const char* const* sets[] = {MUSIC_FILES_GAMEPLAY_SET0, MUSIC_FILES_GAMEPLAY_SET1, MUSIC_FILES_GAMEPLAY_SET0};
    strGameMusic* musics[3] = {};
    for (int m = 0; m < iMusics; m++)
    {
        musics[m] = GAME_MUSIC___Create(sets[m][0]);
        GAME_MUSIC___StartPlayingWithFadeIn(musics[m], 0, true);
    }
    double dShare = 0.0, dWakes = 0.0;
    for (auto _ : state)
    {
        double dBusy = GAME_MUSIC___GetServiceSeconds();
        unsigned long ulPasses = GAME_MUSIC___GetServiceCount();
        std::this_thread::sleep_for(std::chrono::duration<double>(MEASURE_SECONDS));
        dShare = (GAME_MUSIC___GetServiceSeconds() - dBusy) / MEASURE_SECONDS;
        dWakes = (GAME_MUSIC___GetServiceCount() - ulPasses) / MEASURE_SECONDS;
    }
    state.counters["core_percent"] = dShare * 100.0;
    state.counters["wakes_per_s"] = dWakes;
    for (strGameMusic*& m : musics)
        GAME_MUSIC___Destroy(&m);
    StopSound();
}
BENCHMARK(BM_MusicThread)->Arg(1)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SoundStart(benchmark::State& state)
{
    StartSound();
    KULKI_SOUND___Init();
    for (auto _ : state)
        KULKI_SOUND___KulkaKolizja_StartSound(0.9, 0.0);
    KULKI_SOUND___DeInit();
    StopSound();
}
BENCHMARK(BM_SoundStart)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
