# The gameplay benchmark: one frame of a level in play, driven by the test bot. Built with the
# tests but never run by ctest: timings are no pass/fail matter.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(velmora_bench ${CMAKE_CURRENT_SOURCE_DIR}/gameplay_bench.cpp)
  target_link_libraries(velmora_bench PRIVATE velmora_core benchmark::benchmark)
  target_include_directories(velmora_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
