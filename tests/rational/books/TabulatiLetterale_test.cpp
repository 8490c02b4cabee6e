// The Lotto tabulati of the 90 numbers by decina (of one wheel and of the wheels ticked) and by
// Lumira sestina on one wheel, driven as the user drives them on small random archives and
// compared line by line with a literal walk of their rules: the counting scan, the tabulato
// listing, the ambata, ambo, richiami and comparison lists, the grid with its highlights, the table
// of sums and the short-term tendency. The walk is written from the rules alone; it shares
// nothing with the windows' code.
#include "ArchiviProva.h"
#include "LetteraleProva.h"
#include "LibroProva.h"

#include "common/FileAtomico.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/frmDecineComplete.h"
#include "rational/books/frmDecineCompleteTutte.h"
#include "rational/books/frmSestineLumiraComplete.h"
#include "shell/Windows.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "vb/vb.h"

#include <cctype>
#include <map>
#include <cmath>
#include <functional>
#include <random>

namespace tabulatiletterale {


// ---- The walk: the one-wheel lists are the shared literal walk's; the passes of the wheels ticked
// and their comparison are the decine's own.

using namespace letterale;
const Famiglia& F = Decine;

const char* const Intervalli[] = {"",         " 1 a 10 ", "11 a 20 ", "21 a 30",  "31 a 40 ",
                                  "41 a 50 ", "51 a 60 ", "61 a 70 ", "71 a 80 ", "81 a 90 "};

Conti PassiRuote(const Archivio& a, const std::vector<int>& ruote, std::int32_t fine, int volte, int limite,
                 int differenza) {
    const auto p = libroprova::PassiDecine(a, ruote, fine, volte, limite, differenza);
    Conti c = DaiPassi(p.Primi, p.Massimo, p.Ambi);
    c.C = p.Confronto;
    return c;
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

// ---- The windows.

std::string Giorno(int i) { return vb::FormatData(vb::DateSerial(2006, 2, 1) + 2 * i); }

std::vector<std::string> Righe(const ui::ListView& l) {
    std::vector<std::string> v;
    for (int i = 1; i <= l.Count(); ++i) v.push_back(l.Item(i).Text());
    return v;
}

class TabulatiLetterale : public prova::Cartella {
protected:
    // Three wheels drawn from 1 to 30 (or to 90), the third one empty in the first five draws.
    void Apri(std::uint32_t seme, int massimo) {
        std::mt19937 rng(seme);
        estratte = libroprova::CasualeRuote<3>(rng, 60, 5, massimo);
        Lotto(Registrate(estratte, Giorno));
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    void UnaRuota(const std::string& w, const Famiglia& fam);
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

// The one-wheel window w of family fam on two random archives, case after case.
void TabulatiLetterale::UnaRuota(const std::string& w, const Famiglia& fam) {
    const int W = fam.W;
    struct Caso {
        int ruota, volte, limite;
        std::int32_t fine;
        const char* soglia;   // the ambata's threshold, typed or chosen (a negative count examines nothing)
        const char* tendenza; // the tendency's threshold
        bool laterali;
    };
    const Caso casi[] = {{1, 3, 0, 60, "70", "30", false}, {3, 4, 2, 41, "30", "20", true},
                         {2, 2, 1, 55, "99", "10", true},  {3, 0, 0, 30, "91", "10", false},
                         {1, 5, 3, 60, "40", "40", true},  {2, -2, 0, 50, "10", "10", false},
                         {1, 3, 0, 45, "10", "90", true}};
    for (std::uint32_t seme : {52101u, 52106u}) {
        Apri(seme, seme == 52101u ? 30 : 90);
        Esegui("open " + w + "\n");
        rational::libri::FinestraLibro* finestra = libroprova::Ultima<rational::libri::FinestraLibro>();
        ASSERT_NE(finestra, nullptr);
        auto& f = *finestra;
        for (const Caso& k : casi) {
            SCOPED_TRACE(std::to_string(seme) + " wheel " + std::to_string(k.ruota) + " end " + std::to_string(k.fine));
            const std::string data = Giorno(k.fine - 1);
            Esegui("click " + w + ".chkRuota(" + std::to_string(k.ruota) +
                   ")\nclick " + w + ".optColpi(" + std::to_string(k.limite) +
                   ")\nset " + w + ".txtNumeroVolte " + std::to_string(k.volte) +
                   "\nset " + w + ".txtDataFine " + data + "\nset " + w + ".cboPercentuale " +
                   k.soglia + "\nclick " + w + ".cmdTabulato\nclick " + w + ".cmdCalcola\n");
            const Conti c = ScansioneUnaRuota(fam, estratte, k.ruota, k.fine, k.volte, k.limite);
            ASSERT_EQ(f.txtDataFine.Text(), data);
            std::string nome;
            for (char ch : common::ctx().NomiRuote[static_cast<std::size_t>(k.ruota)])
                if (ch != ' ') nome += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_EQ(Righe(f.ListView1), TabulatoMostrato(fam, c, nome));
            EXPECT_EQ(Righe(f.ListView2), Ambata(fam, c, k.soglia, data));
            EXPECT_EQ(Righe(f.ListView4), Ambo(fam, c, data));
            Esegui("click " + w + ".cmdRichiami\n");
            EXPECT_EQ(Righe(f.ListView3), Richiami(fam, c, std::atoi(k.soglia), data));
            // The report holds the tabulato whatever list is on view.
            EXPECT_EQ(Dove(Rapporto(w, "una.txt"), Righe10(Tabulato(fam, c, nome))), "same");

            // The grid of group 1 against 1, then 3 against 2 by row and by column.
            ConfrontaGriglia(fam, f, c, 1, 1, false);
            Esegui("click " + w + ".cmdSuccConsiderata\nclick " + w + ".cmdSuccConsiderata\n"
                   "click " + w + ".cmdSuccConfrontata\n");
            ConfrontaGriglia(fam, f, c, 3, 2, false);
            Esegui("click " + w + ".optEvidenzia(1)\n");
            ConfrontaGriglia(fam, f, c, 3, 2, true);
            // Its table of sums: each column's and row's sum, the row's deviation from ten times
            // the count typed, the mean of the column sums (half to even), "S" for a cell of 0 and
            // the smallest columns marked.
            Esegui("click " + w + ".cmdTabellina\n");
            shell::frmTabelline* t = libroprova::Ultima<shell::frmTabelline>();
            ASSERT_NE(t, nullptr);
            const auto g = Griglia(fam, c, 3, 2, true);
            // The compared group heads the columns, the considered one the rows; a sestina's
            // table leaves the headings of its four unused rows and columns empty.
            for (int q = 0; q < 10; ++q) {
                EXPECT_EQ(t->lblEtic[q].Caption(), q < W ? std::to_string(fam.Membri(2)[static_cast<std::size_t>(q)]) : "");
                EXPECT_EQ(t->lblEtic[10 + q].Caption(),
                          q < W ? std::to_string(fam.Membri(3)[static_cast<std::size_t>(q)]) : "");
            }
            auto v = [&](int r, int col) { return std::stoi(g[static_cast<std::size_t>(r * W + col)].testo); };
            int totale = 0, minimo = 10000;
            std::array<int, 10> colonne{};
            for (int q = 0; q < W; ++q) {
                for (int r = 0; r < W; ++r) colonne[static_cast<std::size_t>(q)] += v(r, q);
                totale += colonne[static_cast<std::size_t>(q)];
                minimo = std::min(minimo, colonne[static_cast<std::size_t>(q)]);
                EXPECT_EQ(t->lblSommaVert[q].Caption(), std::to_string(colonne[static_cast<std::size_t>(q)]));
            }
            for (int q = 0; q < W; ++q)
                EXPECT_EQ(t->lblSommaVert[q].BackColor() == 8438015, colonne[static_cast<std::size_t>(q)] == minimo)
                    << q;
            EXPECT_EQ(t->lblSommaVert[10].Caption(), std::to_string(static_cast<int>(std::nearbyint(totale / double(W)))));
            for (int r = 0; r < W; ++r) {
                int riga = 0;
                for (int q = 0; q < W; ++q) riga += v(r, q);
                EXPECT_EQ(t->lblSommaOrizz[r].Caption(), std::to_string(riga));
                EXPECT_EQ(t->lblScarto[r].Caption(), std::to_string(riga - 10 * k.volte));
                for (int q = 0; q < W; ++q)
                    if (v(r, q) == 0) {
                        EXPECT_EQ(t->lblTabella[r * 10 + q].Caption(), "S");
                    }
            }
            EXPECT_EQ(t->lblDescrizione.Caption(),
                      "Ruota : " + vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(k.ruota)]) + " al " +
                          data);
            // The last group (two digits by sestina) against 2, the arrow stopping there; then
            // back to 1 against 1.
            std::string passi;
            for (int i = 0; i < fam.G; ++i) passi += "click " + w + ".cmdSuccConsiderata\n";
            Esegui(passi);
            ConfrontaGriglia(fam, f, c, fam.G, 2, true);
            passi = "click " + w + ".optEvidenzia(0)\nclick " + w + ".cmdPrecConfrontata\n";
            for (int i = 0; i < fam.G; ++i) passi += "click " + w + ".cmdPrecConsiderata\n";
            Esegui(passi);
            ConfrontaGriglia(fam, f, c, 1, 1, false);

            // The series forecast printout from five draws before the end date: the tabulato
            // recounted up to the draw before it, then each drawn number's marks at the minimum.
            const std::int32_t da = k.fine - 5;
            Esegui("set " + w + ".txtDataEstrazione " + Giorno(da - 1) + "\nset " + w +
                   ".txtNumeroColpi 8\nanswer printer 1\nclick " + w + ".cmdStampaEstrazioni\n");
            EXPECT_EQ(f.txtDataFine.Text(), Giorno(da - 2));
            const Conti prima = ScansioneUnaRuota(fam, estratte, k.ruota, da - 1, k.volte, k.limite);
            EXPECT_EQ(RigheStampaPrevisioni(platform, fam), Previsioni(fam, prima, estratte, k.ruota, da, 8,
                                                        static_cast<int>(vb::Val(k.soglia))));
            Esegui("set " + w + ".txtDataFine " + data + "\nclick " + w + ".cmdCalcola\n");

            // The tendency of the end draw's numbers.
            Esegui("set " + w + ".cboPercTendenza " + std::string(k.tendenza) +
                   "\nset " + w + ".chkLaterali " + (k.laterali ? "1" : "0") +
                   "\nclick " + w + ".cmdTendenzaBreve\n");
            EXPECT_EQ(UltimaTendenza(),
                      ComeMostrate(Tendenza(fam, c, estratte, k.ruota, k.fine, std::atoi(k.tendenza), k.laterali, false,
                                            [](std::int32_t d) { return Giorno(d - 1); })));
        }
        Esegui("close " + w + "\n");
    }
}

TEST_F(TabulatiLetterale, OneWheelListsGridAndTendencyFollowTheWalk) { UnaRuota("frmDecineComplete", Decine); }

TEST_F(TabulatiLetterale, OneWheelLumiraListsGridAndTendencyFollowTheWalk) {
    UnaRuota("frmSestineLumiraComplete", Sestine);
}

TEST_F(TabulatiLetterale, WheelsTickedListsComparisonAndTendencyFollowTheWalk) {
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
        EXPECT_EQ(Righe(f.ListView1), Tabulato(F, c, "BA FI "));
        EXPECT_EQ(Righe(f.ListView2), Ambata(F, c, k.soglia, data));
        EXPECT_EQ(Righe(f.ListView4), Ambo(F, c, data));
        EXPECT_EQ(Righe(*f.ListView5), Confronto(c, "BA FI ", k.differenza));
        Esegui("click frmDecineCompleteTutte.cmdRichiami\n");
        EXPECT_EQ(Righe(f.ListView3), Richiami(F, c, std::atoi(k.soglia), data));
        // The report holds the list on view.
        EXPECT_EQ(
            Dove(Rapporto("frmDecineCompleteTutte", "richiami.txt"), Righe10(Richiami(F, c, std::atoi(k.soglia), data))),
            "same");
        Esegui("click frmDecineCompleteTutte.Command1\n");
        EXPECT_EQ(
            Dove(Rapporto("frmDecineCompleteTutte", "confronto.txt"), Righe10(Confronto(c, "BA FI ", k.differenza))),
            "same");
        ConfrontaGriglia(F, f, c, 1, 1, false);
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
            EXPECT_EQ(UltimaTendenza(), ComeMostrate(Tendenza(F, c, estratte, 3, 58, std::atoi(soglia), laterali, true,
                                                              [](std::int32_t d) { return Giorno(d - 1); })));
        }
}

} // namespace tabulatiletterale
