/*
 * Checks the numbers typed for a free search, looks for the sets of wheels that satisfy them on a
 * draw, and replays the search over the archive. CercaCombinazioni collects the sets, while
 * FormulaPresente stops at the first. ReportRicercaLibera gives CorpoReport two callbacks, one
 * that finds the cases of a draw and one that scores them through EsitiRicercaLibera. A single
 * wheel follows its own path, with its own search and a stricter rule on equal numbers. Zero
 * stands for an empty box.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/freesearch/RicercaLibera.h"

#include "cyclometry/freesearch/RuotaSingola.h"
#include "cyclometry/freesearch/TerneRuote.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry::freesearch {

// Drops the empty boxes and keeps the order, so positions in the result no longer match box
// numbers.
std::vector<int> ListaNumeri(std::span<const int> caselle) {
    std::vector<int> numeri;
    for (int n : caselle)
        if (n > 0) numeri.push_back(n);
    return numeri;
}

// Returns the first refusal met: too few numbers, then equal ones. With richiediTutti false the
// count is not checked, and an empty list is accepted.
RifiutoNumeri ControllaNumeri(std::span<const int> numeri, int ruote, bool richiediTutti) {
    // The minimum equals the number of wheels from 1 to 4 and stays at 4 above that; any other
    // value asks for 2.
    const int richiesti = ruote >= 4 ? 4 : ruote == 3 ? 3 : ruote == 1 ? 1 : 2;
    if (richiediTutti && static_cast<int>(numeri.size()) < richiesti) return RifiutoNumeri::Pochi;
    // One wheel refuses even a single repeat, so 5, 8, 5 gives Uguali here, while with two wheels
    // it passes.
    if (ruote == 1)
        for (std::size_t a = 0; a < numeri.size(); ++a)
            if (std::find(numeri.begin() + static_cast<std::ptrdiff_t>(a) + 1, numeri.end(), numeri[a]) != numeri.end())
                return RifiutoNumeri::Uguali;
    // With more wheels a number may appear twice but not three times: 5, 5, 8, 8 passes and 5, 8,
    // 5, 5 is refused.
    for (std::size_t a = 0; a < numeri.size(); ++a)
        for (std::size_t b = a + 1; b < numeri.size(); ++b)
            for (std::size_t c = b + 1; c < numeri.size(); ++c)
                if (numeri[a] == numeri[b] && numeri[b] == numeri[c]) return RifiutoNumeri::TreUguali;
    return RifiutoNumeri::Nessuno;
}

// The report flag changes only the ending of the too-few message. No refusal gives an empty
// string.
std::string MessaggioNumeri(RifiutoNumeri rifiuto, int ruote, bool report) {
    switch (rifiuto) {
    case RifiutoNumeri::Pochi:
        if (ruote == 1)
            return std::string("Deve essere valorizzato almeno un numero") + (report ? " da ricercare!" : "!");
        return std::string(ruote >= 4   ? "Devono essere valorizzati 4 numeri"
                           : ruote == 3 ? "Devono essere valorizzati almeno 3 numeri"
                                        : "Devono essere valorizzati almeno 2 numeri") +
               (report ? " da ricercare!" : "!");
    case RifiutoNumeri::TreUguali: return "Non sono permessi 3 numeri uguali!";
    case RifiutoNumeri::Uguali: return "Non sono permessi numeri uguali!";
    case RifiutoNumeri::Nessuno: break;
    }
    return {};
}

std::vector<InsiemeRuote> CercaCombinazioni(const common::RecordEstrazione& estrazione, std::span<const int> numeri,
                                            const OpzioniInsiemi& opzioni) {
    if (opzioni.Ruote == 1) return CercaRuoteSingole(estrazione, numeri, opzioni.Scelte);
    // Three wheels use a dedicated search, which also needs to be told where the isotopy is taken
    // from.
    if (opzioni.Ruote == 3) return CercaTerneRuote(estrazione, numeri, opzioni, FonteIsotopia::Assegnazione);
    std::vector<InsiemeRuote> trovate;
    TrovaInsiemiRuote(estrazione, numeri, opzioni, [&](const InsiemeRuote& i) {
        trovate.push_back(i);
        // True asks for the next set; FormulaPresente returns false to end the search.
        return true;
    });
    return trovate;
}

// Answers only whether the formula occurs, so outside the single-wheel case it leaves the search
// at the first set found.
bool FormulaPresente(const common::RecordEstrazione& estrazione, const FormulaRicerca& formula,
                     const OpzioniInsiemi& opzioni) {
    std::vector<int> numeri;
    // Unreadable cells, no numbers or more than four make the formula count as absent.
    if (!NumeriCelle(formula.NumeriDaCercare, numeri) || numeri.empty() || numeri.size() > 4) return false;
    if (opzioni.Ruote == 1) return !CercaRuoteSingole(estrazione, numeri, opzioni.Scelte).empty();
    bool trovata = false;
    TrovaInsiemiRuote(estrazione, numeri, opzioni, [&](const InsiemeRuote&) {
        trovata = true;
        return false;
    });
    return trovata;
}

// Validates the boxes in order and stops at the first problem, returning the message and the box
// to go back to. Formula is filled only at the end, so a refusal carries none.
NuovaFormula FormulaDaCaselle(const std::array<int, 4>& cercare, const std::array<int, 6>& giocare,
                              const std::string& gruppo, int ruote) {
    NuovaFormula f;
    const auto rifiuta = [&f](const char* messaggio, bool avvertimento, bool daGiocare, int casella) {
        f.Messaggio = messaggio;
        f.Avvertimento = avvertimento;
        f.DaGiocare = daGiocare;
        f.Casella = casella;
        return f;
    };
    std::vector<int> numeri;
    for (int i = 0; i < 4; ++i) {
        const int n = cercare[static_cast<std::size_t>(i)];
        // Search boxes are reported from 1 and boxes to play from 0, with DaGiocare telling which
        // group is meant: a 95 in the first box gives 1 here and 0 in the other group.
        if (n > 90) return rifiuta("Numero errato!", false, false, i + 1);
        if (n > 0) numeri.push_back(n);
    }
    if (numeri.empty()) return rifiuta("Inserire almeno un numero da cercare!", false, false, 1);
    if (ruote == 1)
        for (int i = 1; i < 4; ++i) {
            const int n = cercare[static_cast<std::size_t>(i)];
            // The search runs over the raw boxes before i, so the later of two equal numbers is
            // the one reported.
            if (n > 0 && std::find(cercare.begin(), cercare.begin() + i, n) != cercare.begin() + i)
                return rifiuta("Non sono permessi numeri uguali!", true, false, i + 1);
        }
    // Counts equal pairs, not equal numbers: 5, 5, 8, 8 makes 2 and passes, 5, 5, 5 makes 3 and is
    // refused, and four equal numbers make 6.
    int coppie = 0;
    for (std::size_t i = 0; i < numeri.size(); ++i)
        for (std::size_t j = i + 1; j < numeri.size(); ++j) coppie += numeri[i] == numeri[j] ? 1 : 0;
    if (coppie > 2) return rifiuta("Non sono permessi più di 2 numeri uguali!", true, false, 1);
    std::vector<int> gioco, scatole;
    for (int i = 0; i < 6; ++i) {
        const int n = giocare[static_cast<std::size_t>(i)];
        if (n > 90) return rifiuta("Numero errato!", false, true, i);
        if (n > 0) {
            gioco.push_back(n);
            // Keeps the original box of each number, since empty boxes are skipped and the index
            // in gioco can differ from it.
            scatole.push_back(i);
        }
    }
    if (gioco.empty()) return rifiuta("Inserire almeno un numero da giocare!", false, true, 0);
    // The single-wheel window goes back to the box of the later number; the others to the
    // box whose index is that number's rank among the filled boxes, less one.
    for (std::size_t i = 0; i < gioco.size(); ++i)
        for (std::size_t j = i + 1; j < gioco.size(); ++j)
            if (gioco[i] == gioco[j])
                return rifiuta("Non sono permessi numeri da giocare uguali!", true, true,
                               ruote == 1 ? scatole[j] : static_cast<int>(j));
    f.Formula = {CelleNumeri(numeri), CelleNumeri(gioco), gruppo};
    return f;
}

// Adds the outcomes of one draw to the running totals and tells whether this draw added something.
// Each wheel of the case is scored separately, so the same number drawn on two wheels counts
// twice.
bool EsitiRicercaLibera(const std::array<int, 6>& giocare, const CasoReport& caso, const common::RecordEstrazione& e,
                        EsitiReport& esiti) {
    // A number given in an earlier box plays once.
    std::array<int, 6> g{};
    for (std::size_t b = 0; b < 6; ++b) {
        const int n = giocare[b];
        // A repeat becomes 0 but the others keep their boxes, because the first and the last have
        // a role of their own: 5, 5, 8 becomes 5, 0, 8.
        if (n >= 1 && n <= 90 &&
            std::find(giocare.begin(), giocare.begin() + static_cast<std::ptrdiff_t>(b), n) ==
                giocare.begin() + static_cast<std::ptrdiff_t>(b))
            g[b] = n;
    }
    bool vinto = false;
    for (int r = 0; r < caso.Quante; ++r) {
        // Wheels are numbered from 1 in the case and from 0 in the record.
        const auto& ruota = e.Ruote[caso.Ruote[static_cast<std::size_t>(r)] - 1];
        // A wheel whose first number is 0 has no draw to score.
        if (ruota[0] == 0) continue;
        const auto uscito = [&ruota](int n) {
            // The test on n keeps empty boxes from ever counting as drawn.
            return n > 0 && std::find(std::begin(ruota), std::end(ruota), n) != std::end(ruota);
        };
        const bool ambata = uscito(g[0]);
        int compagni = 0;
        for (std::size_t b = 1; b < 6; ++b) compagni += uscito(g[b]) ? 1 : 0;
        // The totals before and after the wheel are compared to detect a win. A lone companion
        // from the second to the fifth box, drawn without the ambata, adds nothing and is no win.
        const std::int32_t prima = esiti[1] + esiti[2] + esiti[3] + esiti[4] + esiti[5] + esiti[6];
        if (ambata) ++esiti[1];
        // Each companion drawn with the ambata makes one pair. If 10, 20 and 30 are played and all
        // come out on a wheel, esiti[1] grows by 1, esiti[2] by 2 and esiti[3] by 1.
        if (ambata) esiti[2] += compagni;
        // The sixth box scores as an ambata too, besides being a companion; if the first is also
        // drawn, esiti[1] grows by 2.
        if (uscito(g[5])) ++esiti[1];
        // Two companions go to esiti[3] and five to esiti[6], whether or not the ambata came out.
        if (compagni >= 2) ++esiti[static_cast<std::size_t>(compagni + 1)];
        vinto = vinto || esiti[1] + esiti[2] + esiti[3] + esiti[4] + esiti[5] + esiti[6] != prima;
    }
    return vinto;
}

// The search and the scoring are passed as callbacks, while CorpoReport receives the archive, the
// period and the progress and stop functions.
RisultatoReport ReportRicercaLibera(std::span<const common::RecordEstrazione> archivio, const ParametriReportLibero& p,
                                    const std::function<void(std::int32_t)>& avanzamento,
                                    const std::function<bool()>& stop) {
    OpzioniInsiemi o;
    o.Ruote = p.Ruote;
    o.Scelte = p.Scelte;
    const auto casi = [&](const common::RecordEstrazione& e, std::vector<CasoReport>& trovati) {
        if (p.Ruote == 1) {
            // Only the wheels and their count are kept, since scoring needs nothing else from the
            // set found.
            for (const InsiemeRuote& i : CercaRuoteSingole(e, p.Numeri, p.Scelte))
                trovati.push_back(CasoReport{i.Quante, i.Ruote});
            return;
        }
        TrovaInsiemiRuote(e, p.Numeri, o, [&](const InsiemeRuote& i) {
            CasoReport c;
            c.Quante = i.Quante;
            c.Ruote = i.Ruote;
            trovati.push_back(c);
            return true;
        });
    };
    const auto esiti = [&](const CasoReport& c, const common::RecordEstrazione& e, EsitiReport& conta) {
        const bool vinto = EsitiRicercaLibera(p.Giocare, c, e, conta);
        // The second value is 1 for a winning draw however many outcomes it added; the amounts are
        // already in conta.
        return ColpoReport{vinto, vinto ? 1 : 0};
    };
    return CorpoReport(archivio, p.Periodo, casi, esiti, avanzamento, stop);
}

std::vector<std::string> RigheIntestazione(const IntestazioneLibera& i) {
    const auto dueCaratteri = [](const std::string& t) { return vb::FormatText(t, "@@"); };
    // The label takes 16 characters and the first two numbers fill columns 17 to 21, even when one
    // of them is empty.
    std::string prima = RigaLarga("Numeri cercati: " + dueCaratteri(i.Cercare[0]) + "-" + dueCaratteri(i.Cercare[1]));
    const auto sopra = [&prima](std::size_t colonna, const std::string& t) {
        // Columns count from 1. The text overwrites the row without lengthening it, and is left
        // out when it would pass the end.
        if (colonna - 1 + t.size() <= prima.size()) prima.replace(colonna - 1, t.size(), t);
    };
    // The third and fourth numbers appear only when above zero, at fixed columns, so the fourth
    // stays in place when the third is missing.
    if (vb::Val(i.Cercare[2]) > 0) sopra(23, "-" + dueCaratteri(i.Cercare[2]));
    if (vb::Val(i.Cercare[3]) > 0) sopra(31, "-" + dueCaratteri(i.Cercare[3]));
    std::string giocare = "I numeri da giocare:" + std::to_string(i.Giocare[0]);
    // The first number is printed whatever it is; the other boxes are skipped when empty, so 10,
    // 0, 30 gives 10,30.
    for (std::size_t k = 1; k < 6; ++k)
        if (i.Giocare[k] > 0) giocare += "," + std::to_string(i.Giocare[k]);
    return {prima, RigaLarga(giocare),
            RigaLarga("Controllo degli esiti dal " + i.ColpoDa + "' al " + i.ColpoA + "' colpo successivo"),
            RigaLarga("Periodo considerato: dal " + i.DataDa + " al " + i.DataA), RigaLarga("")};
}

} // namespace cyclometry::freesearch
