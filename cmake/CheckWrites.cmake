# Outside common, no file of the program or its tools writes, renames or removes a file by itself:
# common's calls (common/FileAtomico.h, common/Giornale.h) take the folder's hold, write whole or not
# at all and check what the user confirmed replacing, and a write of its own would do none of it.
#
# What a file calls is read from what its compiled objects link, not from how its text spells it: the
# undefined symbols of each object of one target (nm, demangled) are matched against the calls that
# write, rename or remove a file (the system's, the standard library's streams and filesystem calls,
# Qt's file classes and a printer given a file, common's bare steps), so that no alias, header, macro
# or spelling hides one. An object of a unity batch holds several sources: the check names them all;
# the files LIST names are built each in an object of its own, so that only they are let be. Where a
# symbol can't tell a write from a read (the system's open and fopen, QFile::open, a file stream's
# opening, which an optimising build links for a plain std::ifstream too), the sources of the object
# and the headers of the tree they include are read too: each such call must name a read-only mode in
# its own words on its line, and no file stream is given a mode that writes, or one kept in a variable.
#
# -DNM=nm -DTARGET=name -DOBJECTS=a.o|b.o|... -DSOURCES=x.cpp|... -DSOURCE_DIR=<its folder> (the target's
# own sources, to name the object of a file built alone) -DLISTED=path|... (the files of this target LIST names, relative
# to ROOT) -DROOT=<source tree> -DLIST=<cmake/ScrittureProprie.txt> -DSONDA=probe.o (an object that
# only reads a file through std::ifstream, built with the same flags: what it links is no write, as
# an optimising build inlines the stream's opening into its own calls) [-DSTAMP=file touched when all
# is well]. A file LIST names that links no such call fails too, so the list says only what is true.
cmake_policy(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/Includes.cmake)

# The calls that write, rename or remove a file, each "what it is|regular expression over one
# demangled symbol".
set(scritture
  # The system's (and the C library's above it).
  "a call of the system that writes, renames or removes a file|^(creat|creat64|rename|renameat|renameat2|remove|unlink|unlinkat|rmdir|truncate|truncate64|ftruncate|ftruncate64|link|linkat|symlink|symlinkat|write|pwrite|pwrite64|writev|pwritev|pwritev2|copy_file_range|sendfile|sendfile64|posix_fallocate|posix_fallocate64|fallocate|fallocate64|mknod|mkfifo)$"
  "a temporary file of the system's|^(tmpfile|tmpfile64|mkstemp|mkstemp64|mkostemp|mkostemp64|mkstemps|mkostemps|mkdtemp|tmpnam|tempnam)$"
  "a call of the system made by its number, which may be any of them|^syscall$"
  "a program run from it, which may write anything|^(system|popen|execv|execve|execvp|execvpe|execl|execlp|execle|fexecve|posix_spawn|posix_spawnp|fork|vfork)$|^QProcess::(start|startDetached|execute|startCommand)\\("
  # The standard library's.
  "a stream that writes a file|std::(basic_ofstream|basic_fstream)<"
  "a stream buffer opened on a file|std::(basic_filebuf<.*>::open|__basic_file<.*>::(open|sys_open))\\("
  "a filesystem call that writes, renames or removes|filesystem::(v1::)?(__cxx11::)?(remove|remove_all|rename|copy|copy_file|copy_symlink|resize_file|create_symlink|create_hard_link|create_directory_symlink)\\("
  # Qt's.
  "a QFile call that changes a file|^QFile(Device)?::(remove|rename|copy|link|resize|moveToTrash)\\("
  "a QDir call that removes or renames|^QDir::(remove|rename|rmdir|rmpath|removeRecursively)\\("
  "a Qt class that writes a file of its own|(^|for )(QSaveFile|QTemporaryFile|QTemporaryDir|QLockFile|QSettings|QTextDocumentWriter)(::|$)"
  "a Qt writer on a file name|^(QPdfWriter::QPdfWriter\\(QString|QImageWriter::QImageWriter\\(QString|QImageWriter::setFileName|QImage::save\\(QString|QPixmap::save\\(QString|QFileSystemModel::(remove|rmdir)\\()"
  # A printer given a file name writes there whatever a painter then draws on it (a print to PDF).
  "a printer that prints to a file|^QPrinter::setOutputFileName\\("
  # common's bare steps, which take no hold and check nothing (common/FileAtomicoInterno.h).
  "a bare write of common's|^common::(ScriviFileNonTrattenuto|ScriviFileNonTrattenutoAPezzi|ScriviTemporaneo|RinominaFile|CollegaFile|RimuoviFile|SvuotaFile|CopiaDataScrittura)\\("
)
# The calls that open a file for reading or for writing as their mode says.
set(apertura_c "^(open|open64|openat|openat64|__open_2|__open64_2|__openat_2|__openat64_2|fopen|fopen64|freopen|freopen64|fdopen)$")
set(apertura_qt "^QFile(Device)?::(QFile\\(|open\\()")
# A file stream's opening: a read's own (std::ifstream's), or, where an optimising build inlines the
# read's opening into its own calls, the stream buffer's too (what the probe links).
set(apertura_flusso "^std::(basic_ifstream<.*>::(basic_ifstream|open)|basic_filebuf<.*>::open|__basic_file<.*>::(open|sys_open))\\(")

# The same calls as a source spells them. A call: the name, not after a word (a declaration, "Type
# open(...)") but after "return"; its mode read-only and literal on the line.
set(nomi_c "open|open64|openat|openat64|fopen|fopen64|freopen|freopen64|fdopen")
set(chiamata_c "(^|[^A-Za-z0-9_ \t.>]|return)[ \t]*(::[ \t]*)?(${nomi_c})[ \t]*\\(")
set(flag_lettura "O_RDONLY([ \t]*\\|[ \t]*O_(NONBLOCK|CLOEXEC|NOFOLLOW|DIRECTORY|NOCTTY|LARGEFILE|NOATIME))*[ \t]*\\)")
set(modo_lettura "\"r[bce]*\"[ \t]*")
set(letture_c
  "(^|[^A-Za-z0-9_])(open|open64)[ \t]*\\([^,()]*(\\([^()]*\\))?[^,()]*,[ \t]*${flag_lettura}"
  "(^|[^A-Za-z0-9_])(openat|openat64)[ \t]*\\([^,]*,[^,()]*(\\([^()]*\\))?[^,()]*,[ \t]*${flag_lettura}"
  "(^|[^A-Za-z0-9_])(fopen|fopen64|fdopen)[ \t]*\\([^,()]*(\\([^()]*\\))?[^,()]*,[ \t]*${modo_lettura}\\)"
  "(^|[^A-Za-z0-9_])(freopen|freopen64)[ \t]*\\([^,()]*(\\([^()]*\\))?[^,()]*,[ \t]*${modo_lettura},"
)
# The name taken as a value (a pointer to it, a call on the next line).
set(valore_c "(&|::)[ \t]*(${nomi_c})[ \t]*([^A-Za-z0-9_( \t]|$)")
set(modo_qt "(QIODevice|QIODeviceBase|QFile|QFileDevice)::(OpenModeFlag::)?")
set(chiamata_qt "(\\.|->)[ \t]*open[ \t]*\\(")
set(lettura_qt "(\\.|->)[ \t]*open[ \t]*\\([ \t]*${modo_qt}ReadOnly([ \t]*\\|[ \t]*${modo_qt}(Text|Unbuffered|ExistingOnly))*[ \t]*\\)")
# A stream's open call: the file alone, or with a mode of reading, literal, on the line; a mode that
# writes, or one kept in a variable, anywhere in those sources.
set(modo_flusso "std::(ios|ios_base|ifstream|istream)::")
set(chiamata_flusso "(\\.|->)[ \t]*open[ \t]*\\(")
set(lettura_flusso "(\\.|->)[ \t]*open[ \t]*\\([^,()]*(\\([^()]*\\))?[^,()]*(,[ \t]*${modo_flusso}(in|binary)([ \t]*\\|[ \t]*${modo_flusso}(in|binary))*[ \t]*)?\\)")
set(scrittura_flusso "(ios|ios_base|fstream|filebuf|istream|ostream|iostream|>)[ \t]*::[ \t]*(out|app|trunc)([^A-Za-z0-9_]|$)|(^|[^A-Za-z0-9_])(openmode|_Ios_Openmode|_S_out|_S_app|_S_trunc)([^A-Za-z0-9_]|$)")

# The undefined symbols of an object that may be one of those: a name of the C library, or one that
# holds a word of them (each line of nm's is read once by file(STRINGS), only those lines are matched).
set(parole "^[ \t]*[Uvw][ \t]+[A-Za-z_0-9]+$|fstream|filebuf|__basic_file|filesystem::.*(remove|rename|copy|resize_file|create_)|^[ \t]*[Uvw][ \t]+(typeinfo for |vtable for )?Q(File|Dir|SaveFile|Temporary|LockFile|Settings|TextDocumentWriter|PdfWriter|ImageWriter|Image::save|Pixmap::save|Process::|Printer::setOutputFileName)|common::(ScriviFileNon|ScriviTemporaneo|RinominaFile|CollegaFile|RimuoviFile|SvuotaFile|CopiaDataScrittura)")
function(simboli oggetto out)
  set(uscita ${lavoro}/simboli.txt)
  execute_process(COMMAND ${NM} -C -u ${oggetto} RESULT_VARIABLE rc OUTPUT_FILE ${uscita} ERROR_VARIABLE errore)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${oggetto}: ${errore}")
  endif()
  file(STRINGS ${uscita} righe REGEX "${parole}")
  set(trovati)
  foreach(r ${righe})
    string(REGEX REPLACE "^[ \t]*[Uvw][ \t]+" "" r "${r}")
    list(APPEND trovati "${r}")
  endforeach()
  set(${out} "${trovati}" PARENT_SCOPE)
endfunction()

# The files an object was compiled from: the sources of its unity batch, or the source of that name.
function(sorgenti oggetto out)
  set(trovati)
  if(oggetto MATCHES "/Unity/unity_[0-9]+_cxx\\.cxx\\.o$")
    string(REGEX REPLACE "\\.o$" "" batch "${oggetto}")
    file(STRINGS ${batch} righe REGEX "^#include \"")
    foreach(r ${righe})
      string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" s "${r}")
      list(APPEND trovati ${s})
    endforeach()
  else()
    foreach(s ${elenco_sorgenti})
      get_filename_component(s ${s} ABSOLUTE BASE_DIR ${SOURCE_DIR})
      get_filename_component(nome ${s} NAME)
      if(oggetto MATCHES "/${nome}\\.o$")
        list(APPEND trovati ${s})
      endif()
    endforeach()
  endif()
  set(${out} ${trovati} PARENT_SCOPE)
endfunction()

# The files with the headers of the tree they include, all the way down ("#include \"...\"", found
# beside the file including it, then under src/, tools/ and the root), so that a call in a header of
# any name is read with the source that compiles it. common's own headers are common's, and left out.
function(con_intestazioni files out)
  set(tutti ${files})
  set(coda ${files})
  while(coda)
    list(POP_FRONT coda f)
    string(MD5 chiave "${f}")
    get_property(inclusi GLOBAL PROPERTY intestazioni_${chiave})
    get_property(letto GLOBAL PROPERTY intestazioni_${chiave} SET)
    if(NOT letto)
      set(inclusi)
      get_filename_component(qui ${f} DIRECTORY)
      file(STRINGS ${f} righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(r ${righe})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" h "${r}")
        foreach(base ${qui} ${ROOT}/src ${ROOT}/tools ${ROOT})
          if(EXISTS ${base}/${h} AND NOT IS_DIRECTORY ${base}/${h})
            get_filename_component(trovato ${base}/${h} ABSOLUTE)
            string(FIND "${trovato}" "${ROOT}/" nell_albero)
            string(FIND "${trovato}" "${ROOT}/src/common/" comune)
            if(nell_albero EQUAL 0 AND NOT comune EQUAL 0)
              list(APPEND inclusi ${trovato})
            endif()
            break()
          endif()
        endforeach()
      endforeach()
      set_property(GLOBAL PROPERTY intestazioni_${chiave} "${inclusi}")
    endif()
    foreach(h ${inclusi})
      if(NOT h IN_LIST tutti)
        list(APPEND tutti ${h})
        list(APPEND coda ${h})
      endif()
    endforeach()
  endwhile()
  set(${out} ${tutti} PARENT_SCOPE)
endfunction()

function(relativo file out)
  file(RELATIVE_PATH rel ${ROOT} ${file})
  set(${out} ${rel} PARENT_SCOPE)
endfunction()

# The lines of a file that hold filtro, each with its comment taken off and its semicolons gone (a
# line is one element of the list).
function(righe_di file filtro out)
  file(STRINGS ${file} righe REGEX "${filtro}")
  set(pulite)
  foreach(r ${righe})
    string(REGEX REPLACE "//.*$" "" r "${r}")
    string(REPLACE ";" " " r "${r}")
    list(APPEND pulite "${r}")
  endforeach()
  set(${out} "${pulite}" PARENT_SCOPE)
endfunction()

# The lines of the files that call an opener, their comments taken off: what is said of those whose
# mode is not read-only and literal in sbagliate_var, and whether a read-only call was seen in viste_var.
function(aperture files chiamata letture valore sbagliate_var viste_var)
  set(sbagliate)
  set(viste FALSE)
  foreach(f ${files})
    righe_di(${f} "open" righe)
    foreach(r ${righe})
      set(chiama FALSE)
      if(r MATCHES "${chiamata}" OR (valore AND r MATCHES "${valore}"))
        set(chiama TRUE)
      endif()
      if(NOT chiama)
        continue()
      endif()
      set(legge FALSE)
      foreach(re ${letture})
        if(r MATCHES "${re}")
          set(legge TRUE)
        endif()
      endforeach()
      if(legge AND NOT r MATCHES "O_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)|WriteOnly|ReadWrite|Append|Truncate|NewOnly")
        set(viste TRUE)
      else()
        string(STRIP "${r}" r)
        relativo(${f} rel)
        list(APPEND sbagliate "a file opened with a mode that is not read-only and literal on its line: ${rel}: ${r}")
      endif()
    endforeach()
  endforeach()
  set(${sbagliate_var} ${sbagliate} PARENT_SCOPE)
  set(${viste_var} ${viste} PARENT_SCOPE)
endfunction()

# The lines of the files that give a file stream a mode that writes, or one of their own (a variable).
function(modi_flusso files sbagliate_var)
  set(sbagliate)
  foreach(f ${files})
    righe_di(${f} "out|app|trunc|[Oo]penmode" righe)
    foreach(r ${righe})
      if(r MATCHES "${scrittura_flusso}")
        string(STRIP "${r}" r)
        relativo(${f} rel)
        list(APPEND sbagliate "a file stream given a mode that writes, or one of its own: ${rel}: ${r}")
      endif()
    endforeach()
  endforeach()
  set(${sbagliate_var} ${sbagliate} PARENT_SCOPE)
endfunction()

# nm's output goes to a file beside the stamp (or the working folder).
if(STAMP)
  get_filename_component(lavoro ${STAMP} DIRECTORY)
  get_filename_component(nome_stamp ${STAMP} NAME)
  set(lavoro ${lavoro}/${nome_stamp}.d)
else()
  set(lavoro ${CMAKE_CURRENT_BINARY_DIR}/controllo_scritture.d)
endif()
file(MAKE_DIRECTORY ${lavoro})
string(REPLACE "|" ";" oggetti "${OBJECTS}")
string(REPLACE "|" ";" elenco_sorgenti "${SOURCES}")
string(REPLACE "|" ";" elencati "${LISTED}")

# What the probe links only reads.
set(innocenti)
if(SONDA)
  simboli(${SONDA} innocenti)
endif()

set(sbagliati)
set(elencati_visti)
foreach(oggetto ${oggetti})
  # The precompiled header is no object of the target's code.
  if(NOT oggetto MATCHES "\\.o$" OR oggetto MATCHES "/cmake_pch[^/]*$")
    continue()
  endif()
  simboli(${oggetto} syms)
  sorgenti(${oggetto} files)
  set(nomi)
  foreach(f ${files})
    relativo(${f} rel)
    list(APPEND nomi ${rel})
  endforeach()
  # A file the list names, alone in its object: it writes by itself, with its reason.
  list(LENGTH nomi quanti)
  set(ammesso FALSE)
  if(quanti EQUAL 1 AND nomi IN_LIST elencati)
    set(ammesso TRUE)
  endif()
  set(trovate)
  set(apre_c FALSE)
  set(apre_qt FALSE)
  set(apre_flusso FALSE)
  set(sbagliate)
  set(viste FALSE)
  foreach(s ${syms})
    if(s MATCHES "${apertura_flusso}")
      set(apre_flusso TRUE)
    endif()
    if(s STREQUAL "" OR s IN_LIST innocenti)
      continue()
    endif()
    foreach(voce ${scritture})
      string(FIND "${voce}" "|" sbarra)
      string(SUBSTRING "${voce}" 0 ${sbarra} cosa)
      math(EXPR sbarra "${sbarra} + 1")
      string(SUBSTRING "${voce}" ${sbarra} -1 re)
      if(s MATCHES "${re}")
        list(APPEND trovate "${cosa}: ${s}")
        break()
      endif()
    endforeach()
    if(s MATCHES "${apertura_c}")
      set(apre_c TRUE)
      set(simbolo_c "${s}")
    endif()
    if(s MATCHES "${apertura_qt}")
      set(apre_qt TRUE)
    endif()
  endforeach()
  if(ammesso)
    if(trovate OR apre_c OR apre_qt)
      list(APPEND elencati_visti ${nomi})
    endif()
    continue()
  endif()
  # The opening calls whose mode no symbol tells: read in the sources and the headers they include.
  con_intestazioni("${files}" letti)
  if(apre_c)
    aperture("${letti}" "${chiamata_c}" "${letture_c}" "${valore_c}" sbagliate viste)
    list(APPEND trovate ${sbagliate})
    if(NOT sbagliate AND NOT viste)
      list(APPEND trovate "a file opened by ${simbolo_c} where no source of the object calls it read-only (a header, a macro, a pointer to it)")
    endif()
  endif()
  # A stream opened through the open call of its buffer (or of a reading stream, which opens it for
  # writing too when told so): each open call names the file alone or with a mode of reading.
  if(apre_flusso)
    aperture("${letti}" "${chiamata_flusso}" "${lettura_flusso}" "${valore_c}" sbagliate viste)
    list(APPEND trovate ${sbagliate})
    modi_flusso("${letti}" sbagliate)
    list(APPEND trovate ${sbagliate})
  endif()
  # Qt's file objects are opened, resized and written through virtual calls, which link no symbol
  # when made through a reference: every open call of a source that names them is read, and an
  # object that makes a QFile must open it read-only in its own sources.
  set(sbagliate)
  set(viste FALSE)
  quintara_files_with_line(files_qt "Q(File|IODevice|IODeviceBase|FileDevice)([^A-Za-z0-9_]|$)" ${letti})
  if(files_qt)
    aperture("${files_qt}" "${chiamata_qt}" "${lettura_qt}" "" sbagliate viste)
    list(APPEND trovate ${sbagliate})
  endif()
  if(apre_qt AND NOT sbagliate AND NOT viste)
    list(APPEND trovate "a QFile made or opened where no source of the object opens it read-only (a header, a macro, a helper that takes it)")
  endif()
  if(NOT trovate)
    continue()
  endif()
  list(REMOVE_DUPLICATES trovate)
  string(REPLACE ";" ", " chi "${nomi}")
  list(LENGTH nomi quanti)
  if(quanti GREATER 1)
    set(chi "one of ${chi} (one unity batch of ${TARGET})")
  endif()
  string(REPLACE ";" "\n      " cosa "${trovate}")
  list(APPEND sbagliati "  ${chi} writes, renames or removes a file by itself:\n      ${cosa}\n    go through common/FileAtomico.h or common/Giornale.h, or name the file in ${LIST} with the reason")
endforeach()
foreach(nome ${elencati})
  if(NOT nome IN_LIST elencati_visti)
    list(APPEND sbagliati "  ${LIST} names ${nome}, which writes no file by itself: take it off the list")
  endif()
endforeach()

if(sbagliati)
  string(REPLACE ";" "\n" sbagliati "${sbagliati}")
  message(FATAL_ERROR "The program's writes (${TARGET}):\n${sbagliati}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
