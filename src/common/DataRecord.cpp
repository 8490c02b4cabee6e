#include "common/SoloCalcolo.h"
// Reading a record's date needs no archive open: the calculations read it too.
#include "common/ArchivioLotto.h"
#include "vb/vb.h"

namespace common {

namespace {

int Cifre(std::string_view s) {
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

bool DataRecord(std::string_view ddmmyyyy, std::int32_t& serial) {
    if (ddmmyyyy.size() < 8) return false;
    int d = Cifre(ddmmyyyy.substr(0, 2)), m = Cifre(ddmmyyyy.substr(2, 2)), y = Cifre(ddmmyyyy.substr(4, 4));
    // A day past its month's end is no date: 32/12/9999 would run past the calendar's last day.
    if (y < 100 || d < 1 || d > vb::DaysInMonth(y, m)) return false;
    serial = vb::DateSerial(y, m, d);
    return true;
}

} // namespace common
