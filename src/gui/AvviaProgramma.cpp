/*
 * Launches programs through Qt as detached processes that outlive the caller.
 */
#include "gui/AvviaProgramma.h"

#include <QProcess>

namespace gui {

bool AvviaProgramma(const QString& programma, const QStringList& argomenti) {
    return QProcess::startDetached(programma, argomenti);
}

} // namespace gui
