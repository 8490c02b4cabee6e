#pragma once
// What the cyclometric windows share around their controls: the value of a number box,
// the key rules of the number boxes, the Lotto draws the analyses run on, and the
// printing of prepared lines.
#include "common/RecordEstrazione.h"
#include "cyclometry/shared/ReportPeriodo.h"
#include "ui/Controls.h"
#include "ui/ListView.h"
#include "ui/Printer.h"

#include <span>
#include <string>
#include <vector>

namespace cyclometry {

// The rules of a number box: its first three characters selected on entering it; Enter
// moves the focus on as Tab does (and goes no further); control keys, digits, "+" and "-"
// pass; every other key is dropped.
void CasellaNumero(ui::TextBox& casella);
// The Lotto draws the windows work on, draw n at element n - 1.
std::span<const common::RecordEstrazione> ArchivioLotto();
// The lines of a report list; printed in Courier New 10 through the printer dialog; written
// to a text file the user names (proposed "Report").
std::vector<std::string> RigheReport(const ui::ListView& lista);
void StampaListaReport(const ui::ListView& lista);
void SalvaListaReport(const ui::ListView& lista);
// Prints prepared lines: bold as each line says, a new page where it says.
void StampaRighe(ui::Printer& p, const std::vector<RigaStampaReport>& righe);

// The colpi Da and A of a report: spin controls from 1 to the last colpo, each with its
// label as buddy, starting at 1 and 9.
void ImpostaColpi(ui::UpDown& da, ui::Label& etichettaDa, ui::UpDown& a, ui::Label& etichettaA);

} // namespace cyclometry
