# The real game, started and stopped as a user would (see e2e_run.sh).
add_test(NAME EndToEnd.RealGameStartsRefusesASecondCopyAndStopsOnSigterm
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_run.sh $<TARGET_FILE:velmora>)
set_tests_properties(EndToEnd.RealGameStartsRefusesASecondCopyAndStopsOnSigterm PROPERTIES TIMEOUT 120)
