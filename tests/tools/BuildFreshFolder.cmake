# Configures the project into an empty folder with the given generator and builds the include
# checks, the first step of every build: a generator that makes no folder for a custom
# command's output of its own (Unix Makefiles) must still get through it.
# Usage: cmake -DSRC=<source folder> -DWORK=<empty folder> -DGENERATOR=<name> -P BuildFreshFolder.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SRC} -B ${WORK} -G ${GENERATOR} -DQUINTARA_TESTS=OFF
                RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "Configuring a fresh folder with ${GENERATOR} failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target include_checks
                RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(REMOVE_RECURSE ${WORK})
if(NOT built EQUAL 0)
  message(FATAL_ERROR "The include checks failed in a fresh ${GENERATOR} folder:\n${out}")
endif()
