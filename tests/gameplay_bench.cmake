# The gameplay benchmark: one frame of a level in play, driven by the test bot.
velmora_benchmark(velmora_bench gameplay_bench.cpp)

# The start: GAME_Init and the staged loading run at once (tests/start_bench.cpp).
velmora_benchmark(velmora_start_bench start_bench.cpp)

# The cost of drawing a frame on the software renderer, against a bare SDL loop drawing the
# same quads (tests/frame_bench.cpp).
velmora_benchmark(velmora_frame_bench frame_bench.cpp)
