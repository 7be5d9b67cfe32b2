# Asks the compiler whether `#include "HEADER"` finds a file with the include
# directories INCLUDES, and fails unless it does (EXPECT=visible) or does not
# (EXPECT=hidden). Only the header itself is looked up, not what it includes.
# The probe is named after the test (PROBE): tests of one header for two
# libraries run side by side and must not share it.
set(probe "${CMAKE_CURRENT_BINARY_DIR}/boundary_${PROBE}.cpp")
file(WRITE "${probe}" "#if !__has_include(\"${HEADER}\")\n#error not found\n#endif\n")
set(flags "")
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(COMMAND "${COMPILER}" -E ${flags} "${probe}"
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
file(REMOVE "${probe}")
if(EXPECT STREQUAL "visible" AND NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} is not visible, with: ${INCLUDES}")
elseif(EXPECT STREQUAL "hidden" AND result EQUAL 0)
  message(FATAL_ERROR "${HEADER} is visible across a library boundary, with: ${INCLUDES}")
endif()
