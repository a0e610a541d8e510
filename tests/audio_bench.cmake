# The sound benchmark (see audio_bench.cpp); built with the tests, never run by ctest.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(velmora_audio_bench ${CMAKE_CURRENT_SOURCE_DIR}/audio_bench.cpp)
  target_link_libraries(velmora_audio_bench PRIVATE velmora_core benchmark::benchmark PkgConfig::VORBISENC)
  target_include_directories(velmora_audio_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
