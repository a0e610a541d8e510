// Benchmark of reading the packs that stay in memory (data00, data01 and data03: what the start
// reads before "click here to play"), each file checked against the checksum table, and of the
// checksum alone. Run build/tests/velmora_pack_bench from the build folder, where the packs are.
#include <benchmark/benchmark.h>

#include "engine/file_system.h"
#include "engine/memory_system.h"
#include "engine/pack_sums.h"
#include "test_packs.h"

#include <vector>

namespace {

void BM_ReadResidentPacksChecked(benchmark::State& state)
{
    rMEMORY_SYSTEM_Init();
    int64_t iBytes = 0;
    for (auto _ : state)
    {
        for (int iPack : {0, 1, 3})
        {
            const std::string pack = TEST_PACKS___Path(iPack);
            rFileSystem___LoadResourcesFromPackFile(pack.c_str());
            iBytes += rFileSystem___Oblicz_Wielkosc_Pliku(pack.c_str());
            rFileSystem___FreeAllResourcesFromPackFile(pack.c_str());
        }
    }
    if (rFileSystem___ChecksumTableDamaged())
        state.SkipWithError("no checksum table beside the packs: run from the build folder");
    state.SetBytesProcessed(iBytes);
}
BENCHMARK(BM_ReadResidentPacksChecked)->Unit(benchmark::kMillisecond);

void BM_Checksum(benchmark::State& state)
{
    std::vector<unsigned char> bytes((size_t)state.range(0));
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = (unsigned char)(i * 131 + 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(PACK_SUMS___Hash(bytes.data(), (int)bytes.size()));
    state.SetBytesProcessed((int64_t)state.iterations() * state.range(0));
}
BENCHMARK(BM_Checksum)->Arg(1 << 20)->Arg(16 << 20);

} // namespace

BENCHMARK_MAIN();
