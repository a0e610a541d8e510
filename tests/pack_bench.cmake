# The pack benchmark (see pack_bench.cpp).
velmora_benchmark(velmora_pack_bench pack_bench.cpp)
