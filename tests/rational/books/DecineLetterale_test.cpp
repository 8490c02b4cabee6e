// The Lotto tabulati of the 90 numbers by decina, of one wheel and of the wheels ticked, driven as
// the user drives them on small random archives and compared line by line with a literal walk of
// their rules: the counting scan, the tabulato listing, the ambata, ambo, richiami and comparison
// lists, the grid with its highlights and the short-term tendency. The walk below is written from
// the rules alone; it shares nothing with the windows' code.
#include "ArchiviProva.h"
#include "LibroProva.h"

#include "common/FileAtomico.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/frmDecineComplete.h"
#include "rational/books/frmDecineCompleteTutte.h"
#include "shell/Windows.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "vb/vb.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <random>

namespace decineletterale {

using Archivio = libroprova::ArchivioRuote<3>;

// ---- The walk.

int Dec(int x) { return (x + 9) / 10; }
std::string A(int v, int w) {
    const std::string s = std::to_string(v);
    return std::string(s.size() < static_cast<std::size_t>(w) ? static_cast<std::size_t>(w) - s.size() : 0, ' ') + s;
}
// The tabulato's scale, 0 for no count.
int P(std::int32_t c) { return c < 1 ? 0 : c <= 9 ? 10 * c : c + 81; }
const char* const Intervalli[] = {"",         " 1 a 10 ", "11 a 20 ", "21 a 30",  "31 a 40 ",
                                  "41 a 50 ", "51 a 60 ", "61 a 70 ", "71 a 80 ", "81 a 90 "};
const char* const Voci[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90",
                            "91", "92", "93", "94", "95", "96", "97", "98", "99"};

struct Conti {
    std::vector<std::int32_t> T = std::vector<std::int32_t>(91 * 91, 0); // counts of x after n
    std::vector<std::int32_t> C = std::vector<std::int32_t>(91 * 91, 0); // comparison (wheels ticked)
    std::function<std::int32_t(int, int, int)> Ambo;                     // the pair a < b after n
    std::array<std::int32_t, 91> Massimo{};
    std::int32_t operator()(int n, int x) const { return T[static_cast<std::size_t>(n * 91 + x)]; }
};

// The scan of the one-wheel window: per number, back from the end draw until every decina has N
// examined outings; the pairs of the draw after each of the last N outings before the end draw (a
// missing number pairs with nothing).
Conti ScansioneUnaRuota(const Archivio& a, int ruota, std::int32_t fine, int volte, int limite) {
    Conti c;
    auto ambi = std::make_shared<std::vector<std::int32_t>>(91 * 91 * 91, 0);
    auto leggi = [&](std::int32_t i) {
        return a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(ruota - 1)];
    };
    for (int n = 1; n <= 90; ++n) {
        std::array<int, 10> gruppo{};
        int contate = 0;
        for (std::int32_t i = fine; i >= 1; --i) {
            bool tutti = true;
            for (int g = 1; g <= 9; ++g) tutti = tutti && gruppo[static_cast<std::size_t>(g)] >= volte;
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
            for (int g = 1; g <= 9; ++g) {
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
                        if (x > 0 && Dec(x) == g) {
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

Conti PassiRuote(const Archivio& a, const std::vector<int>& ruote, std::int32_t fine, int volte, int limite,
                 int differenza) {
    const auto p = libroprova::PassiDecine(a, ruote, fine, volte, limite, differenza);
    Conti c;
    c.T = p.Primi;
    c.C = p.Confronto;
    c.Massimo = p.Massimo;
    auto ambi = std::make_shared<std::map<std::tuple<int, int, int>, std::int32_t>>(p.Ambi);
    c.Ambo = [ambi](int n, int x, int y) {
        const auto i = ambi->find({n, x, y});
        return i == ambi->end() ? 0 : i->second;
    };
    return c;
}

std::vector<std::string> Tabulato(const Conti& c, const std::string& testa) {
    std::vector<std::string> r;
    for (int k = 1; k <= 9; ++k) {
        r.push_back(testa + " Probabilità d'uscita dei numeri da " + Intervalli[k]);
        r.push_back(" ");
        for (int m = 10 * k - 9; m <= 10 * k; ++m) {
            for (int o = 1; o <= 9; ++o) {
                std::string numeri = A(m, 2) + ")  ", valori = "    ";
                for (int x = 10 * o - 9; x <= 10 * o; ++x) {
                    numeri += A(x, 2) + "  ";
                    valori += c(m, x) < 1 ? "  S " : A(P(c(m, x)), 3) + " ";
                }
                r.push_back(numeri);
                r.push_back("     --  --  --  --  --  --  --  --  --  --");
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

// The one-wheel window takes a text of the list as its count and any other as each row's highest;
// the window of the wheels ticked has the list's texts only.
std::vector<std::string> Ambata(const Conti& c, const std::string& testo, const std::string& data) {
    std::vector<std::string> r{"Abbinamenti per ambata al " + data, "  "};
    for (int m = 1; m <= 90; ++m) {
        std::int32_t soglia = 0;
        for (int k = 1; k <= 90; ++k) soglia = std::max(soglia, c(m, k));
        for (int i = 0; i < 18; ++i)
            if (testo == Voci[i]) soglia = i + 1;
        if (soglia < 1) continue;
        std::string riga = " n." + A(m, 2) + " =>" + A(P(soglia), 3) + " " + "% con: ";
        for (int k = 1; k <= 90; ++k)
            if (c(m, k) >= soglia) riga += A(k, 3) + " ";
        r.push_back(riga.substr(0, 66));
        for (std::size_t p = 67; p <= 355; p += 48)
            if (riga.size() > p) r.push_back(std::string(18, ' ') + riga.substr(p - 1, 48));
    }
    return r;
}

std::vector<std::string> Ambo(const Conti& c, const std::string& data) {
    std::vector<std::string> r{"Abbinamenti per ambo al " + data, "  "};
    for (int n = 1; n <= 90; ++n) {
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

std::vector<std::string> Richiami(const Conti& c, int minimo, const std::string& data) {
    std::vector<std::string> r{"Richiami al " + data, "  "};
    for (int n = 1; n <= 90; ++n) {
        std::string testo;
        for (int m = 1; m <= 90; ++m)
            if (m != n && Dec(m) == Dec(n) && P(c(n, m)) >= minimo && P(c(m, n)) >= minimo) testo += A(m, 3) + " ";
        if (!testo.empty()) r.push_back(" n. " + A(n, 2) + " -  con : " + testo);
    }
    if (r.size() < 3) r.emplace_back("Nessun risultato da visualizzare");
    return r;
}

std::vector<std::string> Confronto(const Conti& c, const std::string& testa, int differenza) {
    std::vector<std::string> r;
    for (int k = 1; k <= 9; ++k) {
        r.push_back(testa + " Comparativa dei numeri da " + Intervalli[k] + " (Diff. " + std::to_string(differenza) +
                    ")");
        r.push_back(" ");
        for (int n = 10 * k - 9; n <= 10 * k; ++n)
            for (int o = 1; o <= 9; ++o) {
                std::string numeri = A(n, 2) + ")  ", valori = "    ";
                for (int x = 10 * o - 9; x <= 10 * o; ++x) {
                    numeri += A(x, 2) + "  ";
                    const int d = c(n, x) - c.C[static_cast<std::size_t>(n * 91 + x)];
                    if (d == 0) {
                        valori += "    ";
                        continue;
                    }
                    const int v = d >= 10 ? d + 81 : d <= -10 ? d - 81 : 10 * d;
                    const std::string segnato = (v > 0 ? "+" : "-") + std::to_string(std::abs(v));
                    valori += std::string(segnato.size() < 3 ? 3 - segnato.size() : 0, ' ') + segnato + " ";
                }
                r.push_back(numeri);
                r.push_back("     --  --  --  --  --  --  --  --  --  --");
                r.push_back(valori + "  %");
                r.push_back(" ");
            }
    }
    return r;
}

// The grid of the considered decina p (rows) against the compared decina q (columns): captions
// and which cells are highlighted, by row or by column.
struct Cella {
    std::string testo;
    bool evidenziata;
};
std::vector<Cella> Griglia(const Conti& c, int p, int q, bool verticale) {
    std::vector<Cella> g(100);
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 10; ++k)
            g[static_cast<std::size_t>(r * 10 + k)] = {std::to_string(P(c(10 * p - 9 + r, 10 * q - 9 + k))), false};
    for (int a = 0; a < 10; ++a) {
        auto i = [&](int b) { return static_cast<std::size_t>(verticale ? b * 10 + a : a * 10 + b); };
        int alto = 0;
        for (int b = 0; b < 10; ++b) alto = std::max(alto, std::stoi(g[i(b)].testo));
        if (alto > 0)
            for (int b = 0; b < 10; ++b) g[i(b)].evidenziata = std::stoi(g[i(b)].testo) == alto;
    }
    return g;
}

// The short-term tendency of the end draw's five numbers on the wheel. The one-wheel window lists a
// second number's hit line whenever it differs from the line stored before it, the first of the
// run included; the window of the wheels ticked never lists the run's first line when the second
// number made it.
std::vector<std::string> Tendenza(const Conti& c, const Archivio& a, int ruota, std::int32_t fine, int soglia,
                                  bool laterali, bool primaDelSecondo,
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
        std::array<int, 2> f{seguiti[0], seguiti.size() > 1 ? seguiti[1] : 0};
        for (std::size_t p = 0; p < 5; ++p)
            if (p != pos)
                for (int& v : f)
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
                        const int g = f[k];
                        const bool esatto = g != 0 && x == g;
                        const bool laterale =
                            g != 0 && laterali &&
                            ((x == g - 1 && Dec(g - 1) == Dec(g)) || (x == g + 1 && Dec(g + 1) == Dec(g)));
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
            if (n > 1 && Dec(n - 1) == Dec(n)) riepilogo[static_cast<std::size_t>(n - 1)] = true;
            if (n < 90 && Dec(n + 1) == Dec(n)) riepilogo[static_cast<std::size_t>(n + 1)] = true;
        }
    for (int g = 1; g <= 9; ++g) {
        std::string riga;
        for (int n = 10 * g - 9; n <= 10 * g; ++n)
            if (riepilogo[static_cast<std::size_t>(n)]) riga += A(n, 3) + " ";
        if (!riga.empty()) lista.push_back(riga);
    }
    return lista;
}

// ---- The windows.

std::string Giorno(int i) { return vb::FormatData(vb::DateSerial(2006, 2, 1) + 2 * i); }

std::vector<std::string> Righe(const ui::ListView& l) {
    std::vector<std::string> v;
    for (int i = 1; i <= l.Count(); ++i) v.push_back(l.Item(i).Text());
    return v;
}

class DecineLetterale : public prova::Cartella {
protected:
    // Three wheels drawn from 1 to 30 (or to 90), the third one empty in the first five draws.
    void Apri(std::uint32_t seme, int massimo) {
        std::mt19937 rng(seme);
        estratte = libroprova::CasualeRuote<3>(rng, 60, 5, massimo);
        std::vector<common::RecordEstrazione> archivio;
        for (std::size_t i = 0; i < estratte.size(); ++i) {
            std::vector<prova::Ruota> ruote(estratte[i].begin(), estratte[i].end());
            archivio.push_back(prova::Estrazione(Giorno(static_cast<int>(i)), ruote, static_cast<int>(i) + 1));
        }
        Lotto(archivio);
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    template <class F>
    void ConfrontaGriglia(F& f, const Conti& c, int p, int q, bool verticale) {
        const auto g = Griglia(c, p, q, verticale);
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(f.lblEtic[k].Caption(), std::to_string(10 * q - 9 + k));
            EXPECT_EQ(f.lblEtic[10 + k].Caption(), std::to_string(10 * p - 9 + k));
        }
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(f.lblTabella.Cell(i).Caption, g[static_cast<std::size_t>(i)].testo) << i;
            EXPECT_EQ(f.lblTabella.Cell(i).Bold, g[static_cast<std::size_t>(i)].evidenziata) << i;
        }
    }
    std::vector<std::string> UltimaTendenza() {
        shell::frmTendenza* t = libroprova::Ultima<shell::frmTendenza>();
        std::vector<std::string> v;
        if (t)
            for (int i = 0; i < t->lstPronostico.ListCount(); ++i) v.push_back(t->lstPronostico.List(i));
        return v;
    }
    // The text report as written: a line of ten blanks, then the lines given, each ended by CR LF.
    std::string Rapporto(const std::string& finestra, const std::string& nome) {
        // A new file each time: an existing one would bring the overwrite question.
        const auto file = dir.path() / (std::to_string(++rapporti) + nome);
        Esegui("answer save " + file.string() + "\nclick " + finestra + ".cmdPrintToFile\n");
        std::string testo;
        EXPECT_TRUE(common::LeggiFileIntero(file, testo));
        return testo;
    }
    // Where two texts part, for a short message.
    static std::string Dove(const std::string& a, const std::string& b) {
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        if (i == a.size() && i == b.size()) return "same";
        return "differ at " + std::to_string(i) + ": [" + a.substr(i, 40) + "] against [" + b.substr(i, 40) + "]";
    }
    static std::string Righe10(const std::vector<std::string>& righe) {
        std::string t = std::string(10, ' ') + "\r\n";
        for (const auto& r : righe) t += r + "\r\n";
        return t;
    }
    Archivio estratte;
    int rapporti = 0;
};

TEST_F(DecineLetterale, OneWheelListsGridAndTendencyFollowTheWalk) {
    struct Caso {
        int ruota, volte, limite;
        std::int32_t fine;
        const char* soglia;   // the ambata's threshold, typed or chosen (a negative count examines nothing)
        const char* tendenza; // the tendency's threshold
        bool laterali;
    };
    const Caso casi[] = {{1, 3, 0, 60, "70", "30", false}, {3, 4, 2, 41, "30", "20", true},
                         {2, 2, 1, 55, "75", "10", true},  {3, 0, 0, 30, "91", "10", false},
                         {1, 5, 3, 60, "40", "40", true},  {2, -2, 0, 50, "0", "10", false},
                         {1, 3, 0, 45, "0", "0", true}};
    for (std::uint32_t seme : {52101u, 52106u}) {
        Apri(seme, seme == 52101u ? 30 : 90);
        Esegui("open frmDecineComplete\n");
        auto& f = ui::form<rational::libri::frmDecineComplete>();
        for (const Caso& k : casi) {
            SCOPED_TRACE(std::to_string(seme) + " wheel " + std::to_string(k.ruota) + " end " + std::to_string(k.fine));
            const std::string data = Giorno(k.fine - 1);
            Esegui("click frmDecineComplete.chkRuota(" + std::to_string(k.ruota) +
                   ")\nclick frmDecineComplete.optColpi(" + std::to_string(k.limite) +
                   ")\nset frmDecineComplete.txtNumeroVolte " + std::to_string(k.volte) +
                   "\nset frmDecineComplete.txtDataFine " + data + "\nset frmDecineComplete.cboPercentuale " +
                   k.soglia + "\nclick frmDecineComplete.cmdTabulato\nclick frmDecineComplete.cmdCalcola\n");
            const Conti c = ScansioneUnaRuota(estratte, k.ruota, k.fine, k.volte, k.limite);
            ASSERT_EQ(f.txtDataFine.Text(), data);
            std::string nome;
            for (char ch : common::ctx().NomiRuote[static_cast<std::size_t>(k.ruota)])
                if (ch != ' ') nome += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_EQ(Righe(f.ListView1), Tabulato(c, nome));
            EXPECT_EQ(Righe(f.ListView2), Ambata(c, k.soglia, data));
            EXPECT_EQ(Righe(f.ListView4), Ambo(c, data));
            Esegui("click frmDecineComplete.cmdRichiami\n");
            EXPECT_EQ(Righe(f.ListView3), Richiami(c, std::atoi(k.soglia), data));
            // The report holds the tabulato whatever list is on view.
            EXPECT_EQ(Dove(Rapporto("frmDecineComplete", "una.txt"), Righe10(Tabulato(c, nome))), "same");

            // The grid of decina 1 against 1, then 3 against 2 by row and by column.
            ConfrontaGriglia(f, c, 1, 1, false);
            Esegui("click frmDecineComplete.cmdSuccConsiderata\nclick frmDecineComplete.cmdSuccConsiderata\n"
                   "click frmDecineComplete.cmdSuccConfrontata\n");
            ConfrontaGriglia(f, c, 3, 2, false);
            Esegui("click frmDecineComplete.optEvidenzia(1)\n");
            ConfrontaGriglia(f, c, 3, 2, true);
            // Its table of sums: each column's and row's sum, the row's deviation from ten times
            // the count typed, the mean of the column sums (half to even), "S" for a cell of 0 and
            // the smallest columns marked.
            Esegui("click frmDecineComplete.cmdTabellina\n");
            shell::frmTabelline* t = libroprova::Ultima<shell::frmTabelline>();
            ASSERT_NE(t, nullptr);
            const auto g = Griglia(c, 3, 2, true);
            auto v = [&](int r, int col) { return std::stoi(g[static_cast<std::size_t>(r * 10 + col)].testo); };
            int totale = 0, minimo = 10000;
            std::array<int, 10> colonne{};
            for (int q = 0; q < 10; ++q) {
                for (int r = 0; r < 10; ++r) colonne[static_cast<std::size_t>(q)] += v(r, q);
                totale += colonne[static_cast<std::size_t>(q)];
                minimo = std::min(minimo, colonne[static_cast<std::size_t>(q)]);
                EXPECT_EQ(t->lblSommaVert[q].Caption(), std::to_string(colonne[static_cast<std::size_t>(q)]));
            }
            for (int q = 0; q < 10; ++q)
                EXPECT_EQ(t->lblSommaVert[q].BackColor() == 8438015, colonne[static_cast<std::size_t>(q)] == minimo)
                    << q;
            EXPECT_EQ(t->lblSommaVert[10].Caption(), std::to_string(static_cast<int>(std::nearbyint(totale / 10.0))));
            for (int r = 0; r < 10; ++r) {
                int riga = 0;
                for (int q = 0; q < 10; ++q) riga += v(r, q);
                EXPECT_EQ(t->lblSommaOrizz[r].Caption(), std::to_string(riga));
                EXPECT_EQ(t->lblScarto[r].Caption(), std::to_string(riga - 10 * k.volte));
                for (int q = 0; q < 10; ++q)
                    if (v(r, q) == 0) {
                        EXPECT_EQ(t->lblTabella[r * 10 + q].Caption(), "S");
                    }
            }
            EXPECT_EQ(t->lblDescrizione.Caption(),
                      "Ruota : " + vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(k.ruota)]) + " al " +
                          data);
            Esegui("click frmDecineComplete.optEvidenzia(0)\nclick frmDecineComplete.cmdPrecConsiderata\n"
                   "click frmDecineComplete.cmdPrecConsiderata\nclick frmDecineComplete.cmdPrecConfrontata\n");

            // The tendency of the end draw's numbers.
            Esegui("set frmDecineComplete.cboPercTendenza " + std::string(k.tendenza) +
                   "\nset frmDecineComplete.chkLaterali " + (k.laterali ? "1" : "0") +
                   "\nclick frmDecineComplete.cmdTendenzaBreve\n");
            EXPECT_EQ(UltimaTendenza(), Tendenza(c, estratte, k.ruota, k.fine, std::atoi(k.tendenza), k.laterali, false,
                                                 [](std::int32_t d) { return Giorno(d - 1); }));
        }
        Esegui("close frmDecineComplete\n");
    }
}

TEST_F(DecineLetterale, WheelsTickedListsComparisonAndTendencyFollowTheWalk) {
    Apri(45110, 30);
    // The seat of Napoli (Bari, Napoli, Palermo) less Napoli and Palermo, plus Firenze.
    Esegui("open frmDecineCompleteTutte\nclick frmDecineCompleteTutte.cmdSede(2)\nclick "
           "frmDecineCompleteTutte.chkRuota(6)\nclick frmDecineCompleteTutte.chkRuota(7)\nclick "
           "frmDecineCompleteTutte.chkRuota(3)\n");
    auto& f = ui::form<rational::libri::frmDecineCompleteTutte>();
    ASSERT_EQ(f.DescrizioneRuote, "BA FI ");
    struct Caso {
        int volte, limite, differenza;
        std::int32_t fine;
        const char* soglia;
    };
    for (const Caso& k : {Caso{3, 0, 1, 60, "70"}, Caso{2, 2, 2, 44, "30"}, Caso{4, 1, 0, 52, "91"}}) {
        SCOPED_TRACE("end " + std::to_string(k.fine));
        const std::string data = Giorno(k.fine - 1);
        Esegui("click frmDecineCompleteTutte.optColpi(" + std::to_string(k.limite) +
               ")\nset frmDecineCompleteTutte.txtNumeroVolte " + std::to_string(k.volte) +
               "\nset frmDecineCompleteTutte.txtNumeroDifferenza " + std::to_string(k.differenza) +
               "\nset frmDecineCompleteTutte.txtDataFine " + data + "\nset frmDecineCompleteTutte.cboPercentuale " +
               k.soglia + "\nclick frmDecineCompleteTutte.cmdCalcola\n");
        const Conti c = PassiRuote(estratte, {1, 3}, k.fine, k.volte, k.limite, k.differenza);
        EXPECT_EQ(Righe(f.ListView1), Tabulato(c, "BA FI "));
        EXPECT_EQ(Righe(f.ListView2), Ambata(c, k.soglia, data));
        EXPECT_EQ(Righe(f.ListView4), Ambo(c, data));
        EXPECT_EQ(Righe(*f.ListView5), Confronto(c, "BA FI ", k.differenza));
        Esegui("click frmDecineCompleteTutte.cmdRichiami\n");
        EXPECT_EQ(Righe(f.ListView3), Richiami(c, std::atoi(k.soglia), data));
        // The report holds the list on view.
        EXPECT_EQ(
            Dove(Rapporto("frmDecineCompleteTutte", "richiami.txt"), Righe10(Richiami(c, std::atoi(k.soglia), data))),
            "same");
        Esegui("click frmDecineCompleteTutte.Command1\n");
        EXPECT_EQ(
            Dove(Rapporto("frmDecineCompleteTutte", "confronto.txt"), Righe10(Confronto(c, "BA FI ", k.differenza))),
            "same");
        ConfrontaGriglia(f, c, 1, 1, false);
        Esegui("click frmDecineCompleteTutte.cmdTabulato\n");
    }

    // One wheel ticked: the tendency reads it, and never lists the run's first line when the
    // second signalled number made it.
    Esegui("click frmDecineCompleteTutte.chkRuota(1)\n");
    ASSERT_EQ(f.RuotaSingola, 3);
    for (const char* soglia : {"10", "20", "30"})
        for (bool laterali : {false, true}) {
            SCOPED_TRACE(std::string(soglia) + (laterali ? " with laterals" : ""));
            Esegui("set frmDecineCompleteTutte.txtNumeroVolte 3\nset frmDecineCompleteTutte.txtDataFine " + Giorno(57) +
                   "\nclick frmDecineCompleteTutte.cmdCalcola\nset frmDecineCompleteTutte.cboPercTendenza " + soglia +
                   "\nset frmDecineCompleteTutte.chkLaterali " + (laterali ? "1" : "0") +
                   "\nclick frmDecineCompleteTutte.cmdTendenzaBreve\n");
            const Conti c = PassiRuote(estratte, {3}, 58, 3, 0, 0);
            EXPECT_EQ(UltimaTendenza(), Tendenza(c, estratte, 3, 58, std::atoi(soglia), laterali, true,
                                                 [](std::int32_t d) { return Giorno(d - 1); }));
        }
}

} // namespace decineletterale
