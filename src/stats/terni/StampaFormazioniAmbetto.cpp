/*
 * Turns the ambetto list, as shown on screen, into a report name, the lines of a text report and a
 * printed document. Nothing is counted here: the texts come ready in AmbettiMostrati. One row
 * formatter and one wheels line serve both outputs, so a column moved in Riga moves in both, while
 * the headings are separate literals that have to be moved by hand.
 */
#include "stats/terni/StampaFormazioniAmbetto.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

constexpr std::size_t RigheStampa = 50;

std::string RigaRuote(const AmbettiMostrati& m) {
    std::string r = "Ruota/e :";
    if (m.Tutte) r += " Tutte";
    else
        for (const std::string& s : m.Sigle) r += " " + s;
    if (!m.Capogioco.empty()) r += " - Capogioco : " + m.Capogioco;
    return r;
}

// Lays the texts on a line of larghezza blanks: the formation from column 1, the delay in 34 to
// 38, the frequency in 42 to 46. The final cut holds the line to larghezza even when a long text
// has made it grow.
std::string Riga(const RigaAmbettoMostrata& r, std::size_t larghezza) {
    std::string t(larghezza, ' ');
    common::MettiInColonna(t, 1, r.Formazione);
    common::MettiInColonna(t, 34, vb::ADestra(vb::Trim(r.Ritardo), 5));
    common::MettiInColonna(t, 42, vb::ADestra(vb::Trim(r.Frequenza), 5));
    return t.substr(0, larghezza);
}

} // namespace

std::string NomeRapportoAmbetti(const AmbettiMostrati& m) {
    std::string nome = "Formazioni_x_ambetto";
    if (m.Tutte) return nome + "_Tutte";
    for (const std::string& s : m.Sigle) nome += "_" + s;
    return nome;
}

std::vector<std::string> RapportoAmbetti(const AmbettiMostrati& m) {
    // Descrizione brings its own leading blank (" Numeri in Cadenza 5"), so it is joined straight
    // to "su".
    std::vector<std::string> righe{common::Dieci,    vb::Centrato("Elaborazione effettuata su" + m.Descrizione),
                                   common::Dieci,    vb::Centrato(RigaRuote(m)),
                                   vb::Centrato(""), common::Dieci};
    for (std::string& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(std::move(r));
    righe.push_back(common::Dieci);
    righe.push_back(std::string(8, ' ') + "Numeri                          Rit.   Freq. ");
    righe.push_back(common::Dieci);
    for (const RigaAmbettoMostrata& r : m.Righe) righe.push_back(std::string(4, ' ') + Riga(r, 80));
    return righe;
}

void StampaAmbetti(ui::Printer& p, int copie, const AmbettiMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const std::string titolo = "Quintara by Verdane - " + vb::Trim(m.Ricerca) + " - " + m.DataOra;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        p.Font.Bold = true;
        for (const std::string& t : {titolo, "Elaborazione effettuata su" + m.Descrizione, RigaRuote(m), std::string()})
            common::StampaCentrata(p, t);
        p.Print();
        p.Font.Bold = false;
        common::StampaCentrata(p, "Elaborazione dal " + m.Dal + " al " + m.Al + " - ");
        p.Print();
        for (const std::string& r : common::RigheDiTesto(m.Restrizioni)) p.Print(r);
        p.Print();
        p.Tab(5);
        p.Print("    Numeri                          Rit.   Freq.");
        p.Print();
        // The loop counts lines of the sheet, not rows: a list of 3 rows is followed by 47 empty
        // lines, so each copy has the same height, and a list of 60 stops at its 50th row.
        for (std::size_t i = 0; i < RigheStampa; ++i) {
            p.Tab(5);
            p.Print(i < m.Righe.size() ? vb::RTrim(Riga(m.Righe[i], 76)) : std::string());
        }
        p.Print();
    }
}

} // namespace stats
