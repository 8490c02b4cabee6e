/*
 * Divides a period's draws into cycles or month blocks, counts the outings of the 90 numbers in
 * each block and turns the counts into a table of text. ContaSortiteCicli does the counting and
 * the backward walk for the delays; its ConteggiCicli then goes, with the same ParametriCicli,
 * into TabellaFrequenzeCicliche, which reads no draws itself. The Gruppi functions prepare the
 * rows' groups beforehand. Blocks, numbers, wheels and positions are indexed from 1, with slot 0
 * as a placeholder.
 */
#include "common/SoloCalcolo.h"
#include "stats/figures/FrequenzeCicliche.h"

#include "common/GruppiNumeri.h"
#include "common/NumeroFile.h"
#include "vb/vb.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace stats {

namespace {

// Both characters must be digits, as nothing is checked here: "09" gives 9.
int DueCifre(const char* c) { return (c[0] - '0') * 10 + (c[1] - '0'); }

// The draw's numbers at the chosen positions of the chosen wheels, in wheel then position
// order; an empty place ends its wheel, a stored number outside 1 to 90 is passed over.
// False when every chosen wheel was empty.
template <typename F>
bool PerOgniUscita(const common::RecordEstrazione& rec, const ParametriCicli& p, int ruote, F&& uscita) {
    // Counts chosen wheels that hit an empty place. The break below makes each count once at most,
    // so the final comparison works only if ruote is the number of wheels chosen in p.
    int mancanti = 0;
    for (std::size_t w = 1; w <= 11; ++w) {
        if (!p.Ruote[w]) continue;
        for (std::size_t q = 1; q <= 5; ++q) {
            if (!p.Posizioni[q]) continue;
            const int n = rec.Ruote[w - 1][q - 1];
            if (n == 0) {
                ++mancanti;
                break;
            }
            if (n <= 90) uscita(static_cast<std::size_t>(n));
        }
    }
    return mancanti < ruote;
}

// Month name and last two digits of the year, read from fixed offsets in Data. It serves both as
// column header and as the mark by which a change of month is noticed.
std::string Chiave(const common::RecordEstrazione& rec) {
    return vb::NomeMeseBreve(DueCifre(rec.Data + 2)) + " " + std::string(rec.Data + 6, 2);
}

} // namespace

// With 100 draws in cycles of 18, 10 are left over: without adegua that makes 6 cycles with
// InCorso 10, with it 90 draws kept, 10 in Scartate and 5 cycles. A perCiclo below 1 returns zero
// cycles, which also avoids dividing by zero.
DivisioneCicli DividiInCicli(std::int32_t estrazioni, std::int32_t perCiclo, bool adegua) {
    DivisioneCicli d;
    d.Estrazioni = std::max(estrazioni, 0);
    if (perCiclo < 1) return d;
    d.InCorso = d.Estrazioni % perCiclo;
    if (adegua && d.InCorso != 0) {
        d.Scartate = d.InCorso;
        d.Estrazioni -= d.InCorso;
        d.InCorso = 0;
    }
    d.NumeroCicli = d.Estrazioni / perCiclo + (d.InCorso != 0 ? 1 : 0);
    return d;
}

ConteggiCicli ContaSortiteCicli(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p) {
    ConteggiCicli c;
    for (std::size_t w = 1; w <= 11; ++w) c.NumeroRuote += p.Ruote[w] ? 1 : 0;
    for (std::size_t q = 1; q <= 5; ++q) c.NumeroPosizioni += p.Posizioni[q] ? 1 : 0;
    const std::int32_t ultima = static_cast<std::int32_t>(archivio.size());
    // Draw numbers start at 1 and are clamped to the archive, so record() stays within bounds. A
    // period that ends before it starts leaves ciclo empty and the counting loops idle.
    const std::int32_t inizio = std::max(p.Periodo.Inizio, 1), fine = std::min(p.Periodo.Fine, ultima);
    const auto record = [&](std::int32_t d) -> const common::RecordEstrazione& {
        return archivio[static_cast<std::size_t>(d - 1)];
    };
    const auto valida = [&](const common::RecordEstrazione& rec) {
        return p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana);
    };
    const auto meseScelto = [&](const common::RecordEstrazione& rec) {
        const int m = DueCifre(rec.Data + 2);
        return m >= 1 && m <= 12 && p.MesiScelti[static_cast<std::size_t>(m)];
    };

    // The cycle (or month block) of every draw of the period; 0 for none.
    std::vector<std::int32_t> ciclo(static_cast<std::size_t>(std::max(fine - inizio + 1, 0)), 0);
    // Fills slot 0, so that the header of block k sits at index k.
    c.Chiavi.emplace_back();
    if (!p.Mesi) {
        // The period arrives already adjusted, so nothing is dropped here and the cycle count
        // agrees with the indices given to the draws below. With 18 draws per cycle, offsets 0 to
        // 17 fall in cycle 1 and offset 18 opens cycle 2.
        const DivisioneCicli div = DividiInCicli(fine - inizio + 1, p.EstrazioniCiclo, false);
        c.NumeroCicli = div.NumeroCicli;
        c.InCorso = div.InCorso;
        for (std::size_t i = 0; i < ciclo.size(); ++i)
            ciclo[i] = static_cast<std::int32_t>(i) / std::max(p.EstrazioniCiclo, 1) + 1;
        for (std::int32_t k = 1; k <= c.NumeroCicli; ++k) c.Chiavi.push_back(std::to_string(k) + "' C");
    } else if (p.Raggruppa) {
        // All twelve months get a column, chosen or not; the counting loop skips the draws of
        // unchosen months, so theirs stay at zero.
        c.NumeroCicli = 12;
        for (int m = 1; m <= 12; ++m) c.Chiavi.push_back(vb::NomeMeseBreve(m));
        for (std::int32_t d = inizio; d <= fine; ++d)
            ciclo[static_cast<std::size_t>(d - inizio)] = DueCifre(record(d).Data + 2);
    } else {
        std::string ultimaChiave;
        for (std::int32_t d = inizio; d <= fine; ++d) {
            const common::RecordEstrazione& rec = record(d);
            // Unchosen months open no block. The restrictions are not tested here, so a chosen
            // month whose draws they all exclude still gets a column, filled with zeros.
            if (!meseScelto(rec)) continue;
            const std::string chiave = Chiave(rec);
            if (chiave != ultimaChiave) {
                ++c.NumeroCicli;
                c.Chiavi.push_back(chiave);
                ultimaChiave = chiave;
            }
            ciclo[static_cast<std::size_t>(d - inizio)] = c.NumeroCicli;
        }
    }
    // With 130 blocks the oldest 30 share one column and the latest 100 keep their own.
    if (c.NumeroCicli > 100) c.CicliRaggruppati = c.NumeroCicli - 100;
    c.Sortite.assign(static_cast<std::size_t>(c.NumeroCicli) + 1, {});

    for (std::int32_t d = inizio; d <= fine; ++d) {
        const common::RecordEstrazione& rec = record(d);
        if (!valida(rec) || (p.Mesi && !meseScelto(rec))) continue;
        const std::int32_t k = ciclo[static_cast<std::size_t>(d - inizio)];
        if (k < 1 || k > c.NumeroCicli) continue;
        // Counted even if no chosen wheel was drawn, unlike the delay below, which uses the result
        // of PerOgniUscita.
        ++c.EstrazioniValide;
        auto& riga = c.Sortite[static_cast<std::size_t>(k)];
        PerOgniUscita(rec, p, c.NumeroRuote, [&](std::size_t n) { ++riga[n]; });
    }

    // Backwards from the period's end, past its start if need be, until every number is seen.
    std::array<bool, 91> visto{};
    int visti = 0;
    std::int32_t contate = 0;
    // The restrictions apply here too, but the chosen months do not.
    for (std::int32_t d = fine; d >= 1 && visti < 90; --d) {
        const common::RecordEstrazione& rec = record(d);
        if (!valida(rec)) continue;
        const bool conta = PerOgniUscita(rec, p, c.NumeroRuote, [&](std::size_t n) {
            if (visto[n]) return;
            visto[n] = true;
            ++visti;
            c.Ritardo[n] = contate;
        });
        // Raised only after the draw's numbers are handled, so a number of the latest counted draw
        // has delay 0 and one last seen three counted draws earlier has 3.
        if (conta) ++contate;
    }
    for (std::size_t n = 1; n <= 90; ++n)
        if (!visto[n]) c.Ritardo[n] = contate;
    return c;
}

std::vector<GruppoCicli> GruppiNumeriCicli() {
    std::vector<GruppoCicli> g;
    for (int n = 1; n <= 90; ++n) g.push_back({"  " + vb::ADestra(n, 2), "", "n. " + vb::ADestra(n, 2), {n}});
    return g;
}

// Texts of up to 12 characters show in the row itself, longer ones give way to their index and
// remain readable in the tooltip. With gemelli the index is written twice: 3 becomes "n. 33".
std::vector<GruppoCicli> GruppiPredefinitiCicli(const std::vector<TestoGruppoCicli>& etichette, const std::string& tipo,
                                                bool gemelli) {
    std::vector<GruppoCicli> g;
    for (const TestoGruppoCicli& e : etichette) {
        GruppoCicli x;
        for (std::int32_t n : common::LeggiGruppo(e.Testo)) x.Numeri.push_back(n);
        x.Testo = e.Testo.size() <= 12 ? " " + e.Testo : "  " + vb::ADestra(e.Indice, 2);
        x.Suggerimento = e.Testo;
        const std::string cifra = std::to_string(e.Indice);
        x.Nome = gemelli ? "n. " + cifra + cifra : tipo + " " + vb::ADestra(e.Indice, 2);
        g.push_back(std::move(x));
    }
    return g;
}

std::vector<GruppoCicli> GruppiPersonaliCicli(const std::vector<std::string>& elementi, const std::string& tipo) {
    std::vector<GruppoCicli> g;
    int j = 0;
    for (const std::string& e : elementi) {
        ++j;
        GruppoCicli x;
        for (std::size_t a = 0;;) {
            // On the last part b is npos, which substr takes as "to the end"; an element without
            // dots therefore gives exactly one number.
            const std::size_t b = e.find('.', a);
            // A part that is no number (the formations file damaged) reads as 0, no number of a wheel.
            x.Numeri.push_back(common::NumeroFile(e.substr(a, b == std::string::npos ? b : b - a), -2147483647, 2147483647).value_or(0));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        x.Testo = e.size() < 16 ? " " + e : "  " + vb::ADestra(j, 2);
        x.Suggerimento = e;
        x.Nome = tipo + " " + vb::ADestra(j, 2);
        g.push_back(std::move(x));
    }
    return g;
}

// Compares sizes only, so a 0 standing for an unreadable part counts as a number. The 0 returned
// for mixed sizes is the value of per that leaves out the theoretical lines.
std::size_t NumeriPerGruppo(const std::vector<GruppoCicli>& gruppi) {
    if (gruppi.empty()) return 0;
    const std::size_t k = gruppi.front().Numeri.size();
    for (const GruppoCicli& g : gruppi)
        if (g.Numeri.size() != k) return 0;
    return k;
}

TabellaCicli TabellaFrequenzeCicliche(const ConteggiCicli& c, const ParametriCicli& p,
                                      const std::vector<GruppoCicli>& gruppi, const std::string& primaColonna,
                                      std::size_t per) {
    TabellaCicli t;
    const std::int32_t G = c.CicliRaggruppati;
    const char* unita = p.Mesi ? " mese" : " ciclo";
    const char* unitaPlurale = p.Mesi ? " mesi" : " cicli";
    t.Intestazioni = {primaColonna, "Ritardo att.", "Sortite tot."};
    if (G > 0) t.Intestazioni.push_back("Primi " + std::to_string(G) + unitaPlurale);
    for (std::int32_t k = G + 1; k <= c.NumeroCicli; ++k)
        t.Intestazioni.push_back(c.Chiavi[static_cast<std::size_t>(k)]);

    if (p.Mesi) t.Info.push_back(vb::Quanti(c.EstrazioniValide, "estrazione", "estrazioni"));
    else {
        std::string prima = vb::Quanti(c.EstrazioniValide, "estrazione", "estrazioni") + " - " +
                            vb::Quanti(c.NumeroCicli, "ciclo", "cicli");
        if (c.InCorso > 0)
            prima += "  (" + vb::Ordinale(c.NumeroCicli) + " in corso da " +
                     vb::Quanti(c.InCorso, "estrazione", "estrazioni") + ")";
        t.Info.push_back(prima);
    }
    if (per > 0) {
        // Five numbers out of 90 give each number 1 chance in 18 per wheel and draw, reduced to
        // the share of positions chosen. Two wheels, one position and groups of three make a base
        // of 1.2, hence 1.2 expected outings in 18 draws.
        const double base = static_cast<double>(c.NumeroRuote) * (c.NumeroPosizioni / 5.0) * static_cast<double>(per);
        if (!p.Mesi)
            t.Info.push_back("Media teorica per ciclo : " + vb::Format(p.EstrazioniCiclo / 18.0 * base, "#0.0", true));
        t.Info.push_back("Sortite teoriche totali : " + vb::Format(c.EstrazioniValide / 18.0 * base, "#0.0", true));
    }

    std::vector<std::string> presenze, assenze;
    // Shared by all the groups, so the summary keeps the records of the whole table, while assenza
    // restarts with each group.
    std::int32_t massimaAssenza = 0, massimaPresenza = 0;
    // Grouped months gather draws of different years, so neighbouring columns do not form a run in
    // time.
    const bool contaAssenze = !(p.Mesi && p.Raggruppa);
    for (const GruppoCicli& g : gruppi) {
        RigaCicli r;
        r.Testo = g.Testo;
        r.Suggerimento = g.Suggerimento;
        std::int32_t ritardo = std::numeric_limits<std::int32_t>::max();
        // A group is as late as its most recently drawn number; one without any number from 1 to
        // 90 ends with 0.
        for (int n : g.Numeri)
            if (n >= 1 && n <= 90) ritardo = std::min(ritardo, c.Ritardo[static_cast<std::size_t>(n)]);
        if (ritardo == std::numeric_limits<std::int32_t>::max()) ritardo = 0;
        std::int32_t totale = 0, raggruppate = 0, assenza = 0;
        std::vector<std::string> celle;
        for (std::int32_t k = 1; k <= c.NumeroCicli; ++k) {
            std::int32_t s = 0;
            for (int n : g.Numeri)
                if (n >= 1 && n <= 90) s += c.Sortite[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)];
            totale += s;
            // Blocks summed into the shared column still take part in the presence and absence
            // records below.
            if (k <= G) raggruppate += s;
            else celle.push_back(vb::ADestra(s, 4));
            // Only the lines of the highest count and of the longest run reach the summary,
            // so only those are kept.
            if (s > 0) {
                assenza = 0;
                if (s > massimaPresenza) {
                    massimaPresenza = s;
                    presenze.clear();
                }
                if (s == massimaPresenza)
                    // The count right-aligned in four, then its noun: "   1 presenza: ", "  12 presenze: ".
                    presenze.push_back(vb::ADestra(vb::Quanti(s, "presenza", "presenze"), 13) + ": " + g.Nome +
                                       " nel " + vb::ADestra(vb::Ordinale(k), 6) + unita);
            } else if (contaAssenze) {
                ++assenza;
                // A run is noted when it equals or beats every earlier one of the whole table.
                if (assenza >= massimaAssenza && assenza > 1) {
                    // A record run replaces its own line as it grows: at 3 cycles the line for 2
                    // is cleared. Another group's run of 3 adds nothing at 2 and joins as a tie at
                    // 3.
                    if (assenza > massimaAssenza) assenze.clear();
                    massimaAssenza = assenza;
                    assenze.push_back("Assente per " + vb::ADestra(assenza, 4) + unitaPlurale +
                                      " consecutivi: " + g.Nome);
                }
            }
        }
        // The cells must follow the order of Intestazioni: delay, total, the shared column if
        // present, then the single blocks.
        r.Celle = {vb::ADestra(ritardo, 4), vb::ADestra(totale, 4)};
        if (G > 0) r.Celle.push_back(vb::ADestra(raggruppate, 4));
        r.Celle.insert(r.Celle.end(), celle.begin(), celle.end());
        t.Righe.push_back(std::move(r));
    }

    // Tied lines in the order a list sorted by its text, greatest first, keeps them.
    std::sort(assenze.begin(), assenze.end(), std::greater<>());
    std::sort(presenze.begin(), presenze.end(), std::greater<>());
    t.Info.insert(t.Info.end(), assenze.begin(), assenze.end());
    for (const std::string& r : presenze) t.Info.push_back("Max" + r);
    return t;
}

} // namespace stats
