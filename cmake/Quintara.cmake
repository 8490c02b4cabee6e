include(${CMAKE_CURRENT_LIST_DIR}/Includes.cmake)

# The platform layer (ui, vb) is made of shared libraries, so the program and the control
# library libTidebar, which the program loads at run time, share one application object.
# Everything is compiled position independent alike, so one precompiled header serves
# shared libraries, static libraries and programs.
add_compile_options(-fPIC)
# Every shared library of the build lands in one folder: the program looks for the control
# libraries beside the platform library.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# The precompiled headers. Calculations see the standard headers only (vb's); every other
# target, windows and test programs alike, gets what every window includes: the platform
# layer's forms and controls, the program-wide state and the standard headers they use,
# parsed once for the whole build. The test programs' header adds GoogleTest to the same list.
set(QUINTARA_PCH_STD <string> <string_view> <vector> <cstdint>)
set(QUINTARA_PCH_WINDOWS ${QUINTARA_PCH_STD} <algorithm> <array> <map> <memory> <optional> <set>
    "${PROJECT_SOURCE_DIR}/src/ui/App.h" "${PROJECT_SOURCE_DIR}/src/ui/Form.h"
    "${PROJECT_SOURCE_DIR}/src/ui/Controls.h" "${PROJECT_SOURCE_DIR}/src/ui/ListView.h"
    "${PROJECT_SOURCE_DIR}/src/common/Context.h")

# A library of the program, named after its folder (src/stats/delays is stats_delays): every
# .cpp of the folder but main.cpp goes in. SHARED makes it a shared library.
#
# DEPS names every target whose headers the folder's files include (the include check
# below holds the build to it); HEADERS a target whose interface headers they include
# without linking it (the control library, which the program loads at run time).
#
# Calculations build apart, in <name>_calc: a .cpp whose first include is
# "common/SoloCalcolo.h" is one. <name>_calc links nothing but the runtime rules and the
# calculations of the targets in DEPS, and defines QUINTARA_CALCULATION, so a calculation
# that reaches for a window, a control or the program-wide state stops the build (see
# ui/SoloFinestre.h). The window library links its calculations.
#
# A Windows.cpp in the folder registers its windows (QUINTARA_FINESTRE, ui/Registro.h); every
# program that links the library gets them.
function(quintara_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS;HEADERS;CALC;CALC_DEPS" ${ARGN})
  if(ARG_CALC OR ARG_CALC_DEPS)
    message(FATAL_ERROR "${name}: CALC lists are gone; a calculation's .cpp includes \"common/SoloCalcolo.h\" first")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  quintara_files_with_line(calc "^#include \"common/SoloCalcolo\\.h\"" ${sources})
  if(calc)
    list(REMOVE_ITEM sources ${calc})
    add_library(${name}_calc STATIC ${calc})
    target_include_directories(${name}_calc PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name}_calc PRIVATE QUINTARA_CALCULATION)
    target_link_libraries(${name}_calc PUBLIC vb)
    foreach(dep ${ARG_DEPS})
      target_link_libraries(${name}_calc PUBLIC $<TARGET_NAME_IF_EXISTS:${dep}_calc>)
    endforeach()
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
    if(name STREQUAL "vb")
      target_precompile_headers(vb PRIVATE ${QUINTARA_PCH_STD})
    else()
      target_precompile_headers(${name} REUSE_FROM quintara_pch)
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Windows.cpp)
      # The registrations are reached by no call: the linker is told to keep them.
      target_compile_definitions(${name} PRIVATE QUINTARA_TARGET=${name})
      target_link_options(${name} INTERFACE "LINKER:-u,quintara_finestre_${name}")
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  # For the include check: the folder the target stands for and what it declares.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY QUINTARA_FOLDERS "${folder}=${name}")
  string(REPLACE ";" "," declared "${ARG_DEPS};${ARG_HEADERS}")
  set_property(GLOBAL APPEND PROPERTY QUINTARA_CHECKS "${name}|${CMAKE_CURRENT_SOURCE_DIR}|${declared}")
endfunction()

# An area (stats, forecast...): every subfolder with a CMakeLists.txt is one of its
# subsystems, target <area>_<folder>; the area's target links them all.
function(quintara_area area)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(subsystems)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    get_filename_component(folder ${dir} NAME)
    add_subdirectory(${folder})
    if(NOT TARGET ${area}_${folder})
      message(FATAL_ERROR "${dir} must define the target ${area}_${folder}")
    endif()
    list(APPEND subsystems ${area}_${folder})
  endforeach()
  # ARGN: what the area folder's own files include.
  quintara_library(${area} DEPS ${ARGN})
  get_target_property(type ${area} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${area} INTERFACE ${subsystems})
  else()
    target_link_libraries(${area} PUBLIC ${subsystems})
  endif()
endfunction()

# The build fails when a file of a library includes a header of another library of the
# program that the library does not name in DEPS, or when DEPS names a library of the
# program whose headers none of its files include, or when two files define a type of one
# name in one namespace. Run once the whole tree is known.
function(quintara_include_checks)
  get_property(folders GLOBAL PROPERTY QUINTARA_FOLDERS)
  get_property(checks GLOBAL PROPERTY QUINTARA_CHECKS)
  set(map_file ${PROJECT_BINARY_DIR}/quintara_folders.txt)
  string(REPLACE ";" "\n" map_text "${folders}")
  file(CONFIGURE OUTPUT ${map_file} CONTENT "${map_text}\n")
  # Ninja makes the folder of an output itself; Unix Makefiles does not.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include_checks)
  set(stamps)
  foreach(check ${checks})
    string(REPLACE "|" ";" fields "${check}")
    list(GET fields 0 name)
    list(GET fields 1 dir)
    list(GET fields 2 declared)
    file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set(stamp ${PROJECT_BINARY_DIR}/include_checks/${name}.ok)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DDIR=${dir} "-DDECLARED=${declared}" -DMAP=${map_file}
              -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      DEPENDS ${files} ${map_file} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
              ${PROJECT_SOURCE_DIR}/cmake/Includes.cmake
      COMMENT "Checking the includes of ${name}" VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  # And no class or struct name has two homes (cmake/CheckTypeNames.cmake says why).
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  set(stamp ${PROJECT_BINARY_DIR}/include_checks/type_names.ok)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/src -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckTypeNames.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckTypeNames.cmake
    COMMENT "Checking that no type name has two homes" VERBATIM)
  list(APPEND stamps ${stamp})
  add_custom_target(include_checks ALL DEPENDS ${stamps})
  # The libraries wait for the check, so a wrong include stops the build before it compiles.
  foreach(check ${checks})
    string(REGEX REPLACE "\\|.*" "" name "${check}")
    get_target_property(type ${name} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${name} include_checks)
    endif()
  endforeach()
endfunction()

# No library or program outside common writes, renames or removes a file by itself, but for the files
# cmake/ScrittureProprie.txt names with their reasons: each target's objects are checked, once built,
# for what they link (cmake/CheckWrites.cmake), and a failing check fails the build. The files the list
# names are built each in an object of its own, so that what they link is told from their batch's.
# Run once the whole tree, tools included, is known.
function(quintara_write_checks)
  if(NOT CMAKE_NM)
    message(FATAL_ERROR "The check of the program's writes reads what each library links with nm, which was not found: install binutils")
  endif()
  set(list_file ${PROJECT_SOURCE_DIR}/cmake/ScrittureProprie.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  set(listed)
  file(STRINGS ${list_file} lines)
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*([^ \t|]+)[ \t]*\\|[ \t]*([^ \t].*)$")
      message(FATAL_ERROR "${list_file}: \"${line}\" is no \"path | reason\"")
    endif()
    list(APPEND listed ${CMAKE_MATCH_1})
  endforeach()
  # Every target of src/ and tools/ but common's.
  set(targets)
  set(dirs ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    if(dir MATCHES "^${PROJECT_SOURCE_DIR}/src/common(/|$)")
      continue()
    endif()
    get_property(dir_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${dir_targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        list(APPEND targets ${target})
      endif()
    endforeach()
  endwhile()
  # Each file the list names is a source of one of them, built alone.
  set(listed_of)
  foreach(rel ${listed})
    set(owner)
    foreach(target ${targets})
      get_target_property(target_dir ${target} SOURCE_DIR)
      get_target_property(sources ${target} SOURCES)
      foreach(source ${sources})
        get_filename_component(source ${source} ABSOLUTE BASE_DIR ${target_dir})
        if(source STREQUAL "${PROJECT_SOURCE_DIR}/${rel}")
          set(owner ${target})
        endif()
      endforeach()
    endforeach()
    if(NOT owner)
      message(FATAL_ERROR "${list_file} names ${rel}, which no library or program outside src/common builds: take it off the list")
    endif()
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${rel} TARGET_DIRECTORY ${owner} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    set_property(GLOBAL APPEND PROPERTY QUINTARA_LISTED_${owner} ${rel})
  endforeach()
  # What reading a file through std::ifstream links with the build's flags.
  add_library(quintara_sonda_scritture OBJECT ${PROJECT_SOURCE_DIR}/cmake/SondaScritture.cpp)
  set_target_properties(quintara_sonda_scritture PROPERTIES UNITY_BUILD OFF)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/write_checks)
  set(stamps)
  foreach(target ${targets})
    get_property(target_listed GLOBAL PROPERTY QUINTARA_LISTED_${target})
    string(REPLACE ";" "|" target_listed "${target_listed}")
    get_target_property(target_dir ${target} SOURCE_DIR)
    set(stamp ${PROJECT_BINARY_DIR}/write_checks/${target}.ok)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DTARGET=${target} "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${target}>,|>"
              "-DSOURCES=$<JOIN:$<TARGET_PROPERTY:${target},SOURCES>,|>" -DSOURCE_DIR=${target_dir}
              "-DLISTED=${target_listed}" -DROOT=${PROJECT_SOURCE_DIR} -DLIST=${list_file}
              "-DSONDA=$<TARGET_OBJECTS:quintara_sonda_scritture>" -DSTAMP=${stamp}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckWrites.cmake
      DEPENDS $<TARGET_OBJECTS:${target}> $<TARGET_OBJECTS:quintara_sonda_scritture>
              ${PROJECT_SOURCE_DIR}/cmake/CheckWrites.cmake ${PROJECT_SOURCE_DIR}/cmake/Includes.cmake ${list_file}
      COMMENT "Checking that ${target} writes no file outside common's calls" VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(write_checks ALL DEPENDS ${stamps})
  # A generator of one build file per folder (Unix Makefiles) knows no other folder's objects by their
  # files alone: the check waits for the targets themselves.
  add_dependencies(write_checks ${targets} quintara_sonda_scritture)
endfunction()

# The owner of the windows' precompiled header: a library of one empty file.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/quintara_pch.cpp CONTENT "// The precompiled header's owner.\n")
add_library(quintara_pch STATIC ${PROJECT_BINARY_DIR}/quintara_pch.cpp)
target_include_directories(quintara_pch PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_precompile_headers(quintara_pch PRIVATE ${QUINTARA_PCH_WINDOWS})

# The libraries of the program that files include, following the tests' own headers (found
# in DIRS) to the headers of the program they include. A test header beside a helper source of
# the same name (tests/common/ArchiviProva.h and .cpp) stands for the helper library of its
# folder, <folder>_prova. The tools' folders stand for their libraries. AREA: the area the
# files test.
function(quintara_included_targets out)
  cmake_parse_arguments(ARG "" "AREA" "FILES;DIRS" ${ARGN})
  get_property(folders GLOBAL PROPERTY QUINTARA_FOLDERS)
  quintara_folder_targets(${folders} quintara-demo=demo quintara-converti=converti)
  set(todo ${ARG_FILES})
  set(seen)
  set(found)
  while(todo)
    list(POP_FRONT todo file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    quintara_quoted_includes(headers ${file})
    foreach(header ${headers})
      get_filename_component(folder ${header} DIRECTORY)
      if(folder STREQUAL ARG_AREA AND header MATCHES "/Windows\\.h$")
        # The registration of the tests' own area needs none of its libraries: it registers
        # those linked. Another area's windows are opened by name: the area comes whole.
        continue()
      endif()
      quintara_header_owner(owner ${header})
      if(owner)
        list(APPEND found ${owner})
        continue()
      endif()
      foreach(dir ${ARG_DIRS})
        if(EXISTS ${dir}/${header})
          get_filename_component(path ${dir}/${header} REALPATH)
          list(APPEND todo ${path})
          string(REGEX REPLACE "\\.h$" ".cpp" helper ${path})
          if(EXISTS ${helper} AND NOT helper MATCHES "_test\\.cpp$" AND NOT helper MATCHES "/tests/support/")
            get_filename_component(helper_dir ${helper} DIRECTORY)
            get_filename_component(helper_area ${helper_dir} NAME)
            list(APPEND found ${helper_area}_prova)
            list(APPEND todo ${helper})
          endif()
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The sanitizers' options for every test entry of the folder where it is called. A report's
# allocation and free stacks keep ten frames: AddressSanitizer records the stack of every
# allocation, and its default thirty frames cost a tenth of the test run for frames that a report
# seldom needs. The options go before the caller's own, which win:
# ASAN_OPTIONS=malloc_context_size=30 ctest ... gives the whole stacks back. Entries found at
# test time (gtest_discover_tests) take QUINTARA_TEST_ASAN in their PROPERTIES.
set(QUINTARA_TEST_ASAN "ASAN_OPTIONS=string_prepend:malloc_context_size=10:")
function(quintara_test_environment)
  get_property(done DIRECTORY PROPERTY QUINTARA_TEST_ENVIRONMENT)
  if(done OR NOT QUINTARA_SANITIZE)
    return()
  endif()
  set_property(DIRECTORY PROPERTY QUINTARA_TEST_ENVIRONMENT ON)
  # At the end of the folder, so every entry it registers gets them.
  cmake_language(DEFER CALL quintara_set_test_environment)
endfunction()

function(quintara_set_test_environment)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${QUINTARA_TEST_ASAN})
  endforeach()
endfunction()

# The test programs of one area of tests (tests/stats...): one for each folder with tests, the
# area's own (<area>_tests) and each subfolder's without a CMakeLists.txt of its own
# (<area>_<folder>_tests), every *_test.cpp of the folder. A program links what its tests
# include (quintara_included_targets), the library of the folder it tests (tests/stats/delays
# tests stats_delays) and DEPS, so a change in one subsystem relinks the programs that test it
# and those of the subsystems built on it. The helper sources of the area's folder (no _test
# suffix) build once, in <area>_prova. INCLUDES: more folders of test headers.
#
# CTest runs each program in SHARDS entries (one by default): starting a sanitized process
# costs more than most cases, and every case must hold up next to the others anyway, as it
# does when the program is run whole.
function(quintara_tests area)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS;INCLUDES" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  quintara_test_environment()
  set(area_dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(dirs ${area_dir} ${ARG_INCLUDES} ${PROJECT_SOURCE_DIR}/tests)
  file(GLOB helpers CONFIGURE_DEPENDS ${area_dir}/*.cpp)
  list(FILTER helpers EXCLUDE REGEX "_test\\.cpp$")
  if(helpers)
    file(GLOB helper_headers ${area_dir}/*.h)
    quintara_included_targets(helper_deps FILES ${helpers} ${helper_headers} DIRS ${dirs} AREA ${area})
    list(REMOVE_ITEM helper_deps ${area}_prova)
    add_library(${area}_prova STATIC ${helpers})
    target_include_directories(${area}_prova PUBLIC ${area_dir} ${ARG_INCLUDES})
    target_link_libraries(${area}_prova PUBLIC ${helper_deps} testsupport)
    target_compile_definitions(${area}_prova PRIVATE QUINTARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                      QUINTARA_BINARY_DIR="${PROJECT_BINARY_DIR}")
    target_precompile_headers(${area}_prova REUSE_FROM testsupport)
  endif()
  set(programs ${area_dir}=${area}_tests=${area})
  file(GLOB subdirs LIST_DIRECTORIES true ${area_dir}/*)
  foreach(sub ${subdirs})
    if(IS_DIRECTORY ${sub} AND NOT EXISTS ${sub}/CMakeLists.txt)
      get_filename_component(folder ${sub} NAME)
      list(APPEND programs ${sub}=${area}_${folder}_tests=${area}_${folder})
    endif()
  endforeach()
  foreach(program ${programs})
    string(REPLACE "=" ";" program "${program}")
    list(GET program 0 dir)
    list(GET program 1 name)
    list(GET program 2 tested)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
    if(NOT sources)
      continue()
    endif()
    file(GLOB headers ${dir}/*.h)
    quintara_included_targets(deps FILES ${sources} ${headers} DIRS ${dir} ${dirs} AREA ${area})
    if(TARGET ${tested})
      list(APPEND deps ${tested})
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${dir} ${area_dir} ${ARG_INCLUDES})
    target_link_libraries(${name} PRIVATE ${deps} ${ARG_DEPS} testsupport GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE QUINTARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                QUINTARA_BINARY_DIR="${PROJECT_BINARY_DIR}")
    target_precompile_headers(${name} REUSE_FROM testsupport)
    if(ARG_SHARDS EQUAL 1)
      add_test(NAME ${name} COMMAND ${name})
      set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    else()
      math(EXPR last "${ARG_SHARDS} - 1")
      foreach(shard RANGE ${last})
        add_test(NAME ${name}_${shard} COMMAND ${name})
        set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT 600 ENVIRONMENT
                             "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
      endforeach()
    endif()
  endforeach()
endfunction()

# A file shipped built into a library: its bytes as a C initialiser list ("0x41,0x42,") in
# INCLUDE_NAME under the folder's binary directory, which the target includes; the build is
# configured again when the file changes.
function(quintara_embedded_file target file include_name)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${include_name} CONTENT "${bytes}\n")
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
