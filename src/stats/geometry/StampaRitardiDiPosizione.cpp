/*
 * Formats the position-delay table for a text file and for the printer from the same prepared
 * strings. The row and heading helpers are shared and take a flag, fed from Tutte, that tells the
 * leaders' table from the chosen-wheels ranking. RapportoRitardiDiPosizione returns its lines to
 * the caller, while StampaRitardiDiPosizione sends its own layout straight to the printer.
 */
#include "stats/geometry/StampaRitardiDiPosizione.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

std::string TitoloRitardiDiPosizione(const std::string& dataOra) {
    return "Quintara - Ritardi di posizione - " + dataOra;
}

std::string RigheRuote(const common::IntestazioneAnalisi& t) {
    if (t.Tutte) return "Ritardi di posizione dei capolista al " + t.DataFine;
    std::string s = "Sulla/e ruota/e di";
    for (const auto& sigla : t.Sigle) s += " " + sigla;
    return s;
}

} // namespace

std::string RigaRitardiDiPosizione(bool tutte, const std::array<std::string, 5>& riga) {
    // The wheel takes three characters and two blanks; without it five blanks stand in, so the
    // delay starts in the same column in both tables.
    return riga[0] + "  " + (tutte ? vb::FormatText(riga[1], "@@@") + "  " : std::string(5, ' ')) + riga[2] + "   " +
           riga[3] + "      " + riga[4];
}

std::string IntestazioneColonneRitardiDiPosizione(bool tutte) {
    // Both headings put Ritardo after eleven characters, so a change of width in one must be
    // matched in the other.
    return tutte ? " N. Ruota  Ritardo  Rit.pos.  Rapporto" : " N.        Ritardo  Rit.pos.  Rapporto";
}

std::string NomeRapportoRitardiDiPosizione(const common::IntestazioneAnalisi& t) {
    // With Sigle AA and BB the name is Ritardi_posizione_AA_BB.txt; with Tutte the list is not
    // read.
    std::string nome = "Ritardi_posizione";
    if (t.Tutte)
        nome += "_Tutte";
    else
        for (const auto& sigla : t.Sigle) nome += "_" + sigla;
    return nome + ".txt";
}

std::vector<std::string> RapportoRitardiDiPosizione(const RitardiDiPosizioneMostrati& m, const std::string& dataOra) {
    const auto& t = m.Testata;
    std::string ruote = " Sulla ruota/e di ";
    if (t.Tutte)
        ruote += "Tutte";
    else
        for (const auto& sigla : t.Sigle) ruote += sigla + " ";
    std::vector<std::string> righe{common::Dieci,
                                   vb::Centrato(TitoloRitardiDiPosizione(dataOra)),
                                   common::Dieci,
                                   vb::Centrato(ruote),
                                   vb::Centrato("Al " + t.DataFine),
                                   common::Dieci};
    for (const auto& r : common::RigheDiTesto(t.Restrizioni)) righe.push_back(r);
    // Added even when empty, which leaves a blank line here; the printout skips it.
    righe.push_back(t.Posizioni);
    righe.push_back(common::Dieci);
    righe.push_back(std::string(21, ' ') + IntestazioneColonneRitardiDiPosizione(t.Tutte));
    righe.push_back(common::Dieci);
    for (const auto& r : m.Righe) righe.push_back(std::string(18, ' ') + RigaRitardiDiPosizione(t.Tutte, r));
    return righe;
}

void StampaRitardiDiPosizione(ui::Printer& p, int copie, const RitardiDiPosizioneMostrati& m,
                              const std::string& dataOra) {
    const auto& t = m.Testata;
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        // Bold goes on again for each copy, since the rows are printed without it.
        p.Font.Bold = true;
        common::StampaCentrata(p, TitoloRitardiDiPosizione(dataOra));
        p.Print();
        common::StampaCentrata(p, RigheRuote(t));
        p.Print();
        for (const auto& r : common::RigheDiTesto(t.Restrizioni)) p.Print(r);
        if (!t.Posizioni.empty()) p.Print(t.Posizioni);
        p.Print();
        p.Font.Bold = false;
        // Heading at 22 and rows at 19 keep the three-column shift that the text lines get from 21
        // and 18 blanks.
        p.Tab(22);
        p.Print(IntestazioneColonneRitardiDiPosizione(t.Tutte));
        p.Print();
        for (const auto& r : m.Righe) {
            p.Tab(19);
            p.Print(RigaRitardiDiPosizione(t.Tutte, r));
        }
        p.Print();
    }
}

} // namespace stats
