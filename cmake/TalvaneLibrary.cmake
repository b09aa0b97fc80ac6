# talvane_library(<name> FOLDER <folder under src> [SOURCES ...] [USES ...] [PRIVATE_USES ...])
#
# One library per folder of src: its headers are reachable as "<folder>/X.h"
# only by targets that link it. The folder is linked into a staging folder of
# its own in the build tree, and only that staging folder goes on the include
# path, so including a header of a library that is not linked fails to compile.
# USES: libraries its headers include (passed on to what links it);
# PRIVATE_USES: libraries only its sources include. A library without SOURCES
# is headers only.
function(talvane_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;USES;PRIVATE_USES" ${ARGN})
  set(stage ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${stage}/${ARG_FOLDER} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${stage}/${ARG_FOLDER})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${ARG_FOLDER} ${stage}/${ARG_FOLDER} SYMBOLIC)
  endif()
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${stage})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${stage})
    target_link_libraries(${name} INTERFACE ${ARG_USES})
  endif()
endfunction()
