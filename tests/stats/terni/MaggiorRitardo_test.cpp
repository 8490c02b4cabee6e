// The greatest-delay search over wheel sets against a walk that does what the search
// describes step by step: tables of last outings rebuilt for every wheel set, text keys in
// sorted lists trimmed after each insertion, and three places for the generic formations.
#include "RitardiProva.h"

#include "stats/terni/MaggiorRitardo.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_map>

namespace {

using namespace stats::maggiorritardo;
using ritardiprova::Vuota;
using ParametriMR = stats::maggiorritardo::Parametri;

// Order by text, ignoring case, with a prefix before the longer string. Both ranked lists insert
// with upper_bound on it, so equal keys keep their order of arrival.
bool TestoPrima(const std::string& x, const std::string& y) {
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) < std::toupper(static_cast<unsigned char>(b));
    });
}

// The search as the tables and sorted lists of the window would run it.
class Passeggiata {
public:
    // The cycle of the type is divided by the number of wheels, since a set of k wheels gives k
    // chances a draw. Delays are later divided by this value to be expressed in cycles.
    Passeggiata(std::span<const common::RecordEstrazione> a, const ParametriMR& p) : a_(a), p_(p) {
        for (const TipoOfferto& t : TipiOfferti(p.Gioco))
            if (t.Formazione == p.Formazione) ciclo_ = t.Ciclo / p.Ruote;
    }

    // The recursion picks k wheels in ascending order, so each set comes up once, first by its
    // lowest wheel: for k = 2, BA with each later wheel, then CA. The order matters for ties.
    // Rileva must fill the tables before Valuta reads them, and insieme_ must be set by then
    // because Aggiungi writes it in the lines.
    std::vector<std::string> Esegui() {
        const int k = p_.Ruote;
        std::vector<int> w(5, 0);
        std::function<void(int, int)> passo = [&](int posto, int da) {
            if (posto == k) {
                Rileva(w);
                insieme_.clear();
                for (int i = 0; i < k; ++i) insieme_ += (i ? "-" : "") + std::string(common::SigleRuoteLotto[w[i]]);
                Valuta();
                return;
            }
            // Leaves room for the wheels still to be picked: with k = 2 the first stops at 9 and
            // the second at 10. The eleventh wheel is never part of a set.
            for (int r = da; r <= 10 - (k - 1 - posto); ++r) {
                w[static_cast<std::size_t>(posto)] = r;
                passo(posto + 1, r + 1);
            }
        };
        passo(0, 1);
        return ordina_;
    }

private:
    // Records for each pair, and for the terno each triple, the counted draw in which it was last
    // out on any wheel of the set; 0 means never. Delays follow later as e_ minus that number.
    void Rileva(const std::vector<int>& w) {
        ua_.assign(91 * 91, 0);
        ut_.clear();
        e_ = 0;
        const auto fine = std::min<std::int32_t>(p_.Periodo.Fine, static_cast<std::int32_t>(a_.size()));
        for (std::int32_t d = p_.Periodo.Inizio; d <= fine; ++d) {
            const auto& rec = a_[static_cast<std::size_t>(d - 1)];
            // The draw is counted before its wheels are read, because the tables store e_ itself.
            // If the whole set turns out to be undrawn the count is taken back below; nothing was
            // written with it in that case.
            ++e_;
            int mancanti = 0;
            for (int i = 0; i < p_.Ruote; ++i) {
                const std::uint8_t* r = rec.Ruote[w[static_cast<std::size_t>(i)] - 1];
                if (r[0] == 0) {
                    ++mancanti;
                    continue;
                }
                // Sorting gives each triple a single key, a < b < c, which Terno relies on. Pairs
                // are stored both ways round, so they can be looked up in either order.
                std::vector<int> n(r, r + 5);
                std::sort(n.begin(), n.end());
                for (int x = 0; x < 5; ++x)
                    for (int y = x + 1; y < 5; ++y) {
                        ua_[n[x] * 91 + n[y]] = ua_[n[y] * 91 + n[x]] = e_;
                        if (p_.Gioco == Sorte::Terno)
                            for (int z = y + 1; z < 5; ++z) ut_[(n[x] * 91 + n[y]) * 91 + n[z]] = e_;
                    }
            }
            if (mancanti == p_.Ruote) --e_;
        }
        // The even decina of the units runs 0 2 4 6 8, with 0 standing for 90. Triples are stored
        // as (i, j, 90), so they are copied to the key (0, i, j), which is i * 91 + j. This has to
        // wait until the last draw has been read.
        if (p_.Gioco == Sorte::Terno)
            for (int i = 1; i <= 9; ++i)
                for (int j = i + 1; j <= 9; ++j) ut_[i * 91 + j] = Terno(i, j, 90);
    }
    // Numbers must come in ascending order, with 0 first when it stands for 90; any other order
    // finds no key and reads as never out.
    int Terno(int a, int b, int c) const {
        const auto i = ut_.find((a * 91 + b) * 91 + c);
        return i == ut_.end() ? 0 : i->second;
    }
    // Latest outing among the pairs or triples of an arithmetic series. The ends are the highest
    // values the first, second and third member may take; fine3 is ignored for the ambo. Cadenza 2
    // for the ambo has x from 2 to 72 and y up to 82. The latest outing is what counts: a
    // formation's delay ends as soon as one of its combinations is drawn.
    int Massimo(int inizio, int fine1, int fine2, int fine3, int passo) const {
        int m = 0;
        for (int x = inizio; x <= fine1; x += passo)
            for (int y = x + passo; y <= fine2; y += passo) {
                // Pairs need no copied keys for the 0: it is read as 90 here, which works because
                // ua_ is filled both ways round.
                if (p_.Gioco == Sorte::Ambo) m = std::max(m, ua_[(x == 0 ? 90 : x) * 91 + y]);
                else
                    for (int z = y + passo; z <= fine3; z += passo) m = std::max(m, Terno(x, y, z));
            }
        return m;
    }
    // The same maximum as Massimo, for members given as a list. They must be ascending for the
    // terno.
    int Valore(const std::vector<int>& m) const {
        int v = 0;
        for (std::size_t i = 0; i < m.size(); ++i)
            for (std::size_t j = i + 1; j < m.size(); ++j) {
                if (p_.Gioco == Sorte::Ambo) v = std::max(v, ua_[m[i] * 91 + m[j]]);
                else
                    for (std::size_t l = j + 1; l < m.size(); ++l) v = std::max(v, Terno(m[i], m[j], m[l]));
            }
        return v;
    }
    // The delay in four figures at least, as "#0000" writes it, right-aligned in five: built by
    // hand, since the generic pairs rank four thousand keys a set.
    static std::string V5(int v) {
        // 7 becomes " 0007". Equal width makes text order agree with numeric order, and a blank
        // sorts before a digit, so a five-figure value still comes after the four-figure ones.
        std::string t = std::to_string(v);
        if (t.size() < 4) t.insert(0, 4 - t.size(), '0');
        return vb::ADestra(t, 5);
    }
    // Keeps the ten lowest keys. A key opens with the last outing, so the lowest ones are the
    // longest delays; on equal outings the rest of the key, the formation's number or its members,
    // decides.
    void Classifica(const std::string& chiave) {
        ordinamento_.insert(std::upper_bound(ordinamento_.begin(), ordinamento_.end(), chiave, TestoPrima), chiave);
        if (ordinamento_.size() > 10) ordinamento_.erase(ordinamento_.begin() + 10);
    }
    // Lines rank as text: the right-aligned delay comes first, then the cycles, the label, the
    // numbers and the wheels. The list ascends, so dropping the front line past 50 loses the
    // shortest delay, and among equal delays the lowest label.
    void Aggiungi(int ritardo, const std::string& etichetta, const std::string& numeri) {
        std::string r(80, ' ');
        // Replaces exactly as many characters as it writes, cutting the text at n, so the line
        // stays 80 columns wide and the later fields do not shift.
        auto metti = [&r](std::size_t c, const std::string& t, std::size_t n) { r.replace(c, std::min(n, t.size()), t.substr(0, n)); };
        metti(0, vb::ADestra(std::to_string(ritardo), 5), 5);
        metti(5, vb::ADestra(vb::Format(ritardo / ciclo_, "#0.000", true), 7), 7);
        metti(12, etichetta, 20);
        metti(34, numeri, 30);
        metti(64, insieme_, 15);
        ordina_.insert(std::upper_bound(ordina_.begin(), ordina_.end(), r, TestoPrima), r);
        if (ordina_.size() > 50) ordina_.erase(ordina_.begin());
    }
    // {1, 31, 61} gives " 1 - 31 - 61", which is 12 characters.
    static std::string Trattini(const std::vector<int>& n) {
        std::string t;
        for (std::size_t i = 0; i < n.size(); ++i) t += (i ? " - " : " ") + std::to_string(n[i]);
        return t;
    }
    // Keeps the last n characters or pads on the left. " 30 - 60 - 90" has 13 characters and loses
    // its leading blank at width 12; " 1 - 2" gains two blanks at width 8.
    static std::string Destra(const std::string& t, std::size_t n) {
        return t.size() >= n ? t.substr(t.size() - n) : std::string(n - t.size(), ' ') + t;
    }
    // Measures the chosen type on the tables of the current wheel set. Most types rank their
    // formations first and then turn up to ten keys into lines.
    void Valuta() {
        ordinamento_.clear();
        struct Arit {
            std::vector<int> indici;
            std::array<int, 4> piu; // fine offsets for the ambo (2) and terno (3) calls
            int passo;
            const char* prefisso;
            int divisore;
        };
        // For series with a constant step. The a and t values are offsets from the index i to the
        // highest first, second and third member, for ambo and terno; inizio shifts the first
        // member. The whole decina with i = 10 starts at 11 and, for the ambo, looks at x up to 19
        // and y up to 20.
        auto aritmetica = [&](const std::vector<int>& indici, int a1, int a2, int t1, int t2, int t3, int passo,
                              int inizio, const char* prefisso, int divisore, bool pari) {
            for (int i : indici) {
                const int s = inizio + i;
                const int v = p_.Gioco == Sorte::Ambo ? Massimo(s, i + a1, i + a2, 0, passo)
                                                        : Massimo(s, i + t1, i + t2, i + t3, passo);
                Classifica(V5(v) + vb::ADestra(vb::Format(i, "#00"), 3));
            }
            // Classifica has already trimmed the list to ten, so this empties it, longest delay
            // first, and leaves nothing for the next set.
            for (int n = 0; n < 10 && !ordinamento_.empty(); ++n) {
                const std::string c = ordinamento_.front();
                // The key ends in the two-figure index. Cadenza 10 is shown as 0, and a divisor of
                // 10 turns the decina index 80 into 8.
                int num = std::stoi(c.substr(c.size() - 2));
                if (std::string(prefisso) == "Cadenza " && num == 10) num = 0;
                num /= divisore;
                std::string numeri;
                // The first letter of the prefix selects the bounds: C runs from the cadenza to 80
                // above it (10 to 90 for cadenza 0), F from the figure to 81 above it, and the
                // decine from 10 * num + inizio. Odd decine share the upper bound of the whole
                // ones, but step 2 stops them at the 9. A figure's ten numbers fill the 30 columns
                // of the field exactly.
                for (int m = (prefisso[0] == 'C' ? (num == 0 ? 10 : num) : (prefisso[0] == 'F' ? num : 10 * num + inizio));
                     m <= (prefisso[0] == 'C' ? (num == 0 ? 90 : num + 80) : prefisso[0] == 'F' ? num + 81 : 10 * num + (pari ? 8 : 10));
                     m += passo)
                    numeri += vb::ADestra(std::to_string(pari && m == 0 ? 0 : m), 2) + " ";
                // The last outing is read back from the first five characters; a formation never
                // out has 0 there and gets the full count e_ as its delay.
                Aggiungi(e_ - std::stoi(c.substr(0, 5)), prefisso + std::to_string(num), numeri);
                ordinamento_.erase(ordinamento_.begin());
            }
        };
        std::vector<int> decine{0, 10, 20, 30, 40, 50, 60, 70, 80};
        // For formations told apart by a number from 1 to quante. The key carries the outing in
        // five characters, the number in two and the members in larghezza, so the line can be cut
        // out of it without building the members again.
        auto numerate = [&](int quante, std::function<std::vector<int>(int)> membri, const char* prefisso,
                            std::size_t larghezza, bool trattini) {
            for (int n = 1; n <= quante; ++n) {
                const auto m = membri(n);
                std::string t;
                for (int x : m) t += vb::ADestra(std::to_string(x), 3);
                Classifica(V5(Valore(m)) + vb::ADestra(std::to_string(n), 2) + Destra(trattini ? Trattini(m) : t, larghezza));
            }
            for (int n = 0; n < 10 && !ordinamento_.empty(); ++n) {
                const std::string c = ordinamento_.front();
                Aggiungi(e_ - std::stoi(c.substr(0, 5)), prefisso + c.substr(5, 2), c.substr(c.size() - larghezza));
                ordinamento_.erase(ordinamento_.begin());
            }
        };
        // serie(1, 18, 5) is 1 19 37 55 73.
        auto serie = [](int primo, int passo, int n) {
            std::vector<int> v;
            for (int i = 0; i < n; ++i) v.push_back(primo + passo * i);
            return v;
        };
        switch (p_.Formazione) {
        // Cadenza 2 ends at 82: for the ambo the first member stops at 72 = 2 + 70, for the terno
        // at 62 = 2 + 60, so that room is left for the members after it.
        case Tipo::Cadenze: aritmetica({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 70, 80, 60, 70, 80, 10, 0, "Cadenza ", 1, false); break;
        case Tipo::DecineIntere: aritmetica(decine, 9, 10, 8, 9, 10, 1, 1, "Decina ", 10, false); break;
        case Tipo::DecineDispari: aritmetica(decine, 7, 9, 5, 7, 9, 2, 1, "Decina dispari ", 10, false); break;
        case Tipo::DecinePari: aritmetica(decine, 6, 8, 4, 6, 8, 2, 0, "Decina pari ", 10, true); break;
        case Tipo::Figure: aritmetica({1, 2, 3, 4, 5, 6, 7, 8, 9}, 72, 81, 63, 72, 81, 9, 0, "Figura ", 1, false); break;
        // There is a single group of twins, hence no ranking and one line for each wheel set.
        case Tipo::Gemelli: {
            const int v = p_.Gioco == Sorte::Ambo ? Massimo(11, 77, 88, 0, 11) : Massimo(11, 66, 77, 88, 11);
            Aggiungi(e_ - v, "Gemelli", "11 22 33 44 55 66 77 88");
            break;
        }
        case Tipo::TerzineSimmetriche: numerate(30, [&](int n) { return serie(n, 30, 3); }, "Terzina simm. ", 12, true); break;
        case Tipo::QuartineRadicali:
            // For r up to 8 the four numbers ascend, as 8 80 88 89 do, which the triple lookup
            // needs. At three columns each they take the 12 given as width.
            numerate(8, [](int r) { return std::vector<int>{r, 10 * r, 11 * r, 10 * r + 9}; }, "Quartina rad. ", 12, false);
            break;
        case Tipo::CinquinePentagonali: numerate(18, [&](int n) { return serie(n, 18, 5); }, "Cinquina pent. ", 15, false); break;
        case Tipo::SestineEsagonali: numerate(15, [&](int n) { return serie(n, 15, 6); }, "Sestina esag. ", 18, false); break;
        case Tipo::AmbiGenerici:
            for (int a = 1; a <= 89; ++a)
                for (int b = a + 1; b <= 90; ++b) Classifica(V5(ua_[a * 91 + b]) + Destra(Trattini({a, b}), 8));
            for (int n = 0; n < 10 && !ordinamento_.empty(); ++n) {
                const std::string c = ordinamento_.front();
                Aggiungi(e_ - std::stoi(c.substr(0, 5)), "Ambo", c.substr(c.size() - 8));
                ordinamento_.erase(ordinamento_.begin());
            }
            break;
        case Tipo::TerzineGeneriche:
        case Tipo::QuartineGeneriche: {
            const bool terzine = p_.Formazione == Tipo::TerzineGeneriche;
            // Holds the three lowest last outings. The large first value lets the first formation
            // in, and the two zeros are pushed out by the first two insertions, after which the
            // places are in ascending order.
            std::array<int, 3> v{100000, 0, 0};
            std::array<std::array<int, 4>, 3> t{};
            auto prova = [&](int x, std::array<int, 4> n) {
                // With <= a tie takes the place and moves the earlier formation down, so among
                // equal outings those scanned later stand first.
                if (x <= v[0]) {
                    v = {x, v[0], v[1]};
                    t = {n, t[0], t[1]};
                } else if (x <= v[1]) {
                    v = {v[0], x, v[1]};
                    t = {t[0], n, t[1]};
                } else if (x <= v[2]) {
                    v[2] = x;
                    t[2] = n;
                }
            };
            for (int a = 1; a <= 90; ++a)
                for (int b = a + 1; b <= 90; ++b)
                    for (int c = b + 1; c <= 90; ++c) {
                        // Generic formations are measured by their pairs: the value is the latest
                        // outing among the three, and for a quadruple among all six.
                        const int abc = std::max({ua_[a * 91 + b], ua_[a * 91 + c], ua_[b * 91 + c]});
                        // A triple already above every place cannot place a quadruple either.
                        if (abc > std::max({v[0], v[1], v[2]})) continue;
                        if (terzine) prova(abc, {a, b, c, 0});
                        else
                            for (int d = c + 1; d <= 90; ++d)
                                prova(std::max({abc, ua_[a * 91 + d], ua_[b * 91 + d], ua_[c * 91 + d]}), {a, b, c, d});
                    }
            for (int i = 0; i < 3; ++i)
                Aggiungi(e_ - v[i], terzine ? "terzina" : "quartina",
                         Trattini({t[i].begin(), t[i].begin() + (terzine ? 3 : 4)}));
            break;
        }
        }
    }

    // A view, not a copy: the archive must outlive the walk.
    std::span<const common::RecordEstrazione> a_;
    ParametriMR p_;
    double ciclo_ = 1;
    // Indexed by a * 91 + b, rebuilt for every wheel set.
    std::vector<int> ua_;
    std::unordered_map<int, int> ut_; // a missing triple was never out
    // Counted draws of the current set: those in which at least one of its wheels was drawn.
    int e_ = 0;
    std::string insieme_;
    // The first holds the best ten keys of the current set and is emptied as it is read; the
    // second gathers the lines of all sets and is the result.
    std::vector<std::string> ordinamento_, ordina_;
};

// Random draws, some wheels missing; a narrow number range makes ties common.
std::vector<common::RecordEstrazione> Casuale(unsigned seme, int estrazioni) {
    std::mt19937 g(seme);
    // Seeds divisible by 3 use all 90 numbers, the others 15 to 34 of them. Odd seeds move the
    // narrow range to the top: seed 7 has 22 numbers, from 69 to 90, which brings in pairs with
    // 90.
    const int massimo = seme % 3 == 0 ? 90 : 15 + static_cast<int>(seme % 20);
    std::vector<std::vector<prova::Ruota>> ruote;
    for (int d = 0; d < estrazioni; ++d) {
        std::vector<prova::Ruota> r;
        for (int w = 0; w < 10; ++w) {
            if (g() % 9 == 0) {
                r.push_back(Vuota);
                continue;
            }
            std::vector<int> n(static_cast<std::size_t>(massimo));
            for (int i = 0; i < massimo; ++i) n[i] = i + 1 + (massimo < 90 && seme % 2 ? 90 - massimo : 0);
            // Taking the first five of a shuffled list guarantees five different numbers.
            std::shuffle(n.begin(), n.end(), g);
            r.push_back({n[0], n[1], n[2], n[3], n[4]});
        }
        ruote.push_back(r);
    }
    return ritardiprova::Archivio(ruote);
}

TEST(MaggiorRitardo, EveryTypeAgreesWithTheStepByStepWalkOnRandomArchives) {
    for (Sorte sorte : {Sorte::Ambo, Sorte::Terno})
        for (const TipoOfferto& t : TipiOfferti(sorte)) {
            if (t.Formazione == Tipo::QuartineGeneriche) continue; // its own case below
            // The generic formations walk over a hundred thousand formations a set: fewer sets.
            const bool generiche = t.Formazione == Tipo::TerzineGeneriche || t.Formazione == Tipo::AmbiGenerici;
            // The seeds also vary the period: starts are 2, 3, 4 and 1, and the ends fall 1, 2, 0
            // and 1 draws before the end of the archive, so draws outside the period must be left
            // out at both sides.
            for (unsigned seme = 1; seme <= 4; ++seme) {
                const auto archivio = Casuale(seme * 7 + static_cast<unsigned>(t.Formazione), 30 + 10 * static_cast<int>(seme));
                ParametriMR p;
                p.Gioco = sorte;
                p.Formazione = t.Formazione;
                // Five wheels (252 sets) for a few types; one to three otherwise.
                const bool cinque = seme == 4 && (t.Formazione == Tipo::DecinePari || t.Formazione == Tipo::Gemelli);
                p.Ruote = generiche ? 1 + static_cast<int>(seme % 2) : cinque ? 5 : 1 + static_cast<int>(seme % 3);
                p.Periodo.Inizio = 1 + static_cast<std::int32_t>(seme % 4);
                p.Periodo.Fine = static_cast<std::int32_t>(archivio.size()) - static_cast<std::int32_t>(seme % 3);
                const Risultato r = CercaMaggiorRitardo(archivio, p);
                // Compares the whole text of the lines and their order, so ties, rounding and
                // column layout have to agree as well as the delays.
                EXPECT_EQ(r.Righe, Passeggiata(archivio, p).Esegui()) << t.Testo << " seed " << seme << " k " << p.Ruote;
                EXPECT_EQ(r.InsiemiMisurati, NumeroInsiemi(p.Ruote));
            }
        }
}

TEST(MaggiorRitardo, GenericQuartineAgreeWithTheWalk) {
    for (unsigned seme : {3u, 4u}) {
        // Seed 3 draws from all 90 numbers and seed 4 from 1 to 19, where combinations with a
        // number above 19 are never out and tie at 0, which tests the order of equal values.
        const auto archivio = Casuale(seme, 120);
        ParametriMR p;
        p.Formazione = Tipo::QuartineGeneriche;
        p.Periodo.Fine = 120;
        EXPECT_EQ(CercaMaggiorRitardo(archivio, p).Righe, Passeggiata(archivio, p).Esegui()) << seme;
    }
}

// Bari with three draws, Cagliari with one, the other wheels never drawn.
TEST(MaggiorRitardo, HandWorkedLinesOnOneWheel) {
    const auto archivio = ritardiprova::Archivio({
        {{1, 11, 2, 3, 4}},       // Bari c1: cadenza 1 out (1-11)
        {Vuota, {5, 6, 7, 8, 9}}, // not counted on Bari; Cagliari c1, no cadenza pair
        {{20, 30, 5, 6, 7}},      // Bari c2: cadenza 0 out (20-30) in the end draw
    });
    ParametriMR p;
    p.Formazione = Tipo::Cadenze;
    p.Periodo.Fine = 3;
    const Risultato r = CercaMaggiorRitardo(archivio, p);
    // Ten wheels by ten cadenze make 100 lines, cut to 50. Nineteen have a delay above 0 (nine on
    // Bari, ten on Cagliari), so 31 places are left for the 81 lines at delay 0.
    ASSERT_EQ(r.Righe.size(), 50u);
    auto trova = [&r](const std::string& tipo, const std::string& ruote) {
        for (const std::string& l : r.Righe)
            if (Campi(l).Tipo == tipo && Campi(l).Ruote == ruote) return l;
        return std::string();
    };
    const std::string c2 = trova("Cadenza 2", "BA");
    ASSERT_EQ(c2.size(), 80u);
    // Delay, cycles (2 / 13.1), the label in 20 columns and two blanks, the numbers in 30, the wheels.
    EXPECT_EQ(c2, "    2  0,153Cadenza 2" + std::string(13, ' ') + " 2 12 22 32 42 52 62 72 82    BA" + std::string(14, ' '));
    EXPECT_EQ(Campi(c2).Numeri, "2 12 22 32 42 52 62 72 82");
    EXPECT_EQ(Campi(c2).Ritardo, "    2");
    EXPECT_EQ(Campi(c2).Cicli, "  0,153");
    // Cadenza 1 was out in the first of Bari's two counted draws: delay 1, and 1 / 13.1 = 0.076.
    EXPECT_EQ(Campi(trova("Cadenza 1", "BA")).Cicli, "  0,076");
    EXPECT_EQ(Campi(trova("Cadenza 0", "CA")).Numeri, "10 20 30 40 50 60 70 80 90");
    // The end draw's cadenza 0 on Bari has delay 0 and loses to the later labels of the
    // never-drawn wheels.
    EXPECT_EQ(trova("Cadenza 0", "BA"), "");
    // Lines ascend by delay, so the longest is at the back.
    EXPECT_EQ(Campi(r.Righe.back()).Ritardo, "    2");
}

TEST(MaggiorRitardo, StartDrawsSetCountAndStop) {
    EXPECT_EQ(InizioRicerca(Sorte::Ambo, Tipo::AmbiGenerici, 1), 1);
    EXPECT_EQ(InizioRicerca(Sorte::Ambo, Tipo::AmbiGenerici, 2), 3966);
    EXPECT_EQ(InizioRicerca(Sorte::Ambo, Tipo::Cadenze, 1), 3966);
    EXPECT_EQ(InizioRicerca(Sorte::Terno, Tipo::Cadenze, 1), 1);
    EXPECT_EQ(InizioRicerca(Sorte::Terno, Tipo::Cadenze, 2), 3966);
    EXPECT_EQ(TipiOfferti(Sorte::Ambo).size(), 13u);
    EXPECT_EQ(TipiOfferti(Sorte::Terno).size(), 8u);
    // Combinations of ten wheels taken k at a time.
    const std::vector<int> insiemi{10, 45, 120, 210, 252};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(NumeroInsiemi(k), insiemi[static_cast<std::size_t>(k - 1)]);

    const auto archivio = Casuale(5, 30);
    ParametriMR p;
    p.Formazione = Tipo::Gemelli;
    p.Ruote = 2;
    p.Periodo.Fine = 30;
    // The callback receives the number of sets measured and stops the search by returning true.
    // The fourth set is complete by then, so its line is kept.
    const Risultato r = CercaMaggiorRitardo(archivio, p, [](int fatti) { return fatti == 4; });
    EXPECT_TRUE(r.Interrotta);
    EXPECT_EQ(r.InsiemiMisurati, 4);
    ASSERT_EQ(r.Righe.size(), 4u) << "one gemelli line per set measured";
    EXPECT_EQ(Campi(r.Righe.back()).Numeri, "11 22 33 44 55 66 77 88");

    // An end before the start reads nothing: every delay 0.
    p.Periodo.Inizio = 20;
    p.Periodo.Fine = 10;
    // With no draw counted both the count and the last outings are 0, and the first 12 columns
    // show the delay and the cycles as zero.
    for (const std::string& l : CercaMaggiorRitardo(archivio, p).Righe) EXPECT_EQ(l.substr(0, 12), "    0  0,000");
}

} // namespace
