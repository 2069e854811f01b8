# Fails when a file below DIRECTORY includes a project header from a folder outside ALLOWED, a list
# of folder names with "|" between them.
file(GLOB_RECURSE files ${DIRECTORY}/*.h ${DIRECTORY}/*.cpp)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^#include \"")
  list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
  if(includes)
    message(SEND_ERROR "${file} may only include from ${ALLOWED}: ${includes}")
  endif()
endforeach()
