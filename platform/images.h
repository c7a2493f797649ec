#pragma once
// The image registry: the stock pictures of the windows (section figures, profile buttons,
// support, buckling-length and load-level sketches, the program icon), taken by name from the
// program's resources. A picture is stored as ":/images/<name>.svg", drawn at the size asked,
// or as ":/images/<name>.png". A name without a stored picture gives a placeholder of the
// requested size that shows the name, so windows can be built before their pictures are drawn.
// The names the windows use are listed in platform/image_names.h.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace velkona::platform {

class PictureCache;

// The picture of that name. Without a valid size a drawing comes at its own size (a section
// figure 227 x 228, a profile button 48 x 48); with one, the picture is scaled to fit that
// size keeping its proportions, centred on a transparent pixmap of exactly that size.
// SVG drawings are kept drawn in the user's cache folder (platform/picture_cache.h).
QPixmap Image(const QString& name, QSize size = QSize());
// The stored SVG drawing of that name as Image draws it, on `dpr` device pixels per pixel of
// `size`: read from `cache` when it holds exactly this drawing, else rendered and written to
// it; `rendered` tells which. A null image when no SVG is stored under the name.
QImage DrawnPicture(const QString& name, QSize size, qreal dpr, const PictureCache& cache,
                    bool* rendered = nullptr);
// The picture of that name at `size` as an icon, drawn the first time a button shows it (the
// buttons of hidden tab pages and windows draw nothing at start), then kept like Image's.
// It paints as QIcon(Image(name, size)) does.
QIcon PictureIcon(const QString& name, QSize size);
// Whether a real picture is stored under the name.
bool HasImage(const QString& name);
// Names of the stored pictures.
QStringList ImageNames();

}  // namespace velkona::platform
