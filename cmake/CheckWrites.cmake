# Outside common, no file of the program or its tools writes, renames or removes a file by itself:
# common's calls (common/FileAtomico.h, common/Giornale.h) take the folder's hold, write whole or not
# at all and check what the user confirmed replacing, and a write of its own would do none of it.
# Every file under ROOT/src and ROOT/tools but src/common is read; the files LIST names, each with the
# reason it writes by itself ("path | reason" a line, # for comments), are let be, and a name LIST
# keeps for a file that writes nothing any more, or that is gone, fails too, so the list says only
# what is true. Fails naming each file and what it found; touches STAMP (when given) when all is well.
cmake_policy(VERSION 3.22)

set(ammessi)
file(STRINGS ${LIST} righe_lista)
set(sbagliati)
foreach(riga ${righe_lista})
  if(riga MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT riga MATCHES "^[ \t]*([^ \t|]+)[ \t]*\\|[ \t]*([^ \t].*)$")
    list(APPEND sbagliati "  ${LIST}: \"${riga}\" is no \"path | reason\"")
    continue()
  endif()
  list(APPEND ammessi "${CMAKE_MATCH_1}")
endforeach()

# Each kind of call that writes, renames or removes a file, as a regular expression over one line.
set(primitive
  # The standard library's own.
  "(filesystem|fs)::(remove|remove_all|rename|copy|copy_file|resize_file|create_symlink|create_hard_link|create_directory_symlink)[ \t]*\\("
  "std::(basic_|w)?(o|)fstream"
  "(^|[^a-zA-Z_])(fopen|freopen|_wfopen)[ \t]*\\("
  # std::remove of a file and std::rename (the algorithm std::remove, which takes a range, is let be below).
  "std::(remove|rename)[ \t]*\\("
  # A using that lets a bare remove(p) or rename(a, b) reach the file system.
  "using[ \t]+namespace[ \t]+(std::)?filesystem"
  "using[ \t]+(std::)?filesystem::(remove|remove_all|rename|copy|copy_file|resize_file)"
  # The system's calls.
  "::(unlink|unlinkat|rename|renameat|renameat2|truncate|ftruncate|creat|write|pwrite|writev|link|linkat|symlink|symlinkat|mkstemp|mkostemp)[ \t]*\\("
  "(^|[^a-zA-Z_])open(at)?[ \t]*\\(.*O_(CREAT|TRUNC|WRONLY|RDWR|APPEND)"
  # Qt's.
  "QSaveFile"
  "QIODevice::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)"
  "QFile::(remove|rename|copy|link|resize|moveToTrash)"
  "QDir.*\\.(remove|removeRecursively|rename)[ \t]*\\("
  # common's bare writes, which take no hold and check nothing, in any spelling of the include.
  "#[ \t]*include[ \t]*[<\"][^>\"]*FileAtomicoInterno\\.h[>\"]"
)

# The words every one of them holds, so each file is read once and only its lines that hold one are
# matched (a regular expression here takes at most ten groups, too few for all of them at once).
set(parole "remove|rename|copy|resize|fstream|open|filesystem|unlink|truncate|creat|write|link|mkstemp|mkostemp|QSaveFile|QIODevice|FileAtomicoInterno")

file(GLOB_RECURSE files ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h)
set(trovati)
foreach(file ${files})
  file(RELATIVE_PATH rel ${ROOT} ${file})
  if(rel MATCHES "^src/common/")
    continue()
  endif()
  set(visti)
  file(STRINGS ${file} righe REGEX "${parole}")
  foreach(r ${righe})
      set(scrive FALSE)
      foreach(re ${primitive})
        if(r MATCHES "${re}")
          set(scrive TRUE)
          break()
        endif()
      endforeach()
      if(NOT scrive)
        continue()
      endif()
      string(STRIP "${r}" r)
      # A comment that names a call is no call.
      if(r MATCHES "^//")
        continue()
      endif()
      # The algorithm std::remove, over a range, removes no file.
      if(r MATCHES "std::remove[ \t]*\\([^,]*(begin|end)[ \t]*\\(" AND NOT r MATCHES "std::remove[ \t]*\\([^,]*(c_str|string|data)[ \t]*\\(\\)[ \t]*\\)")
        continue()
      endif()
      list(APPEND visti "${r}")
  endforeach()
  if(NOT visti)
    continue()
  endif()
  list(APPEND trovati ${rel})
  if(rel IN_LIST ammessi)
    continue()
  endif()
  list(GET visti 0 primo)
  list(APPEND sbagliati "  ${rel} writes, renames or removes a file by itself (${primo}): go through common/FileAtomico.h or common/Giornale.h, or name it in ${LIST} with the reason")
endforeach()
foreach(nome ${ammessi})
  if(NOT nome IN_LIST trovati)
    list(APPEND sbagliati "  ${LIST} names ${nome}, which writes no file by itself (or is gone): take it off the list")
  endif()
endforeach()

if(sbagliati)
  string(REPLACE ";" "\n" sbagliati "${sbagliati}")
  message(FATAL_ERROR "The program's writes:\n${sbagliati}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
