# The gameplay benchmark: one frame of a level in play, driven by the test bot. Built with the
# tests but never run by ctest: timings are no pass/fail matter.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(velmora_bench ${CMAKE_CURRENT_SOURCE_DIR}/gameplay_bench.cpp)
  target_link_libraries(velmora_bench PRIVATE velmora_core benchmark::benchmark)
  target_include_directories(velmora_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()

# The start: GAME_Init and the staged loading run at once (tests/start_bench.cpp); run it from
# the build folder, where the packs are.
if(benchmark_FOUND)
  add_executable(velmora_start_bench ${CMAKE_CURRENT_SOURCE_DIR}/start_bench.cpp)
  target_link_libraries(velmora_start_bench PRIVATE velmora_core benchmark::benchmark)
endif()

# The cost of drawing a frame on the software renderer, against a bare SDL loop drawing the
# same quads (tests/frame_bench.cpp); run it from the build folder, where the packs are.
if(benchmark_FOUND)
  add_executable(velmora_frame_bench ${CMAKE_CURRENT_SOURCE_DIR}/frame_bench.cpp)
  target_link_libraries(velmora_frame_bench PRIVATE velmora_core benchmark::benchmark)
endif()
