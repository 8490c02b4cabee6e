/*
 * Ranks formations by how long they have been missing on each set of one to five wheels. Rileva
 * reads the draws once and leaves, per wheel, the last outing of each pair or triple;
 * CercaMaggiorRitardo then walks the wheel sets, takes a formation's latest outing over its pairs
 * or triples and over the wheels of the set, and turns it into a delay. TreGeneriche replaces the
 * list of formations when the terzine or quartine are generic. Results live as fixed-width text
 * whose first columns are the delay, so sorting the text ranks them.
 */
#include "common/SoloCalcolo.h"
#include "stats/terni/MaggiorRitardo.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

namespace stats::maggiorritardo {

namespace {

constexpr int Ruote = 10;         // Bari..Venezia; the Nazionale never takes part
constexpr std::size_t Risultati = 50;
// A set hands on ten lines at most, so its eleventh longest delay is lost even where it would rank
// among the final fifty.
constexpr std::size_t PerInsieme = 10;
// Draw indexes start at 1, so 0 lies below every real outing: std::max discards it as soon as a
// pair has come out on one wheel, and the oldest-first sorts put it in front.
constexpr std::int32_t Mai = 0;   // a pair or triple never out

// The smaller number goes first: Rileva fills that cell alone, so Coppia(31, 1) would read an
// entry that is never written. The side of 91 lets the numbers index directly, 1 and 31 giving 91
// + 31 = 122.
std::size_t Coppia(int a, int b) { return static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b); }
std::size_t Tripla(int a, int b, int c) { return Coppia(a, b) * 91 + static_cast<std::size_t>(c); }

// One formation of a classic type: its members as measured, its label and numbers text,
// and the text that breaks ties between equal values in the per-set ranking.
struct Formazione {
    std::vector<int> Membri;
    std::string Etichetta, Numeri, Spareggio;
};

std::string Due(int n) { return vb::ADestra(n, 2); }

// " 1 - 31 - 61"
std::string ConTrattini(const std::vector<int>& numeri) {
    std::string t;
    for (std::size_t i = 0; i < numeri.size(); ++i) t += (i ? " - " : " ") + std::to_string(numeri[i]);
    return t;
}

// Right-aligned in the width; a longer text keeps its last characters, as a key's tail does.
std::string Coda(const std::string& testo, std::size_t larghezza) {
    return testo.size() > larghezza ? testo.substr(testo.size() - larghezza) : vb::ADestra(testo, larghezza);
}

const std::vector<int>& DelTipo(common::TipoGruppi tipo, int etichetta) { return common::GruppoDi(tipo, etichetta); }

// Members written two characters and a space each; 90 of the even decina 0 shows as 0.
std::string Colonne2(const std::vector<int>& membri, bool novantaZero) {
    std::string t;
    for (int n : membri) t += Due(novantaZero && n == 90 ? 0 : n) + " ";
    return t;
}

std::string Colonne3(const std::vector<int>& membri) {
    std::string t;
    for (int n : membri) t += vb::ADestra(n, 3);
    return t;
}

std::vector<Formazione> FormazioniClassiche(Tipo tipo) {
    std::vector<Formazione> f;
    // The loop index breaks ties, written in three characters.
    auto aritmetica = [&f](std::vector<int> membri, const std::string& etichetta, int indice, bool novantaZero) {
        f.push_back({membri, etichetta, Colonne2(membri, novantaZero), vb::ADestra(vb::Format(indice, "00"), 3)});
    };
    auto numerata = [&f](std::vector<int> membri, const std::string& prefisso, int n, std::string numeri,
                         std::size_t larghezza) {
        f.push_back({membri, prefisso + Due(n), Coda(numeri, larghezza), Due(n)});
    };
    switch (tipo) {
    case Tipo::Cadenze:
        // Running to 10 and reducing with % 10 puts cadenza 0 last, and its tie-break text is made
        // from 10, so it also loses ties to the other nine.
        for (int i = 1; i <= 10; ++i)
            aritmetica(DelTipo(common::TipoGruppi::Cadenza, i % 10), "Cadenza " + std::to_string(i % 10), i, false);
        break;
    case Tipo::DecineIntere:
        for (int d = 0; d <= 8; ++d)
            aritmetica(DelTipo(common::TipoGruppi::DecinaNaturale, d), "Decina " + std::to_string(d), 10 * d, false);
        break;
    case Tipo::DecineDispari:
        for (int d = 0; d <= 8; ++d)
            aritmetica(DelTipo(common::TipoGruppi::DecinaDispari, d), "Decina dispari " + std::to_string(d), 10 * d,
                       false);
        break;
    case Tipo::DecinePari:
        for (int d = 0; d <= 8; ++d)
            aritmetica(DelTipo(common::TipoGruppi::DecinaPari, d), "Decina pari " + std::to_string(d), 10 * d, true);
        break;
    case Tipo::Figure:
        for (int i = 1; i <= 9; ++i)
            aritmetica(DelTipo(common::TipoGruppi::Figura, i), "Figura " + std::to_string(i), i, false);
        break;
    case Tipo::TerzineSimmetriche:
        for (int a = 1; a <= 30; ++a) {
            const auto& m = DelTipo(common::TipoGruppi::TerzinaSimmetrica, a);
            numerata(m, "Terzina simm. ", a, ConTrattini(m), 12);
        }
        break;
    case Tipo::QuartineRadicali:
        for (int r = 1; r <= 8; ++r) {
            const auto& m = DelTipo(common::TipoGruppi::Radicali, r);
            numerata(m, "Quartina rad. ", r, Colonne3(m), 12);
        }
        break;
    case Tipo::CinquinePentagonali:
        for (int n = 1; n <= 18; ++n) {
            const auto& m = DelTipo(common::TipoGruppi::CinquinaPentagonale, n);
            numerata(m, "Cinquina pent. ", n, Colonne3(m), 15);
        }
        break;
    case Tipo::SestineEsagonali:
        for (int n = 1; n <= 15; ++n) {
            const auto& m = DelTipo(common::TipoGruppi::SestinaLumira, n);
            numerata(m, "Sestina esag. ", n, Colonne3(m), 18);
        }
        break;
    case Tipo::Gemelli:
        f.push_back({DelTipo(common::TipoGruppi::Gemelli, 1), "Gemelli", "11 22 33 44 55 66 77 88", ""});
        break;
    case Tipo::AmbiGenerici:
        // All 4005 pairs are listed. Padding to eight characters makes the tie-break favour short
        // texts: 2 - 3 sorts ahead of 1 - 10, because it has one more space in front.
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                const std::string t = ConTrattini({a, b});
                f.push_back({{a, b}, "Ambo", Coda(t, 8), Coda(t, 8)});
            }
        break;
    // The generic terzine and quartine get no list, since TreGeneriche searches them directly.
    default: break;
    }
    return f;
}

// Case-insensitive ordinal order, as the sorted list boxes keep their lines.
bool Prima(std::string_view x, std::string_view y) {
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char a, char b) {
        auto su = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c); };
        return su(a) < su(b);
    });
}

// Overwrites as many characters as it writes, so the line keeps its length and the later columns
// stay in place; text beyond the width is cut on the right.
void Metti(std::string& riga, std::size_t colonna, const std::string& testo, std::size_t larghezza) {
    riga.replace(colonna, std::min(testo.size(), larghezza), testo, 0, std::min(testo.size(), larghezza));
}

// A wheel's table of the last outings of every triple, Mai throughout at first. Three quarters
// of a million entries, of which a run writes a few: the block comes zeroed from the allocator,
// which hands a large one over without writing it, instead of being filled entry by entry.
static_assert(Mai == 0);
class TabellaTerni {
public:
    // Has to run before an entry is read or written, because the table owns no memory until then;
    // Rileva calls it for terno alone.
    void Azzera() {
        dati_.reset(static_cast<std::int32_t*>(std::calloc(std::size_t{91} * 91 * 91, sizeof(std::int32_t))));
        if (!dati_) throw std::bad_alloc();
    }
    std::int32_t& operator[](std::size_t i) { return dati_[i]; }
    std::int32_t operator[](std::size_t i) const { return dati_[i]; }

private:
    // Memory from calloc must go back through free, which the default deleter, delete[], would not
    // do.
    struct Libera {
        void operator()(std::int32_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::int32_t[], Libera> dati_;
};

// The last outing of every pair (and triple for terno) on each wheel, as draw indexes,
// and which wheels each draw of the range holds.
struct Uscite {
    std::int32_t Inizio = 1;
    std::vector<std::uint16_t> Presenti; // bit w-1 for wheel w, per draw from Inizio
    std::array<std::vector<std::int32_t>, Ruote> Ambi;
    std::array<TabellaTerni, Ruote> Terni;
};

// Draws are read in ascending order and each outing overwrites the one before, so what remains is
// the latest. The period is cut to the archive; if nothing is left of it, the tables stay at Mai
// and Presenti is empty.
Uscite Rileva(std::span<const common::RecordEstrazione> archivio, const Parametri& p) {
    Uscite u;
    u.Inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (int w = 0; w < Ruote; ++w) {
        u.Ambi[w].assign(91 * 91, Mai);
        if (p.Gioco == Sorte::Terno) u.Terni[w].Azzera();
    }
    for (std::int32_t d = u.Inizio; d <= fine; ++d) {
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        // A rejected draw still pushes a 0 below: it records no outing and counts for no set, but
        // keeps draw d at position d - Inizio in Presenti.
        std::uint16_t presenti = 0;
        if (p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana))
            for (int w = 0; w < Ruote; ++w) {
                if (rec.Ruote[w][0] == 0) continue;
                presenti = static_cast<std::uint16_t>(presenti | (1u << w));
                // Numbers outside 1..90 of a damaged record make no pair.
                std::array<int, 5> n{};
                int k = 0;
                for (int pos = 0; pos < 5; ++pos)
                    if (rec.Ruote[w][pos] >= 1 && rec.Ruote[w][pos] <= 90) n[static_cast<std::size_t>(k++)] = rec.Ruote[w][pos];
                // Sorting puts the smaller number first, as Coppia and Tripla need, and brings
                // equal numbers together so that they can be skipped: 45 3 88 is stored as 3-45,
                // 3-88 and 45-88.
                std::sort(n.begin(), n.begin() + k);
                for (int i = 0; i < k; ++i)
                    for (int j = i + 1; j < k; ++j) {
                        if (n[i] == n[j]) continue;
                        u.Ambi[w][Coppia(n[i], n[j])] = d;
                        if (p.Gioco != Sorte::Terno) continue;
                        for (int l = j + 1; l < k; ++l)
                            if (n[j] != n[l]) u.Terni[w][Tripla(n[i], n[j], n[l])] = d;
                    }
            }
        u.Presenti.push_back(presenti);
    }
    return u;
}

// The pairs' last outings on one wheel set, as draw indexes.
std::vector<std::int32_t> AmbiInsieme(const Uscite& u, const std::vector<int>& insieme) {
    std::vector<std::int32_t> t(91 * 91, Mai);
    // The latest outing on a wheel of the set is what ends the delay there, hence the maximum.
    // Wheels are numbered from 1 and tables from 0.
    for (int w : insieme)
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::max(t[i], u.Ambi[w - 1][i]);
    return t;
}

struct Posto {
    std::int32_t Valore = std::numeric_limits<std::int32_t>::max();
    std::array<int, 4> Numeri{};
};

// The three generic terzine or quartine whose greatest pair outing is oldest, equal ones
// going to the later formation in lexicographic order.
std::array<Posto, 3> TreGeneriche(const std::vector<std::int32_t>& ambi, int quanti) {
    // The value below which at least three formations lie: pairs joined oldest first until
    // three whole triangles (or complete quadrilaterals) appear.
    struct Lato {
        std::int32_t Valore;
        int A, B;
    };
    // A formation's value is its most recent pair outing, so in this oldest-first order it is
    // complete when its last side joins, and that side's value is the formation's own.
    std::vector<Lato> lati;
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b) lati.push_back({ambi[Coppia(a, b)], a, b});
    std::sort(lati.begin(), lati.end(), [](const Lato& x, const Lato& y) { return x.Valore < y.Valore; });
    std::array<std::bitset<91>, 91> vicini{};
    std::int64_t trovate = 0;
    std::int32_t soglia = lati.back().Valore;
    for (const Lato& l : lati) {
        // Corners already linked to both ends close a triangle with the new side. For a
        // quadrilateral two such corners must also be linked to each other, which is what the
        // inner count looks for.
        const std::bitset<91> comuni = vicini[l.A] & vicini[l.B];
        if (quanti == 3) trovate += static_cast<std::int64_t>(comuni.count());
        else
            for (int w = 1; w <= 90; ++w)
                if (comuni[w]) trovate += static_cast<std::int64_t>((vicini[w] & comuni).count());
        // Each quadrilateral through the new side is counted from both its other corners.
        vicini[l.A].set(l.B);
        vicini[l.B].set(l.A);
        // Three formations now exist with a value no greater than this side's, so the search below
        // can ignore anything above it and still fill its three places.
        if ((quanti == 3 ? trovate : trovate / 2) >= 3) {
            soglia = l.Valore;
            break;
        }
    }

    // Walked from the last formation back, a later formation is already placed when an
    // equal value comes, so only a smaller one takes its place.
    std::array<Posto, 3> posti{};
    // The greatest value still worth placing. With 120, 200 and 350 placed and soglia 400 it is
    // 349, since a formation equal to the third would not displace it; until the third place is
    // taken it is soglia itself.
    auto limite = [&] { return std::min(soglia, posti[2].Valore == std::numeric_limits<std::int32_t>::max() ? soglia : posti[2].Valore - 1); };
    auto inserisci = [&](std::int32_t v, std::array<int, 4> numeri) {
        for (std::size_t i = 0; i < 3; ++i)
            if (v < posti[i].Valore) {
                for (std::size_t j = 2; j > i; --j) posti[j] = posti[j - 1];
                posti[i] = {v, numeri};
                return;
            }
    };
    // Each start leaves room for the numbers that follow: for quartine a starts at 87, b at 88, c
    // at 89 and d at 90.
    const int ultimo = 90 - quanti + 1;
    for (int a = ultimo; a >= 1; --a)
        for (int b = 90 - quanti + 2; b > a; --b) {
            const std::int32_t vab = ambi[Coppia(a, b)];
            // Further numbers can only raise the maximum, so a pair already above the limit rules
            // out every formation built on it. The limit is computed afresh each time because it
            // falls as places fill.
            if (vab > limite()) continue;
            for (int c = 90 - quanti + 3; c > b; --c) {
                const std::int32_t vabc = std::max({vab, ambi[Coppia(a, c)], ambi[Coppia(b, c)]});
                if (vabc > limite()) continue;
                if (quanti == 3) {
                    inserisci(vabc, {a, b, c, 0});
                    continue;
                }
                for (int d = 90; d > c; --d) {
                    const std::int32_t v = std::max({vabc, ambi[Coppia(a, d)], ambi[Coppia(b, d)], ambi[Coppia(c, d)]});
                    if (v <= limite()) inserisci(v, {a, b, c, d});
                }
            }
        }
    return posti;
}

std::string TestoInsieme(const std::vector<int>& insieme) {
    std::string t;
    for (int w : insieme) t += (t.empty() ? "" : "-") + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]);
    return t;
}

} // namespace

std::vector<TipoOfferto> TipiOfferti(Sorte sorte) {
    if (sorte == Sorte::Terno)
        return {{"le cadenze", Tipo::Cadenze, 140},
                {"le decine intere", Tipo::DecineIntere, 98},
                {"le decine dispari", Tipo::DecineDispari, 1175},
                {"le decine pari", Tipo::DecinePari, 1175},
                {"le figure", Tipo::Figure, 98},
                {"le cinquine pentagonali", Tipo::CinquinePentagonali, 1175},
                {"le sestine esagonali", Tipo::SestineEsagonali, 588},
                {"i gemelli", Tipo::Gemelli, 210}};
    return {{"le cadenze", Tipo::Cadenze, 13.1},
            {"le decine intere", Tipo::DecineIntere, 10.7},
            {"le decine dispari", Tipo::DecineDispari, 43.6},
            {"le decine pari", Tipo::DecinePari, 43.6},
            {"le figure", Tipo::Figure, 10.7},
            {"le terzine simmetriche", Tipo::TerzineSimmetriche, 136.6},
            {"le quartine radicali", Tipo::QuartineRadicali, 70.3},
            {"le cinquine pentagonali", Tipo::CinquinePentagonali, 43.6},
            {"le sestine esagonali", Tipo::SestineEsagonali, 29.3},
            {"i gemelli", Tipo::Gemelli, 16.5},
            {"ambi generici", Tipo::AmbiGenerici, 400},
            {"terzine generiche", Tipo::TerzineGeneriche, 136.6},
            {"quartine generiche", Tipo::QuartineGeneriche, 70.3}};
}

std::int32_t InizioRicerca(Sorte sorte, Tipo tipo, int ruote) {
    if (ruote == 1 && (sorte == Sorte::Terno || tipo == Tipo::AmbiGenerici)) return 1;
    return 3966;
}

// Multiplying before dividing keeps each step whole, because n is a binomial coefficient after
// every turn: for three wheels 10, then 90 / 2 = 45, then 360 / 3 = 120.
int NumeroInsiemi(int ruote) {
    int n = 1;
    for (int i = 0; i < ruote; ++i) n = n * (10 - i) / (i + 1);
    return n;
}

// Each turn of the loop measures one wheel set, merges its lines and trims them before asking
// dopoInsieme, so a stopped run still returns a sorted ranking of the sets done.
Risultato CercaMaggiorRitardo(std::span<const common::RecordEstrazione> archivio, const Parametri& p,
                              const std::function<bool(int)>& dopoInsieme) {
    Risultato r;
    const int k = std::clamp(p.Ruote, 1, 5);
    double cicloTipo = 1;
    for (const TipoOfferto& t : TipiOfferti(p.Gioco))
        if (t.Formazione == p.Formazione) cicloTipo = t.Ciclo;
    // A cycle is given in draws of one wheel, and k wheels pass through it k times as fast: ambo
    // on cadenze with two wheels has 13.1 / 2 = 6.55, so a delay of 131 is 20 cycles.
    const double ciclo = cicloTipo / k;
    const Uscite u = Rileva(archivio, p);
    const std::vector<Formazione> formazioni = FormazioniClassiche(p.Formazione);

    std::vector<int> insieme(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) insieme[static_cast<std::size_t>(i)] = i + 1;
    std::vector<std::int32_t> contate(u.Presenti.size());
    for (;;) {
        // Counted draws up to each draw of the range: those holding a wheel of the set.
        std::uint16_t maschera = 0;
        for (int w : insieme) maschera = static_cast<std::uint16_t>(maschera | (1u << (w - 1)));
        std::int32_t n = 0;
        // Running total of the draws that hold a wheel of the set, left in n at the end. Presence
        // 1 0 1 1 gives 1 1 2 3, so a formation last out at the third draw has a delay of 3 - 2 =
        // 1.
        for (std::size_t i = 0; i < contate.size(); ++i) contate[i] = n += (u.Presenti[i] & maschera) != 0;
        // A formation never out counts from zero and so gets the whole n as its delay.
        auto contatore = [&](std::int32_t d) { return d == Mai ? 0 : contate[static_cast<std::size_t>(d - u.Inizio)]; };
        const std::string ruote = TestoInsieme(insieme);
        auto aggiungi = [&](std::int32_t valore, const std::string& etichetta, const std::string& numeri) {
            const std::int32_t ritardo = n - contatore(valore);
            std::string riga(80, ' ');
            // Right alignment in five columns makes text order agree with number order, which the
            // sort and the trimming below rely on; at equal delay the cycles, label, numbers and
            // wheels decide.
            Metti(riga, 0, vb::ADestra(ritardo, 5), 5);
            Metti(riga, 5, vb::ADestra(vb::Format(ritardo / ciclo, "#0.000", true), 7), 7);
            Metti(riga, 12, etichetta, 20);
            Metti(riga, 34, numeri, 30);
            Metti(riga, 64, ruote, 15);
            r.Righe.push_back(std::move(riga));
        };

        if (p.Formazione == Tipo::TerzineGeneriche || p.Formazione == Tipo::QuartineGeneriche) {
            const int quanti = p.Formazione == Tipo::TerzineGeneriche ? 3 : 4;
            for (const Posto& posto : TreGeneriche(AmbiInsieme(u, insieme), quanti))
                aggiungi(posto.Valore,
                         quanti == 3 ? "terzina" : "quartina",
                         ConTrattini({posto.Numeri.begin(), posto.Numeri.begin() + quanti}));
        } else {
            struct Misura {
                std::int32_t Valore;
                const Formazione* F;
            };
            std::vector<Misura> misure;
            for (const Formazione& f : formazioni) {
                // A formation counts as out when two of its members (three for terno) came out
                // together on one wheel of the set, so v ends as the latest such draw.
                std::int32_t v = Mai;
                const auto& m = f.Membri;
                for (std::size_t i = 0; i < m.size(); ++i)
                    for (std::size_t j = i + 1; j < m.size(); ++j) {
                        const int a = std::min(m[i], m[j]), b = std::max(m[i], m[j]);
                        // For ambo the triple tables have no memory, so the loop must go on before
                        // reaching them.
                        if (p.Gioco == Sorte::Ambo) {
                            for (int w : insieme) v = std::max(v, u.Ambi[w - 1][Coppia(a, b)]);
                            continue;
                        }
                        for (std::size_t l = j + 1; l < m.size(); ++l) {
                            std::array<int, 3> t{m[i], m[j], m[l]};
                            std::sort(t.begin(), t.end());
                            for (int w : insieme) v = std::max(v, u.Terni[w - 1][Tripla(t[0], t[1], t[2])]);
                        }
                    }
                misure.push_back({v, &f});
            }
            // The oldest outings first; equal ones by the formation's tie-break text.
            const std::size_t quante = std::min(PerInsieme, misure.size());
            std::partial_sort(misure.begin(), misure.begin() + static_cast<std::ptrdiff_t>(quante), misure.end(),
                              [](const Misura& x, const Misura& y) {
                                  return x.Valore != y.Valore ? x.Valore < y.Valore : x.F->Spareggio < y.F->Spareggio;
                              });
            for (std::size_t i = 0; i < quante; ++i)
                aggiungi(misure[i].Valore, misure[i].F->Etichetta, misure[i].F->Numeri);
        }
        // Only the 50 greatest lines can stay.
        std::sort(r.Righe.begin(), r.Righe.end(), [](const std::string& x, const std::string& y) { return Prima(x, y); });
        // Sets still to come only add lines, so one pushed out now could never return. Sixty lines
        // lose their first ten, the smallest.
        if (r.Righe.size() > Risultati) r.Righe.erase(r.Righe.begin(), r.Righe.end() - static_cast<std::ptrdiff_t>(Risultati));
        ++r.InsiemiMisurati;
        if (dopoInsieme && dopoInsieme(r.InsiemiMisurati)) {
            r.Interrotta = true;
            break;
        }
        // The next set in lexicographic order.
        int i = k - 1;
        while (i >= 0 && insieme[static_cast<std::size_t>(i)] == 10 - (k - 1 - i)) --i;
        // The position found is the last wheel that still has room; it goes up by one and those
        // after it restart just above. With three wheels 1 9 10 becomes 2 3 4, and after 8 9 10 no
        // position is left, which ends the walk.
        if (i < 0) break;
        ++insieme[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) insieme[static_cast<std::size_t>(j)] = insieme[static_cast<std::size_t>(j - 1)] + 1;
    }
    return r;
}

// Padding to 80 lets a short or empty line be cut at each column without substr throwing. The last
// two fields keep their leading blanks, so they stay right-aligned.
CampiRiga Campi(const std::string& riga) {
    std::string r = riga;
    r.resize(80, ' ');
    return {vb::Trim(r.substr(12, 20)), vb::Trim(r.substr(34, 30)), vb::Trim(r.substr(64, 15)), r.substr(0, 5),
            r.substr(5, 7)};
}

} // namespace stats::maggiorritardo
