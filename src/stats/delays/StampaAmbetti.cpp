/*
 * Produces the outputs of two windows, each once for the printer and once as lines of a report:
 * the ranked ambetto pairs, and the ambetti generated from a series of numbers. For the pairs,
 * both outputs take their heading texts from CampiIntestazione and put the cells at columns 4, 11,
 * 18 and 26, on paper with Tab and in the report by overlaying a blank line with Sovrascrivi. For
 * the generated ambetti, both share the lines of GrigliaAmbetti.
 */
#include "stats/delays/StampaAmbetti.h"

#include "common/Context.h"
#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// A negative count gives an empty string; cast directly it would become a huge size.
std::string Spazi(int n) { return std::string(static_cast<std::size_t>(std::max(0, n)), ' '); }

// The text laid over the line from column (1-based); the line never grows.
void Sovrascrivi(std::string& riga, std::size_t colonna, const std::string& testo) {
    if (colonna < 1 || colonna - 1 >= riga.size()) return;
    // Text past the end of the line is cut: at column 26 of an 81-character line there is room for
    // 56 characters.
    const std::size_t da = colonna - 1, quanti = std::min(testo.size(), riga.size() - da);
    riga.replace(da, quanti, testo, 0, quanti);
}

// The wheels field: on paper " Tutte" or " BA NA"; in a report "Tutte" or "BA NA ".
std::string CampoRuote(const std::array<bool, 12>& ruote, bool suCarta) {
    std::string s = "Ruota/e :";
    // Box 0 wins over the single wheels. With none ticked the field stays at "Ruota/e :".
    if (ruote[0]) return s + (suCarta ? " Tutte" : "Tutte");
    for (std::size_t w = 1; w <= 11; ++w)
        if (ruote[w]) s += suCarta ? " " + common::ctx().SigleRuote[w] : common::ctx().SigleRuote[w] + " ";
    return s;
}

std::array<std::string, 4> CampiIntestazione(const DatiCoppieAmbetto& d, bool suCarta) {
    return {"Quintara - Analisi delle coppie per ambetto - " + d.DataOra, "Elaborazione effettuata su" + d.Descrizione,
            CampoRuote(d.Ruote, suCarta), ""};
}

// The fixed part is 22 characters long, so a heading begun at column 4 puts the last title at
// column 26, where the rows start their ambetti.
std::string TestataColonne(const DatiCoppieAmbetto& d) { return "Coppia   Rit.  Freq.  " + d.TitoloAmbetti; }

// Bold covers the titles, restrictions and page number; it goes off before the period so that the
// column titles and the rows that follow are plain.
void StampaIntestazionePagina(ui::Printer& p, const DatiCoppieAmbetto& d, int pagina) {
    p.Print();
    p.Font.Bold = true;
    common::StampaTestata(p, CampiIntestazione(d, true), d.Restrizioni, "");
    p.Tab(79);
    p.Print("Pag." + vb::Str(pagina));
    p.Print();
    p.Font.Bold = false;
    p.Tab(15);
    p.Print("Analisi dal " + d.Dal + " al " + d.Al);
    p.Print();
    p.Tab(4);
    p.Print(TestataColonne(d));
    p.Print();
}

} // namespace

// Rounds up by adding one less than a full page: 50 rows give 99 / 50 = 1, 51 give 100 / 50 = 2,
// and none gives 0.
int PagineCoppieAmbetto(std::size_t righe) {
    return static_cast<int>((righe + RigheCoppiePerPagina - 1) / RigheCoppiePerPagina);
}

std::string NomeRapportoCoppieAmbetto(const std::array<bool, 12>& ruote) {
    std::string nome = "CoppiePerAmbetto";
    if (ruote[0]) return nome + "_Tutte";
    for (std::size_t w = 1; w <= 11; ++w)
        if (ruote[w]) nome += "_" + common::ctx().SigleRuote[w];
    return nome;
}

void StampaCoppieAmbetto(ui::Printer& p, const DatiCoppieAmbetto& d, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const std::size_t n = d.Righe.size();
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        // Page 1 is headed here; the callback given to RigheContate heads the later sheets of the
        // same copy.
        StampaIntestazionePagina(p, d, 1);
        common::RigheContate contate(p, RigheCoppiePerPagina,
                                     [&](int pagina) { StampaIntestazionePagina(p, d, pagina); });
        for (std::size_t r = 1; r <= n; ++r) {
            const RigaCoppiaStampa& riga = d.Righe[r - 1];
            p.Tab(4);
            p.PrintInline(vb::ADestra(riga.Coppia, 5));
            p.Tab(11);
            p.PrintInline(vb::ADestra(riga.Ritardo, 5));
            p.Tab(18);
            p.PrintInline(vb::ADestra(riga.Frequenza, 5));
            p.Tab(26);
            p.Print(riga.Ambetti);
            contate.DopoRiga(r < n);
        }
    }
}

std::vector<std::string> RapportoCoppieAmbetto(const DatiCoppieAmbetto& d) {
    const std::string dieci = Spazi(10);
    const auto campi = CampiIntestazione(d, false);
    std::vector<std::string> righe = common::TestataRapporto({{campi.begin(), campi.end()}});
    righe.insert(righe.end(), d.Restrizioni.begin(), d.Restrizioni.end());
    righe.push_back(""); // this window has no position choice
    righe.push_back(dieci);
    righe.push_back(Spazi(11) + "Analisi dal " + d.Dal + " al " + d.Al);
    righe.push_back(dieci);
    righe.push_back(Spazi(3) + TestataColonne(d));
    righe.push_back(dieci);
    for (const RigaCoppiaStampa& r : d.Righe) {
        // Laying the cells over blanks keeps each one at its column whatever the length of the one
        // before it; RTrim then removes the unused end.
        std::string riga = Spazi(81);
        Sovrascrivi(riga, 4, vb::ADestra(r.Coppia, 5));
        Sovrascrivi(riga, 11, vb::ADestra(r.Ritardo, 5));
        Sovrascrivi(riga, 18, vb::ADestra(r.Frequenza, 5));
        Sovrascrivi(riga, 26, r.Ambetti);
        righe.push_back(vb::RTrim(riga));
    }
    return righe;
}

std::string RigaNumeriAmbetti(const std::vector<std::string>& testiCaselle) {
    std::string s = "Numeri : ";
    for (const std::string& t : testiCaselle) s += vb::ADestra(t, 2) + " ";
    return s;
}

std::vector<std::string> GrigliaAmbetti(const std::vector<std::string>& voci) {
    std::vector<std::string> righe(RigheGrigliaAmbetti, Spazi(80));
    for (std::size_t i = 0; i < voci.size() && i < 4 * RigheGrigliaAmbetti; ++i)
        Sovrascrivi(righe[i % RigheGrigliaAmbetti], 5 + 15 * (i / RigheGrigliaAmbetti), voci[i]);
    return righe;
}

void StampaGenerazioneAmbetti(ui::Printer& p, const std::string& numeri, const std::string& conteggio,
                              const std::vector<std::string>& voci, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    const std::vector<std::string> griglia = GrigliaAmbetti(voci);
    for (int copia = 1; copia <= copie; ++copia) {
        // The printer does not move to a new sheet by itself: a page holds one copy.
        if (copia > 1) p.NewPage();
        // The title is not bold, whatever the printer was left with by the last printout.
        p.Font.Bold = false;
        p.Print();
        p.Tab(3);
        p.Print("Quintara - Generazione ambetti da una serie di numeri");
        p.Print();
        p.Font.Bold = true;
        p.Tab(3);
        p.Print(numeri);
        p.Print();
        p.Tab(3);
        p.Print(conteggio);
        p.Print();
        p.Font.Bold = false;
        for (const std::string& r : griglia) p.Print(vb::RTrim(r));
    }
}

std::vector<std::string> RapportoGenerazioneAmbetti(const std::string& numeri, const std::string& conteggio,
                                                    const std::vector<std::string>& voci) {
    const std::string dieci = Spazi(10);
    std::vector<std::string> righe{"Quintara - Generazione ambetti da una serie di numeri", dieci, numeri, dieci,
                                   conteggio, dieci};
    // The lines keep their full 80 characters here, while the printout trims them. The temporary
    // grid lives until the loop ends, so its strings can be moved out.
    for (std::string& r : GrigliaAmbetti(voci)) righe.push_back(std::move(r));
    return righe;
}

} // namespace stats
