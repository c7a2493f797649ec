#include "platform/images.h"

#include "platform/picture_cache.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QCache>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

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

constexpr qsizetype kKeptPicturesKiB = 2048;

QString SvgPath(const QString& name) { return QStringLiteral(":/images/%1.svg").arg(name); }
QString PngPath(const QString& name) { return QStringLiteral(":/images/%1.png").arg(name); }

bool Wanted(QSize size) { return size.isValid() && !size.isEmpty(); }

QPixmap Placeholder(const QString& name, QSize size) {
    if (!Wanted(size)) size = QSize(64, 64);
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

// The largest rectangle of the picture's proportions that fits the target, centred in it.
QRectF Fitted(QSizeF picture, QSize target) {
    const QSizeF s = picture.scaled(QSizeF(target), Qt::KeepAspectRatio);
    return {(target.width() - s.width()) / 2, (target.height() - s.height()) / 2, s.width(),
            s.height()};
}

// The drawing scaled to fit `size` (its own size when none), on `dpr` device pixels per pixel.
QImage RenderSvg(const QByteArray& source, QSize size, qreal dpr) {
    QSvgRenderer svg(source);
    if (!svg.isValid()) return {};
    const QSize natural = svg.defaultSize();
    const QSize target = Wanted(size) ? size : natural;
    QPixmap pm(target * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&p, Fitted(natural, target));
    p.end();
    return pm.toImage();
}

QPixmap LoadPng(const QString& path, QSize size) {
    QPixmap stored(path);
    if (stored.isNull() || !Wanted(size) || stored.size() == size) return stored;
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(Fitted(stored.size(), size), stored, QRectF(stored.rect()));
    return pm;
}

}  // namespace

QImage DrawnPicture(const QString& name, QSize size, qreal dpr, const PictureCache& cache, bool* rendered) {
    InitImageResources();
    if (rendered) *rendered = false;
    QFile file(SvgPath(name));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    const PictureKey key{name, Wanted(size) ? size : QSize(), dpr, file.readAll()};
    if (QImage kept = cache.read(key); !kept.isNull()) return kept;
    QImage picture = RenderSvg(key.source, size, dpr);
    if (picture.isNull()) return {};
    if (rendered) *rendered = true;
    cache.write(key, picture);
    return picture;
}

QPixmap Image(const QString& name, QSize size) {
    InitImageResources();
    // The pictures in use lately, a few MiB at most: the windows that show a picture hold
    // their own copy, and a picture dropped here comes back from the disk cache cheaply.
    static QCache<QString, QPixmap> kept(kKeptPicturesKiB);
    const QString key = Wanted(size)
                            ? QStringLiteral("%1@%2x%3").arg(name).arg(size.width()).arg(size.height())
                            : name;
    if (const QPixmap* held = kept.object(key)) return *held;
    QPixmap pm;
    if (!name.isEmpty()) {
        static const PictureCache userCache(PictureCache::userFolder());
        // As rendered: no scan for transparent pixels that could change the pixmap's format.
        pm = QPixmap::fromImage(DrawnPicture(name, size, 1, userCache), Qt::NoOpaqueDetection);
        if (pm.isNull() && QFile::exists(PngPath(name))) pm = LoadPng(PngPath(name), size);
    }
    if (pm.isNull()) return Placeholder(name, size);
    kept.insert(key, new QPixmap(pm), qMax(qsizetype(1), qsizetype(pm.width()) * pm.height() * pm.depth() / 8 / 1024));
    return pm;
}

namespace {

// One picture at one size, as the pixmap icon engine shows a single pixmap: scaled down to a
// smaller size asked for, and in the other modes as the style generates them.
class PictureIconEngine : public QIconEngine {
public:
    PictureIconEngine(QString name, QSize size) : name_(std::move(name)), size_(size) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (size_.width() > size.width() || size_.height() > size.height())
            return size_.scaled(size, Qt::KeepAspectRatio);
        return size_;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (drawn_.isNull()) drawn_ = Image(name_, size_);  // drawn at the first paint
        QPixmap pm = drawn_;
        const QSize actual = actualSize(size, mode, state);
        if (pm.size() != actual) pm = pm.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption opt(0);
            opt.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!generated.isNull()) pm = generated;
        }
        return pm;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QSize pixmapSize = rect.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixmapSize, mode, state));
    }
    QIconEngine* clone() const override { return new PictureIconEngine(name_, size_); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }
    QString key() const override { return QStringLiteral("velkona-picture"); }

private:
    QString name_;
    QSize size_;
    QPixmap drawn_;
};

}  // namespace

QIcon PictureIcon(const QString& name, QSize size) {
    if (!Wanted(size)) return QIcon(Image(name, size));  // at its own size, known once drawn
    return QIcon(new PictureIconEngine(name, size));
}

bool HasImage(const QString& name) {
    InitImageResources();
    return !name.isEmpty() && (QFile::exists(SvgPath(name)) || QFile::exists(PngPath(name)));
}

QStringList ImageNames() {
    InitImageResources();
    QStringList names;
    for (const QString& f :
         QDir(QStringLiteral(":/images")).entryList({"*.png", "*.svg"}, QDir::Files))
        names << f.chopped(4);
    names.removeDuplicates();
    return names;
}

}  // namespace velkona::platform
