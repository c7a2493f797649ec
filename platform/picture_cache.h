#pragma once
// Pictures drawn from SVG, kept on disk between runs: a start reads the pixels of the pictures
// it shows instead of parsing and rendering their drawings again.
//
// An entry holds one picture at one size and device pixel ratio, exactly as it was rendered
// (premultiplied ARGB, no image format round trip), under a key of everything that decides
// those pixels: the picture's name, size and ratio, a hash of its SVG's bytes, and the
// rendering environment of the process (see RenderingEnvironment). An entry whose key, sizes
// or checksum do not match is not used; the picture is then rendered again and rewritten.
// Entries are written beside their file and renamed over it, so a reader never sees half of
// one; they are not flushed to the disk, since a damaged entry only fails its checks.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace velkona::platform {

// What one drawn picture is made from.
struct PictureKey {
    QString name;
    QSize size;         // as asked; invalid for the drawing's own size
    qreal dpr = 1;      // device pixels per pixel of `size`
    QByteArray source;  // the SVG's bytes
};

class PictureCache {
public:
    // Entries in `folder` (made when the first entry is written); an empty folder keeps nothing.
    explicit PictureCache(QString folder);
    // A folder of its own in the user's cache location.
    static QString userFolder();

    const QString& folder() const { return folder_; }
    // The file of the entry: one per name, size and ratio, so that a changed drawing or
    // environment replaces its entry instead of adding one.
    QString fileOf(const PictureKey& key) const;
    // The stored pixels of exactly that picture; a null image when none are held, or when the
    // entry is for another key, damaged, truncated or not an entry at all.
    QImage read(const PictureKey& key) const;
    // Stores the pixels of a picture rendered for `key` (ARGB32 premultiplied); false when
    // nothing was written. The first write of a process then trims the folder to kMaxBytes,
    // dropping the entries written longest ago.
    bool write(const PictureKey& key, const QImage& picture) const;

    static constexpr qint64 kMaxBytes = 4 << 20;

private:
    void trim() const;

    QString folder_;
    mutable bool trimmed_ = false;
};

// Everything besides the key's own fields that the rendered pixels depend on, as a digest
// taken once per process: the Qt version and platform plugin, the application font (the
// SVG texts inherit its settings), this program's executable (its drawing code and the SVGs
// are built into it), the libraries that render and shape (Qt Gui and Svg, FreeType,
// HarfBuzz, fontconfig) and the font configuration (fontconfig's version, its configuration
// files and its font folders, whose times change when fonts are added, removed or updated).
QByteArray RenderingEnvironment();

}  // namespace velkona::platform
