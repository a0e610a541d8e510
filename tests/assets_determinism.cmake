# Building the packs twice gives identical bytes (only where this build generates them).
if(TARGET velmora-assets)
  add_test(NAME assets_are_deterministic
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/assets_determinism.sh $<TARGET_FILE:velmora-assets>
            ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(assets_are_deterministic PROPERTIES TIMEOUT 600 LABELS slow COST 50)
endif()
