/*
 * Adds the SuperEnalotto's part to the shared number search window: its columns, its seven prize
 * categories and its outputs. The base window validates the input and calls Cerca, which runs the
 * search and, unless it was stopped, fills the labels, the list and the kept copies together.
 * Mostrata later gathers those copies for the printouts and the report, putting the categories in
 * printing order.
 */
#include "stats/pairings/frmRicercaNumeriSuperEnalotto.h"

#include "stats/games/FinestreGioco.h"
#include "stats/pairings/RicercaNumeri10eLotto.h"
#include "ui/Palette.h"
#include "vb/vb.h"

namespace stats {

frmRicercaNumeriSuperEnalotto::frmRicercaNumeriSuperEnalotto()
    : FinestraRicercaNumeri(FormName, Gioco::SuperEnalotto) {
    SetCaption("Quintara - Ricerca numeri SuperEnalotto");
    // No number selected yet: all six categories, "Tre" chosen.
    RicostruisciSorte();
    // The order fixes the cell numbers used elsewhere: date 0, numbers 1 to 6, "Jolly" 7, "Prog."
    // 8 and "Ritar." 9. The sort by date and the cell styles in Cerca depend on it.
    ListView1.AddColumn("Data", 2028);
    for (const char* s : {"1°", "2°", "3°", "4°", "5°", "6°"}) ListView1.AddColumn(s, 794, 2);
    ListView1.AddColumn("Jolly", 1147, 2);
    ListView1.AddColumn("Prog.", 1235);
    ListView1.AddColumn("Ritar.", 1411);
}

// Categories 1 to 6 are the plain scores. Cinque + 1 is category 7 and is reached through the
// default, as is any other value, so callers must stay within range.
ui::ControlArray<ui::Label>& frmRicercaNumeriSuperEnalotto::ValoriCategoria(int categoria) {
    switch (categoria) {
    case 1: return lblUno;
    case 2: return lblDue;
    case 3: return lblTre;
    case 4: return lblQuattro;
    case 5: return lblCinque;
    case 6: return lblSei;
    default: return lblCinque1;
    }
}

void frmRicercaNumeriSuperEnalotto::MostraCategoria(int c, const std::array<std::string, 3>& valori) {
    categorie_.at(static_cast<std::size_t>(c)) = valori;
    for (int i = 0; i <= 2; ++i) ValoriCategoria(c)[i].SetCaption(valori[static_cast<std::size_t>(i)]);
}

void frmRicercaNumeriSuperEnalotto::PulisciStatistiche() {
    // Empty strings blank the labels and the kept values alike; categories start at 1, so slot 0
    // is not used.
    for (int c = 1; c <= CategorieSuper; ++c) MostraCategoria(c, {});
}

bool frmRicercaNumeriSuperEnalotto::Cerca(const common::Periodo& periodo, const std::vector<int>& scelti, int minimo,
                                          int k) {
    const ArchivioGioco archivio = ArchivioCorrente(Gioco::SuperEnalotto);
    const auto esito = common::Esegui(*this, OpzioniRicerca(), corsa_, TestataOra(), [&](common::Esecuzione& e, const auto&) {
        return CercaNumeriSuper(
            archivio, periodo.Inizio, periodo.Fine, scelti, minimo, [&e](std::int32_t v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    // Leaves before any result is displayed, so the base can treat false as "nothing to print".
    if (!esito.Avviata || esito.Fermata) return false;
    const RisultatoRicercaSuper& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    MostraConteggio("Estrazioni analizzate : " + std::to_string(r.Analizzate));
    for (int c = 1; c <= CategorieSuper; ++c) MostraCategoria(c, StatisticaCategoriaSuper(r, c, k, minimo));
    righe_.Svuota();
    for (const RigaRicercaSuper& riga : r.Righe) {
        RigaRicercaSuperMostrata mostrata;
        mostrata.Data = archivio.Data(riga.Indice) + "  ";
        std::vector<std::string> celle;
        for (std::size_t p = 0; p < 6; ++p) {
            mostrata.Numeri[p] = vb::ADestra(std::to_string(riga.Numeri[p]), 2);
            mostrata.Scelto[p] = riga.Colpito[p];
            celle.push_back(mostrata.Numeri[p]);
        }
        mostrata.Jolly = vb::ADestra(std::to_string(riga.Jolly), 2);
        // The Jolly is marked only when the row is a Cinque + 1.
        mostrata.JollyScelto = riga.CinquePiuUno;
        mostrata.Ritardo = vb::ADestra(std::to_string(riga.Ritardo), 6);
        celle.push_back(mostrata.Jolly);
        celle.push_back(vb::ADestra(std::to_string(riga.Progressivo), 6));
        celle.push_back(mostrata.Ritardo);
        // Taken before mostrata is moved into the kept rows, since its Data may be empty
        // afterwards.
        const std::string data = mostrata.Data;
        ui::ListItem& item = righe_.Aggiungi(ListView1, std::move(mostrata), data, celle);
        item.SetCellColor(0, ui::VerdeScuro);
        for (std::size_t p = 0; p < 6; ++p)
            if (riga.Colpito[p]) item.SetCellStyle(static_cast<int>(p + 1), ui::Rosso, true);
        if (riga.CinquePiuUno) item.SetCellStyle(7, ui::Rosso, true);
        // The delay in cell 9 is bold in every row, whether or not the row has a Cinque + 1.
        item.SetCellBold(9, true);
    }
    return true;
}

RicercaSuperMostrata frmRicercaNumeriSuperEnalotto::Mostrata() {
    RicercaSuperMostrata m;
    // Headed by the search shown, whatever the pickers and the numbers show since.
    const TestataRicerca t = corsa_.Oppure([this] { return TestataOra(); });
    m.DataDa = t.DataDa;
    m.DataA = t.DataA;
    m.Numeri = t.Numeri;
    m.Conteggio = conteggio_;
    // Uno, Due, Tre, Quattro, Cinque, Cinque + 1, Sei.
    static constexpr int categorie[] = {1, 2, 3, 4, 5, 7, 6};
    // Pairs each category with its title's index in Categorie, where Uno comes last. At i = 5,
    // category 7 takes title 4; at i = 6, category 6 takes title 5. The two tables must be changed
    // together.
    static constexpr int righe[] = {6, 0, 1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& v = categorie_[static_cast<std::size_t>(categorie[i])];
        m.Statistiche[i] = {Categorie[static_cast<std::size_t>(righe[i])], v[0], v[1], v[2]};
    }
    // Rows come out in the list's current order, so a sort by the user carries over to the
    // outputs.
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

// Estimates from the row count alone, without gathering the rows as the 10eLotto window does.
int frmRicercaNumeriSuperEnalotto::Pagine() { return PagineStimateSuper(static_cast<std::size_t>(ListView1.Count())); }

void frmRicercaNumeriSuperEnalotto::Stampa(ui::Printer& p, int copie, bool analitica) {
    const RicercaSuperMostrata m = Mostrata();
    if (analitica) StampaAnaliticaSuper(p, copie, m);
    else StampaSinteticaSuper(p, copie, m);
}

std::vector<std::string> frmRicercaNumeriSuperEnalotto::Rapporto() { return RapportoRicercaSuper(Mostrata()); }

} // namespace stats
