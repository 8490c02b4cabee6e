#pragma once
// A literal walk of the one-wheel tabulato of the 90 numbers by group (decina or Lumira sestina):
// the counting scan, the tabulato listing, the ambata, ambo and richiami lists, the grid with its
// highlights and the short-term tendency, written from the rules alone for a family given by its
// groups. It shares nothing with the windows' code; the windows are compared with it.
#include "ArchiviProva.h"
#include "LibroProva.h"

#include "rational/books/FinestraLibro.h"
#include "ui/HeadlessPlatform.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace letterale {

using Archivio = libroprova::ArchivioRuote<3>;

// A family of groups: how many, their size, a number's group (0 for none), the heading of a group
// after the wheels' text and the rule line under a number line.
struct Famiglia {
    int G, W;
    bool sestine;
    int operator()(int x) const {
        if (x < 1 || x > 90) return 0;
        return sestine ? (x - 1) % 15 + 1 : (x + 9) / 10;
    }
    // The numbers of group g in ascending order.
    std::vector<int> Membri(int g) const {
        std::vector<int> v;
        for (int x = 1; x <= 90; ++x)
            if ((*this)(x) == g) v.push_back(x);
        return v;
    }
    // Every number, group after group.
    std::vector<int> PerGruppo() const {
        std::vector<int> v;
        for (int g = 1; g <= G; ++g)
            for (int x : Membri(g)) v.push_back(x);
        return v;
    }
    // The report's heading of group g; the list names Lumira as the program spells it.
    std::string Intestazione(int g, bool lista = false) const {
        static const char* const intervalli[] = {"",         " 1 a 10 ", "11 a 20 ", "21 a 30",  "31 a 40 ",
                                                 "41 a 50 ", "51 a 60 ", "61 a 70 ", "71 a 80 ", "81 a 90 "};
        return sestine ? std::string(" Probabilità d'uscita dei numeri in sestina ") + (lista ? "Lumira" : "lumira") +
                             "  " + std::to_string(g)
                       : std::string(" Probabilità d'uscita dei numeri da ") + intervalli[g];
    }
    std::string Trattini() const {
        std::string t = "    ";
        for (int k = 0; k < W; ++k) t += " " + std::string(k ? " --" : "--");
        return t;
    }
};
inline const Famiglia Decine{9, 10, false};
inline const Famiglia Sestine{15, 6, true};

// The archive's draws as the program keeps them, the draw of index i (from 0) dated giorno(i).
inline std::vector<common::RecordEstrazione> Registrate(const Archivio& a, const std::function<std::string(int)>& giorno) {
    std::vector<common::RecordEstrazione> r;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::vector<prova::Ruota> ruote(a[i].begin(), a[i].end());
        r.push_back(prova::Estrazione(giorno(static_cast<int>(i)), ruote, static_cast<int>(i) + 1));
    }
    return r;
}

inline std::string A(int v, int w) {
    const std::string s = std::to_string(v);
    return std::string(s.size() < static_cast<std::size_t>(w) ? static_cast<std::size_t>(w) - s.size() : 0, ' ') + s;
}
// The tabulato's scale, 0 for no count.
inline int P(std::int32_t c) { return c < 1 ? 0 : c <= 9 ? 10 * c : c + 81; }
inline const char* const Voci[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90",
                                   "91", "92", "93", "94", "95", "96", "97", "98", "99"};

struct Conti {
    std::vector<std::int32_t> T = std::vector<std::int32_t>(91 * 91, 0); // counts of x after n
    std::vector<std::int32_t> C = std::vector<std::int32_t>(91 * 91, 0); // comparison (wheels ticked)
    std::function<std::int32_t(int, int, int)> Ambo;                     // the pair a < b after n
    std::array<std::int32_t, 91> Massimo{};
    std::int32_t operator()(int n, int x) const { return T[static_cast<std::size_t>(n * 91 + x)]; }
};

// Counts written out by passes elsewhere: the counts of x after n, each number's highest pair
// count and its pairs (n, a, b), a < b.
inline Conti DaiPassi(const std::vector<std::int32_t>& primi, const std::array<std::int32_t, 91>& massimo,
                      const std::map<std::tuple<int, int, int>, std::int32_t>& coppie) {
    Conti c;
    c.T = primi;
    c.Massimo = massimo;
    auto ambi = std::make_shared<std::map<std::tuple<int, int, int>, std::int32_t>>(coppie);
    c.Ambo = [ambi](int n, int x, int y) {
        const auto i = ambi->find({n, x, y});
        return i == ambi->end() ? 0 : i->second;
    };
    return c;
}

// The scan of the one-wheel window: per number, back from the end draw until every group has N
// examined outings; the pairs of the draw after each of the last N outings before the end draw (a
// missing number pairs with nothing).
inline Conti ScansioneUnaRuota(const Famiglia& f, const Archivio& a, int ruota, std::int32_t fine, int volte,
                               int limite) {
    Conti c;
    auto ambi = std::make_shared<std::vector<std::int32_t>>(91 * 91 * 91, 0);
    auto leggi = [&](std::int32_t i) {
        return a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(ruota - 1)];
    };
    for (int n = 1; n <= 90; ++n) {
        std::array<int, 16> gruppo{};
        int contate = 0;
        for (std::int32_t i = fine; i >= 1; --i) {
            bool tutti = true;
            for (int g = 1; g <= f.G; ++g) tutti = tutti && gruppo[static_cast<std::size_t>(g)] >= volte;
            if (tutti) break;
            const auto e = leggi(i);
            if (std::find(e.begin(), e.end(), n) == e.end()) continue;
            if (contate < volte) {
                ++contate;
                if (i < fine) {
                    const auto s = leggi(i + 1);
                    for (std::size_t p = 0; p < 5; ++p)
                        for (std::size_t q = p + 1; q < 5; ++q) {
                            if (s[p] == 0 || s[q] == 0) continue;
                            auto& v = (*ambi)[static_cast<std::size_t>((n * 91 + s[p]) * 91 + s[q])];
                            ++v;
                            c.Massimo[static_cast<std::size_t>(n)] =
                                std::max(c.Massimo[static_cast<std::size_t>(n)], v);
                            ++(*ambi)[static_cast<std::size_t>((n * 91 + s[q]) * 91 + s[p])];
                        }
                } else {
                    --contate;
                }
            }
            for (int g = 1; g <= f.G; ++g) {
                auto& u = gruppo[static_cast<std::size_t>(g)];
                if (u >= volte || i >= fine) continue;
                int colpo = 0;
                for (std::int32_t j = i + 1; j <= fine; ++j) {
                    if (limite > 0) {
                        if (++colpo > 3) {
                            ++u;
                            break;
                        }
                        if (colpo > limite) continue;
                    }
                    bool trovato = false;
                    for (int x : leggi(j))
                        if (x > 0 && f(x) == g) {
                            ++c.T[static_cast<std::size_t>(n * 91 + x)];
                            trovato = true;
                        }
                    if (trovato) {
                        ++u;
                        break;
                    }
                }
            }
        }
    }
    c.Ambo = [ambi](int n, int x, int y) { return (*ambi)[static_cast<std::size_t>((n * 91 + x) * 91 + y)]; };
    return c;
}

inline std::vector<std::string> Tabulato(const Famiglia& f, const Conti& c, const std::string& testa,
                                         bool lista = false) {
    std::vector<std::string> r;
    for (int k = 1; k <= f.G; ++k) {
        r.push_back(testa + f.Intestazione(k, lista));
        r.push_back(" ");
        for (int m : f.Membri(k)) {
            for (int o = 1; o <= f.G; ++o) {
                std::string numeri = A(m, 2) + ")  ", valori = "    ";
                for (int x : f.Membri(o)) {
                    numeri += A(x, 2) + "  ";
                    valori += c(m, x) < 1 ? "  S " : A(P(c(m, x)), 3) + " ";
                }
                r.push_back(numeri);
                r.push_back(f.Trattini());
                r.push_back(valori + "  %");
                r.push_back(" ");
            }
            r.push_back("     ======================================");
            r.push_back("     ");
        }
        r.push_back(" ");
        r.push_back(" ");
    }
    return r;
}
// The tabulato as the window's list shows it: the report's lines under the list's headings.
inline std::vector<std::string> TabulatoMostrato(const Famiglia& f, const Conti& c, const std::string& testa) {
    return Tabulato(f, c, testa, true);
}

// A text of the list is its count; any other text each row's own highest count.
inline std::vector<std::string> Ambata(const Famiglia& f, const Conti& c, const std::string& testo,
                                       const std::string& data) {
    std::vector<std::string> r{"Abbinamenti per ambata al " + data, "  "};
    for (int m : f.PerGruppo()) {
        std::int32_t soglia = 0;
        for (int k = 1; k <= 90; ++k) soglia = std::max(soglia, c(m, k));
        for (int i = 0; i < 18; ++i)
            if (testo == Voci[i]) soglia = i + 1;
        if (soglia < 1) continue;
        std::string riga = " n." + A(m, 2) + " =>" + A(P(soglia), 3) + " " + "% con: ";
        for (int k : f.PerGruppo())
            if (c(m, k) >= soglia) riga += A(k, 3) + " ";
        r.push_back(riga.substr(0, 66));
        for (std::size_t p = 67; p <= 355; p += 48)
            if (riga.size() > p) r.push_back(std::string(18, ' ') + riga.substr(p - 1, 48));
    }
    return r;
}

inline std::vector<std::string> Ambo(const Famiglia& f, const Conti& c, const std::string& data) {
    std::vector<std::string> r{"Abbinamenti per ambo al " + data, "  "};
    for (int n : f.PerGruppo()) {
        const std::int32_t m = c.Massimo[static_cast<std::size_t>(n)];
        if (m <= 2) continue;
        std::string riga = " n." + A(n, 2) + ": " + std::to_string(m) + " volte con ";
        for (int x = 1; x <= 89; ++x)
            for (int y = x + 1; y <= 90; ++y)
                if (c.Ambo(n, x, y) == m) riga += A(x, 2) + "-" + A(y, 2) + " ";
        r.push_back(riga);
    }
    if (r.size() < 3) r.emplace_back("Nessun risultato da visualizzare");
    return r;
}

inline std::vector<std::string> Richiami(const Famiglia& f, const Conti& c, int minimo, const std::string& data) {
    std::vector<std::string> r{"Richiami al " + data, "  "};
    for (int n = 1; n <= 90; ++n) {
        std::string testo;
        for (int m = 1; m <= 90; ++m)
            if (m != n && f(m) == f(n) && P(c(n, m)) >= minimo && P(c(m, n)) >= minimo) testo += A(m, 3) + " ";
        if (!testo.empty()) r.push_back(" n. " + A(n, 2) + " -  con : " + testo);
    }
    if (r.size() < 3) r.emplace_back("Nessun risultato da visualizzare");
    return r;
}

// The grid of the considered group p (rows) against the compared group q (columns): captions and
// which cells are highlighted, by row or by column.
struct Cella {
    std::string testo;
    bool evidenziata;
};
inline std::vector<Cella> Griglia(const Famiglia& f, const Conti& c, int p, int q, bool verticale) {
    const int w = f.W;
    const auto righe = f.Membri(p), colonne = f.Membri(q);
    std::vector<Cella> g(static_cast<std::size_t>(w * w));
    for (int r = 0; r < w; ++r)
        for (int k = 0; k < w; ++k)
            g[static_cast<std::size_t>(r * w + k)] = {
                std::to_string(P(c(righe[static_cast<std::size_t>(r)], colonne[static_cast<std::size_t>(k)]))), false};
    for (int a = 0; a < w; ++a) {
        auto i = [&](int b) { return static_cast<std::size_t>(verticale ? b * w + a : a * w + b); };
        int alto = 0;
        for (int b = 0; b < w; ++b) alto = std::max(alto, std::stoi(g[i(b)].testo));
        if (alto > 0)
            for (int b = 0; b < w; ++b) g[i(b)].evidenziata = std::stoi(g[i(b)].testo) == alto;
    }
    return g;
}

// The series forecast printout: from draw a, n draws (up to the last), each drawn number of the
// wheel in ascending order with its line of marks, the columns holding the numbers group after
// group. A mark is the count's digit (10 to 90) or letter (91 to 99) when its percentage reaches
// the minimum.
struct RigaPrevisione {
    std::string numero, segni;
    bool operator==(const RigaPrevisione&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const RigaPrevisione& r) { return o << r.numero << ":" << r.segni; }
};
inline std::vector<RigaPrevisione> Previsioni(const Famiglia& f, const Conti& c, const Archivio& a, int ruota,
                                              std::int32_t da, int quante, int minimo) {
    std::vector<RigaPrevisione> r;
    const auto colonne = f.PerGruppo();
    for (std::int32_t i = da; i < da + quante && i <= static_cast<std::int32_t>(a.size()); ++i) {
        auto e = a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(ruota - 1)];
        std::sort(e.begin(), e.end());
        for (int n : e) {
            std::string segni(90, '.');
            for (std::size_t k = 0; k < 90; ++k) {
                const std::int32_t conto = n >= 1 ? c(n, colonne[k]) : 0;
                const int p = P(conto);
                if (p >= 10 && p <= 99 && p >= minimo)
                    segni[k] = p <= 90 ? static_cast<char>('0' + conto) : static_cast<char>(p - 26);
            }
            r.push_back({A(n, 2), segni});
        }
    }
    return r;
}

// The number lines of the last forecast printout: each line's drawn number and the marks of its
// 90 columns, read at the places the columns print.
inline std::vector<RigaPrevisione> RigheStampaPrevisioni(const ui::HeadlessPlatform& platform, const Famiglia& fam) {
    std::vector<RigaPrevisione> righe;
    if (platform.Documents().empty()) return righe;
    const double xNumero = fam.sestine ? 10610 : 10070;
    for (const auto& pagina : platform.Documents().back().Pages) {
        std::map<double, std::vector<const ui::TextOp*>> linee;
        for (const auto& op : pagina.Ops)
            if (const auto* tx = std::get_if<ui::TextOp>(&op)) linee[tx->Y].push_back(tx);
        for (const auto& [y, testi] : linee) {
            RigaPrevisione r{"", std::string(90, '?')};
            bool data = false;
            for (const ui::TextOp* tx : testi) {
                data = data || std::abs(tx->X) < 1;
                if (std::abs(tx->X - xNumero) < 1) r.numero = tx->Text;
                for (int c = 1; c <= 90; ++c)
                    if (std::abs(tx->X - (800 + 90.0 * (c + (c - 1) / fam.W))) < 1 && tx->Text.size() == 1)
                        r.segni[static_cast<std::size_t>(c - 1)] = tx->Text[0];
            }
            if (data && !r.numero.empty()) righe.push_back(r);
        }
    }
    return righe;
}

// The window's grid of p against q, headings, captions and highlights, against the walk's.
inline void ConfrontaGriglia(const Famiglia& fam, rational::libri::FinestraLibro& f, const Conti& c, int p, int q,
                             bool verticale) {
    const int w = fam.W;
    const auto g = Griglia(fam, c, p, q, verticale);
    for (int k = 0; k < w; ++k) {
        EXPECT_EQ(f.lblEtic[k].Caption(), std::to_string(fam.Membri(q)[static_cast<std::size_t>(k)]));
        EXPECT_EQ(f.lblEtic[w + k].Caption(), std::to_string(fam.Membri(p)[static_cast<std::size_t>(k)]));
    }
    for (int i = 0; i < w * w; ++i) {
        EXPECT_EQ(f.lblTabella.Cell(i).Caption, g[static_cast<std::size_t>(i)].testo) << i;
        EXPECT_EQ(f.lblTabella.Cell(i).Bold, g[static_cast<std::size_t>(i)].evidenziata) << i;
    }
}

// The lines as the tendency window lists them: each colpo with its degree sign ("al 3° colpo").
inline std::vector<std::string> ComeMostrate(std::vector<std::string> righe) {
    for (auto& r : righe) r = vb::OrdinaliConGrado(r);
    return righe;
}

// The short-term tendency of the end draw's five numbers on the wheel. The one-wheel window lists a
// second number's hit line whenever it differs from the line stored before it, the first of the
// run included; the window of the wheels ticked never lists the run's first line when the second
// number made it. Laterals and the summary's neighbours are the numbers next to a follower within
// its own group.
inline std::vector<std::string> Tendenza(const Famiglia& f, const Conti& c, const Archivio& a, int ruota,
                                         std::int32_t fine, int soglia, bool laterali, bool primaDelSecondo,
                                         const std::function<std::string(std::int32_t)>& data) {
    auto leggi = [&](std::int32_t i) {
        return a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(ruota - 1)];
    };
    std::vector<std::string> lista, evoluzioni;
    std::array<bool, 91> usciti{};
    const auto spie = leggi(fine);
    for (std::size_t pos = 0; pos < 5; ++pos) {
        const int s = spie[pos];
        int massimo = 0;
        for (int x = 1; x <= 90; ++x)
            if (P(c(s, x)) >= soglia) massimo = std::max(massimo, P(c(s, x)));
        if (s == 0 || massimo == 0) continue;
        std::vector<int> seguiti;
        for (int x = 1; x <= 90; ++x)
            if (P(c(s, x)) == massimo) seguiti.push_back(x);
        std::string testa = " " + std::to_string(s) + " -->";
        for (std::size_t i = 0; i < seguiti.size(); ++i) testa += (i ? " e " : " ") + std::to_string(seguiti[i]);
        testa += " al " + std::to_string(massimo) + "%";
        if (seguiti.size() > 2) continue;
        std::array<int, 2> g{seguiti[0], seguiti.size() > 1 ? seguiti[1] : 0};
        for (std::size_t p = 0; p < 5; ++p)
            if (p != pos)
                for (int& v : g)
                    if (v == spie[p]) v = 0;
        bool intestata = false;
        int uscite = 0;
        for (std::int32_t e = fine - 1; e >= 1 && uscite < 2; --e) {
            const auto v = leggi(e);
            if (std::find(v.begin(), v.end(), s) == v.end()) continue;
            ++uscite;
            for (int colpo = 1; colpo <= 3 && e + colpo <= fine; ++colpo) {
                bool colpito = false;
                for (int x : leggi(e + colpo)) {
                    if (x == 0) continue;
                    for (std::size_t k = 0; k < 2; ++k) {
                        const int y = g[k];
                        const bool esatto = y != 0 && x == y;
                        const bool laterale =
                            y != 0 && laterali && ((x == y - 1 && f(y - 1) == f(y)) || (x == y + 1 && f(y + 1) == f(y)));
                        if (!esatto && !laterale) continue;
                        colpito = true;
                        if (!intestata) {
                            lista.push_back(" ");
                            lista.push_back(testa);
                            intestata = true;
                        }
                        const std::string riga = data(e) + ":" + A(x, 3) + " al " + std::to_string(colpo) + "' colpo ";
                        const bool elencata =
                            k == 0 || (evoluzioni.empty() ? !primaDelSecondo : riga != evoluzioni.back());
                        evoluzioni.push_back(riga);
                        usciti[static_cast<std::size_t>(x)] = true;
                        if (elencata) lista.push_back(riga);
                    }
                }
                if (colpito) break;
            }
        }
    }
    lista.push_back(" ");
    if (evoluzioni.empty()) {
        lista.push_back("Nessuna tendenza a breve");
        return lista;
    }
    lista.push_back("Evoluzioni:");
    lista.push_back(" ");
    std::array<bool, 92> riepilogo{};
    for (int n = 1; n <= 90; ++n)
        if (usciti[static_cast<std::size_t>(n)]) {
            riepilogo[static_cast<std::size_t>(n)] = true;
            if (n > 1 && f(n - 1) == f(n)) riepilogo[static_cast<std::size_t>(n - 1)] = true;
            if (n < 90 && f(n + 1) == f(n)) riepilogo[static_cast<std::size_t>(n + 1)] = true;
        }
    for (int g = 1; g <= f.G; ++g) {
        std::string riga;
        for (int n : f.Membri(g))
            if (riepilogo[static_cast<std::size_t>(n)]) riga += A(n, 3) + " ";
        if (!riga.empty()) lista.push_back(riga);
    }
    return lista;
}

} // namespace letterale
