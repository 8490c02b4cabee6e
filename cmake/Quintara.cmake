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
#
# CALC names the directory's calculations: they build apart, in <name>_calc, which links
# nothing but the runtime rules and the other calculations it names in CALC_DEPS, and which
# defines QUINTARA_CALCULATION, so a calculation that reaches for a window, a control or
# the program-wide state stops the build (see ui/SoloFinestre.h). The window library links
# its calculations.
function(quintara_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS;CALC;CALC_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_CALC)
    list(TRANSFORM ARG_CALC PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${ARG_CALC})
    add_library(${name}_calc STATIC ${ARG_CALC})
    target_include_directories(${name}_calc PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name}_calc PRIVATE QUINTARA_CALCULATION)
    target_link_libraries(${name}_calc PUBLIC vb ${ARG_CALC_DEPS})
    target_precompile_headers(${name}_calc REUSE_FROM vb)
    list(APPEND ARG_DEPS ${name}_calc)
  endif()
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

# One test program per area: every .cpp below the test directory, but those of a folder
# with a CMakeLists.txt of its own. CTest runs it in a few shards rather than one
# process per case: starting a sanitized process costs more than most cases, and every
# case must hold up next to the others anyway, as it does when the program is run whole.
set(QUINTARA_TEST_SHARDS 4 CACHE STRING "CTest entries each test program is split into")
function(quintara_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS ${QUINTARA_TEST_SHARDS})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own})
    get_filename_component(dir ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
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
