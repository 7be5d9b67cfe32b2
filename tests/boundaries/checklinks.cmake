# Fails when any of PROGRAMS needs a Qt WebEngine library at run time. Reads
# each built program's dynamic section (READELF -d): our libraries are
# static, so whatever of the engine a program links, through any chain of
# libraries, is a NEEDED entry of the program itself. Checking the built
# file rather than the declared links catches every way in. Every program
# must need Qt Core: a program whose section reads as empty proves nothing.
set(failed "")
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND "${READELF}" -d "${program}"
    RESULT_VARIABLE result OUTPUT_VARIABLE dynamic ERROR_VARIABLE error)
  if(NOT result EQUAL 0 OR NOT dynamic MATCHES "\\(NEEDED\\)[^\n]*libQt6Core\\.so")
    message(SEND_ERROR "cannot read what ${program} links: ${error}")
  elseif(dynamic MATCHES "\\(NEEDED\\)[^\n]*(libQt6WebEngine[A-Za-z]*\\.so)")
    list(APPEND failed "${program} (${CMAKE_MATCH_1})")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n  " failed)
  message(FATAL_ERROR "links Qt WebEngine:\n  ${failed}")
endif()
list(LENGTH PROGRAMS count)
message(STATUS "${count} programs link no Qt WebEngine")
