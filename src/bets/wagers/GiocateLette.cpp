/*
 * Turns a stored bet file into parallel lists: the bets the checks take and the text rows the
 * lists show. A reader first loads the whole file and settles Risultato, returning with empty
 * lists unless it is 1. One loop then appends a bet and its row per record, so the same index
 * means the same bet in both, while the number shown starts at 1. The Super reader has its own
 * switch because its file reader reports another outcome type.
 */
#include "bets/wagers/GiocateLette.h"

#include "bets/wagers/RecordGiocata.h"
#include "bets/wagers/RecordGiocataSuper.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace bets {

namespace {

void AvvisoNonValido(const std::string& percorso) {
    // A damaged file is the user's data: it is refused, never deleted.
    ui::MsgBox("Il file " + percorso + " non è valido.", ui::vbExclamation, "Errore");
}

// Every outcome other than valid and empty falls to the default branch, so avvisa silences the
// message but never changes the 2.
int Risultato(EsitoFileGiocate esito, const std::string& percorso, bool avvisa) {
    switch (esito) {
    case EsitoFileGiocate::Valido: return 1;
    case EsitoFileGiocate::Vuoto: return 0;
    default:
        if (avvisa) AvvisoNonValido(percorso);
        return 2;
    }
}

// Zero bytes are unused places and are dropped wherever they stand: 5, 0, 12 and seven zeros give
// {5, 12}.
std::vector<int> Pannello(const std::uint8_t (&numeri)[10]) {
    std::vector<int> n;
    for (std::uint8_t x : numeri)
        if (x > 0) n.push_back(x);
    return n;
}

} // namespace

Importo ImportoCella(std::string_view testo) { return ImportoDaTesto(testo); }

ElencoLotto ElencoGiocateLotto(const std::string& percorso, bool avvisa) {
    ElencoLotto e;
    std::vector<RecordGiocata> records;
    e.Risultato = Risultato(LeggiFileGiocate(percorso, records), percorso, avvisa);
    if (e.Risultato != 1) return e;
    for (std::size_t r = 0; r < records.size(); ++r) {
        const RecordGiocata& rec = records[r];
        GiocataLotto g;
        g.Numeri = NumeriRecord(rec.Numeri);
        // Wheels and stake slots count from 1 to 11; index 0 is not filled here.
        for (int w = 1; w <= 11; ++w) g.Ruote[static_cast<std::size_t>(w)] = RuotaGiocata(rec, w);
        Importo totale;
        for (int k = 1; k <= 11; ++k) {
            g.Importi[static_cast<std::size_t>(k)] = ImportoRecord(rec, k);
            totale += g.Importi[static_cast<std::size_t>(k)];
        }
        const std::string codice = CodiceRuoteRecord(rec).substr(0, 11);
        auto posta = [&rec](int k) { return TestoImportoRecord(rec, k); };
        // Slot 11 goes second because the list shows Ambetto between Estratto (slot 1) and Ambo
        // (slot 2). The cells must keep the column order given in the header.
        e.Righe.push_back({std::to_string(r + 1), TestoNumeri(g.Numeri), codice, TestoRuote(codice), TestoImportoLotto(totale),
                           posta(1), posta(11), posta(2), posta(3), posta(4), posta(5), posta(6), posta(7), posta(8),
                           posta(9), posta(10)});
        std::array<std::uint8_t, 10> numeri{};
        std::copy(rec.Numeri.begin(), rec.Numeri.end(), numeri.begin());
        e.Numeri.push_back(numeri);
        // The move comes last, since the row above still reads g.Numeri.
        e.Giocate.push_back(std::move(g));
    }
    return e;
}

ElencoSuper ElencoGiocateSuper(const std::string& percorso) {
    ElencoSuper e;
    const FileGiocateSuper letto = LeggiGiocateSuper(std::filesystem::path(percorso));
    switch (letto.Esito) {
    case EsitoGiocateSuper::Letto: e.Risultato = 1; break;
    // Risultato is still its initial 0 here, which is the code for empty.
    case EsitoGiocateSuper::Vuoto: return e;
    default:
        AvvisoNonValido(percorso);
        e.Risultato = 2;
        return e;
    }
    for (std::size_t r = 0; r < letto.Giocate.size(); ++r) {
        const RecordGiocataSuper& g = letto.Giocate[r];
        e.Giocate.push_back({Pannello(g.NumeriA), Pannello(g.NumeriB), g.SuperstarA, g.SuperstarB});
        e.Righe.push_back({std::to_string(r + 1), TestoPannello(g.NumeriA), TestoPannello(g.NumeriB),
                           TestoSuperstar(g.SuperstarA, "-"), TestoSuperstar(g.SuperstarB, "-")});
    }
    return e;
}

Elenco10eLotto ElencoGiocate10eLotto(const std::string& percorso, bool avvisa) {
    Elenco10eLotto e;
    std::vector<RecordGiocata10eLotto> records;
    e.Risultato = Risultato(LeggiFileGiocate10eLotto(percorso, records), percorso, avvisa);
    if (e.Risultato != 1) return e;
    for (std::size_t r = 0; r < records.size(); ++r) {
        // The bet's amount is parsed from the same text the row shows, so the two can't differ.
        const std::string posta = TestoImportoRecord(records[r]);
        Giocata10eLotto g{NumeriRecord(records[r].Numeri), ImportoDaTesto(posta)};
        e.Righe.push_back({std::to_string(r + 1), TestoNumeri(g.Numeri), posta});
        e.Giocate.push_back(std::move(g));
    }
    return e;
}

} // namespace bets
