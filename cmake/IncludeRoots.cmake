# Each library gets an include root of its own, holding only its headers,
# under the folder name that includes use ("settings/settingskeys.h"). A
# library therefore sees the headers of itself and of the libraries it links,
# and an include across a boundary that is not linked fails to compile.
#
# brawlscope_include_root(<target> FOLDER <name> HEADERS <header>...)
# links each header (relative to the current source folder) into
# <build>/include/<target>/<name>/ and makes that root the target's include
# directory, PUBLIC for a compiled library, INTERFACE for a header-only one.
function(brawlscope_include_root target)
  cmake_parse_arguments(ARG "" "FOLDER" "HEADERS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # A header removed from the list must not linger in the root.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${ARG_FOLDER})
  foreach(header IN LISTS ARG_HEADERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${ARG_FOLDER}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
