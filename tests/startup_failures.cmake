# The real game refusing to run broken: no display, damaged packs (see startup_failures_run.sh).
add_test(NAME EndToEnd.NoDisplayAndDamagedPacksStopWithAReasonAndExitCode1
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/startup_failures_run.sh $<TARGET_FILE:velmora> ${CMAKE_BINARY_DIR})
set_tests_properties(EndToEnd.NoDisplayAndDamagedPacksStopWithAReasonAndExitCode1 PROPERTIES TIMEOUT 300)

# The damaged-install message box in a private X server (see startup_failures_box_run.sh).
add_test(NAME EndToEnd.DamagedInstallBoxFitsTheScreenAndEndsWithTheGame
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/startup_failures_box_run.sh $<TARGET_FILE:velmora> ${CMAKE_BINARY_DIR})
set_tests_properties(EndToEnd.DamagedInstallBoxFitsTheScreenAndEndsWithTheGame PROPERTIES TIMEOUT 120
                     RESOURCE_LOCK private_x_server LABELS real_window COST 5)
