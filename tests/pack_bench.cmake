# The pack benchmark (see pack_bench.cpp); built with the tests, never run by ctest.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(velmora_pack_bench ${CMAKE_CURRENT_SOURCE_DIR}/pack_bench.cpp)
  target_link_libraries(velmora_pack_bench PRIVATE velmora_core benchmark::benchmark)
  target_include_directories(velmora_pack_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
