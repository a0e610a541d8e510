# The mouse in the real window at full screen, letterboxed and at any window size, under Xvfb with
# a window manager (see e2e_fullscreen_mouse_run.sh and e2e_window_sizes_run.sh, which share
# e2e_menu_mouse.sh); x_screen_probe reads the screen the player would see.
find_package(X11 QUIET)
if(X11_FOUND)
  add_executable(velmora_x_screen_probe x_screen_probe.cpp)
  target_include_directories(velmora_x_screen_probe PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(velmora_x_screen_probe PRIVATE ${X11_LIBRARIES})
  add_test(NAME EndToEnd.FullScreenAndLetterboxedMouseHitsTheButtonsWhereTheyAreDrawn
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_fullscreen_mouse_run.sh $<TARGET_FILE:velmora>
                   $<TARGET_FILE:velmora_x_screen_probe>)
  set_tests_properties(EndToEnd.FullScreenAndLetterboxedMouseHitsTheButtonsWhereTheyAreDrawn PROPERTIES
                       TIMEOUT 420 RESOURCE_LOCK private_x_server LABELS real_window COST 100 SKIP_RETURN_CODE 77)
  add_test(NAME EndToEnd.WindowOfAnySizeTakesClicksWhereButtonsAreDrawnAndKeepsItsPlace
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_window_sizes_run.sh $<TARGET_FILE:velmora>
                   $<TARGET_FILE:velmora_x_screen_probe>)
  set_tests_properties(EndToEnd.WindowOfAnySizeTakesClicksWhereButtonsAreDrawnAndKeepsItsPlace PROPERTIES
                       TIMEOUT 420 RESOURCE_LOCK private_x_server LABELS real_window COST 70 SKIP_RETURN_CODE 77)
endif()
