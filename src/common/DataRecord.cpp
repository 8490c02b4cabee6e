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
    if (d < 1 || m < 1 || m > 12 || y < 100) return false;
    std::int32_t s = vb::DateSerial(y, m, d);
    int yy, mm, dd;
    vb::SplitDate(s, yy, mm, dd);
    if (yy != y || mm != m || dd != d) return false;
    serial = s;
    return true;
}

} // namespace common
