# The real install into a temporary prefix, its desktop files validated, and the installed game
# started from another folder (see install_run.sh).
add_test(NAME Install.IntoAPrefixValidatesAndTheInstalledGameLoads
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install_run.sh ${CMAKE_BINARY_DIR})
set_tests_properties(Install.IntoAPrefixValidatesAndTheInstalledGameLoads PROPERTIES TIMEOUT 120)
