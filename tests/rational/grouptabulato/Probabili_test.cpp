// The probable pairings of the group tabulati, walked step by step over the grid each window
// shows: hand-made grids of the four families, then the three windows driven through the
// scenario runner over random archives, family by family and group by group, with short
// archives and colpi limits that leave rows and columns of zeros.
#include "ProbabiliLetterale.h"

#include "common/ArchivioLotto.h"
#include "rational/grouptabulato/TabulatoGruppi.h"
#include "rational/grouptabulato/frmDecCadFigRazionale.h"
#include "rational/grouptabulato/frmDecCadFigSestine.h"
#include "rational/grouptabulato/frmDecCadFigSestineTutte.h"

#include <random>

namespace {

using namespace rational::tabulatogruppi;
namespace lett = probabili_letterale;

// The grid of a group as the window shows it, walked over its captions.
std::vector<std::string> ProbabiliDelGruppo(const GrigliaGruppo& g) {
    std::vector<std::string> etichette(10);
    for (std::size_t i = 0; i < g.Membri.size(); ++i) etichette[i] = std::to_string(g.Membri[i]);
    return lett::Righe(etichette, etichette, {g.Celle.begin(), g.Celle.end()},
                       {.Gruppi = true, .SestineLumira = g.Tipo == Famiglia::SestineLumira});
}

TEST(ProbabiliGruppi, RowsOfZerosAndTheLumiraSestine) {
    TabulatoGruppi t;
    t.Fine = 10;
    // Decina 1: 1 after 1 five times, 2 after 1 and 3 three times, 4 after 3 three times.
    for (auto [n, x, c] : {std::array{1, 1, 5}, {1, 2, 3}, {3, 2, 3}, {3, 4, 3}}) t.Conteggi[static_cast<std::size_t>(n * 91 + x)] = c;
    const auto d = RigheProbabili(Griglia(&t, Famiglia::Decine, 1, false));
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[0], "1: 1");
    EXPECT_EQ(d[2], "3: 2,1,4");
    // A row of zeros has 0 for its highest value: every member pairs, each once, 2 bringing
    // row 3 (30 is column 2's highest) and an empty column every row; the row's own number
    // is a column like the others.
    EXPECT_EQ(d[1], "2: 1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(d[5], "6: 1,2,3,4,5,7,8,9,10,6");

    // Lumira sestina 1 is 1 16 31 46 61 76. Row 1 shows 90 70 60 50 under 16 31 46 61: its
    // second value stays at the floor of 60, so the 70 pairs nothing and the 60 does; a paired
    // column brings the rows holding 0 there (31 to 76 under 16, where row 16 holds 90).
    TabulatoGruppi s;
    s.Fine = 10;
    for (auto [n, x, c] : {std::array{1, 16, 9}, {1, 31, 7}, {1, 46, 6}, {1, 61, 5}, {16, 16, 9}, {31, 1, 2}})
        s.Conteggi[static_cast<std::size_t>(n * 91 + x)] = c;
    const auto l = RigheProbabili(Griglia(&s, Famiglia::SestineLumira, 1, false));
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], "1: 16,31,46,61,76");
    EXPECT_EQ(l[2], "31: 1,16,46,61,76");
    EXPECT_EQ(l, ProbabiliDelGruppo(Griglia(&s, Famiglia::SestineLumira, 1, false)));
}

TEST(ProbabiliGruppi, RandomGridsOfEachFamily) {
    std::mt19937 rng(45104);
    for (int prova = 0; prova < 400; ++prova) {
        TabulatoGruppi t;
        t.Fine = 10;
        t.Tipo = static_cast<Famiglia>(prova % 4);
        // Few distinct counts, so ties, floors and zeros come often.
        std::uniform_int_distribution<int> conta(0, prova % 3 == 0 ? 2 : 12);
        for (auto& c : t.Conteggi) c = conta(rng) % (prova % 5 + 2) * (prova % 2 ? 1 : 3);
        for (int g : {PrimoGruppo(t.Tipo), UltimoGruppo(t.Tipo)}) {
            const GrigliaGruppo gr = Griglia(&t, t.Tipo, g, prova % 7 == 0);
            ASSERT_EQ(RigheProbabili(gr), ProbabiliDelGruppo(gr)) << prova << " group " << g;
        }
    }
}

class ProbabiliFinestre : public lett::Finestre {
protected:
    void Archivio(int quante, unsigned seme) { Lotto(prova::ArchivioCasuale(quante, "02/01/2024", seme)); }
    // Every group of the kind chosen, stepped as the user steps them.
    template <class F>
    void OgniGruppo(const std::string& nome, const F& f, int tipo, const std::string& dove) {
        const int gruppi = tipo == 3 ? 15 : tipo == 1 ? 10 : 9;
        for (int g = 0; g < gruppi; ++g) {
            ASSERT_TRUE(lett::Confronta([this](const std::string& t) { return Esegui(t); }, nome, f,
                                        {.Gruppi = true, .SestineLumira = tipo == 3}))
                << dove << " " << f.lblDescrizioneDecina.Caption();
            Esegui("click " + nome + ".cmdSuccessiva\n");
        }
    }
};

TEST_F(ProbabiliFinestre, SingleWheelWindowsFollowTheirGrids) {
    struct Caso {
        int Quante;
        unsigned Seme;
        const char* Volte;
        int Colpi; // optColpi index: 0 no limit, 1..3 within that colpo
    };
    for (const Caso& c : {Caso{30, 51109, "27", 0}, Caso{150, 51103, "9", 1}, Caso{90, 7, "27", 3}}) {
        Archivio(c.Quante, c.Seme);
        const std::string data = common::DataEstrazione(c.Quante);
        for (const std::string nome : {"frmDecCadFigRazionale", "frmDecCadFigSestine"}) {
            const bool sestine = nome == "frmDecCadFigSestine";
            for (int tipo = 0; tipo < (sestine ? 4 : 3); ++tipo) {
                Esegui("open " + nome + "\nclick " + nome + ".chkRuota(" + std::to_string(tipo + 2) + ")\nset " + nome +
                       ".optTipo(" + std::to_string(tipo) + ") 1\nset " + nome + ".txtNumeroVolte " + c.Volte + "\nset " +
                       nome + ".txtDataFine " + data + "\nset " + nome + ".optColpi(" + std::to_string(c.Colpi) +
                       ") 1\nclick " + nome + ".cmdCalcola\n");
                const std::string dove = nome + " " + std::to_string(c.Quante) + " draws, kind " + std::to_string(tipo);
                if (sestine) OgniGruppo(nome, ui::form<frmDecCadFigSestine>(), tipo, dove);
                else OgniGruppo(nome, ui::form<frmDecCadFigRazionale>(), tipo, dove);
                if (HasFatalFailure()) return;
            }
            Esegui("close " + nome + "\n");
        }
    }
}

TEST_F(ProbabiliFinestre, WheelsAndSeatWindowFollowsItsGrid) {
    for (auto [quante, seme] : {std::pair{30, 45101u}, std::pair{160, 45102u}}) {
        Archivio(quante, seme);
        Esegui("open frmDecCadFigSestineTutte\n");
        auto& f = ui::form<frmDecCadFigSestineTutte>();
        for (const std::string ruote : {"click frmDecCadFigSestineTutte.cmdSede(1)\n", ""}) {
            Esegui(ruote);
            for (int tipo = 0; tipo < 4; ++tipo) {
                Esegui("set frmDecCadFigSestineTutte.optTipo(" + std::to_string(tipo) +
                       ") 1\nset frmDecCadFigSestineTutte.optColpi(" + std::to_string(tipo % 2 * 2) +
                       ") 1\nclick frmDecCadFigSestineTutte.cmdCalcola\n");
                ASSERT_NE(f.Tabulato(), nullptr);
                OgniGruppo("frmDecCadFigSestineTutte", f, tipo,
                           f.DescrizioneRuote + " " + std::to_string(quante) + " draws, kind " + std::to_string(tipo));
                if (HasFatalFailure()) return;
            }
        }
        Esegui("close frmDecCadFigSestineTutte\n");
    }
}

} // namespace
