# The sound benchmark (see audio_bench.cpp).
velmora_benchmark(velmora_audio_bench audio_bench.cpp PkgConfig::VORBISENC)
