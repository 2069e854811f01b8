# The few kinds of target that the project is made of.

set(ZARPO_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(ZARPO_SAMPLE_DIR ${PROJECT_BINARY_DIR}/sample)

# zarpo_library(FOLDER [EXCEPT subfolder...] [MAY_INCLUDE folder...])
# Makes zarpo_FOLDER from every source below src/FOLDER but the *_main.cpp files and the subfolders
# that are built apart. A test holds the folder to the list of those that it may include.
function(zarpo_library folder)
  cmake_parse_arguments(arg "" "" "MAY_INCLUDE;EXCEPT" ${ARGN})
  set(directory ${PROJECT_SOURCE_DIR}/src/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  foreach(subfolder IN LISTS arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/src/${folder}/${subfolder}/")
  endforeach()
  add_library(zarpo_${folder} STATIC ${sources})
  target_include_directories(zarpo_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set(allowed ${folder})
  foreach(other IN LISTS arg_MAY_INCLUDE)
    target_link_libraries(zarpo_${folder} PUBLIC zarpo_${other})
    string(APPEND allowed "|${other}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZARPO_LIBRARIES zarpo_${folder})
  add_test(NAME Includes.${folder}
           COMMAND ${CMAKE_COMMAND} -DDIRECTORY=${directory} -DALLOWED=${allowed}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
endfunction()

# zarpo_executable(NAME MAIN LIBRARY) makes bin/NAME.
function(zarpo_executable name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZARPO_BIN_DIR})
  set_property(GLOBAL APPEND PROPERTY ZARPO_EXECUTABLES ${name})
endfunction()

# zarpo_program(NAME MAIN LIBRARY [DIRECTORY dir]) makes bin/NAME.EXE, which the sample installation
# holds in C:\ZARPO or in the given directory below it.
function(zarpo_program name main library)
  cmake_parse_arguments(arg "" DIRECTORY "" ${ARGN})
  zarpo_executable(${name} ${main} ${library})
  set_target_properties(${name} PROPERTIES SUFFIX .EXE INSTALLED_IN "ZARPO/${arg_DIRECTORY}")
  set_property(GLOBAL APPEND PROPERTY ZARPO_PROGRAMS ${name})
  if(NOT ZARPO_SANITIZE)
    # Many keys start a program, and most of a start would go into loading shared libraries.
    target_link_options(${name} PRIVATE -static -Wl,--gc-sections)
  endif()
endfunction()

# zarpo_tests(FOLDER) makes FOLDER_tests from every source below tests/FOLDER.
function(zarpo_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE zarpo_test_support GTest::gmock_main)
  # Optimising the tests themselves would take longer than running them.
  target_compile_options(${folder}_tests PRIVATE -O0)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 300)
endfunction()
