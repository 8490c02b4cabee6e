#include "shell/Web.h"

#include "common/clsIni.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"
#include "ui/Platform.h"

namespace shell {

namespace {

bool IniziaConHttp(const std::string& s) {
    if (s.size() < 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != "http"[i]) return false;
    return true;
}

// The scheme in lower case: "HTTP://x" is the same address as "http://x".
std::string SchemaMinuscolo(std::string s) {
    auto dopo = s.find("://");
    if (dopo == std::string::npos) return s;
    for (size_t i = 0; i < dopo; ++i) s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return s;
}

// http or https (the scheme in any case), a host, nothing the shell could misread.
bool IndirizzoWebSicuro(const std::string& indirizzo) {
    std::string s = SchemaMinuscolo(indirizzo);
    return (s.starts_with("http://") || s.starts_with("https://")) && ui::SafeUrl(s);
}

} // namespace

void ImpostaOnOffLine(bool) {
    // The system-wide off-line switch of the original platform has no counterpart here.
}

bool VerificaConnessione() { return ui::app().platform().Connected(); }

bool ApriIndirizzoWeb(const std::string& indirizzo) {
    std::string url = ConPrefissoHttp(indirizzo);
    if (!IndirizzoWebSicuro(url)) return false;
    return ui::app().platform().OpenUrl(SchemaMinuscolo(url));
}

bool InviaEmail(const std::string& indirizzo) { return ui::app().platform().OpenUrl("mailto:" + indirizzo); }

void VisitaSitoWeb() {
    if (!VerificaConnessione()) ImpostaOnOffLine(false);
    ApriIndirizzoWeb(common::LeggiIni("Quintara11", "Options", "Url", IndirizzoPrincipale));
}

std::string ConPrefissoHttp(const std::string& s) { return IniziaConHttp(s) ? s : "http://" + s; }

std::string IndirizzoValido(const std::string& indirizzo) {
    std::string url = ConPrefissoHttp(indirizzo);
    if (!IndirizzoWebSicuro(url)) return {};
    return url;
}

} // namespace shell
