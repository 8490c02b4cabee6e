# The platform layer (ui, vb) is made of shared libraries, so the program and the control
# library libTidebar, which the program loads at run time, share one application object.
# Everything is compiled position independent alike, so one precompiled header serves
# shared libraries, static libraries and programs.
add_compile_options(-fPIC)
# Every shared library of the build lands in one folder: the program looks for the control
# libraries beside the platform library.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# One library target per source directory: every .cpp of the directory but main.cpp goes in.
# SHARED makes it a shared library instead of a static one.
function(quintara_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    if(ARG_SHARED)
      add_library(${name} SHARED ${sources})
      # No <name>_EXPORTS macro: it would make the shared precompiled header unusable.
      set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    else()
      add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(NOT name STREQUAL "vb")
      target_precompile_headers(${name} REUSE_FROM vb)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per test directory. CTest runs it in a few shards rather than one
# process per case: starting a sanitized process costs more than most cases, and every
# case must hold up next to the others anyway, as it does when the program is run whole.
set(QUINTARA_TEST_SHARDS 4 CACHE STRING "CTest entries each test program is split into")
function(quintara_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS ${QUINTARA_TEST_SHARDS})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QUINTARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                              QUINTARA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_precompile_headers(${name} REUSE_FROM testsupport)
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${name})
    set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT 600 ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
