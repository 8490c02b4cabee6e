/*
 * Turns the counts of a finished pairing search into two lists of display rows, leaving the search
 * result unchanged. Both forms of MostraAbbinamenti work in two passes: Impagina calls a row
 * builder for each number, which fills the row and its group's total and adds up ties in a side
 * table, and a second pass appends those ties to the signals. The second pass has to wait for the
 * whole first one: number 3 may be a partner of reference number 88, whose row is built much
 * later.
 */
#include "common/SoloCalcolo.h"
#include "forecast/pairingsearch/ListeAbbinamenti.h"

#include <algorithm>

namespace forecast::pairingsearch {

// Index 0 is ignored. With 3, 17 and 90 set the text is "3-17-90"; with none set it is empty.
std::string TestoCompagni(const std::array<bool, 91>& compagni) {
    std::string t;
    for (int m = 1; m <= 90; ++m) {
        if (!compagni[static_cast<std::size_t>(m)]) continue;
        if (!t.empty()) t += '-';
        t += std::to_string(m);
    }
    return t;
}

// Wheel 11 is tested first because its letter depends on which wheel it is in the view; the range
// test then keeps the table lookup within 1..10 and gives a blank for 0.
char LetteraRuota(int ruota, bool seconda) {
    if (ruota == 11) return seconda ? 'Z' : 'N';
    if (ruota < 1 || ruota > 11) return ' ';
    return common::SigleRuoteLotto[static_cast<std::size_t>(ruota)][0];
}

namespace {

// The rows of numbers 1-45 and 46-90 side by side, a blank row after every group of g
// numbers but the last of each list (the second list's count starts at 5 with decine).
template <class Riga>
void Impagina(ListeAbbinamenti& l, int g, Riga riga) {
    // Groups of ten follow the tens across 1-90, so 41-45 end the first list and 46-50 open the
    // second. Starting the second count at 5 puts its blank rows after 50, 60, 70 and 80; with
    // groups of fifteen the blanks fall after 15, 30, 60 and 75.
    std::array<int, 2> contatore{0, g == 10 ? 5 : 0};
    for (int i = 1; i <= 45; ++i) {
        for (std::size_t lista = 0; lista < 2; ++lista) {
            const int n = i + 45 * static_cast<int>(lista);
            l.Liste[lista].push_back(riga(n));
            if (++contatore[lista] == g) {
                contatore[lista] = 0;
                if (i != 45) l.Liste[lista].emplace_back();
            }
        }
    }
}

// The row of number n: its partners, their count, "[s] " with s the partners among the
// recent numbers; a number of the reference adds one tie to each of its partners. The
// count goes into its group's total.
RigaAbbinamenti RigaNumero(ListeAbbinamenti& l, int g, int n, bool riferimento, const std::array<bool, 91>& compagni,
                           const std::array<bool, 91>& recenti, std::array<int, 91>& legami) {
    RigaAbbinamenti r;
    r.Separatore = false;
    r.Numero = std::to_string(n);
    if (riferimento) {
        r.Colore = ColoreRiferimento;
        r.Grassetto = true;
    }
    r.Abbinamenti = TestoCompagni(compagni);
    int t = 0, s = 0;
    for (int m = 1; m <= 90; ++m) {
        if (!compagni[static_cast<std::size_t>(m)]) continue;
        ++t;
        if (recenti[static_cast<std::size_t>(m)]) ++s;
        if (riferimento) ++legami[static_cast<std::size_t>(m)];
    }
    if (t > 0) r.Totale = std::to_string(t);
    r.Segnali = "[" + std::to_string(s) + "] ";
    // With g = 10 the numbers 41-50 share total 4 although they are split over the two lists: (45
    // - 1) / 10 and (46 - 1) / 10 are both 4.
    l.Totali[static_cast<std::size_t>((n - 1) / g)] += t;
    return r;
}

} // namespace

ListeAbbinamenti MostraAbbinamenti(std::span<const common::RecordEstrazione> archivio, const AbbinamentiTrovati& a,
                                   const VistaAbbinamenti& v) {
    ListeAbbinamenti l;
    const auto ruota = [&](int i) {
        return i >= 0 && i < static_cast<int>(a.ElencoRuote.size()) ? a.ElencoRuote[static_cast<std::size_t>(i)] : 0;
    };
    const int e = ruota(v.PrimaRuota), f = ruota(v.SecondaRuota);
    // Here 0 stands for an index outside ElencoRuote; both lists then stay empty, without even
    // separator rows.
    if (e == 0) return l;
    const bool seconda = v.Seconda && f != 0 && f != e && !v.Totale;
    const int g = v.Ampiezza == 10 ? 10 : 15;
    const auto& cinq = a.CinquinaRiferimento(e);
    l.Cinquina = cinq;
    // f may still be 0 here: CercaAbbinamenti leaves row 0 of Cinquine at zeros, so the reference
    // is valid and matches no number.
    const auto& cinqF = a.CinquinaRiferimento(f);
    const auto inCinquina = [](const std::array<int, 6>& c, int n) { return std::find(c.begin() + 1, c.end(), n) != c.end(); };
    const auto recenti = NumeriRecenti(archivio, a.Riferimento, e, v.Scelte);

    const std::vector<int> soloPrima{e}, soloSeconda{f};
    std::array<int, 91> segnaliPrima{}, segnaliSeconda{};
    const auto riga = [&](int n) {
        // The Totale view merges the partners found on all the chosen wheels, while the reference
        // and recent numbers remain those of wheel e.
        const auto compagni = v.Totale ? Compagni(a, a.ElencoRuote, n) : Compagni(a, soloPrima, n);
        RigaAbbinamenti r = RigaNumero(l, g, n, inCinquina(cinq, n), compagni, recenti, segnaliPrima);
        const bool rif2 = seconda && inCinquina(cinqF, n);
        if (rif2) {
            r.Colore = r.Colore == ColoreRiferimento ? ColoreEntrambe : ColoreSecondaRuota;
            r.Grassetto = true;
        }
        // The second wheel adds only colour and ties; the partner text and the count on the row
        // stay those of the first.
        if (rif2) {
            const auto compagni2 = Compagni(a, soloSeconda, n);
            for (int m = 1; m <= 90; ++m)
                if (compagni2[static_cast<std::size_t>(m)]) ++segnaliSeconda[static_cast<std::size_t>(m)];
        }
        return r;
    };
    Impagina(l, g, riga);
    const char primaLettera = LetteraRuota(e, false), secondaLettera = LetteraRuota(f, true);
    for (auto& lista : l.Liste)
        for (auto& r : lista) {
            // A separator's Numero is a blank, on which std::stoi would throw.
            if (r.Separatore) continue;
            const auto n = static_cast<std::size_t>(std::stoi(r.Numero));
            if (!seconda) {
                r.Segnali += std::string(static_cast<std::size_t>(segnaliPrima[n]), 'X');
            } else {
                // Two ties on a first wheel with letter B and one on Nazionale as the second wheel
                // append "BBZ".
                r.Segnali += std::string(static_cast<std::size_t>(segnaliPrima[n]), primaLettera);
                r.Segnali += std::string(static_cast<std::size_t>(segnaliSeconda[n]), secondaLettera);
            }
        }
    return l;
}

ListeAbbinamenti MostraAbbinamenti(std::span<const common::RecordSuperEnalotto> archivio, const AbbinamentiSuper& a,
                                   const VistaAbbinamenti& v) {
    ListeAbbinamenti l;
    const int g = v.Ampiezza == 10 ? 10 : 15;
    l.Sestina = a.Riferimenti[0];
    std::array<bool, 91> riferimento{};
    // Values outside 1..90 stay in Sestina but mark no row, which also keeps the index inside the
    // array.
    for (int i = 1; i <= 6; ++i)
        if (l.Sestina[static_cast<std::size_t>(i)] >= 1 && l.Sestina[static_cast<std::size_t>(i)] <= 90)
            riferimento[static_cast<std::size_t>(l.Sestina[static_cast<std::size_t>(i)])] = true;
    const auto recenti = NumeriRecenti(archivio, a.Riferimento, v.Scelte);
    std::array<int, 91> legami{};
    Impagina(l, g, [&](int n) {
        return RigaNumero(l, g, n, riferimento[static_cast<std::size_t>(n)], a.Compagni(n), recenti, legami);
    });
    for (auto& lista : l.Liste)
        for (auto& r : lista)
            if (!r.Separatore) r.Segnali += std::string(static_cast<std::size_t>(legami[static_cast<std::size_t>(std::stoi(r.Numero))]), 'X');
    return l;
}

} // namespace forecast::pairingsearch
