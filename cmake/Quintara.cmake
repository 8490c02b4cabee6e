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

# One test program per test directory, every case registered with CTest.
function(quintara_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QUINTARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                              QUINTARA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_precompile_headers(${name} REUSE_FROM testsupport)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
