/*
 * Lays out the summary and its recapitulation as lines of plain text. Each table row starts as a
 * line of blanks of fixed width, and Sovrascrivi puts every cell over it at its column, so long
 * texts are cut and the columns stay aligned. The two RigheRapporto functions put the report
 * together from the single-line builders: title block, heading, then rows. Nothing is calculated
 * here; the values arrive as finished texts.
 */
#include "common/SoloCalcolo.h"
#include "rational/signals/StampaRiepilogoPR.h"

#include "vb/vb.h"

#include <algorithm>

namespace rational::segnali {

namespace {

// Writes the text over the line from character column `colonna` (from 1), cut at the line's end.
void Sovrascrivi(std::string& riga, int colonna, const std::string& testo) {
    // Columns count from 1 and indexes from 0. As many characters are removed as inserted, so the
    // line keeps its length: at column 54 of a 60-character line the index is 53 and seven
    // characters fit.
    const std::size_t da = static_cast<std::size_t>(std::max(colonna, 1) - 1);
    if (da >= riga.size()) return;
    riga.replace(da, std::min(testo.size(), riga.size() - da), testo.substr(0, riga.size() - da));
}

} // namespace

std::string TitoloRiepilogo(const std::string& ruota) {
    return " Riepilogo tabulati Previsionistica razionale ruota di " + ruota;
}

std::string RigaPeriodo(const TestataRiepilogo& t) { return " Ultime " + t.Estrazioni + " estrazioni al " + t.Data; }

std::string RigaRicerca(const TestataRiepilogo& t) {
    return " Ricerca dell'ultimo sortito per " + t.Volte + " volte " +
           (t.Colpi == 0 ? std::string("senza nessun limite di colpi")
                         : "entro il " + std::to_string(t.Colpi) + "' colpo");
}

std::string RigaGruppo(const TestataRiepilogo& t) {
    std::string r = " " + vb::Trim(t.Gruppo);
    // The last two characters are the group's number when the label is built as in
    // DescrizioneGruppo, which pads it to two; a label of two characters or fewer is taken whole.
    if (t.Tutti90)
        r += " (" + t.Intestazione + " " +
             (t.Considerata.size() > 2 ? t.Considerata.substr(t.Considerata.size() - 2) : t.Considerata) + ")";
    return r;
}

// The fixed part is 19 characters and each member adds eight, the same step as ColonnaMembro. The
// first member's number falls on columns 23 and 24, under which the digits of a starred cell such
// as "*50 %" line up.
std::string RigaIntestazione(const std::vector<int>& membri) {
    std::string r = " Data        Numeri";
    for (const int m : membri) r += "   " + vb::FormatText(std::to_string(m), "@@") + "   ";
    return r;
}

// Fifteen members is the first count to get the long rule, since 15 + 1 > 15; ten members get the
// short one.
std::string RigaRegola(std::size_t membri) { return " " + std::string(membri + 1 > 15 ? 136 : 100, '-'); }

std::string RigaRapporto(const RigaSegnali& r) {
    // The last of fifteen members starts at column 134, which leaves it seven characters of the
    // 140.
    std::string riga(140, ' ');
    Sovrascrivi(riga, ColonnaData, r.Data.Testo);
    Sovrascrivi(riga, ColonnaNumero, r.Numero.Testo);
    for (std::size_t m = 0; m < r.Membri.size(); ++m) Sovrascrivi(riga, ColonnaMembro(m), r.Membri[m].Testo);
    return riga;
}

std::vector<std::string> RigheRapportoRiepilogo(const TestataRiepilogo& t, const Riepilogo& r) {
    const std::string vuota(90, ' ');
    std::vector<std::string> righe{
        TitoloRiepilogo(t.Ruota),   vuota, RigaPeriodo(t), RigaRicerca(t), RigaGruppo(t), vuota,
        RigaIntestazione(r.Membri), vuota};
    for (const auto& x : r.Tabulato) righe.push_back(RigaRapporto(x));
    righe.push_back(RigaRegola(r.Membri.size()));
    for (const auto& x : r.Sommario) righe.push_back(RigaRapporto(x));
    return righe;
}

std::string TestoTipoRicapitolo(bool tutti90, Formazione tipo) {
    // The flag is tested first, so with all 90 numbers the kind makes no difference to the text.
    if (tutti90) return " con tutti i 90 numeri";
    switch (tipo) {
    case Formazione::Decine: return " con n. stessa decina di appartenenza";
    case Formazione::Cadenze: return " con n. stessa cadenza di appartenenza";
    case Formazione::Figure: return " con n. stessa figura di appartenenza";
    case Formazione::SestineLumira: return " con n. stessa sestina di appartenenza";
    case Formazione::Quindicine:
    case Formazione::QuindicineLibro: break;
    }
    return " con n. stessa quindic. di appartenenza";
}

std::string RigaSommaMinima(const TestataRiepilogo& t, Formazione tipo, bool rapporto) {
    return std::string(" Somma valori minima da visualizzare ") + (rapporto ? ": " : "") + t.SommaMinima +
           TestoTipoRicapitolo(t.Tutti90, tipo);
}

std::vector<std::string> TestiRicapitolo(const std::string& sigla, const RigaRicapitolo& r) {
    std::vector<std::string> testi{" " + sigla};
    auto celle = CelleRicapitolo(r);
    // CelleRicapitolo has to return at least five cells; with the wheel's code they make the six
    // texts that ColonneRicapitolo places.
    testi.insert(testi.end(), celle.begin(), celle.begin() + 5);
    return testi;
}

std::string RigaRapportoRicapitolo(const std::vector<std::string>& testi) {
    std::string riga(60, ' ');
    // Texts after the sixth are ignored, as there is no column for them, and missing ones leave
    // their place blank.
    for (std::size_t i = 0; i < testi.size() && i < 6; ++i) Sovrascrivi(riga, ColonneRicapitolo[i], testi[i]);
    return riga;
}

// The rows come in already as texts in the order TestiRicapitolo gives, unlike the summary report,
// which takes the calculated rows.
std::vector<std::string> RigheRapportoRicapitolo(const std::string& titolo, const TestataRiepilogo& t, Formazione tipo,
                                                 const std::vector<std::vector<std::string>>& righe) {
    const std::string vuota(90, ' ');
    std::vector<std::string> r{
        titolo, vuota, RigaPeriodo(t), RigaRicerca(t), RigaSommaMinima(t, tipo, true), vuota, IntestazioneRicapitolo,
        vuota};
    for (const auto& x : righe) r.push_back(RigaRapportoRicapitolo(x));
    return r;
}

} // namespace rational::segnali
