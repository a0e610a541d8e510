# The real game, started and stopped as a user would (see e2e_run.sh).
# Tests that start their own Xvfb never run side by side: two servers started in the same
# moment can take the same display number, and the first to stop takes the other's away.
# They are labelled real_window: each takes up to two minutes of real time, so they run once, in
# the sanitizers' build (the release test preset leaves them out), and start first (COST).
add_test(NAME EndToEnd.RealGameStartsRefusesASecondCopyAndStopsOnSigterm
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_run.sh $<TARGET_FILE:velmora>)
set_tests_properties(EndToEnd.RealGameStartsRefusesASecondCopyAndStopsOnSigterm PROPERTIES TIMEOUT 120
                     RESOURCE_LOCK private_x_server LABELS real_window COST 5)
