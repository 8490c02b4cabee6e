#pragma once
// The lines of the tabulato summary's printout and text report and of its recapitulation's,
// built from the calculation's rows: the title block, the member heading, one line per row
// with its cells at fixed character columns.
#include "rational/signals/Ricapitolo.h"
#include "rational/signals/Segnalazioni.h"

#include <string>
#include <vector>

namespace rational::segnali {

// What the title block restates, as the window shows it.
struct TestataRiepilogo {
    std::string Ruota;      // the wheel's name
    std::string Estrazioni; // N as typed
    std::string Data;       // the end date
    std::string Volte;      // K as typed
    int Colpi = 0;          // 0 none, 1..3
    std::string Gruppo;     // the group's label
    bool Tutti90 = false;
    std::string Intestazione, Considerata; // the two labels of the group considered
    std::string SommaMinima;               // as typed
};

std::string TitoloRiepilogo(const std::string& ruota);
std::string RigaPeriodo(const TestataRiepilogo& t);
std::string RigaRicerca(const TestataRiepilogo& t);
std::string RigaGruppo(const TestataRiepilogo& t);
// " Data        Numeri" and an 8-character cell per member.
std::string RigaIntestazione(const std::vector<int>& membri);
// A rule of 136 dashes for the fifteen quindicina members, of 100 otherwise.
std::string RigaRegola(std::size_t membri);
// The character column (from 1) of each part of a row: date, number, member m.
inline constexpr int ColonnaData = 2, ColonnaNumero = 14;
inline int ColonnaMembro(std::size_t m) { return 22 + 8 * static_cast<int>(m); }
// A row over 140 blanks, cut there.
std::string RigaRapporto(const RigaSegnali& r);
// The whole text report of a summary.
std::vector<std::string> RigheRapportoRiepilogo(const TestataRiepilogo& t, const Riepilogo& r);

// The recapitulation: the kind's words, the line of the minimum sum (with the colon in the
// report), the column heading and one row over 60 blanks.
std::string TestoTipoRicapitolo(bool tutti90, Formazione tipo);
std::string RigaSommaMinima(const TestataRiepilogo& t, Formazione tipo, bool rapporto);
inline constexpr const char* IntestazioneRicapitolo = " Ruota  Numero  Segnalati  Somma valori  Ritardo  Scompenso";
inline constexpr int ColonneRicapitolo[6] = {3, 11, 20, 29, 44, 54};
// The six texts of a recap row: " " and the wheel's code, then the member's cells.
std::vector<std::string> TestiRicapitolo(const std::string& sigla, const RigaRicapitolo& r);
std::string RigaRapportoRicapitolo(const std::vector<std::string>& testi);
std::vector<std::string> RigheRapportoRicapitolo(const std::string& titolo, const TestataRiepilogo& t, Formazione tipo,
                                                 const std::vector<std::vector<std::string>>& righe);

} // namespace rational::segnali
