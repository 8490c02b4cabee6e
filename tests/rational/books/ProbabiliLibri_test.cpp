// The probable pairings of the books and the decine and sestine tabulati, walked step by step
// over the grid each window shows and compared with the shared window's list: the Lotto
// windows of one wheel or of a set of wheels over random archives, short ones leaving rows and
// columns of zeros, the considered and compared groups stepped, the typed numbers of the book;
// and the two SuperEnalotto books.
#include "ProbabiliLetterale.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "rational/books/FinestraLibro.h"
#include "rational/books/FinestraTabulatoQuindicine.h"
#include "vb/vb.h"

#include <numeric>
#include <random>

namespace {

namespace lett = probabili_letterale;

class ProbabiliLibri : public lett::Finestre {
protected:
    // Typed numbers head the rows, an empty box leaves its row out.
    void NumeriDigitati(const std::string& nome, const rational::libri::FinestraLibro& f, lett::Varianti v) {
        Esegui("set " + nome + ".chkInputNumeri 1\n");
        for (int i = 0; i < 15; ++i)
            Esegui("set " + nome + ".txtEtic(" + std::to_string(i) + ") " +
                   (i % 4 == 3 ? std::string("\"\"") : std::to_string(1 + 6 * i)) + "\n");
        Esegui("click " + nome + ".cmdCalcola\n");
        Confronta(nome, f, v, nome + " typed numbers");
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(f.lblEtic[15 + i].Caption(), (*f.txtEtic)[i].Text()) << nome << ": the row heading under box " << i;
    }
    template <class F>
    void Confronta(const std::string& nome, const F& f, lett::Varianti v, const std::string& dove) {
        ASSERT_TRUE(lett::Confronta([this](const std::string& t) { return Esegui(t); }, nome, f, v)) << dove;
    }
};

TEST_F(ProbabiliLibri, LottoWindowsFollowTheirGrids) {
    for (auto [quante, seme] : {std::pair{25, 46106u}, std::pair{140, 52103u}}) {
        Lotto(prova::ArchivioCasuale(quante, "03/01/2023", seme));
        const std::string fine = common::DataEstrazione(quante);
        // The quindicine tabulati of one wheel: rows and columns the quindicina on show.
        for (const std::string nome : {"frmLibro", "frmQuindicine"}) {
            Esegui("open " + nome + "\nclick " + nome + ".chkRuota(5)\nset " + nome + ".txtDataFine " + fine +
                   "\nclick " + nome + ".cmdCalcola\n");
            auto& f = dynamic_cast<rational::libri::FinestraTabulatoQuindicine&>(*ui::app().FindLoaded(nome));
            for (int g = 0; g < 6; ++g) {
                Confronta(nome, f, {}, nome + " " + std::to_string(quante) + " step " + std::to_string(g));
                if (HasFatalFailure()) return;
                Esegui("click " + nome + ".cmdSuccessiva\n");
            }
            Esegui("close " + nome + "\n");
        }
        // The 90-number windows: the considered group against each compared group.
        for (const std::string nome : {"frmLibroCompleto", "frmQuindicineComplete", "frmDecineComplete",
                                       "frmDecineCompleteTutte", "frmSestineLumiraComplete"}) {
            Esegui("open " + nome + "\nclick " + nome + ".chkRuota(3)\nset " + nome + ".txtDataFine " + fine +
                   "\nclick " + nome + ".cmdCalcola\n");
            auto& f = dynamic_cast<rational::libri::FinestraLibro&>(*ui::app().FindLoaded(nome));
            const lett::Varianti v{.SenzaDuePunti = nome == "frmLibroCompleto"};
            for (int g = 0; g < 7; ++g) {
                Confronta(nome, f, v, nome + " " + std::to_string(quante) + " step " + std::to_string(g));
                if (HasFatalFailure()) return;
                Esegui("click " + nome + (g % 3 == 2 ? ".cmdSuccConsiderata\n" : ".cmdSuccConfrontata\n"));
            }
            if (nome == "frmLibroCompleto") NumeriDigitati(nome, f, v);
            Esegui("close " + nome + "\n");
        }
    }
}

TEST_F(ProbabiliLibri, SuperEnalottoBooksFollowTheirGrids) {
    std::mt19937 rng(42105);
    std::vector<common::RecordSuperEnalotto> archivio(common::EstrazioneInizio1947 - 1,
                                                      prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    std::vector<int> tutti(90);
    std::iota(tutti.begin(), tutti.end(), 1);
    for (int i = 0; i < 30; ++i) {
        std::shuffle(tutti.begin(), tutti.end(), rng);
        archivio.push_back(prova::Super(vb::FormatData(vb::DateSerial(2005, 1, 4) + 3 * i),
                                        {tutti[0], tutti[1], tutti[2], tutti[3], tutti[4], tutti[5]}, tutti[6]));
    }
    SuperEnalotto(archivio);
    common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    for (const std::string nome : {"frmLibroCompletoSuper", "frmSestineLumiraCompleteSuper"}) {
        Esegui("open " + nome + "\nclick " + nome + ".cmdCalcola\n");
        auto& f = dynamic_cast<rational::libri::FinestraLibro&>(*ui::app().FindLoaded(nome));
        const lett::Varianti v{.SenzaDuePunti = nome == "frmLibroCompletoSuper"};
        for (int g = 0; g < 7; ++g) {
            Confronta(nome, f, v, nome + " step " + std::to_string(g));
            if (HasFatalFailure()) return;
            Esegui("click " + nome + (g % 3 == 2 ? ".cmdSuccConsiderata\n" : ".cmdSuccConfrontata\n"));
        }
        if (nome == "frmLibroCompletoSuper") NumeriDigitati(nome, f, v);
        Esegui("close " + nome + "\n");
    }
}

} // namespace
