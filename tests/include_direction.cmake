# Nothing includes a header from a layer above its own (see docs/architecture.md).
add_test(NAME IncludeDirection
  COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/check_include_direction.sh ${CMAKE_SOURCE_DIR})
