# The check of the program's writes (cmake/CheckWrites.cmake) over small trees made here: every way a
# file of src/ or tools/ outside common can write, rename or remove a file is refused, naming the file;
# what writes nothing, common itself and a file the list names with its reason are let be; a name the
# list keeps for a file that writes nothing fails too.
cmake_policy(VERSION 3.22)

function(scrivi rel testo)
  file(WRITE ${albero}/${rel} "${testo}\n")
endfunction()

function(controlla esito_atteso uscita_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${albero} -DLIST=${albero}/lista.txt
                          -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(esito_atteso STREQUAL "refused" AND rc EQUAL 0)
    message(FATAL_ERROR "the check let through:\n${albero}\n${out}${err}")
  elseif(esito_atteso STREQUAL "passed" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "the check refused:\n${out}${err}")
  endif()
  set(${uscita_var} "${out}${err}" PARENT_SCOPE)
endfunction()

set(albero ${WORK}/rifiutati)
file(REMOVE_RECURSE ${albero})
file(WRITE ${albero}/lista.txt "# nothing let be\nsrc/gui/Ammesso.cpp | the reason it writes by itself\n")
# Each case a file and its text (no semicolons: they would split the list).
set(rifiutati
  "src/forecast/Interno.cpp|#include <common/FileAtomicoInterno.h>\nvoid f() { common::ScriviSenzaPresa(p, b) }"
  "src/app/Rimuovi.cpp|void f(const char* p) { std::remove(p) }"
  "src/app/Rinomina.cpp|void f() { if (std::rename(a.c_str(), b.c_str()) != 0) return }"
  "src/gui/Apri.cpp|int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644)"
  "src/gui/Tronca.cpp|int fd = open(p, O_TRUNC)"
  "src/gui/Scrivi.cpp|void f() { ::write(fd, b, n) }"
  "src/stats/Usando.cpp|using namespace std::filesystem\nvoid f(const path& p) { remove(p) }"
  "src/stats/UsandoUno.cpp|using std::filesystem::rename"
  "src/rational/Flusso.cpp|std::basic_ofstream<char> out(p)"
  "src/rational/FlussoLargo.cpp|std::wofstream out(p)"
  "src/rational/Entrambi.cpp|std::fstream io(p)"
  "src/gui/Salva.cpp|QSaveFile f(nome)"
  "src/gui/QtScrivi.cpp|void f(QFile& f) { f.open(QIODevice::WriteOnly) }"
  "src/gui/QtAggiungi.cpp|void f(QFile& f) { f.open(QIODevice::Append | QIODevice::Text) }"
  "src/gui/QtRimuovi.cpp|void f() { QFile::remove(nome) }"
  "src/gui/QtCartella.cpp|void f() { QDir(d).removeRecursively() }"
  "src/vb/Fopen.cpp|FILE* f = std::fopen(p, \"w\")"
  "src/ui/Filesystem.cpp|void f() { std::filesystem::rename(a, b) }"
  "src/ui/Copia.cpp|void f() { fs::copy_file(a, b) }"
  "tools/attrezzo/Attrezzo.cpp|std::ofstream out(p, std::ios::binary)"
)
foreach(caso ${rifiutati})
  string(FIND "${caso}" "|" sbarra)
  string(SUBSTRING "${caso}" 0 ${sbarra} rel)
  math(EXPR sbarra "${sbarra} + 1")
  string(SUBSTRING "${caso}" ${sbarra} -1 testo)
  string(REPLACE "\\n" "\n" testo "${testo}")
  scrivi(${rel} "${testo}")
endforeach()
scrivi(src/gui/Ammesso.cpp "QSaveFile f(nome);")
scrivi(src/ui/Algoritmo.cpp "void f() { v.erase(std::remove(v.begin(), v.end(), x), v.end())\nstd::ifstream in(p)\n// std::ofstream in a comment\n}")
scrivi(src/common/Comune.cpp "void f() { std::filesystem::remove(p); std::ofstream out(p); }")
controlla(refused uscita)
foreach(caso ${rifiutati})
  string(REGEX REPLACE "\\|.*" "" rel "${caso}")
  string(FIND "${uscita}" "${rel} writes" at)
  if(at LESS 0)
    message(FATAL_ERROR "${rel} was let through:\n${uscita}")
  endif()
endforeach()
foreach(rel src/gui/Ammesso.cpp src/ui/Algoritmo.cpp src/common/Comune.cpp)
  string(FIND "${uscita}" "${rel}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "${rel} was refused:\n${uscita}")
  endif()
endforeach()

# A tree whose only write is named in the list passes; the list naming a file that writes nothing fails.
set(albero ${WORK}/ammessi)
file(REMOVE_RECURSE ${albero})
file(WRITE ${albero}/lista.txt "src/gui/Ammesso.cpp | the reason it writes by itself\n")
scrivi(src/gui/Ammesso.cpp "QSaveFile f(nome);")
scrivi(src/ui/Algoritmo.cpp "void f() { v.erase(std::remove(v.begin(), v.end(), x), v.end()); }")
controlla(passed uscita)
file(APPEND ${albero}/lista.txt "src/ui/Algoritmo.cpp | a reason no longer true\n")
controlla(refused uscita)
string(FIND "${uscita}" "names src/ui/Algoritmo.cpp, which writes no file" at)
if(at LESS 0)
  message(FATAL_ERROR "a stale name of the list was not told:\n${uscita}")
endif()
