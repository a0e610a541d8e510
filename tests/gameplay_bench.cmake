# The gameplay benchmark: one frame of a level in play, driven by the test bot.
velmora_benchmark(velmora_bench gameplay_bench.cpp)

# The start: GAME_Init, the loading up to the title and behind it at once (tests/start_bench.cpp).
velmora_benchmark(velmora_start_bench start_bench.cpp)

# The cost of drawing a frame on the software renderer, against a bare SDL loop drawing the
# same quads (tests/frame_bench.cpp).
velmora_benchmark(velmora_frame_bench frame_bench.cpp)

# The real start from exec to "click here to play", wall and processor time, one fresh game per
# run (tests/exec_to_title_bench.cpp); tests/exec_to_title_bench.sh runs it on a private X server.
velmora_benchmark(velmora_exec_to_title_bench exec_to_title_bench.cpp)
