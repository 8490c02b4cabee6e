/*
 * Builds the text report and the print of the capogioco search from texts already prepared in its
 * heading. Both share the description lines, the ruler and LineaTabella, but the report always has
 * a full set of padded rows, while the print stops at the last existing one and keeps headings
 * apart from normal lines for the bold type.
 */
#include "forecast/pairingsearch/StampaCapogioco.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace forecast::pairingsearch {

namespace {

// The left margin of headings, statistics and ruler. Table rows do not get it, since their columns
// already include it.
const std::string Nove(9, ' ');

// The fields of rows i and i + 45 laid into a line; the percentage keeps at most taglio characters.
std::string LineaTabella(const IntestazioneCapogioco& t, std::size_t i, std::size_t taglio, bool riempi) {
    std::string riga(riempi ? 80 : 0, ' ');
    const auto metti = [&](std::size_t colonna, const std::string& testo) {
        common::MettiInColonna(riga, static_cast<std::ptrdiff_t>(colonna), testo);
    };
    const std::size_t blocchi = t.Decine ? 1 : 2;
    for (std::size_t b = 0; b < blocchi; ++b) {
        const std::size_t r = i + 45 * b;
        if (r >= t.Righe.size()) continue;
        const std::size_t o = 30 * b;
        metti(13 + o, vb::FormatText(vb::Trim(t.Righe[r][0]), "@@").substr(0, 7));
        metti(22 + o, vb::FormatText(vb::Trim(t.Righe[r][1]), "@@@@").substr(0, 7));
        // The percentage is padded to eight characters before the cut, so a taglio of 7 drops the
        // last one and npos keeps them all.
        metti(31 + o, vb::FormatText(vb::Trim(t.Righe[r][2]), "@@@@@@@@").substr(0, taglio));
    }
    if (riempi) riga.resize(80, ' ');
    return riga;
}

std::array<std::string, 3> Righello(bool decine) {
    if (decine) return {"*--------*---------*---------*", "| Decina | Sortite | % Sort. |", "*--------*---------*---------*"};
    return {"*--------*---------*---------**--------*---------*---------*",
            "| Numero | Sortite | % Sort. || Numero | Sortite | % Sort. |",
            "*--------*---------*---------**--------*---------*---------*"};
}

} // namespace

std::string LineaBaseCapogioco(const IntestazioneCapogioco& t) {
    std::string b;
    // With positions 1 and 3, numbers 12 and 40 and the wheel Bari, the line reads "Numeri : 12 40
    // in 1' 3' posizione  sulla ruota di Bari ".
    if (t.PerNumero) {
        b = "Numero " + t.Numero;
    } else {
        b = "Numeri : ";
        for (std::size_t p = 1; p <= 5; ++p)
            if (t.Posizioni[p]) b += t.Estratti[p] + " ";
    }
    b += " in ";
    for (std::size_t p = 1; p <= 5; ++p)
        if (t.Posizioni[p]) b += std::to_string(p) + "' ";
    b += "posizione  sulla ruota di ";
    for (const auto& r : t.Ruote) b += r + " ";
    return b;
}

std::string LineaTipoCapogioco(const IntestazioneCapogioco& t) {
    // The type is recognised by its exact text, and any other text gets the window wording. The
    // signs are part of that wording, so Dalla and Alla are plain amounts.
    if (t.Tipo != "Ricerca Abbinamento") return t.Tipo + " nelle estrazioni dalla - " + t.Dalla + " alla + " + t.Alla;
    return "Ricerca Abbinamento nella stessa estrazione";
}

std::vector<std::string> RapportoCapogioco(const IntestazioneCapogioco& t) {
    const std::string dieci(10, ' ');
    std::vector<std::string> r{dieci, Nove + "Quintara - Ricerca Capogiuoco/Abbinamento per Ruota", dieci,
                               Nove + LineaBaseCapogioco(t), Nove + LineaTipoCapogioco(t), dieci};
    for (const auto& s : t.Statistica) r.push_back(Nove + s);
    r.push_back(dieci);
    for (const auto& s : Righello(t.Decine)) r.push_back(Nove + s);
    r.push_back(dieci);
    const std::size_t linee = t.Decine ? 9 : 45;
    // Missing rows still give lines of 80 blanks, so the report's table has 9 or 45 lines even
    // without results.
    for (std::size_t i = 0; i < linee; ++i) r.push_back(LineaTabella(t, i, 7, true));
    return r;
}

StampaCapogiocoRighe StampaCapogioco(const IntestazioneCapogioco& t) {
    StampaCapogiocoRighe s;
    s.Grassetto = {"", "", Nove + "Quintara - Ricerca Capogioco/Abbinamento per Ruota", "", Nove + LineaBaseCapogioco(t),
                   Nove + LineaTipoCapogioco(t), ""};
    for (const auto& l : t.Statistica) s.Normali.push_back(Nove + l);
    s.Normali.emplace_back();
    for (const auto& l : Righello(t.Decine)) s.Normali.push_back(Nove + l);
    s.Normali.emplace_back();
    const std::size_t linee = t.Decine ? 9 : 45;
    for (std::size_t i = 0; i < linee; ++i) {
        // A line whose rows do not exist prints nothing.
        if (i >= t.Righe.size()) break;
        s.Normali.push_back(LineaTabella(t, i, std::string::npos, false));
    }
    return s;
}

} // namespace forecast::pairingsearch
