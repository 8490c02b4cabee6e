#include "stats/multilevel/StampaRitardiPosizione.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstddef>

namespace stats {

namespace {

const char* const Bordo = "*-----------*-----------*-----------*-----------*-----------*----------*";
const char* const Posizioni = "| 1' posiz. | 2' posiz. | 3' posiz. | 4' posiz. | 5' posiz. |  Somma   |";
const char* const TitoliStampa = "|  N.  Rit. |  N.  Rit. |  N.  Rit. |  N.  Rit. |  N.  Rit. |  N.  Rit.| ";
const char* const TitoliRapporto = "|  N. Rit.  |  N. Rit.  |  N. Rit.  |  N. Rit.  |  N. Rit.  |  N. Rit. | ";
constexpr int RighePagina = 45, ColonnaPagina = 69;

std::string Campo(const std::string& testo, const char* maschera) { return vb::FormatText(vb::Trim(testo), maschera); }

std::size_t RigheMassime(const ListeRitardiPosizione& liste) {
    std::size_t n = 0;
    for (const auto& l : liste) n = std::max(n, l.size());
    return n;
}

void StampaCentrata(ui::Printer& p, const std::string& s) { p.Tab(std::max(1, vb::RientroCentrato(s))); }

void StampaTabella(ui::Printer& p) {
    for (const char* riga : {Bordo, Posizioni, TitoliStampa, Bordo}) {
        p.Tab(3);
        p.Print(riga);
    }
}

// The heading of a page after the first: its page mark and the table lines.
void StampaTestataSeguito(ui::Printer& p) {
    p.Print();
    p.Font.Bold = true;
    p.Tab(ColonnaPagina);
    p.Print("Pag. " + std::to_string(p.Page()));
    p.Font.Bold = false;
    p.Print();
    StampaTabella(p);
}

void StampaRighe(ui::Printer& p, const ListeRitardiPosizione& liste, int da, int a) {
    for (int i = da; i <= a; ++i) {
        for (const VoceStampata& v : RigaStampaPosizione(liste, i)) {
            if (v.Colonna > 0) p.Tab(v.Colonna);
            p.Font.Bold = v.Grassetto;
            p.PrintInline(v.Testo);
        }
        p.Font.Bold = false;
        p.Print();
    }
}

void StampaCopia(ui::Printer& p, const common::IntestazioneAnalisi& t, const ListeRitardiPosizione& liste,
                 const std::string& dataOra) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    p.Font.Bold = true;
    p.Print();
    p.Print();
    const std::string titolo = "Quintara - Ritardo posizione determinata - " + dataOra;
    StampaCentrata(p, titolo);
    p.Print(titolo);
    p.Print();
    const std::string ruote = RigaRuoteStampaPosizione(t);
    StampaCentrata(p, ruote);
    p.PrintInline(ruote);
    p.Tab(ColonnaPagina);
    p.Print("Pag. 1");
    p.Print();
    for (const std::string& r : common::RigheDiTesto(t.Restrizioni)) p.Print(r);
    p.Print();
    p.Font.Bold = false;
    StampaTabella(p);
    // A page the rows fill before its last row goes on on a page of the printer's, under the
    // heading of a second page with its own number; the rows from 46 on then follow there.
    ui::PageHeadingScope seguito(p, [](ui::Printer& q) { StampaTestataSeguito(q); });
    const auto righe = static_cast<int>(RigheMassime(liste));
    StampaRighe(p, liste, 1, std::min(righe, RighePagina));
    if (PagineRitardiPosizione(liste) == 2) {
        if (p.Page() == 1) {
            p.NewPage();
            StampaTestataSeguito(p);
        }
        StampaRighe(p, liste, RighePagina + 1, std::min(righe, 2 * RighePagina));
    }
}

} // namespace

std::string NomeRapportoRitardiPosizione(const common::IntestazioneAnalisi& t) {
    std::string nome = "Ritardi_P_determinata";
    if (t.Tutte) {
        nome += "_Tutte";
    } else {
        for (const auto& s : t.Sigle) nome += "_" + s;
    }
    return nome + ".txt";
}

std::string RigaRuoteStampaPosizione(const common::IntestazioneAnalisi& t) {
    std::string riga = " Sulla ruota/e di ";
    if (t.Tutte) {
        riga += "Tutte ";
    } else {
        for (const auto& s : t.Sigle) riga += s + " ";
    }
    return riga + "al " + t.DataFine;
}

std::string RigaRuoteRapportoPosizione(const common::IntestazioneAnalisi& t) {
    std::string riga = " Sulla ruota/e di ";
    if (t.Tutte) return riga + "Tutte";
    for (const auto& s : t.Sigle) riga += s + " ";
    return riga;
}

int PagineRitardiPosizione(const ListeRitardiPosizione& liste) {
    return RigheMassime(liste) > static_cast<std::size_t>(RighePagina) ? 2 : 1;
}

std::vector<VoceStampata> RigaStampaPosizione(const ListeRitardiPosizione& liste, int i) {
    std::vector<VoceStampata> voci;
    if (i < 1) return voci;
    const auto indice = static_cast<std::size_t>(i - 1);
    for (std::size_t k = 0; k < liste.size(); ++k) {
        if (liste[k].size() <= indice) continue;
        const RigaPosizioneMostrata& r = liste[k][indice];
        voci.push_back({12 * static_cast<int>(k) + 5, Campo(r.Numero, "@@"), true});
        // Right after the number: column 0 keeps the print position where it is.
        voci.push_back({0, Campo(r.Valore, "@@@@@@"), false});
    }
    return voci;
}

std::vector<std::string> RapportoRitardiPosizione(const common::IntestazioneAnalisi& t,
                                                  const ListeRitardiPosizione& liste, const std::string& dataOra) {
    std::vector<std::string> righe = common::TestataRapporto(
        {{"Quintara - Ritardi in posizione determinata - " + dataOra}, {RigaRuoteRapportoPosizione(t), "Al " + t.DataFine}});
    for (auto& r : common::RigheDiTesto(t.Restrizioni)) righe.push_back(r);
    for (const char* r : {Bordo, Posizioni, TitoliRapporto, Bordo}) righe.push_back("   " + std::string(r));
    righe.push_back(common::Dieci);
    const std::size_t n = std::min<std::size_t>(RigheMassime(liste), 2 * RighePagina);
    for (std::size_t i = 0; i < n; ++i) {
        std::string riga(74, ' ');
        for (std::size_t k = 0; k < liste.size(); ++k) {
            if (liste[k].size() <= i) continue;
            const auto base = 12 * k;
            common::MettiInColonna(riga, base + 6, Campo(liste[k][i].Numero, "@@"));
            // A value wider than its five places runs on to the right, into the gap before
            // the next list, never over its own number.
            common::MettiInColonna(riga, base + 9, Campo(liste[k][i].Valore, "@@@@@"));
        }
        righe.push_back(riga);
    }
    return righe;
}

void StampaRitardiPosizione(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t,
                            const ListeRitardiPosizione& liste, const std::string& dataOra) {
    for (int copia = 0; copia < copie; ++copia) {
        StampaCopia(p, t, liste, dataOra);
        p.EndDoc();
    }
}

} // namespace stats
