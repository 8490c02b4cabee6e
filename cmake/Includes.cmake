# What the build and its checks share: the files holding a line, the quoted includes of a file,
# and the library of the program a header belongs to.

# The files among FILES that hold a line matching REGEX (read up to the first one).
function(quintara_files_with_line out regex)
  set(found)
  foreach(file ${ARGN})
    file(STRINGS ${file} line LIMIT_COUNT 1 REGEX "${regex}")
    if(line)
      list(APPEND found ${file})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The headers a file includes with quotes, as written.
function(quintara_quoted_includes out file)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(headers)
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    list(APPEND headers ${header})
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Defines target_of_<folder> in the caller for every "folder=target" pair.
macro(quintara_folder_targets)
  foreach(quintara_pair ${ARGN})
    string(REPLACE "=" ";" quintara_pair "${quintara_pair}")
    list(GET quintara_pair 0 quintara_folder)
    list(GET quintara_pair 1 quintara_target)
    set(target_of_${quintara_folder} ${quintara_target})
  endforeach()
endmacro()

# The library a header belongs to: the one of the deepest folder that holds it (uses the
# caller's target_of_<folder>); empty for a header of no library's folder.
macro(quintara_header_owner out header)
  get_filename_component(quintara_folder "${header}" DIRECTORY)
  set(${out})
  while(quintara_folder AND NOT ${out})
    if(DEFINED target_of_${quintara_folder})
      set(${out} ${target_of_${quintara_folder}})
    else()
      get_filename_component(quintara_folder ${quintara_folder} DIRECTORY)
    endif()
  endwhile()
endmacro()
