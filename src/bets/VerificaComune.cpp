/*
 * Holds the steps common to the windows that check bets: moving through the draws, describing a
 * draw, opening a bet file and printing a list. ApriArchivioGiocate answers with a state and the
 * bytes together, so a window can tell an empty file from a refused one. StampaElenco owns the
 * paging and the life of the print job, while the caller's two functions write the header and the
 * rows, with Colonna, Destra and ColonnaCentrata to place the text.
 */
#include "bets/VerificaComune.h"

#include "common/FileAtomico.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace bets {

// Steps stop at the ends instead of wrapping: ten back from draw 5 gives 1, ten on from 95 of 100
// gives 100. An unknown button leaves the index as it is.
std::int32_t IndiceCambioData(int indice, std::int32_t attuale, std::int32_t ultima) {
    switch (indice) {
    case 0: return ultima;
    case 1: return attuale > 1 ? attuale - 1 : attuale;
    case 2: return std::max<std::int32_t>(attuale - 10, 1);
    case 3: return attuale < ultima ? attuale + 1 : attuale;
    case 4: return std::min<std::int32_t>(attuale + 10, ultima);
    default: return attuale;
    }
}

// Lowers just a first letter from A to Z; an accented initial or an empty name passes through
// unchanged.
std::string NomeGiornoData(std::int32_t serial) {
    std::string giorno = vb::NomeGiorno(vb::Weekday(serial));
    if (!giorno.empty() && giorno[0] >= 'A' && giorno[0] <= 'Z') giorno[0] = static_cast<char>(giorno[0] - 'A' + 'a');
    return giorno;
}

// The date comes as eight digits, so "05031999" is written 05/03/1999. A shorter text gives the
// number alone, and a date that cannot be parsed is still shown, without a weekday.
std::string TestoEstrazione(int numeroAnno, std::string_view d) {
    if (d.size() < 8) return "n. " + vb::Str(numeroAnno);
    const std::string data = std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
    std::int32_t serial = 0;
    std::string giorno;
    if (vb::ParseData(data, serial)) giorno = NomeGiornoData(serial);
    return "n. " + vb::Str(numeroAnno) + " di " + giorno + " " + data;
}

ArchivioGiocate ApriArchivioGiocate(const std::string& percorso, std::size_t lunghezzaRecord,
                                    const std::function<bool(std::string_view)>& valido) {
    ArchivioGiocate a;
    std::error_code ec;
    if (!std::filesystem::exists(percorso, ec)) {
        std::ofstream crea(percorso, std::ios::binary); // an empty bet file, when the folder is there
        // Nothing to read yet: the result stays 0, the same answer as for a file of no bytes.
        return a;
    }
    if (!common::LeggiFileIntero(percorso, a.Bytes)) {
        a.Bytes.clear();
        a.Risultato = 2;
        ui::MsgBox("Il file " + percorso + " non è leggibile.", ui::vbExclamation, "Errore");
        return a;
    }
    if (a.Bytes.empty()) return a;
    // With records of 15 bytes, 30 bytes pass and 31 are refused. The caller's own test runs only
    // on a non-empty file of whole records, and is skipped when none was given, since calling an
    // empty std::function throws.
    if (a.Bytes.size() % lunghezzaRecord == 0 && (!valido || valido(a.Bytes))) {
        a.Risultato = 1;
        return a;
    }
    // A damaged file is the user's data: it is refused, never deleted.
    ui::MsgBox("Il file " + percorso + " non è valido.", ui::vbExclamation, "Errore");
    a.Bytes.clear();
    a.Risultato = 2;
    return a;
}

// Drops four characters whatever they are, then everything up to the last slash of either kind:
// "Giocate/Default.gi1" becomes "Default".
std::string NomeArchivio(const std::string& percorso) {
    if (percorso.size() <= 4) return {};
    const std::string senza = percorso.substr(0, percorso.size() - 4);
    const auto barra = senza.find_last_of("/\\");
    return barra == std::string::npos ? senza : senza.substr(barra + 1);
}

void Colonna(ui::Printer& p, int colonna, std::string_view testo) {
    p.Tab(colonna);
    p.PrintInline(testo);
}

std::string Destra(std::string_view testo, std::size_t n) { return vb::FormatText(testo, std::string(n, '@')); }

int ColonnaCentrata(std::string_view titolo) {
    // A title of 40 characters starts at column 28; one of 41 gives 27.5 and starts at 27. A title
    // over 96 would give a negative column.
    return static_cast<int>(vb::Int((96.0 - static_cast<double>(titolo.size())) / 2.0));
}

void StampaElenco(int righe, const std::function<void(ui::Printer&, int pagina)>& intestazione,
                  const std::function<void(ui::Printer&, int riga)>& stampaRiga) {
    if (righe <= 0) return;
    ui::PrinterDialogRequest richiesta;
    if (!ui::app().platform().ShowPrinter(richiesta)) return;
    ui::Printer& p = ui::ThePrinter();
    // Copies are made by repeating the whole list inside one print job, and a count below 1 still
    // prints once.
    const int copie = std::max(1, richiesta.Copies);
    try {
        p.Font = ui::Font{"Courier New", 10};
        for (int c = 1; c <= copie; ++c) {
            int pagina = 1;
            intestazione(p, pagina);
            for (int i = 1; i <= righe; ++i) {
                stampaRiga(p, i);
                // The second test avoids a last page with a header and no rows: 64 rows fill one
                // page, 65 start a second.
                if (i % 64 == 0 && i < righe) {
                    p.NewPage();
                    intestazione(p, ++pagina);
                }
            }
            if (c < copie) p.NewPage();
        }
        p.EndDoc();
    } catch (...) {
        // KillDoc drops the unfinished job. It has its own try so that a failure here does not
        // replace the first one, which the throw below passes on.
        try {
            p.KillDoc();
        } catch (...) {
        }
        throw;
    }
}

} // namespace bets
