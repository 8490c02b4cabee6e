#pragma once
// The formation windows driven through the scenario runner on a small crowded archive;
// their rows set beside the search's own.
#include "ArchiviProva.h"
#include "formationdelays/RiferimentoFormazioni.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Windows.h"
#include "common/frmElaborazioni.h"
#include "common/modSettaggi.h"
#include "bets/Windows.h"
#include "stats/Windows.h"
#include "ui/App.h"
#include "ui/ListView.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace formazioniprova {

constexpr int DrawsFinestra = 40;

class FinestraFormazioniProva : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(ArchivioAffollato(DrawsFinestra, 5));
        common::CaricaNomiRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        bets::RegisterBetsWindows();
        stats::RegisterStatsWindows();
    }
    void Apri(const std::string& finestra) {
        nome = finestra;
        Esegui("open " + nome + "\nset " + nome + ".DTPickerDa " + common::DataEstrazione(1) + "\nset " + nome +
               ".DTPickerA " + common::DataEstrazione(DrawsFinestra) + "\n");
    }
    // The list's rows, each its cells joined by "|", in text order.
    static std::vector<std::string> Righe(const ui::ListView& lista) {
        std::vector<std::string> v;
        for (int r = 1; r <= lista.Count(); ++r) {
            const ui::ListItem& it = lista.Item(r);
            std::string s = it.Text();
            for (int c = 1; c < static_cast<int>(it.cells.size()); ++c) s += "|" + it.SubItem(c);
            v.push_back(s);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    // The same rows from the search itself, for the period of the whole archive on Bari..Venezia.
    static std::vector<std::string> Attese(rf::ParametriFormazioni p) {
        const auto archivio = common::ctx().Estrazioni.Tutti();
        p.Periodo.Fine = DrawsFinestra;
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
        p.Filtro = common::FiltroCorrente();
        const auto t = rf::LeggiTabelle(archivio, p);
        std::vector<std::string> v;
        for (const auto& f : rf::CercaFormazioni(*t, p).Trovate) {
            const rf::RigaFormazione r = rf::RigaDiFormazione(archivio, p, *t, f.Numeri, p.Frequenze);
            std::string s = r.Testo + "|" + vb::ADestra(r.Ritardo, 6) + "|" + vb::ADestra(r.Frequenza, 6) + "|" +
                            vb::ADestra(r.RitardoMedio, 6);
            if (p.Sorte == 2) s += "|" + vb::ADestra(r.RitardoMassimo, 6);
            v.push_back(s);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    // Presses the stop button (or the window's close box) at the given yield of the search
    // that follows the reading of the draws.
    void FermaNellaRicerca(int alla, bool chiudi = false) {
        ricerche = 0;
        azione = [this, alla, chiudi] {
            const std::string job = ui::form<common::frmElaborazioni>().lblDescrizioneJob.Caption();
            if (job.rfind("Ricerca", 0) == 0 && ++ricerche == alla) {
                if (chiudi)
                    ui::app().FindLoaded(nome)->UserClose(0);
                else
                    ui::form<common::frmElaborazioni>().cmdStop.UserClick();
            } else
                platform.DuringYield(azione);
        };
        platform.DuringYield(azione);
    }

    std::string nome;
    int ricerche = 0;
    std::function<void()> azione;
};

} // namespace formazioniprova
