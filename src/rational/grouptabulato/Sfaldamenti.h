#pragma once
// The sfaldamenti of the single-wheel group tabulato: for a number's last outings on one wheel,
// the first later draw bringing a member of its group (the number's own history, which the
// drill-down and "Sfaldamento di ogni n." show), and the same walk checked on every wheel drawn
// in the analysed wheel's seat for the numbers the grid signals.
#include "forecast/spies/UsciteSpia.h"
#include "rational/followup/Seguito.h"
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rational::grouptabulato {

// One outing of a number and its sfaldamento.
struct UscitaSfaldata {
    std::int32_t Uscita = 0;      // the outing's draw
    std::int32_t Sfaldamento = 0; // the first later draw with a member of the group; 0 while in corso
    std::array<int, 5> Membri{};  // the group's numbers of that draw by position, 0 elsewhere

    bool InCorso() const { return Sfaldamento == 0; }
    std::int32_t Colpo() const { return InCorso() ? 0 : Sfaldamento - Uscita; }
    bool operator==(const UscitaSfaldata&) const = default;
};

// The outings of n (1..90) on the wheel up to fine, newest first, each followed without a colpi
// limit to its sfaldamento (draws up to fine); the walk ends once volte outings are completed.
// Only the newest outing can be in corso: it is listed but not counted. A missing number belongs
// to no group.
std::vector<UscitaSfaldata> SfaldamentiDelNumero(const forecast::spie::TabellaSpie& t, int ruota,
                                                 const seguito::Gruppi& famiglia, int n, std::int32_t fine,
                                                 int volte);

// The sfaldati numbers of the group with label etichetta: those whose last `sortite` completed
// outings on the wheel (at least one) were each followed by the group within `colpi` draws,
// ascending. An outing with no sfaldamento up to fine is passed over.
std::vector<int> NumeriSfaldati(const forecast::spie::TabellaSpie& t, int ruota, const seguito::Gruppi& famiglia,
                                int etichetta, std::int32_t fine, int colpi, int sortite);

// The caption and title of a number's sfaldamenti window: "Sfaldamento cadenza  3 - n.  13" and
// "Analisi n.13 in cadenza su Bari". The drill-down of the sestine window writes "lumira" in
// lower case, as that window always has.
struct TitoliSfaldamento {
    std::string Caption, Titolo;
};
TitoliSfaldamento TitoliDelNumero(seguito::Famiglia f, int gruppo, int n, std::string_view ruota,
                                  bool lumiraMinuscolo = false);

// The lines of the sfaldati numbers' window: the numbers, or the notice when none qualifies
// (the figure leave the list empty), the title and the parameter line.
struct ElencoSfaldati {
    std::vector<std::string> Righe;
    std::string Titolo, Parametri;
};
ElencoSfaldati ElencoNumeriSfaldati(const std::vector<int>& numeri, seguito::Famiglia f, std::string_view gruppo,
                                    std::string_view ruota, int colpi, int sortite);

// The eight cells of the result window's rows, oldest outing first: outing date, colpo ("3' colpo"),
// positions 1 to 5 (the member right-aligned in 2, else one blank) and the sfaldamento date; an
// outing in corso is the last row, with "In corso" as its colpo and the other cells empty.
using DataDi = std::function<std::string(std::int32_t)>;
std::vector<std::array<std::string, 8>> RigheSfaldamento(const std::vector<UscitaSfaldata>& uscite,
                                                         const DataDi& data);

// The same-seat check: the spia's outings on the analysed wheel, each followed on every wheel of
// the seat to the first draw bringing a member of the spia's group on that wheel, where each
// signalled number drawn is a hit. The count of outings runs per seat wheel; an outing in the end
// draw is never examined. With a colpi limit L only draws c + 1..c + L are read, and the outing
// counts, hit or not, once draw c + 4 exists up to the end.
struct ParametriSede {
    int Ruota = 1;
    std::int32_t Fine = 0;
    int Volte = 27;
    int LimiteColpi = 0;
    int Spia = 0;
    std::array<int, 6> Segnalati{}; // 0 where the box is not ticked
};
struct SegnalazioneSede {
    std::int32_t Spia = 0, Previsto = 0; // the spia's outing and the draw bringing the number
    int Ruota = 0;
    int Numero = 0;
    int Indice = 0; // the signalled slot 0..5
};
struct RisultatoSede {
    std::vector<int> Ruote;                           // the seat's wheels, ascending
    std::vector<SegnalazioneSede> Righe;              // by wheel, then newest outing first
    std::vector<std::array<std::int32_t, 6>> Totali;  // [seat wheel][slot]
};
// The numbers heading the highlighted cells of a grid row, left to right, at most six: the
// signalled numbers the same-seat check offers for the spia of that row.
std::vector<int> NumeriSegnalati(const tabulatogruppi::GrigliaGruppo& g, int riga);

RisultatoSede SfaldamentiInSede(const forecast::spie::TabellaSpie& t, const seguito::Gruppi& famiglia,
                                const ParametriSede& p);

} // namespace rational::grouptabulato
