# The replay test reads the driver's PNG screenshots back with zlib.
pkg_check_modules(ZLIB_FOR_TESTS REQUIRED IMPORTED_TARGET zlib)
target_link_libraries(velmora_tests PRIVATE PkgConfig::ZLIB_FOR_TESTS)
add_dependencies(velmora_tests velmora-replay)
