/*
 * Builds a report name, text lines and a printout of the greatest-delay list from texts already
 * prepared in MaggiorRitardoMostrato. Riga gives both outputs the same fixed columns; the report
 * keeps the full 78 characters and the printout drops the trailing blanks. The report takes in the
 * whole list, while the printout is bounded by RigheStampabili.
 */
#include "stats/terni/StampaMaggiorRitardo.h"

#include "vb/vb.h"

namespace stats {

namespace {

// Both outputs set this from column 2, where Riga puts Tipo: Numeri then falls on column 20, Ruote
// on 51 and Ritardo on 66, the same columns Riga writes to.
constexpr const char* Colonne = "Tipo              Numeri                         Ruote          Ritardo Cicli";
constexpr int RigheStampabili = 41;

std::string Titolo2(const MaggiorRitardoMostrato& m) {
    return m.Formazione + (m.Terno ? " in ritardo per terno su" : " in ritardo per ambo su") + " " +
           std::to_string(m.Ruote) + " ruote al " + m.Data;
}

std::string Riga(const RigaMaggiorRitardo& r) {
    std::string t(78, ' ');
    // Columns count from 1. Exactly n characters are replaced by n, so the line stays 78 long, and
    // a text over its width is cut: a 20-character Tipo keeps 17, filling columns 2 to 18 and
    // leaving 19 blank before Numeri.
    auto metti = [&t](std::size_t colonna, const std::string& testo, std::size_t larghezza) {
        const std::size_t n = std::min(testo.size(), larghezza);
        t.replace(colonna - 1, n, testo, 0, n);
    };
    metti(2, r.Tipo, 17);
    metti(20, r.Numeri, 30);
    metti(51, r.Ruote, 14);
    metti(66, vb::ADestra(r.Ritardo, 5), 5);
    metti(72, vb::ADestra(r.Cicli, 7), 7);
    return t;
}

} // namespace

std::string NomeRapportoMaggiorRitardo(const MaggiorRitardoMostrato& m) {
    return m.Formazione + (m.Terno ? " in ritardo per terno su" : " in ritardo per ambo su") + " " +
           std::to_string(m.Ruote) + " ruote";
}

std::vector<std::string> RapportoMaggiorRitardo(const MaggiorRitardoMostrato& m) {
    const std::string dieci(10, ' ');
    std::vector<std::string> righe{dieci, vb::Centrato("Quintara by Verdane - " + m.Oggi), vb::Centrato(Titolo2(m)),
                                   dieci, std::string(" ") + Colonne, dieci};
    for (const RigaMaggiorRitardo& r : m.Righe) righe.push_back(Riga(r));
    return righe;
}

void StampaMaggiorRitardo(ui::Printer& p, int copie, const MaggiorRitardoMostrato& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        p.Print();
        p.Font.Bold = true;
        for (const std::string& t : {std::string("Quintara by Verdane"), Titolo2(m)}) {
            p.Tab(vb::RientroCentrato(t));
            p.Print(t);
        }
        p.Print();
        p.Tab(2);
        p.Print(Colonne);
        p.Print();
        p.Font.Bold = false;
        int n = 0;
        for (const RigaMaggiorRitardo& r : m.Righe) {
            p.Print(vb::RTrim(Riga(r)));
            if (++n >= RigheStampabili) return;
        }
        p.Print();
    }
}

} // namespace stats
