/*
 * Finds isotopies in a single draw and measures over a period what came out after them.
 * CalcolaIsotopiaAmbica and CalcolaIsotopiaDistanza scan the archive, and each match goes through
 * AggiungiCaso to ContaSortiteSuccessive, which adds the following draws to one shared
 * SortiteIsotopia. The listing functions only read that tally, so a calculation has to fill it
 * first. Entries written by RilevaIsotopieDistanza are read back by character position in
 * LeggiVoceIsotopia, so the wording and the offsets must change together. Wheels, positions and
 * numbers count from 1, and a number 0 means missing.
 */
#include "common/SoloCalcolo.h"
#include "forecast/isotopy/Isotopie.h"

#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace forecast::isotopy {

namespace {

// Outings per hundred cases, cut, in whole numbers (29 in 100 cases is 29, never the 28 a
// floating-point product gives). Outings are counted over both wheels and every following
// draw, so a case can bring more than one and the share may pass 100 (37 in 12 give 308).
std::string Percento(std::int32_t g, std::int32_t casi) {
    // The product is taken in 64 bits, since 32 would overflow once g passes 21,474,836. Without
    // cases the share is 0, which also avoids a division by zero.
    const std::int64_t p = casi > 0 ? static_cast<std::int64_t>(g) * 100 / casi : 0;
    return std::to_string(p) + " %";
}

std::string TestoAmbo(int a, int b) { return vb::ADestra(a, 2) + "-" + vb::ADestra(b, 2); }

// The entries by count, highest first, equal counts in the order given.
template <typename T>
void PerConteggio(std::vector<std::pair<std::int32_t, T>>& voci) {
    // The sort must be stable: callers fill the list in ascending number order, so among equal
    // counts the lower number stays first and survives the cut to six.
    std::stable_sort(voci.begin(), voci.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
}

// Counting starts at e + 1, so the draw that holds the isotopy never adds to its own outings.
// Cases close together overlap, and a draw that follows two of them is tallied twice.
void AggiungiCaso(Estrazioni a, std::int32_t e, int colpi, const std::array<bool, 12>& ruote, SortiteIsotopia& s) {
    ++s.Casi;
    ContaSortiteSuccessive(a, e + 1, colpi, ruote, s);
}

} // namespace

void ContaSortiteSuccessive(Estrazioni a, std::int32_t primo, int colpi, const std::array<bool, 12>& ruote,
                            SortiteIsotopia& s) {
    const auto ultima = static_cast<std::int32_t>(a.size());
    // With 100 draws in the archive, primo 98 and colpi 9 read draws 98 to 100 only. A primo past
    // the last draw adds nothing, though AggiungiCaso has already counted the case.
    for (std::int32_t t = primo; t <= primo + colpi - 1 && t <= ultima; ++t) {
        for (int w = 1; w <= 10; ++w) {
            if (!ruote[static_cast<std::size_t>(w)]) continue;
            int n[5];
            int letti = 0;
            for (; letti < 5; ++letti) {
                n[letti] = NumeroRuota(a, t, w, letti + 1);
                if (n[letti] == 0) break;
                // The count is raised before the comparison, so MaxNumero always equals the
                // highest cell. Capogioco relies on that, because it looks the maximum up by
                // equality.
                s.MaxNumero = std::max(s.MaxNumero, ++s.Numero[static_cast<std::size_t>(n[letti])]);
            }
            if (letti < 5) continue;
            for (int p = 0; p < 4; ++p)
                for (int q = p + 1; q < 5; ++q) {
                    // The table is a flat 91 by 91 square: 5 and 12 raise cells 12 * 91 + 5 = 1097
                    // and 5 * 91 + 12 = 467. Writing both lets Ambo be asked in either order.
                    auto& x = s.Ambi[static_cast<std::size_t>(n[q] * 91 + n[p])];
                    ++x;
                    ++s.Ambi[static_cast<std::size_t>(n[p] * 91 + n[q])];
                    s.MaxAmbo = std::max(s.MaxAmbo, x);
                }
        }
    }
}

// The filter is a plain function pointer, so a lambda passed here cannot capture; d carries the
// one value it may need. A null ammesso accepts every number. The percentage is taken on the
// cases, not on the draws examined.
std::vector<Riga> NumeriFrequenti(const SortiteIsotopia& s, std::int32_t minimo, bool (*ammesso)(int, int), int d) {
    std::vector<std::pair<std::int32_t, int>> voci;
    for (int n = 1; n <= 90; ++n)
        if (s.Numero[static_cast<std::size_t>(n)] >= minimo && (!ammesso || ammesso(n, d)))
            voci.emplace_back(s.Numero[static_cast<std::size_t>(n)], n);
    PerConteggio(voci);
    std::vector<Riga> righe;
    for (const auto& [g, n] : voci) {
        if (righe.size() == 6) break;
        righe.push_back({" " + vb::Str(n), std::to_string(g), Percento(g, s.Casi)});
    }
    return righe;
}

// Only pairs with x < y are visited, so each ambo is listed once although the table holds it
// twice. Ambi that never came out are left out, and the list may be shorter than six or empty.
std::vector<Riga> AmbiFrequenti(const SortiteIsotopia& s, bool percento) {
    std::vector<std::pair<std::int32_t, std::pair<int, int>>> voci;
    for (int x = 1; x <= 89; ++x)
        for (int y = x + 1; y <= 90; ++y)
            if (s.Ambo(y, x) >= 1) voci.push_back({s.Ambo(y, x), {x, y}});
    PerConteggio(voci);
    std::vector<Riga> righe;
    for (const auto& [g, ambo] : voci) {
        if (righe.size() == 6) break;
        Riga r{TestoAmbo(ambo.first, ambo.second), std::to_string(g)};
        if (percento) r.push_back(Percento(g, s.Casi));
        righe.push_back(std::move(r));
    }
    return righe;
}

// Scanning upwards returns the lowest number among equals. On an empty tally MaxNumero is 0 and
// number 1 already matches.
int Capogioco(const SortiteIsotopia& s) {
    for (int n = 1; n <= 90; ++n)
        if (s.Numero[static_cast<std::size_t>(n)] == s.MaxNumero) return n;
    return 1;
}

// Partners that never came out with the leading number stay in the list with count 0, so there are
// always 89 rows, in ascending order among equals.
std::vector<Riga> AccoppiamentiCapogioco(const SortiteIsotopia& s) {
    const int c = Capogioco(s);
    std::vector<std::pair<std::int32_t, int>> voci;
    for (int m = 1; m <= 90; ++m)
        if (m != c) voci.emplace_back(s.Ambo(c, m), m);
    PerConteggio(voci);
    std::vector<Riga> righe;
    for (const auto& [g, m] : voci) righe.push_back({TestoAmbo(c, m), std::to_string(g)});
    return righe;
}

// --- Ambo isotopy on consecutive wheels ---

const std::array<CoppiaRuote, 10> CoppieConsecutive{{
    {"Bari - Cagliari", 1, 2, "BA-CA"},
    {"Cagliari - Firenze", 2, 3, "CA-FI"},
    {"Firenze - Genova", 3, 4, "FI-GE"},
    {"Genova - Milano", 4, 5, "GE-MI"},
    {"Milano - Napoli", 5, 6, "MI-NA"},
    {"Napoli - Palermo", 6, 7, "NA-PA"},
    {"Palermo - Roma", 7, 8, "PA-RO"},
    {"Roma - Torino", 8, 9, "RO-TO"},
    {"Torino - Venezia", 9, 10, "TO-VE"},
    {"Venezia - Bari", 10, 1, "VE-BA"},
}};

// The shorter names are padded to seven characters so that the class value appended by
// TestoCasiAmbica starts at the same column for each kind. The index is the Tipo of the
// parameters.
const std::array<const char*, 3> TipiFormazione{"cadenza", "decina ", "figura "};
const std::array<const char*, 3> NomiTipiFormazione{"cadenze", "decine", "figure"};

// The match is exact, spaces and case included. The index returned is the one
// ParametriIsotopiaAmbica::Coppia expects.
std::optional<int> CoppiaDaTesto(const std::string& testo) {
    for (int i = 0; i < 10; ++i)
        if (testo == CoppieConsecutive[static_cast<std::size_t>(i)].Testo) return i;
    return std::nullopt;
}

std::optional<int> CoppiaDaSigla(const std::string& sigla) {
    for (int i = 0; i < 10; ++i)
        if (sigla == CoppieConsecutive[static_cast<std::size_t>(i)].Sigla) return i;
    return std::nullopt;
}

std::vector<std::string> RilevaIsotopieAmbiche(const common::RecordEstrazione& r) {
    static const char* const testiTipo[] = {"cadenza ", "decina  ", "figura  "};
    const auto numero = [&](int w, int p) { return static_cast<int>(r.Ruote[w - 1][p - 1]); };
    std::vector<std::string> righe;
    for (int i = 1; i <= 10; ++i) {
        // All five numbers are required of the wheel being examined, while its neighbour is tested
        // later only at the two positions compared.
        bool completa = true;
        for (int p = 1; p <= 5; ++p) completa = completa && numero(i, p) != 0;
        if (!completa) continue;
        for (int tipo = 0; tipo <= 2; ++tipo) {
            std::string classi[5];
            for (int p = 1; p <= 5; ++p) classi[p - 1] = ClasseNumero(tipo, numero(i, p));
            for (int k = 1; k <= 4; ++k) {
                if (classi[k - 1] != classi[k]) continue;
                const std::string& x = classi[k - 1];
                // The wheels form a ring: wheel 10 is followed by 1, and wheel 1 is preceded by
                // 10.
                const int dopo = i == 10 ? 1 : i + 1, prima = i == 1 ? 10 : i - 1;
                for (const int b : {dopo, prima}) {
                    const int n1 = numero(b, k), n2 = numero(b, k + 1);
                    if (n1 == 0 || n2 == 0 || (ClasseNumero(tipo, n1) != x && ClasseNumero(tipo, n2) != x)) continue;
                    const std::string si(common::SigleRuoteLotto[static_cast<std::size_t>(i)]);
                    const std::string sb(common::SigleRuoteLotto[static_cast<std::size_t>(b)]);
                    // The wheel that comes first around the ring is written first, whichever side
                    // found the match. Wheel 1 with its predecessor 10 therefore gives the order
                    // 10-1, as in the last row of CoppieConsecutive.
                    righe.push_back(std::string("Isotopia in ") + testiTipo[tipo] + x + " su " +
                                    (b == dopo ? si + "-" + sb : sb + "-" + si));
                }
            }
        }
    }
    if (righe.empty()) righe.emplace_back("Nessuna isotopia rilevata");
    return righe;
}

// The period is cut to the archive and the pair index to 0 to 9, so out-of-range values there do
// not read outside the tables.
SortiteIsotopia CalcolaIsotopiaAmbica(Estrazioni a, const ParametriIsotopiaAmbica& p) {
    SortiteIsotopia s;
    const CoppiaRuote& coppia = CoppieConsecutive[static_cast<std::size_t>(std::clamp(p.Coppia, 0, 9))];
    std::array<bool, 12> ruote{};
    ruote[static_cast<std::size_t>(coppia.Prima)] = ruote[static_cast<std::size_t>(coppia.Seconda)] = true;
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(a.size()));
    for (std::int32_t e = std::max(p.Periodo.Inizio, 1); e <= fine; ++e) {
        for (int h = 1; h <= 10; ++h) {
            if (!ruote[static_cast<std::size_t>(h)]) continue;
            int n[5];
            if (!CinqueNumeri(a, e, h, n)) continue;
            // Either wheel of the pair may hold the two equal classes; b is the other one, which
            // needs just one of them.
            const int b = h == coppia.Prima ? coppia.Seconda : coppia.Prima;
            for (int k = 1; k <= 4; ++k) {
                const std::string x = ClasseNumero(p.Tipo, n[k - 1]);
                if (x != ClasseNumero(p.Tipo, n[k])) continue;
                // The class text is converted to a number only when a single class is asked for;
                // -1 skips the conversion.
                if (p.Classe != -1 && std::stoi(x) != p.Classe) continue;
                const int m1 = NumeroRuota(a, e, b, k), m2 = NumeroRuota(a, e, b, k + 1);
                if (m1 == 0 || m2 == 0) continue;
                if (ClasseNumero(p.Tipo, m1) != x && ClasseNumero(p.Tipo, m2) != x) continue;
                // Each match is a case of its own. If both wheels have the class at positions 1
                // and 2, the draw gives two cases and its following draws are tallied twice, so
                // counts and divisor grow together.
                AggiungiCaso(a, e, p.Colpi, ruote, s);
            }
        }
    }
    return s;
}

std::string TestoCasiAmbica(int tipo, int classe, std::int32_t casi) {
    const auto t = static_cast<std::size_t>(std::clamp(tipo, 0, 2));
    if (classe == -1)
        return std::string("Casi di isotopia ambica in tutte le ") + NomiTipiFormazione[t] + " : " + vb::Str(casi);
    return std::string("Casi di isotopia ambica in ") + TipiFormazione[t] + vb::Str(classe) + " : " + vb::Str(casi);
}

// --- Isotopy of the ambo at internal distance ---

std::vector<std::string> RilevaIsotopieDistanza(const common::RecordEstrazione& r) {
    const auto numero = [&](int w, int p) { return static_cast<int>(r.Ruote[w - 1][p - 1]); };
    std::vector<std::string> voci;
    for (int i = 1; i <= 10; ++i) {
        int dist[5];
        bool completa = true;
        for (int p = 1; p <= 5 && completa; ++p) {
            completa = numero(i, p) != 0;
            if (completa) dist[p - 1] = DistanzaInterna(numero(i, p));
        }
        if (!completa) continue;
        for (int d = 0; d <= 9; ++d)
            for (int b = 1; b <= 4; ++b)
                for (int c = b + 1; c <= 5; ++c) {
                    if (dist[b - 1] != d || dist[c - 1] != d) continue;
                    for (int w = 1; w <= 10; ++w) {
                        if (w == i) continue;
                        const int n1 = numero(w, b), n2 = numero(w, c);
                        if (n1 == 0 || n2 == 0) continue;
                        if (DistanzaInterna(n1) != d || DistanzaInterna(n2) != d) continue;
                        const std::string si(common::SigleRuoteLotto[static_cast<std::size_t>(i)]);
                        const std::string sw(common::SigleRuoteLotto[static_cast<std::size_t>(w)]);
                        // The same match turns up again when the other wheel is examined. If wheel
                        // BA has already written "4 su BA-RO", wheel RO builds that same ending
                        // here and is skipped. Only the reversed order is searched, so one wheel
                        // can still write the same text for different pairs of positions.
                        const std::string specchio = std::to_string(d) + " su " + sw + "-" + si;
                        const bool gia = std::any_of(voci.begin(), voci.end(), [&](const std::string& v) {
                            return v.size() >= specchio.size() && v.compare(v.size() - specchio.size(), specchio.size(), specchio) == 0;
                        });
                        if (!gia) voci.push_back("Isotopia ambo in distanza " + std::to_string(d) + " su " + si + "-" + sw);
                    }
                }
    }
    if (voci.empty()) voci.emplace_back("Nessuna isotopia rilevata");
    return voci;
}

// In "Isotopia ambo in distanza 4 su BA-RO" the zero-based offsets are 26 for the distance and 31
// and 34 for the wheels. A shorter text, such as "Nessuna isotopia rilevata", leaves distance 0
// and no wheel ticked, and a count with those values finds no case. Periodo and Colpi keep their
// defaults and are for the caller to set.
ParametriIsotopiaDistanza LeggiVoceIsotopia(const std::string& voce) {
    ParametriIsotopiaDistanza p;
    if (voce.size() >= 27) p.Distanza = vb::ValTroncato(voce.substr(26, 1), vb::LimiteLng);
    for (const std::size_t at : {std::size_t{31}, std::size_t{34}}) {
        if (voce.size() < at + 2) continue;
        const std::string sigla = voce.substr(at, 2);
        for (std::size_t w = 1; w <= 10; ++w)
            if (sigla == common::SigleRuoteLotto[w]) p.Ruote[w] = true;
    }
    return p;
}

SortiteIsotopia CalcolaIsotopiaDistanza(Estrazioni a, const ParametriIsotopiaDistanza& p,
                                        const std::function<void(std::int32_t)>& avanzamento,
                                        const std::function<bool()>& stop) {
    SortiteIsotopia s;
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(a.size()));
    const std::int32_t inizio = std::max(p.Periodo.Inizio, 1);
    for (std::int32_t e = inizio; e <= fine; ++e) {
        // The first report is 0, before any draw is examined. A period of 120 draws reports 0, 50
        // and 100, with no closing call at 120.
        if ((e - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(e - inizio);
            if (stop && stop()) return s;
        }
        for (int h = 1; h <= 10; ++h) {
            if (!p.Ruote[static_cast<std::size_t>(h)]) continue;
            int n[5];
            if (!CinqueNumeri(a, e, h, n)) continue;
            for (int j = 1; j <= 4; ++j)
                for (int k = j + 1; k <= 5; ++k) {
                    if (DistanzaInterna(n[j - 1]) != p.Distanza || DistanzaInterna(n[k - 1]) != p.Distanza) continue;
                    // Both wheels take the role of h in turn, so a match between two complete
                    // wheels is counted once from each side, as two cases.
                    for (int l = 1; l <= 10; ++l) {
                        if (l == h || !p.Ruote[static_cast<std::size_t>(l)]) continue;
                        const int m1 = NumeroRuota(a, e, l, j), m2 = NumeroRuota(a, e, l, k);
                        if (m1 == 0 || m2 == 0) continue;
                        if (DistanzaInterna(m1) != p.Distanza || DistanzaInterna(m2) != p.Distanza) continue;
                        AggiungiCaso(a, e, p.Colpi, p.Ruote, s);
                    }
                }
        }
    }
    return s;
}

std::vector<Riga> NumeriStessaDistanza(const SortiteIsotopia& s, int distanza) {
    // A minimum of 0 admits numbers that never came out, which is what fills the list up to six.
    return NumeriFrequenti(s, 0, [](int n, int d) { return DistanzaInterna(n) == d; }, distanza);
}

std::string TestoCasiDistanza(const std::string& voce, std::int32_t casi) {
    const ParametriIsotopiaDistanza p = LeggiVoceIsotopia(voce);
    // The last five characters of an entry are its wheel pair, such as "BA-RO"; a shorter text is
    // shown whole.
    const std::string coppia = voce.size() >= 5 ? voce.substr(voce.size() - 5) : voce;
    return "Casi di isotopia ambo in distanza " + vb::Str(p.Distanza) + " su " + coppia + " : " + vb::Str(casi);
}

} // namespace forecast::isotopy
