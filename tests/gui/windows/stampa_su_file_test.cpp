// Prints that reach a PDF file through the Qt print dialog, as the user makes them: the file
// printer chosen in the dialog, the name it proposes, a print without a dialog afterwards, and
// the copies asked there.
#include "support/CartellaSolaLettura.h"
#include "ProgrammaDemo.h"

#include "archive/browser/frmConsultaEstrazioni.h"
#include "bets/slips/frmProvaStampaC.h"
#include "bets/wagers/frmGiocate.h"
#include "bets/wagers/frmGiocate10eLotto.h"
#include "gui/Dialogs.h"
#include "gui/FormWindow.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "stats/delays/frmRitardi.h"
#include "ui/Constants.h"
#include "ui/Form.h"
#include "ui/HandlerErrors.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

int Pages(const std::filesystem::path& pdf) {
    const std::string info = testsupport::OutputOf("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// The text of a sheet, each run of blanks as one blank.
std::string Text(const std::filesystem::path& pdf, int page) {
    const std::string raw = testsupport::OutputOf("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                   " '" + pdf.string() + "' -");
    std::string text;
    for (char c : raw) {
        const bool blank = std::isspace(static_cast<unsigned char>(c));
        if (!blank) text += c;
        else if (!text.empty() && text.back() != ' ') text += ' ';
    }
    return text;
}

// The program with the real print dialog; its questions (save the list on closing?) answered No.
class SenzaDomande : public gui::QtPlatform {
public:
    int MsgBox(const std::string& testo, int style, const std::string&) override {
        messaggi.push_back(testo);
        return (style & 7) == ui::vbYesNo || (style & 7) == ui::vbYesNoCancel ? ui::vbNo : ui::vbOK;
    }
    std::vector<std::string> messaggi;
};

// What the user does in the print dialog: the file printer, the file's name (kept as proposed
// when empty) and the copies; then Print. What the dialog proposed is kept.
struct SceltaStampa {
    std::string File;
    int Copie = 1;
    bool Annulla = false;
};

class StampaSuFile : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        ui::app().SetPlatform(nullptr);
        platform.reset();
        platform = std::make_unique<SenzaDomande>();
        ui::app().SetPlatform(platform.get());
        // The user's own folders are this test's: the home and no documents folder in it.
        for (const char* nome : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* v = std::getenv(nome)) ambiente.emplace_back(nome, v);
        setenv("HOME", casa.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (casa / ".config").c_str(), 1);
        ASSERT_FALSE(testsupport::OutputOf("command -v pdfinfo").empty()) << "poppler-utils is needed (tools/install-deps.sh)";
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
    }
    void TearDown() override {
        ProgrammaDemo::TearDown();
        unsetenv("XDG_CONFIG_HOME");
        for (const auto& [nome, valore] : ambiente) setenv(nome.c_str(), valore.c_str(), 1);
    }

    // Presses the button with the mouse; the print dialog it opens is answered as asked, and any
    // other box that comes up (a question, a warning) fails the case and is closed.
    void Stampa(ui::CommandButton& pulsante, std::optional<SceltaStampa> scelta) {
        Stampa(pulsante, scelta ? std::vector<SceltaStampa>{*scelta} : std::vector<SceltaStampa>{});
    }
    // The same with a dialog that stays open after an answer it refuses: each answer in turn, the next one
    // once the refusal of the one before has been told.
    void Stampa(ui::CommandButton& pulsante, const std::vector<SceltaStampa>& scelte) {
        std::size_t risposte = 0, detti = 0;
        const auto& messaggi = dynamic_cast<SenzaDomande&>(*platform).messaggi;
        QTimer attesa;
        attesa.setInterval(20);
        QObject::connect(&attesa, &QTimer::timeout, [&] {
            QWidget* aperta = QApplication::activeModalWidget();
            if (!aperta || !aperta->isVisible()) return;
            auto* d = qobject_cast<QPrintDialog*>(aperta);
            if (d && risposte < scelte.size()) {
                // Pressed once each: the watch waits for the press to be handled before it looks again.
                if (risposte > 0 && messaggi.size() == detti) return;
                detti = messaggi.size();
                Rispondi(*d, scelte[risposte++]);
                return;
            }
            ADD_FAILURE() << "a box came up: " << aperta->metaObject()->className() << " \""
                          << aperta->windowTitle().toStdString() << "\"";
            if (auto* box = qobject_cast<QDialog*>(aperta)) box->reject();
            else aperta->close();
        });
        attesa.start();
        QWidget* w = platform->Windows().WidgetOf(pulsante);
        ASSERT_NE(w, nullptr) << pulsante.Name();
        ASSERT_TRUE(w->isEnabled()) << pulsante.Name();
        QTest::mouseClick(w, Qt::LeftButton);
        AttendiEventi();
        EXPECT_EQ(risposte, scelte.size()) << "print dialogs answered for " << pulsante.Name();
    }

    void Rispondi(QPrintDialog& d, const SceltaStampa& scelta) {
        auto* stampanti = d.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* copie = d.findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* pulsanti = d.findChild<QDialogButtonBox*>();
        if (!stampanti || !file || !copie || !pulsanti) {
            ADD_FAILURE() << "the print dialog has not its printer list, file box, copies and buttons";
            d.reject();
            return;
        }
        proposte.push_back(file->text().toStdString());
        if (scelta.Annulla) {
            Premi(pulsanti->button(QDialogButtonBox::Cancel));
            return;
        }
        stampanti->setCurrentIndex(stampanti->count() - 1);
        EXPECT_TRUE(stampanti->currentText().contains(QStringLiteral("PDF"))) << stampanti->currentText().toStdString();
        interi.push_back(file->fontMetrics().horizontalAdvance(file->text()) + 8 <= file->width());
        if (!scelta.File.empty()) file->setText(QString::fromStdString(scelta.File));
        copie->setValue(scelta.Copie);
        Premi(pulsanti->button(QDialogButtonBox::Ok));
    }

    // Once the watch has returned, so that it sees the boxes the press brings up.
    static void Premi(QPushButton* pulsante) {
        QMetaObject::invokeMethod(pulsante, &QPushButton::click, Qt::QueuedConnection);
    }

    template <class F>
    F& Apri() {
        ui::HandlerFrame frame;
        auto& f = dynamic_cast<F&>(ui::app().OpenForm(F::FormName));
        f.Show();
        AttendiEventi();
        return f;
    }

    // The Lotto bet list with n bets of 44 5 18 on Bari.
    bets::frmGiocate& ElencoLotto(int n) {
        auto& f = Apri<bets::frmGiocate>();
        ui::HandlerFrame frame;
        f.chkRuota[1].SetValue(1);
        f.txtEstratto[1].SetText("44");
        f.txtEstratto[2].SetText("5");
        f.txtEstratto[3].SetText("18");
        f.txtImporto[2].SetText("1");
        for (int i = 0; i < n; ++i) f.cmdAggiungi.UserClick();
        AttendiEventi();
        return f;
    }

    std::string Titolo(const ui::Form& f) {
        gui::FormWindow* w = platform->Windows().FindWindow(f);
        return w ? w->windowTitle().toStdString() : "";
    }

    testsupport::TempDir casa;
    std::vector<std::pair<std::string, std::string>> ambiente;
    std::vector<std::string> proposte;
    std::vector<bool> interi; // whether the file box showed its whole name
};

// The name a print to PDF is proposed, without its time: "<title> yyyy-MM-dd HH.mm.ss.pdf".
QRegularExpression NomeDellaRegola(const std::filesystem::path& cartella, const std::string& titolo) {
    const QString esempio = gui::PdfFileName(QString::fromStdString(titolo), QDateTime::currentDateTime());
    const QString prima = esempio.left(esempio.size() - int(sizeof "yyyy-MM-dd HH.mm.ss.pdf") + 1);
    return QRegularExpression(QStringLiteral("^") +
                              QRegularExpression::escape(QString::fromStdString((cartella / "").string()) + prima) +
                              QStringLiteral(R"(\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d( \(\d+\))?\.pdf$)"));
}

TEST_F(StampaSuFile, TheFirstFileIsProposedByTheRuleOfTheLaterOnes) {
    auto& f = ElencoLotto(3);
    const QRegularExpression regola = NomeDellaRegola(casa.path(), Titolo(f));
    Stampa(f.cmdStampaTabulato, SceltaStampa{});
    ASSERT_EQ(proposte.size(), 1u);
    EXPECT_TRUE(regola.match(QString::fromStdString(proposte[0])).hasMatch()) << proposte[0];
    EXPECT_EQ(Pages(proposte[0]), 1) << "the print went to the name proposed";

    // The next one beside it, by the same rule, never the name of the file now there.
    Stampa(f.cmdStampaTabulato, SceltaStampa{"", 1, true});
    ASSERT_EQ(proposte.size(), 2u);
    EXPECT_TRUE(regola.match(QString::fromStdString(proposte[1])).hasMatch()) << proposte[1];
    EXPECT_NE(proposte[1], proposte[0]);
    EXPECT_FALSE(std::filesystem::exists(proposte[1]));
}

// The file box shows the whole name proposed, the folder and the window's title at its start,
// and the README's example is the name a print of the delays window is proposed.
TEST_F(StampaSuFile, TheFileBoxShowsTheWholeNameTheReadmeGives) {
    auto& f = ElencoLotto(1);
    Stampa(f.cmdStampaTabulato, SceltaStampa{});
    ASSERT_EQ(interi.size(), 1u);
    EXPECT_TRUE(interi[0]) << proposte.back();

    const std::string readme = testsupport::ReadFile(std::filesystem::path(QUINTARA_SOURCE_DIR) / "README.md");
    const QRegularExpression esempio(
        QStringLiteral(R"re("([^"]+) (\d{4})-(\d\d)-(\d\d) (\d\d)\.(\d\d)\.(\d\d)\.pdf" from the\s+window "([^"]+)")re"));
    const auto m = esempio.match(QString::fromStdString(readme));
    ASSERT_TRUE(m.hasMatch()) << "the README gives no example name of a PDF";
    const auto n = [&](int i) { return m.captured(i).toInt(); };
    const QDateTime ora(QDate(n(2), n(3), n(4)), QTime(n(5), n(6), n(7)));
    auto& ritardi = Apri<stats::frmRitardi>();
    EXPECT_EQ(Titolo(ritardi), m.captured(8).toStdString());
    EXPECT_EQ(gui::PdfFileName(QString::fromStdString(Titolo(ritardi)), ora),
              m.captured(1) + ora.toString(QStringLiteral(" yyyy-MM-dd HH.mm.ss")) + QStringLiteral(".pdf"));
}

// The draw browser prints on the default printer with no dialog: with the file printer the last
// one chosen, its sheet goes to a file of a new name, and the file of the print before stays.
TEST_F(StampaSuFile, APrintWithoutADialogLeavesTheLastFileWhole) {
    auto& giocate = ElencoLotto(3);
    const std::filesystem::path elenco = casa / "elenco.pdf";
    Stampa(giocate.cmdStampaTabulato, SceltaStampa{elenco.string(), 1});
    ASSERT_EQ(Pages(elenco), 1);
    const std::string primo = testsupport::ReadFile(elenco);

    auto& consulta = Apri<archive::frmConsultaEstrazioni>();
    for (int volta = 1; volta <= 2; ++volta) {
        Stampa(consulta.cmdStampa, std::nullopt);
        EXPECT_TRUE(testsupport::ReadFile(elenco) == primo) << "print " << volta << " wrote over the list";
    }
    EXPECT_NE(Text(elenco, 1).find("Archivio bollette"), std::string::npos);
    const QRegularExpression regola = NomeDellaRegola(casa.path(), Titolo(consulta));
    int fogli = 0;
    for (const auto& voce : std::filesystem::directory_iterator(casa.path())) {
        if (voce.path() == elenco || voce.path().extension() != ".pdf") continue;
        ++fogli;
        EXPECT_TRUE(regola.match(QString::fromStdString(voce.path().string())).hasMatch()) << voce.path();
        EXPECT_EQ(Pages(voce.path()), 1) << voce.path();
        EXPECT_NE(Text(voce.path(), 1).find("Estrazione n."), std::string::npos) << voce.path();
    }
    EXPECT_EQ(fogli, 2) << "each print without a dialog a file of its own";
}

// The folder of the last PDF made read-only, then the draw browser's print with no dialog: the
// error names the file it was to write and says why in Italian, and nothing is left there.
TEST_F(StampaSuFile, APrintToAFolderMadeReadOnlyNamesTheFileAndWhy) {
    auto& giocate = ElencoLotto(3);
    const std::filesystem::path cartella = casa / "stampe";
    std::filesystem::create_directories(cartella);
    Stampa(giocate.cmdStampaTabulato, SceltaStampa{(cartella / "elenco.pdf").string(), 1});
    ASSERT_EQ(Pages(cartella / "elenco.pdf"), 1);
    auto& consulta = Apri<archive::frmConsultaEstrazioni>();
    auto& messaggi = dynamic_cast<SenzaDomande&>(*platform).messaggi;
    messaggi.clear();
    {
        CartellaSolaLettura sola(cartella);
        if (!sola.Riuscita()) GTEST_SKIP() << "no read-only folder on this file system";
        Stampa(consulta.cmdStampa, std::nullopt);
    }
    ASSERT_EQ(messaggi.size(), 1u);
    const std::string negato = ::geteuid() == 0 ? "operazione non permessa" : "permesso negato";
    const QRegularExpression atteso(
        QStringLiteral("Errore della stampante: il file ") +
        QRegularExpression::escape(QString::fromStdString((cartella / "").string())) +
        QStringLiteral("[^/]+\\.pdf non è scrivibile: la cartella ") +
        QRegularExpression::escape(QString::fromStdString(cartella.string() + " non consente la scrittura (" + negato + ")")));
    EXPECT_TRUE(atteso.match(QString::fromStdString(messaggi[0])).hasMatch()) << messaggi[0];
    std::vector<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(cartella)) nomi.push_back(voce.path().filename().string());
    EXPECT_EQ(nomi, std::vector<std::string>{"elenco.pdf"});
}

// The folder of the last PDF replaced by a file, then the draw browser's print with no dialog:
// the error names the file it was to write beside the last one and says why, and no PDF lands
// anywhere else (the home folder the dialog would fall back on).
TEST_F(StampaSuFile, APrintIntoAFolderGoneIsToldAndWritesNothingElsewhere) {
    auto& giocate = ElencoLotto(3);
    const std::filesystem::path cartella = casa / "stampe";
    std::filesystem::create_directories(cartella);
    Stampa(giocate.cmdStampaTabulato, SceltaStampa{(cartella / "elenco.pdf").string(), 1});
    ASSERT_EQ(Pages(cartella / "elenco.pdf"), 1);
    std::filesystem::remove_all(cartella);
    testsupport::WriteFile(cartella, "non una cartella");
    auto& consulta = Apri<archive::frmConsultaEstrazioni>();
    auto& messaggi = dynamic_cast<SenzaDomande&>(*platform).messaggi;
    messaggi.clear();
    Stampa(consulta.cmdStampa, std::nullopt);
    ASSERT_EQ(messaggi.size(), 1u);
    const QRegularExpression atteso(QStringLiteral("Errore della stampante: il file ") +
                                    QRegularExpression::escape(QString::fromStdString((cartella / "").string())) +
                                    QStringLiteral("[^/]+\\.pdf non è scrivibile: al posto della cartella ") +
                                    QRegularExpression::escape(QString::fromStdString(cartella.string())) +
                                    QStringLiteral(" c'è un file$"));
    EXPECT_TRUE(atteso.match(QString::fromStdString(messaggi[0])).hasMatch()) << messaggi[0];
    std::vector<std::string> pdf;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(casa.path()))
        if (voce.path().extension() == ".pdf") pdf.push_back(voce.path().string());
    EXPECT_EQ(pdf, std::vector<std::string>{}) << "a print written where the user never chose";
    EXPECT_EQ(testsupport::ReadFile(cartella), "non una cartella");
}

// "Copie 2" and the file printer: every printout gives its two copies in the file, each whole
// after the one before, whether the printer was to make them (the Lotto list, the test slip, the
// probable pairings) or the printout lays them out itself (the 10eLotto list, printed after the
// Lotto one, which must not make its copies twice).
TEST_F(StampaSuFile, TwoCopiesAskedAreTwoWholeCopiesInTheFile) {
    struct Caso {
        const char* nome;
        std::function<ui::CommandButton&()> prepara;
        int fogliCopia;
        std::vector<std::string> testi; // on the sheets of a copy, in turn
    };
    const std::vector<Caso> casi{
        {"lotto", [&]() -> ui::CommandButton& { return ElencoLotto(65).cmdStampaTabulato; }, 2, {"Pag. 1", "Pag. 2"}},
        {"prova", [&]() -> ui::CommandButton& { return Apri<bets::frmProvaStampaC>().cmdProva; }, 1, {}},
        {"abbinamenti",
         [&]() -> ui::CommandButton& {
             ui::HandlerFrame frame;
             auto& f = shell::frmProbabiliAbbinamenti::Aggiungi(
                 *ui::app().Forms().front(), "Probabili abbinamenti su Bari", " 1", {"12 - 34   71%", "12 - 56   70%"});
             AttendiEventi();
             return f.cmdStampa;
         },
         1,
         {"12 - 56"}},
        {"diecielotto",
         [&]() -> ui::CommandButton& {
             auto& f = Apri<bets::frmGiocate10eLotto>();
             ui::HandlerFrame frame;
             for (int i = 1; i <= 10; ++i) f.txtEstratto[i].SetText(std::to_string(7 * i));
             f.optImporto[2].SetValue(true);
             for (int i = 0; i < 3; ++i) f.cmdAggiungi.UserClick();
             AttendiEventi();
             return f.cmdStampaTabulato;
         },
         1,
         {"Pag. 1"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::filesystem::path pdf = casa / (std::string(c.nome) + ".pdf");
        Stampa(c.prepara(), SceltaStampa{pdf.string(), 2});
        ASSERT_EQ(Pages(pdf), 2 * c.fogliCopia);
        for (int copia = 0; copia < 2; ++copia)
            for (size_t i = 0; i < c.testi.size(); ++i) {
                const int foglio = copia * c.fogliCopia + int(i) + 1;
                EXPECT_NE(Text(pdf, foglio).find(c.testi[i]), std::string::npos) << "sheet " << foglio;
            }
    }
    // The list of 65 bets: rows 1 to 61, then 62 to 65, in each copy.
    const std::filesystem::path lotto = casa / "lotto.pdf";
    for (int foglio : {1, 3}) {
        EXPECT_NE(Text(lotto, foglio).find(" 61 5.18.44 BA "), std::string::npos) << foglio;
        EXPECT_EQ(Text(lotto, foglio).find(" 62 5.18.44 BA "), std::string::npos) << foglio;
    }
    for (int foglio : {2, 4}) {
        EXPECT_NE(Text(lotto, foglio).find(" 62 5.18.44 BA "), std::string::npos) << foglio;
        EXPECT_NE(Text(lotto, foglio).find(" 65 5.18.44 BA "), std::string::npos) << foglio;
    }
}

} // namespace

namespace {

// The program's archive named in the print dialog's file box: refused in the program's words before
// Qt's own question whether to replace it, the dialog kept open; the name typed next takes the print,
// and the archive keeps every byte.
TEST_F(StampaSuFile, TheProgramsArchiveNamedInThePrintDialogIsRefusedAndTheDialogStaysOpen) {
    auto& f = ElencoLotto(3);
    const std::filesystem::path archivio = dir / "Archivi/Estrazioni.ind", elenco = casa / "elenco.pdf";
    const std::string prima = testsupport::ReadFile(archivio);
    auto& messaggi = dynamic_cast<SenzaDomande&>(*platform).messaggi;
    messaggi.clear();
    Stampa(f.cmdStampaTabulato, std::vector<SceltaStampa>{{archivio.string(), 1}, {elenco.string(), 1}});
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0], "Il file " + archivio.string() +
                               " è un archivio del programma: non viene sovrascritto.\r\nScegliere un altro nome.");
    EXPECT_TRUE(testsupport::ReadFile(archivio) == prima);
    EXPECT_EQ(Pages(elenco), 1);
}

} // namespace
