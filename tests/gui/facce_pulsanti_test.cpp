// The pictures of the buttons that carry no caption, under an icon theme of the desktop (the
// one installed here, when there is one): an enabled button's picture never looks like a
// disabled one, pale grey.
#include "gui/Widgets.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The mean brightness and colour of what a picture draws.
struct Tinta {
    double valore = 0, saturazione = 0;
};
Tinta TintaDi(const QImage& image) {
    double valore = 0, saturazione = 0;
    int pixel = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() <= 128) continue;
            valore += c.valueF();
            saturazione += c.hsvSaturationF();
            ++pixel;
        }
    if (pixel == 0) return {1, 0};
    return {valore / pixel, saturazione / pixel};
}

// Ink a user reads as working: a colour, or a grey dark enough over the picture; a pale grey
// is how a disabled button shows its picture.
bool Inchiostro(const QImage& image) {
    const Tinta t = TintaDi(image);
    return t.saturazione > 0.3 || t.valore < 0.7;
}

TEST(FacceDeiPulsanti, AnEnabledButtonsPictureDoesNotLookDisabled) {
    const QString tema = QIcon::themeName();
    const QStringList cartelle = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths(cartelle + QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                                    QStringLiteral("icons"), QStandardPaths::LocateDirectory));
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    const struct {
        const char* nome;
        const char* suggerimento;
    } pulsanti[] = {
        {"cmdAggiorna", "Aggiorna l'url"},
        {"cmdEsci", "Esci senza modificare nulla"},
        {"cmdCalcola", "Elabora la statistica con i parametri indicati"},
        {"cmdHelp", "Spiegazioni dettagliate sul form attuale"},
        {"cmdPrintToFile", "Scrive i risultati della ricerca effettuata in un file di testo"},
        {"cmdSalva", ""}, {"cmdApri", ""}, {"cmdVerifica", ""}, {"cmdOk", "Conferma"}, {"cmdAnnulla", "Annulla"},
        {"cmdStop", ""}, {"cmdChiudi", ""}, {"cmdCancella", ""}, {"cmdElimina", ""}, {"cmdFastPrec", ""},
        {"cmdFastSucc", ""}, {"cmdPrecedente", ""}, {"cmdSuccessiva", ""}, {"cmdScarica", ""}, {"cmdNuovo", ""},
        {"cmdMemorizza", ""}, {"cmdCorreggi", ""}, {"cmdStampa", ""}, {"cmdInserisci", ""}, {"cmdCopia", ""},
        {"cmdGioca", ""},
    };
    for (const auto& p : pulsanti) {
        SCOPED_TRACE(p.nome);
        const QIcon icona = gui::FaceOfButton(p.nome, p.suggerimento).icon;
        ASSERT_FALSE(icona.isNull());
        EXPECT_TRUE(Inchiostro(icona.pixmap(24, 24).toImage()));
        // Disabled, the picture looks otherwise.
        EXPECT_NE(icona.pixmap(24, 24, QIcon::Disabled).toImage(), icona.pixmap(24, 24).toImage());
    }
    QIcon::setThemeName(tema);
    QIcon::setThemeSearchPaths(cartelle);
}

} // namespace
