// The draw archives as the start-up and the windows read them, whatever the files hold:
// the same bytes stand for the Lotto and the SuperEnalotto archive, with no year index.
#include "Cartella.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/ControlloArchivi.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scrivi("Archivi/Estrazioni.ind", fuzz::Testo(data, size));
    fuzz::Scrivi("Archivi/SuperEnalotto.ind", fuzz::Testo(data, size));
    fuzz::Scrivi("Archivi/anni.ind", "");
    common::Context& c = common::ctx();
    common::ApriArchivi();
    fuzz::ComeUnaFinestra([] { common::ControllaArchivi(); });
    for (int gioco : {common::GiocoLotto, common::GiocoSuperEnalotto}) {
        c.GiocoCorrente = gioco;
        fuzz::ComeUnaFinestra([] { common::AggiornaUltimaEstrazione(); });
    }
    c.GiocoCorrente = common::GiocoLotto;
    const std::int32_t quante = std::min(c.NumeroEstrazioni, 200);
    for (std::int32_t n = 1; n <= quante; ++n) {
        fuzz::ComeUnaFinestra([n] {
            common::DataEstrazione(n);
            common::SerialeEstrazione(n);
            for (std::int32_t ruota = 1; ruota <= 11; ++ruota) common::LeggiNumeriRuota(n, ruota, true, false);
        });
    }
    for (const char* d : {"01/01/1900", "04/04/2024", "31/12/9999"}) {
        for (bool precedente : {false, true}) {
            fuzz::ComeUnaFinestra([&] { common::CercaEstrazione(d, precedente); });
            fuzz::ComeUnaFinestra([&] { common::CercaEstrazioneSuperEnalotto(d, precedente); });
        }
    }
    return 0;
}
