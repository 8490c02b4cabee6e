#pragma once
// The program's ties to the web: the two addresses of the publisher's site, the
// connection state, opening an address in the browser and a new mail in the mail
// program (the original modules OnOffLine, VerifyConnection, ApriBrowser and Email),
// and the visit of the web site that the tools menu and the update notice run.
#include <string>

namespace shell {

// The product's web site: the default of Options / "Url".
inline constexpr const char* IndirizzoPrincipale = "http://www.quintara.it/";
// The maker's web site.
inline constexpr const char* IndirizzoAlternativo = "http://www.quintarasoft.it/";
// The support mail address of the about box.
inline constexpr const char* IndirizzoSupporto = "supporto@quintara.it";

// Puts the system's internet layer off line or back on line. Linux has no such
// switch: the call does nothing and succeeds.
void ImpostaOnOffLine(bool offline);
// True when the system reports an internet connection.
bool VerificaConnessione();
// Opens the address in the default browser; "http://" is put in front of an address
// that does not begin with "http". Only a valid http or https address with a host
// is opened. True when the system opened it.
bool ApriIndirizzoWeb(const std::string& indirizzo);
// Opens a new mail to the address in the mail program; true when the system opened it.
bool InviaEmail(const std::string& indirizzo);
// The web-site visit: leaves the off-line state when there is no connection, then
// opens Options / "Url" (default the main address).
void VisitaSitoWeb();

// The address with "http://" in front when it does not begin with "http" (in any case).
std::string ConPrefissoHttp(const std::string& indirizzo);

// The address as it may be stored as Options / "Url": "http://" in front when it does
// not begin with "http", the rest as typed; empty when it is not a valid http or https
// address with a host.
std::string IndirizzoValido(const std::string& indirizzo);

} // namespace shell
