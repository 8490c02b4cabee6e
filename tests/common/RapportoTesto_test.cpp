// The names the save dialogs propose: whatever a window's values hold, a name and never a path. The
// reports added at the foot of a file.
#include "common/RapportoTesto.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(NomeFileValido, KeepsANameAndTurnsWhatNoNameCanHoldIntoUnderscores) {
    const struct {
        const char* nome;
        const char* atteso;
    } casi[] = {
        {"Ricerca_9_18_27_090221", "Ricerca_9_18_27_090221"},
        {"Verifica_Segnalazioni_.BA.txt", "Verifica_Segnalazioni_.BA.txt"},
        {"Ricerca_9_18_27_..../.", "Ricerca_9_18_27_...._."},
        {"../../../../outside/evil", "___.._.._.._outside_evil"},
        {"..", "__"},
        {".nascosto", "_nascosto"},
        {"C:\\temp\\x", "C__temp_x"},
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {"riga\r\nnuova\t", "riga__nuova_"},
        {"Frequenze 01/02/2021", "Frequenze 01_02_2021"},
        {"", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(common::NomeFileValido(c.nome), c.atteso) << c.nome;
}


// A platform on which something happens to the disk while the question is open, as another program
// would do it then.
class PiattaformaIntanto : public ui::HeadlessPlatform {
public:
    std::function<void()> intanto;
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        if (intanto) std::exchange(intanto, {})();
        return HeadlessPlatform::MsgBox(prompt, style, title);
    }
};

// Reads of the report fail while the save has its temporary on disk: the copy made inside the write.
std::filesystem::path rapporto;
bool LetturaGuastaNelSalvataggio(const std::filesystem::path& file) {
    if (file != rapporto) return false;
    for (const auto& voce : std::filesystem::directory_iterator(file.parent_path()))
        if (common::NomeTemporaneoDi(voce.path().filename().string(), file.filename().string())) return true;
    return false;
}

// An addition at the foot of a file whose copy cannot be read is told as the read it is, with why,
// never as a write nor with the reason of some earlier call; the file stays as it was.
TEST(SalvaRigheInCalce, AFileThatDoesNotReadWhileCopiedIsToldWithWhy) {
    testsupport::TempDir dir;
    common::ResetContext();
    common::ctx().PercorsoApp = dir.path();
    rapporto = dir / "Rapporto.txt";
    struct Caso {
        const char* come;
        std::function<void(PiattaformaIntanto&)> guasta;
        std::string motivo;
        bool resta;
    } casi[] = {
        {"a read error of the disk",
         [](PiattaformaIntanto&) { common::ImpostaGuastoLettura(LetturaGuastaNelSalvataggio); },
         "errore di lettura o scrittura del disco", true},
        {"removed while the question was open",
         [](PiattaformaIntanto& p) { p.intanto = [] { std::filesystem::remove(rapporto); }; }, "il file non esiste",
         false},
    };
    for (const Caso& c : casi) {
        PiattaformaIntanto platform;
        ui::app().SetPlatform(&platform);
        testsupport::WriteFile(rapporto, "prima\r\n");
        c.guasta(platform);
        platform.AnswerSave(rapporto.string());
        platform.AnswerMsgBox(ui::vbYes);
        EXPECT_FALSE(common::SalvaRigheInCalce(false, "Rapporto.txt", {"dopo"}, ui::vbYesNo)) << c.come;
        common::ImpostaGuastoLettura(nullptr);
        const auto messaggi = platform.EventsOf("MsgBox");
        ASSERT_EQ(messaggi.size(), 2u) << c.come;
        EXPECT_EQ(messaggi[1].args[0], "Impossibile leggere il file " + rapporto.string() + " (" + c.motivo +
                                           "): le informazioni non sono state aggiunte in calce.")
            << c.come;
        if (c.resta) EXPECT_EQ(testsupport::ReadFile(rapporto), "prima\r\n") << c.come;
        else EXPECT_FALSE(std::filesystem::exists(rapporto)) << c.come;
        ui::app().SetPlatform(nullptr);
    }
}

} // namespace
