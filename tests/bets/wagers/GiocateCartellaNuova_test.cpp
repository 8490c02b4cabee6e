// A program folder made from nothing but its archives has no "Giocate": the first bet saved in
// each of the three bet windows makes it, and a "Giocate" that is a link is never followed.
#include "ArchiviProva.h"

#include "bets/Windows.h"
#include "common/Context.h"

#include <gtest/gtest.h>

namespace giocate_cartella_nuova {

namespace fs = std::filesystem;

class GiocateCartellaNuova : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        bets::RegisterBetsWindows();
        Lotto({prova::Estrazione("02/04/2024", {{1, 2, 3, 4, 5}}, 40)});
        ASSERT_FALSE(fs::exists(dir / "Giocate"));
    }
};

struct Finestra {
    std::string nome, giocata, file;
    std::size_t byte;
};
const Finestra finestre[] = {
    {"frmGiocate",
     "set frmGiocate.txtEstratto(1) 5\nset frmGiocate.chkRuota(1) 1\nset frmGiocate.chkRuota(11) 1\n"
     "set frmGiocate.txtImporto(1) 1\n",
     "Giocate/Default.gio", 118},
    {"frmGiocate10eLotto", "set frmGiocate10eLotto.txtEstratto(1) 7\nset frmGiocate10eLotto.optImporto(3) 1\n",
     "Giocate/Default.gi1", 0},
    {"frmGiocateSuper",
     "set frmGiocateSuper.txtEstratto(1) 3\nset frmGiocateSuper.txtEstratto(2) 8\n"
     "set frmGiocateSuper.txtEstratto(3) 15\nset frmGiocateSuper.txtEstratto(4) 27\n"
     "set frmGiocateSuper.txtEstratto(5) 44\nset frmGiocateSuper.txtEstratto(6) 90\n",
     "Giocate/Default.gis", 22},
};

std::string Salva(const Finestra& f) {
    return "open " + f.nome + "\n" + f.giocata + "click " + f.nome + ".cmdAggiungi\nclick " + f.nome +
           ".cmdSalva\ndump " + f.nome + ".lblNomeArchivio caption\ndump messages\n";
}

TEST_F(GiocateCartellaNuova, TheFirstBetSavedMakesTheBetsFolder) {
    for (const Finestra& f : finestre) {
        const std::string esito = Esegui(Salva(f));
        EXPECT_EQ(esito, "Default\n") << f.nome;
        ASSERT_TRUE(fs::exists(dir / f.file)) << f.nome;
        if (f.byte) {
            EXPECT_EQ(fs::file_size(dir / f.file), f.byte) << f.nome;
        }
        Esegui("close " + f.nome + "\n");
    }
}

TEST_F(GiocateCartellaNuova, ABetsFolderThatIsALinkIsNotFollowedToMakeIt) {
    testsupport::TempDir fuori;
    fs::create_symlink(fuori / "Giocate", dir / "Giocate");
    const std::string esito = Esegui(Salva(finestre[0]));
    EXPECT_NE(esito.find("Impossibile salvare il file " + (dir / "Giocate/Default.gio").string()), std::string::npos)
        << esito;
    EXPECT_TRUE(fs::is_empty(fuori.path())) << "nothing made at the link's target";
    EXPECT_TRUE(fs::is_symlink(dir / "Giocate"));
}

// A folder the user names in a save dialog outside the program folder is the user's: a save there
// makes none, "Giocate" though it be called, nor one where a link on the way points; a folder that
// is there takes the list.
TEST_F(GiocateCartellaNuova, ASaveDialogMakesNoFolderOutsideTheProgramFolder) {
    testsupport::TempDir utente, altrove;
    fs::create_directories(utente / "esistente");
    fs::create_symlink(altrove.path(), utente / "link");
    for (const Finestra& f : finestre) {
        const std::string estensione = fs::path(f.file).extension().string();
        struct Caso {
            fs::path file;
            bool salvato;
        } casi[] = {
            {utente / "Giocate" / ("x" + estensione), false},
            {utente / "link/Giocate" / ("y" + estensione), false},
            {utente / "esistente" / ("z" + estensione), true},
        };
        for (const Caso& c : casi) {
            const std::string esito = Esegui("open " + f.nome + "\nclick " + f.nome + ".cmdNuovo\n" + f.giocata +
                                             "click " + f.nome + ".cmdAggiungi\nanswer save " + c.file.string() +
                                             "\nclick " + f.nome + ".cmdSalva\ndump messages\n");
            EXPECT_EQ(fs::exists(c.file), c.salvato) << f.nome << " " << c.file;
            if (!c.salvato) {
                EXPECT_NE(esito.find("Impossibile salvare il file " + c.file.string()), std::string::npos)
                    << f.nome << " " << esito;
            }
            Esegui("answer msgbox no\nclose " + f.nome + "\n");
        }
    }
    EXPECT_FALSE(fs::exists(utente / "Giocate"));
    EXPECT_TRUE(fs::is_empty(altrove.path())) << "nothing made where the link points";
}

// A program folder named relative to the working folder (QUINTARA_HOME=casa): the save dialog's
// absolute path into its missing "Giocate" is inside it, and the save makes the folder.
TEST_F(GiocateCartellaNuova, ASaveDialogIntoTheMissingBetsFolderOfARelativeProgramFolderMakesIt) {
    const fs::path lavoro = fs::current_path();
    fs::current_path(dir.path().parent_path());
    common::ctx().PercorsoApp = dir.path().filename();
    for (const Finestra& f : finestre) {
        const fs::path file = dir / "Giocate" / ("w" + fs::path(f.file).extension().string());
        const std::string esito = Esegui("open " + f.nome + "\nclick " + f.nome + ".cmdNuovo\n" + f.giocata + "click " +
                                         f.nome + ".cmdAggiungi\nanswer save " + file.string() + "\nclick " + f.nome +
                                         ".cmdSalva\ndump messages\n");
        EXPECT_EQ(esito.find("Impossibile"), std::string::npos) << f.nome << " " << esito;
        EXPECT_TRUE(fs::exists(file)) << f.nome;
        Esegui("answer msgbox no\nclose " + f.nome + "\n");
        fs::remove_all(dir / "Giocate");
    }
    common::ctx().PercorsoApp = dir.path();
    fs::current_path(lavoro);
}

} // namespace giocate_cartella_nuova
