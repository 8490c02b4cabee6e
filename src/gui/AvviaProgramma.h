#pragma once
#include <QString>
#include <QStringList>

namespace gui {

// Starts a program without waiting for it; false when it could not start.
bool AvviaProgramma(const QString& programma, const QStringList& argomenti);

} // namespace gui
