#pragma once
// The SuperEnalotto number search: the window of the 10eLotto twin with the game's
// categories, list and outputs.
#include "common/RigheMostrate.h"
#include "stats/pairings/frmRicercaNumeri10eLotto.h"
#include "stats/pairings/StampaRicerca10eLotto.h"

namespace stats {

// "Quintara - Ricerca numeri SuperEnalotto": the draws with at least a minimum category of
// the chosen numbers among their six, the jolly for "Cinque + 1", and per category its
// count, longest and current delay.
class frmRicercaNumeriSuperEnalotto : public FinestraRicercaNumeri {
public:
    static constexpr const char* FormName = "frmRicercaNumeriSuperEnalotto";
    frmRicercaNumeriSuperEnalotto();

    // Row captions: element 6 "Uno :", 0 "Due :", 1 "Tre :", 2 "Quattro :", 3 "Cinque :",
    // 4 "Cinque + 1:", 5 "Sei :"; the value labels of each category: 0 count, 1 maximum
    // delay, 2 current delay. The outputs print the row captions from Categorie, whatever
    // the labels show.
    static constexpr std::array<const char*, 7> Categorie = {"Due :",       "Tre :", "Quattro :", "Cinque :",
                                                             "Cinque + 1:", "Sei :", "Uno :"};
    ui::ControlArray<ui::Label> Label8{ui::Range(0, 6), [this](int k) {
        return std::make_unique<ui::Label>(&Frame5, "Label8", ui::Rect{120, RigaCategoria(k), 1100, 255},
                                           Categorie[static_cast<std::size_t>(k)], k);
    }};
    ui::ControlArray<ui::Label> lblUno{ui::Range(0, 2), [this](int i) { return Valore("lblUno", 6, i); }};
    ui::ControlArray<ui::Label> lblDue{ui::Range(0, 2), [this](int i) { return Valore("lblDue", 0, i); }};
    ui::ControlArray<ui::Label> lblTre{ui::Range(0, 2), [this](int i) { return Valore("lblTre", 1, i); }};
    ui::ControlArray<ui::Label> lblQuattro{ui::Range(0, 2), [this](int i) { return Valore("lblQuattro", 2, i); }};
    ui::ControlArray<ui::Label> lblCinque{ui::Range(0, 2), [this](int i) { return Valore("lblCinque", 3, i); }};
    ui::ControlArray<ui::Label> lblCinque1{ui::Range(0, 2), [this](int i) { return Valore("lblCinque1", 4, i); }};
    ui::ControlArray<ui::Label> lblSei{ui::Range(0, 2), [this](int i) { return Valore("lblSei", 5, i); }};

    // The value labels of category 1..7 (Uno .. Sei, Cinque + 1).
    ui::ControlArray<ui::Label>& ValoriCategoria(int categoria);
    RicercaSuperMostrata Mostrata();

private:
    // The rows listed, kept as the search wrote them: the outputs follow the list's order.
    common::RigheMostrate<RigaRicercaSuperMostrata> righe_;
    // The rows in the order Uno, Due, Tre, Quattro, Cinque, Cinque + 1, Sei.
    static int RigaCategoria(int k) {
        static constexpr int ordine[] = {1, 2, 3, 4, 5, 6, 0};
        return 240 + 260 * ordine[k];
    }
    std::unique_ptr<ui::Label> Valore(const char* nome, int k, int i) {
        static constexpr int x[] = {1300, 2300, 4200};
        return std::make_unique<ui::Label>(&Frame5, nome, ui::Rect{x[i], RigaCategoria(k), i == 0 ? 900 : 1800, 255}, "", i);
    }
    // Category c's count, maximum and current delay shown, and kept for the outputs.
    void MostraCategoria(int c, const std::array<std::string, 3>& valori);
    std::array<std::array<std::string, 3>, 8> categorie_{}; // by category 1..7
    void PulisciStatistiche() override;
    bool Cerca(const common::Periodo& periodo, const std::vector<int>& scelti, int minimo, int k) override;
    int Pagine() override;
    void Stampa(ui::Printer& p, int copie, bool analitica) override;
    std::vector<std::string> Rapporto() override;
};

} // namespace stats
