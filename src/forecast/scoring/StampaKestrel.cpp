/*
 * Prints the criteria table and the play line at fixed columns, one document per copy, and builds
 * the title that heads it. The table needs a fixed-pitch font: the Tab columns of the rows are
 * chosen to fall between the bars of the heading string, so the two must change together.
 */
#include "forecast/scoring/StampaKestrel.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {
const char* const Separatore = "*----------------------------------------------------------------------*";
const char* const Intestazione = "| D E S C R I Z I O N E          | PESO |    DAL     |     AL     | N. |";
// A range's end as the row prints it: its date, or "--" where the row has none.
std::string DataStampata(const std::string& campo) {
    std::int32_t data = 0;
    // The parsed value is dropped, since parsing only tests the trimmed text. The field itself
    // comes back as stored, with its spaces.
    return vb::ParseData(vb::Trim(campo), data) ? campo : "   --";
}
} // namespace

std::string TitoloStampaKestrel(GiocoKestrel gioco, const std::string& ruota, const std::string& data) {
    switch (gioco) {
    case GiocoKestrel::Lotto: return "Metodo Kestrel - Ruota di " + ruota + " - Data previsione : " + data;
    case GiocoKestrel::DieciELotto: return "Metodo Kestrel per il 10eLotto - Data previsione : " + data;
    case GiocoKestrel::SuperEnalotto: break;
    }
    return "Metodo Kestrel per il SuperEnalotto - Data previsione : " + data;
}

void StampaKestrel(ui::Printer& p, int copie, const StampaKestrelDati& d) {
    // A count of 0 or less still prints one copy.
    for (int copia = 0; copia < std::max(1, copie); ++copia) {
        p.Font.Name = "Courier New";
        p.Font.Size = 12;
        p.Font.Bold = false;
        p.Print();
        p.Print();
        p.Tab(std::max(1, vb::RientroCentrato(d.Titolo)));
        p.Print(d.Titolo);
        p.Print();
        for (const char* riga : {Separatore, Intestazione, Separatore}) {
            p.Tab(4);
            p.Print(riga);
        }
        p.Print();
        // A shorter parameters file prints fewer rows, and a row without a caption prints a blank
        // name.
        for (std::size_t k = 0; k < 14 && k < d.Parametri.size(); ++k) {
            const RecordParametriMetodo& r = d.Parametri[k];
            p.Tab(5);
            p.PrintInline(k < d.Nomi.size() ? d.Nomi[k] : std::string());
            p.Tab(41);
            p.PrintInline(Testo(r.Peso));
            // A criterion of weight 0 shows its name and weight only, and leaves its line
            // open: the next criterion's column starts the next line.
            if (Valore(r.Peso) <= 0) continue;
            // A date such as 07/01/2024 takes ten columns: started at 46 it ends at 55, clear of
            // the second date at 59.
            p.Tab(46);
            p.PrintInline(DataStampata(Testo(r.DataDal)));
            p.Tab(59);
            p.PrintInline(DataStampata(Testo(r.DataAl)));
            p.Tab(72);
            p.Print(Testo(r.Quanti));
        }
        p.Print();
        p.Print();
        p.Font.Bold = true;
        p.Tab(5);
        p.Print("Numeri da giocare : " + d.Giocata);
        p.Font.Bold = false;
        p.EndDoc();
    }
}

} // namespace forecast
