# The music note-data reader lives with the asset generator; its unit tests join the main test
# program, which needs nothing but the game library besides it.
target_sources(velmora_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/assets/music_score.cpp)
