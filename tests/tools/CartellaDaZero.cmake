# The README's program folder made from nothing, run as a user runs it: the commands of its section
# "A program folder made from nothing", read from the page (an empty folder, the converter on a
# Lotto and a SuperEnalotto history), then the program on the folder the page names (through the
# scenario runner) started for the first time, "Aggiorna da file" in each game, a bet saved in the
# Lotto bet window and its win verified, as the page's steps go.
# Usage: cmake -DREADME=<README.md> -DCONVERTI=<quintara-converti> -DSCRIPT=<quintara-script>
#              -DWORK=<folder> -P CartellaDaZero.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Invented draws in the public layouts, the Lotto's newest first with its heading, under the
# names the page gives the histories.
file(WRITE ${WORK}/lotto-history.csv "Data estrazione,N. estr.,Ruota,1,2,3,4,5
10/12/2026,148,Bari,27,37,39,41,61
10/12/2026,148,Roma,1,2,3,4,5
05/12/2026,147,Bari,11,12,13,14,15
05/12/2026,147,Roma,6,7,8,9,10
04/12/2026,146,Bari,21,22,23,24,25
04/12/2026,146,Roma,31,32,33,34,35
")
file(WRITE ${WORK}/superenalotto-history.csv "1,2,3,4,5,6,7,0,190,5,12,2026
11,12,13,14,15,16,17,8,191,10,12,2026
")

# The section's first block of commands.
file(STRINGS ${README} righe)
set(sezione FALSE)
set(comandi)
foreach(riga IN LISTS righe)
  if(riga MATCHES "^#")
    set(sezione FALSE)
    if(riga STREQUAL "### A program folder made from nothing")
      set(sezione TRUE)
    endif()
  elseif(sezione AND riga MATCHES "^    (.+)$")
    list(APPEND comandi "${CMAKE_MATCH_1}")
  elseif(sezione AND comandi)
    break()
  endif()
endforeach()
if(NOT comandi)
  message(FATAL_ERROR "README.md has no commands under \"A program folder made from nothing\"")
endif()

function(esegui descrizione atteso)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL atteso)
    message(FATAL_ERROR "${descrizione}: status ${rc}\n--- printed:\n${out}${err}--- expected:\n${atteso}")
  endif()
endfunction()

set(uscite
"3 estrazioni dal 04/12/2026 al 10/12/2026 scritte in lotto.bin
Nota: lo storico non comprende l'estrazione del 04/01/1947 al suo posto (3966): gli indici delle estrazioni non coincidono con quelli dell'archivio completo.
L'archivio del Lotto di @casa@ ora termina con la sola estrazione del 04/12/2026, dopo le estrazioni vuote che la precedono: aggiornarlo con \"Aggiorna da file\".
Nota: @casa@ non ha ancora l'archivio del SuperEnalotto (Archivi/SuperEnalotto.ind), senza il quale il programma non si avvia: convertire anche uno storico del SuperEnalotto con --superenalotto e --inizia @casa@.
"
"2 estrazioni dal 05/12/2026 al 10/12/2026 scritte in super.bin
L'archivio del SuperEnalotto di @casa@ ora termina con la sola estrazione del 05/12/2026, dopo le estrazioni vuote che la precedono: aggiornarlo con \"Aggiorna da file\".
")
set(casa)
set(conversioni 0)
foreach(comando IN LISTS comandi)
  if(comando MATCHES "^mkdir ([^ ]+)$")
    set(casa ${CMAKE_MATCH_1})
    file(MAKE_DIRECTORY ${WORK}/${casa})
    file(GLOB dentro ${WORK}/${casa}/*)
    if(dentro)
      message(FATAL_ERROR "the folder ${casa} is not empty")
    endif()
  elseif(comando MATCHES "^build/release/tools/quintara-converti/quintara-converti (.+)$")
    separate_arguments(argomenti UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(GET uscite ${conversioni} atteso)
    string(CONFIGURE "${atteso}" atteso @ONLY)
    esegui("${comando}" "${atteso}" ${CONVERTI} ${argomenti})
    math(EXPR conversioni "${conversioni} + 1")
  elseif(comando MATCHES "^QUINTARA_HOME=([^ ]+) build/release/src/app/Quintara11$")
    set(programma ${CMAKE_MATCH_1})
  else()
    message(FATAL_ERROR "a command of the README this walk does not know: ${comando}")
  endif()
endforeach()
if(NOT conversioni EQUAL 2 OR NOT casa OR NOT programma STREQUAL casa)
  message(FATAL_ERROR "the README's commands make no folder, convert no two histories or start no program on the folder:\n${comandi}")
endif()

file(WRITE ${WORK}/scenario.txt "# The first start: no message.
status
dump messages
menu frmMain.mnuEstrazioniAggiorna
answer open lotto.bin
click frmAggiornamenti.cmdApri
click frmAggiornamenti.cmdAggiorna
game SuperEnalotto
menu frmMain.mnuEstrazioniAggiornaSuper
answer open super.bin
click frmAggiornamentiSuper.cmdApri
click frmAggiornamentiSuper.cmdAggiorna
game Lotto
dump messages
# An ambo of 1 euro on Bari, saved in the bet list the window opens with.
menu frmMain.mnuSistemiGiocaSchedina
set frmGiocate.txtEstratto(1) 27
set frmGiocate.txtEstratto(2) 37
set frmGiocate.chkRuota(1) 1
set frmGiocate.txtImporto(2) 1
click frmGiocate.cmdAggiungi
click frmGiocate.cmdSalva
dump frmGiocate.lblNomeArchivio caption
close frmGiocate
dump messages
# Verified on the last draw, where Bari drew 27 and 37.
menu frmMain.mnuSistemiVerifica
dump frmVerifica.lblEstrazione caption
dump frmVerifica.ListView2
dump frmVerifica.lblVincitaTotale caption
dump messages
")
esegui("the program" "running
ShowOpen \"Apri\" \"File aggiornamento Quintara (*.bin)|*.bin|File aggiornamento Quintara (*.zvq)|*.zvq|Tutti i file (*.*)|*.*\" \"\" -> lotto.bin
MsgBox \"Aggiornamento archivi al 10/12/2026 effettuato (2 estrazioni aggiunte)\" \"64\" \"Aggiornamento archivi\" -> 1
ShowOpen \"Apri\" \"File aggiornamento Quintara (*.bin)|*.bin|Tutti i file (*.*)|*.*\" \"\" -> super.bin
MsgBox \"Aggiornamento archivi SuperEnalotto al 10/12/2026 effettuato (1 estrazione aggiunta)\" \"64\" \"Aggiornamento archivi\" -> 1
Default
n.  148 di giovedì 10/12/2026
N.\tRuota\tVincita lorda\tDescrizione vincita
1\tBA\t       250,00\t1 Ambo
\t\t       250,00\tTotale NETTO bolletta 1
€        250,00
"
  ${SCRIPT} --home ${programma} scenario.txt)

file(SIZE ${WORK}/${casa}/Giocate/Default.gio bytes)
if(NOT bytes EQUAL 118)
  message(FATAL_ERROR "Giocate/Default.gio holds ${bytes} bytes, not the one bet of 118")
endif()
file(REMOVE_RECURSE ${WORK})
