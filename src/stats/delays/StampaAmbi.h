#pragma once
// The ambi window's two lists side by side, on paper (50 rows a page) and in a text report:
// row i carries row i of the delays list on the left and of the frequencies list on the right.
#include <string>
#include <vector>

namespace stats {

class frmAmbi;

// cmdStampa: asks first when the delays list needs more than one page, then the printer
// dialog; a cancelled dialog prints nothing.
void StampaAmbi(frmAmbi& f);
// The report's lines, as cmdPrintToFile writes them.
std::vector<std::string> RigheRapportoAmbi(frmAmbi& f);
// cmdPrintToFile: the save dialog with the window's default name, then the report; a file
// that can't be written is told to the user.
void RapportoAmbi(frmAmbi& f);

} // namespace stats
