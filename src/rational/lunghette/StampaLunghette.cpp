/*
 * Lays a finished VistaLunghetta out in fixed character columns, as coloured pieces for the
 * printout (PaginaLunghetta) and as plain lines for the report (RapportoLunghetta). Both take
 * their texts from the same heading builders, column tables and RigaGriglia, so a column moved
 * here moves in both. A line starts as blanks of its full width and Metti writes over it from left
 * to right, so the text of a later column covers the tail of one that is too long.
 */
#include "rational/lunghette/StampaLunghette.h"
#include "common/SoloCalcolo.h"

#include "common/RecordEstrazione.h"

namespace rational::lunghette {

namespace {

// Columns count from 1. The right list repeats the left one 60 columns further on, and
// neighbouring cells start 11 apart, which leaves 10 characters and a blank.
constexpr std::array<int, 6> ColonneSinistra{3, 6, 17, 28, 39, 50};
constexpr std::array<int, 6> ColonneDestra{63, 66, 77, 88, 99, 110};
constexpr std::size_t LargaListe = 120, LargaRiepilogo = 125;

// Writes the text over the line from column pos on, cut at the line's end.
void Metti(std::string& riga, int pos, const std::string& testo) {
    // A column below 1 writes nothing. The line never grows, which keeps the fixed widths of 120
    // and 125.
    if (pos < 1) return;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const std::size_t j = static_cast<std::size_t>(pos - 1) + i;
        if (j >= riga.size()) break;
        riga[j] = testo[i];
    }
}

// Each group takes its width plus one blank: at width 15 the groups start at 13, 29 and so on to
// 93, and the last ends at 107, before the repetitions at 109. At width 10 the last starts at 101
// and ends at 110, before 112.
int ColonnaGruppo(int ampiezza, int k) { return ampiezza == 15 ? 13 + 16 * (k - 1) : 13 + 11 * (k - 1); }
int ColonnaRipetizioni(int ampiezza) { return ampiezza == 15 ? 109 : 112; }
int ColonnaParametri(int ampiezza) { return ampiezza == 15 ? 116 : 119; }

std::string IntestazioneListe(const VistaLunghetta& v) {
    std::string riga(LargaListe, ' ');
    for (std::size_t i = 0; i < 6; ++i) {
        Metti(riga, ColonneSinistra[i], v.Intestazioni[i]);
        Metti(riga, ColonneDestra[i], v.Intestazioni[i]);
    }
    return riga;
}

// The row may be shorter than the grid: the two heading rows and the sums row hold group cells
// only, so each access is checked against the size. Cells are indexed from 0, so group k is at k -
// 1 and the repetitions follow at index gruppi.
std::string RigaGriglia(const VistaLunghetta& v, const RigaRiepilogo& r, bool parametri) {
    std::string riga(LargaRiepilogo, ' ');
    const int gruppi = 90 / v.Ampiezza;
    Metti(riga, 2, r.Testo.Testo);
    for (int k = 1; k <= gruppi && k <= static_cast<int>(r.Celle.size()); ++k)
        Metti(riga, ColonnaGruppo(v.Ampiezza, k), r.Celle[static_cast<std::size_t>(k - 1)].Testo);
    if (static_cast<int>(r.Celle.size()) > gruppi)
        Metti(riga, ColonnaRipetizioni(v.Ampiezza), r.Celle[static_cast<std::size_t>(gruppi)].Testo);
    if (parametri && static_cast<int>(r.Celle.size()) > gruppi + 1)
        Metti(riga, ColonnaParametri(v.Ampiezza), r.Celle[static_cast<std::size_t>(gruppi + 1)].Testo);
    return riga;
}

// Here group k sits at index k, not k - 1, because Colonne[0] holds "Data".
std::string IntestazioneGriglia(const VistaLunghetta& v, bool rapporto) {
    std::string riga(LargaRiepilogo, ' ');
    const int gruppi = 90 / v.Ampiezza;
    Metti(riga, 2, "Data");
    for (int k = 1; k <= gruppi && k < static_cast<int>(v.Colonne.size()); ++k)
        Metti(riga, ColonnaGruppo(v.Ampiezza, k), v.Colonne[static_cast<std::size_t>(k)]);
    Metti(riga, ColonnaRipetizioni(v.Ampiezza), "Ripet./Ruote");
    // At width 10 this column starts at 119 and leaves 7 characters, one too few for "N.tab./%".
    if (rapporto) Metti(riga, ColonnaParametri(v.Ampiezza), v.Ampiezza == 15 ? "N.tab./%" : "Tab");
    return riga;
}

// The longer list sets the number of lines; the loops skip the side that has run out.
std::size_t RigheListe(const VistaLunghetta& v) { return std::max(v.Liste[0].size(), v.Liste[1].size()); }

} // namespace

std::string IntestazioneDate(const IntestazioneLunghetta& t) {
    return "Tabulati Omnia al " + t.DataRicerca + " - Tabulati PR al " + t.DataTabulato + " - Ruota: " + t.Ruota;
}

// Tutte takes precedence over the single boxes, and ConNazionale is read only with it. Otherwise
// each ticked wheel adds its abbreviation and a blank, so the text ends in a blank.
std::string IntestazioneRuote(const IntestazioneLunghetta& t, const std::string& lead) {
    std::string s = lead;
    if (t.Tutte) {
        s += "Tutte le ruote";
        if (t.ConNazionale) s += " + NZ";
        return s;
    }
    for (int w = 1; w <= 11; ++w)
        if (t.Ruote[static_cast<std::size_t>(w)])
            s += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) + " ";
    return s;
}

// A colpi limit outside 1 to 3 means no limit and leaves no trace in the text.
std::string IntestazioneParametri(const IntestazioneLunghetta& t) {
    std::string s = t.Tabulati + " tabulati ";
    if (t.LimiteColpi >= 1 && t.LimiteColpi <= 3) s += " - Con limitaz. colpi " + std::to_string(t.LimiteColpi);
    if (t.Tutti90) s += " - Con i 90 n. ";
    return s + " - Perc. minima segnalata: " + t.PercMinima + "%";
}

// List lines stay split into pieces because each cell has its own colour; grid lines are whole
// strings with one flag each.
StampaLunghetta PaginaLunghetta(const IntestazioneLunghetta& t, const VistaLunghetta& v) {
    StampaLunghetta s;
    s.Intestazione = {IntestazioneDate(t), IntestazioneRuote(t, "Calcolo effettuato su "), IntestazioneParametri(t)};
    s.IntestazioneListe = IntestazioneListe(v);
    for (std::size_t r = 0; r < RigheListe(v); ++r) {
        std::vector<PezzoStampa> riga;
        for (std::size_t l = 0; l < 2; ++l) {
            // Skips this side only; the other list still prints on the same line.
            if (r >= v.Liste[l].size()) continue;
            const RigaNumero& n = v.Liste[l][r];
            const auto& colonne = l == 0 ? ColonneSinistra : ColonneDestra;
            // The item's bold holds for all its cells.
            riga.push_back({colonne[0], n.Numero.Testo, n.Numero.Colore, n.Numero.Grassetto});
            // A separator has a blank number and no cells to place.
            if (n.Separatore) continue;
            for (std::size_t c = 0; c < 5; ++c)
                riga.push_back({colonne[c + 1], n.Celle[c].Testo, n.Celle[c].Colorata ? n.Celle[c].Colore : Nero,
                                n.Numero.Grassetto});
        }
        s.Liste.push_back(std::move(riga));
    }
    // Without the parameter column, here and in the rows below, so the tabulati count and the
    // "(libro)" note appear only in the report.
    s.IntestazioneRiepilogo = IntestazioneGriglia(v, false);
    // The flagged rows are the group sums and, with a comparison, the differences. Without one the
    // grid has five rows and index 7 is never reached. A row inserted in VisualizzaRisultati would
    // shift both.
    for (std::size_t r = 0; r < v.Riepilogo.size(); ++r)
        s.Riepilogo.emplace_back(RigaGriglia(v, v.Riepilogo[r], false), r == 2 || r == 7);
    return s;
}

// The three headings share one line here, unlike on the printout. Colours and bold are dropped,
// and the grid comes with its parameter column.
std::vector<std::string> RapportoLunghetta(const IntestazioneLunghetta& t, const VistaLunghetta& v) {
    const std::string vuota(10, ' ');
    std::vector<std::string> righe{vuota,
                                   "  " + IntestazioneDate(t) + IntestazioneRuote(t, " - Calcolo effettuato su ") +
                                       IntestazioneParametri(t),
                                   vuota, IntestazioneListe(v), vuota};
    for (std::size_t r = 0; r < RigheListe(v); ++r) {
        std::string riga(LargaListe, ' ');
        for (std::size_t l = 0; l < 2; ++l) {
            if (r >= v.Liste[l].size()) continue;
            const RigaNumero& n = v.Liste[l][r];
            const auto& colonne = l == 0 ? ColonneSinistra : ColonneDestra;
            Metti(riga, colonne[0], n.Numero.Testo);
            if (n.Separatore) continue;
            for (std::size_t c = 0; c < 5; ++c) Metti(riga, colonne[c + 1], n.Celle[c].Testo);
        }
        righe.push_back(std::move(riga));
    }
    righe.push_back(vuota);
    righe.push_back(vuota);
    righe.push_back(IntestazioneGriglia(v, true));
    for (const auto& r : v.Riepilogo) righe.push_back(RigaGriglia(v, r, true));
    return righe;
}

} // namespace rational::lunghette
