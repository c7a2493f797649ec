#include "platform/images.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>

// Resources of a static library must be registered by name before first use.
static void InitImageResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(images);
        return true;
    }();
    (void)done;
}

namespace velkona::platform {

namespace {

QString PathOf(const QString& name) { return QStringLiteral(":/images/%1.png").arg(name); }

QPixmap Placeholder(const QString& name, QSize size) {
    if (!size.isValid() || size.isEmpty()) size = QSize(64, 64);
    QPixmap pm(size);
    pm.fill(QColor(235, 235, 235));
    QPainter p(&pm);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    QFont f = p.font();
    f.setPixelSize(std::max(8, std::min(12, size.height() / 4)));
    p.setFont(f);
    p.drawText(QRect(2, 2, size.width() - 4, size.height() - 4),
               Qt::AlignCenter | Qt::TextWordWrap, name);
    return pm;
}

}  // namespace

QPixmap Image(const QString& name, QSize placeholderSize) {
    InitImageResources();
    static QHash<QString, QPixmap> cache;
    if (const auto it = cache.constFind(name); it != cache.constEnd()) return *it;
    QPixmap pm;
    if (!name.isEmpty() && QFile::exists(PathOf(name))) pm.load(PathOf(name));
    if (pm.isNull()) return Placeholder(name, placeholderSize);
    cache.insert(name, pm);
    return pm;
}

bool HasImage(const QString& name) {
    InitImageResources();
    return !name.isEmpty() && QFile::exists(PathOf(name));
}

QStringList ImageNames() {
    InitImageResources();
    QStringList names;
    for (const QString& f : QDir(QStringLiteral(":/images")).entryList({"*.png"}, QDir::Files))
        names << f.chopped(4);
    return names;
}

}  // namespace velkona::platform
