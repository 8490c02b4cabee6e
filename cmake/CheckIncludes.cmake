# The include check of one library (see quintara_include_checks): every "area/folder/File.h"
# that a .cpp or .h of DIR includes must belong to NAME itself or to a library named in
# DECLARED; every library of the program in DECLARED must have a header included somewhere.
# MAP holds "folder=target" lines for every library of the program (folders under src/).
# And the areas keep their direction: an area includes common, shell and the areas below it in
# QUINTARA_ORDINE_AREE, never one above (common and shell include no area).
cmake_policy(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/Includes.cmake)
file(STRINGS ${MAP} lines)
quintara_folder_targets(${lines})
set(targets)
foreach(line ${lines})
  string(REGEX REPLACE ".*=" "" target "${line}")
  list(APPEND targets ${target})
endforeach()
string(REPLACE "," ";" declared "${DECLARED}")
list(APPEND declared ${NAME}_calc)

# Lowest first: what two areas share goes down to the lower one, or to common.
set(QUINTARA_ORDINE_AREE common shell archive bets stats forecast cyclometry rational)
string(REGEX REPLACE ".*/src/([^/]+)(/.*)?$" "\\1" area "${DIR}")
list(FIND QUINTARA_ORDINE_AREE "${area}" livello)

file(GLOB files ${DIR}/*.cpp ${DIR}/*.h)
set(wrong)
set(used)
foreach(file ${files})
  quintara_quoted_includes(headers ${file})
  foreach(header ${headers})
    # A folder's internal header ("...Interno.h") is its own: common's bare file writes, which take no
    # hold and check nothing, stay out of reach of every window and store.
    get_filename_component(cartella_inclusa "${header}" DIRECTORY)
    if(header MATCHES "Interno\\.h$" AND NOT DIR MATCHES "/src/${cartella_inclusa}$")
      get_filename_component(shown ${file} NAME)
      list(APPEND wrong "  ${shown} includes \"${header}\", internal to ${cartella_inclusa}")
    endif()
    quintara_header_owner(owner ${header})
    if(NOT owner OR owner STREQUAL NAME)
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" area_incluso "${header}")
    list(FIND QUINTARA_ORDINE_AREE "${area_incluso}" livello_incluso)
    if(livello GREATER_EQUAL 0 AND livello_incluso GREATER livello)
      get_filename_component(shown ${file} NAME)
      list(APPEND wrong "  ${shown} includes \"${header}\" of the area ${area_incluso}, above ${area}: an area includes only the areas below it")
    endif()
    list(APPEND used ${owner})
    if(NOT owner IN_LIST declared)
      get_filename_component(shown ${file} NAME)
      list(APPEND wrong "  ${shown} includes \"${header}\" of ${owner}, which DEPS does not name")
    endif()
  endforeach()
endforeach()
# The writes of files by themselves are refused by what each target links (cmake/CheckWrites.cmake).
foreach(dep ${declared})
  if(dep IN_LIST targets AND NOT dep IN_LIST used)
    list(APPEND wrong "  DEPS names ${dep}, whose headers no file includes")
  endif()
endforeach()
if(wrong)
  string(REPLACE ";" "\n" wrong "${wrong}")
  message(FATAL_ERROR "${NAME} (${DIR}/CMakeLists.txt):\n${wrong}")
endif()
file(TOUCH ${STAMP})
