#pragma once
// The image registry: the stock pictures of the windows (profile sketches, support-case
// buttons, information charts, the program icon), taken by name from the program's
// resources (":/images/<name>.png"). A name without a stored picture gives a placeholder
// of the requested size that shows the name, so windows can be built before their
// pictures are drawn.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace velkona::platform {

QPixmap Image(const QString& name, QSize placeholderSize = QSize(64, 64));
// Whether a real picture is stored under the name.
bool HasImage(const QString& name);
// Names of the stored pictures.
QStringList ImageNames();

}  // namespace velkona::platform
