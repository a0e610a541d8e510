# The real game plays a level under Xvfb with OpenAL Soft writing its mix to a file
# (see e2e_sound_run.sh); a small reader checks stretches of that mix.
add_executable(velmora_mix_check mix_check.cpp)
add_test(NAME EndToEnd.LevelMixHoldsMusicFallsSilentWithoutFocusAndNoDeviceIsHarmless
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_sound_run.sh $<TARGET_FILE:velmora> $<TARGET_FILE:velmora_mix_check>)
set_tests_properties(EndToEnd.LevelMixHoldsMusicFallsSilentWithoutFocusAndNoDeviceIsHarmless PROPERTIES TIMEOUT 180
                     RESOURCE_LOCK private_x_server LABELS real_window COST 50)
set_tests_properties(EndToEnd.LevelMixHoldsMusicFallsSilentWithoutFocusAndNoDeviceIsHarmless PROPERTIES SKIP_RETURN_CODE 77)
