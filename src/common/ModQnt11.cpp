#include "common/ModQnt11.h"

#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace common {

std::string TempoTrascorso(std::chrono::system_clock::time_point inizio, std::chrono::system_clock::time_point adesso) {
    long long t = std::chrono::duration_cast<std::chrono::seconds>(adesso - inizio).count();
    long long h = t / 3600, m = (t % 3600) / 60, s = (t % 3600) % 60;
    return vb::Format(static_cast<double>(h), "#00") + ":" + vb::Format(static_cast<double>(m), "00") + ":" +
           vb::Format(static_cast<double>(s), "00");
}

std::string TempoTrascorso(std::chrono::system_clock::time_point inizio) {
    return TempoTrascorso(inizio, ui::app().platform().Now());
}

} // namespace common
