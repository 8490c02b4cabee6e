/*
 * Keeps the requested count and writes the processing date into its text box before showing
 * itself, so both are in place when the form appears for its owner.
 */
#include "stats/frmRitMulti3Top10.h"

namespace stats {

frmRitMulti3Top10::frmRitMulti3Top10() : ui::Form(FormName) {}

void frmRitMulti3Top10::Mostra(ui::Form& proprietario, const RisultatoMultilivello&, const RisultatoMultilivello&,
                               const std::vector<int>&, int quanti, ModoRuoteMultilivello, const std::string& data) {
    quanti_ = quanti;
    txtDataElaborazione.SetText(data);
    Show(0, &proprietario);
}

// The returned list is empty whatever Mostra was given.
std::vector<RigaTop20> frmRitMulti3Top10::RigheMostrate() const { return {}; }

void frmRitMulti3Top10::Form_Load() {}
void frmRitMulti3Top10::PreparaColonne(int) {}
void frmRitMulti3Top10::cmdStampa_Click() {}
void frmRitMulti3Top10::cmdPrintToFile_Click() {}
void frmRitMulti3Top10::cmdChiudi_Click() {}

} // namespace stats
