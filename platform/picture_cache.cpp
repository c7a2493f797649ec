#include "platform/picture_cache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryFile>
#include <QStandardPaths>
#include <fontconfig/fontconfig.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace velkona::platform {

namespace {

// The fixed start of an entry, followed by width x height premultiplied ARGB pixels, 4 bytes
// each, rows without padding. Written and read in the machine's own byte order, which
// `byteOrder` checks.
struct EntryHeader {
    char magic[8];
    quint32 byteOrder;
    qint32 width;
    qint32 height;
    qint32 format;
    double dpr;
    quint64 checksum;  // of the pixels, to tell a damaged entry
    char key[32];      // digest of the whole key
};
static_assert(sizeof(EntryHeader) == 72);

constexpr char kMagic[8] = {'V', 'K', 'P', 'I', 'C', 'T', 0, 1};
constexpr quint32 kByteOrder = 0x01020304;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kMaxSide = 8192;  // larger sides are not pictures of ours: the entry is foreign

template <typename T>
void AddValue(QCryptographicHash& h, const T& v) {
    h.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v));
}
void AddText(QCryptographicHash& h, QByteArrayView text) {
    AddValue(h, text.size());
    h.addData(text);
}

// A file's identity: its path, and its size, times and inode, or that it is missing.
void AddFile(QCryptographicHash& h, const char* path) {
    AddText(h, path);
    struct stat st {};
    if (::stat(path, &st) != 0) {
        AddText(h, "missing");
        return;
    }
    AddValue(h, st.st_size);
    AddValue(h, st.st_ino);
    AddValue(h, st.st_mtim.tv_sec);
    AddValue(h, st.st_mtim.tv_nsec);
    AddValue(h, st.st_ctim.tv_sec);
    AddValue(h, st.st_ctim.tv_nsec);
}

// The shared libraries that render the pictures and their texts.
int AddRenderingLibrary(struct dl_phdr_info* info, size_t, void* data) {
    static constexpr const char* kLibraries[] = {"/libQt6Core.so", "/libQt6Gui.so", "/libQt6Svg.so",
                                                 "/libfreetype.so", "/libharfbuzz.so", "/libfontconfig.so"};
    const char* path = info->dlpi_name;
    if (!path || !*path) return 0;
    for (const char* lib : kLibraries)
        if (std::strstr(path, lib)) AddFile(*static_cast<QCryptographicHash*>(data), path);
    return 0;
}

void AddFontConfiguration(QCryptographicHash& h) {
    AddValue(h, FcGetVersion());
    FcConfig* config = FcConfigGetCurrent();
    for (FcStrList* list : {FcConfigGetConfigFiles(config), FcConfigGetFontDirs(config)}) {
        if (!list) continue;
        while (const FcChar8* path = FcStrListNext(list)) AddFile(h, reinterpret_cast<const char*>(path));
        FcStrListDone(list);
    }
}

QByteArray KeyDigest(const PictureKey& key) {
    QCryptographicHash h(QCryptographicHash::Blake2b_256);
    h.addData(RenderingEnvironment());
    AddText(h, key.name.toUtf8());
    AddValue(h, key.size.width());
    AddValue(h, key.size.height());
    AddValue(h, double(key.dpr));
    AddText(h, key.source);
    return h.result();
}

// The size in device pixels that a picture for `key` has, when the key fixes it.
QSize DeviceSize(const PictureKey& key) { return key.size.isValid() ? key.size * key.dpr : QSize(); }

// A checksum of the pixels that tells a damaged entry, the same in every process (Qt's own
// hashes of data are seeded per process); rows are whole 4-byte pixels, so whole 8-byte
// words but for perhaps one last pixel.
quint64 Checksum(const QImage& picture) {
    const uchar* p = picture.constBits();
    const size_t n = size_t(picture.sizeInBytes());
    quint64 h = 0x9e3779b97f4a7c15u ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdu;
        h ^= h >> 32;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3u;
    return h;
}

}  // namespace

QByteArray RenderingEnvironment() {
    static const QByteArray digest = [] {
        QCryptographicHash h(QCryptographicHash::Blake2b_256);
        AddText(h, "velkona pictures 1");
        AddText(h, qVersion());
        AddText(h, QGuiApplication::platformName().toUtf8());
        AddText(h, QGuiApplication::font().toString().toUtf8());
        AddFile(h, "/proc/self/exe");
        dl_iterate_phdr(AddRenderingLibrary, &h);
        AddFontConfiguration(h);
        return h.result();
    }();
    return digest;
}

PictureCache::PictureCache(QString folder) : folder_(std::move(folder)) {}

QString PictureCache::userFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/pictures");
}

QString PictureCache::fileOf(const PictureKey& key) const {
    // A name that could not be a file's name on its own is written as its digest.
    const bool plain = !key.name.isEmpty() && key.name.size() <= 64 &&
                       std::all_of(key.name.begin(), key.name.end(), [](QChar c) {
                           return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                                  (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
                       });
    const QString name =
        plain ? key.name
              : QString::fromLatin1(QCryptographicHash::hash(key.name.toUtf8(), QCryptographicHash::Sha1).toHex());
    const QString size = key.size.isValid()
                             ? QString::number(key.size.width()) + u'x' + QString::number(key.size.height())
                             : QStringLiteral("own");
    const QString ratio = key.dpr == 1 ? QStringLiteral("1") : QString::number(key.dpr);
    return folder_ + u'/' + name + u'_' + size + u'_' + ratio + QStringLiteral(".pic");
}

QImage PictureCache::read(const PictureKey& key) const {
    if (folder_.isEmpty()) return {};
    QFile file(fileOf(key));
    if (!file.open(QIODevice::ReadOnly)) return {};
    EntryHeader h;
    if (file.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h)) return {};
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.byteOrder != kByteOrder || h.format != kFormat ||
        h.dpr != double(key.dpr))
        return {};
    if (h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide) return {};
    const QSize expected = DeviceSize(key);
    if (expected.isValid() && expected != QSize(h.width, h.height)) return {};
    const qint64 bytes = qint64(h.width) * h.height * 4;
    if (file.size() != qint64(sizeof h) + bytes) return {};
    if (KeyDigest(key) != QByteArrayView(h.key, sizeof h.key)) return {};
    QImage picture(h.width, h.height, kFormat);
    if (picture.isNull() || picture.sizeInBytes() != bytes) return {};
    if (file.read(reinterpret_cast<char*>(picture.bits()), bytes) != bytes) return {};
    if (Checksum(picture) != h.checksum) return {};
    picture.setDevicePixelRatio(key.dpr);
    return picture;
}

bool PictureCache::write(const PictureKey& key, const QImage& picture) const {
    if (folder_.isEmpty() || picture.isNull() || picture.format() != kFormat) return false;
    if (picture.width() > kMaxSide || picture.height() > kMaxSide ||
        picture.sizeInBytes() != qint64(picture.width()) * picture.height() * 4)
        return false;
    const QSize expected = DeviceSize(key);
    if (expected.isValid() && expected != picture.size()) return false;
    if (!QDir().mkpath(folder_)) return false;

    EntryHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.byteOrder = kByteOrder;
    h.width = picture.width();
    h.height = picture.height();
    h.format = kFormat;
    h.dpr = double(key.dpr);
    h.checksum = Checksum(picture);
    const QByteArray digest = KeyDigest(key);
    std::memcpy(h.key, digest.constData(), sizeof h.key);

    // Written beside the entry and renamed over it, so a reader sees the old entry or the
    // new one whole. Not flushed to the disk first: an entry that a crash leaves short or
    // damaged fails its checks and is drawn again, and a first start pays no wait on the disk
    // for each picture.
    QTemporaryFile file(folder_ + QStringLiteral("/.entry-XXXXXX"));
    file.setAutoRemove(true);
    if (!file.open()) return false;
    const bool written = file.write(reinterpret_cast<const char*>(&h), sizeof h) == qint64(sizeof h) &&
                         file.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()) ==
                             picture.sizeInBytes() &&
                         file.flush();
    if (!written) return false;
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(fileOf(key)).constData()) != 0)
        return false;
    file.setAutoRemove(false);  // it is the entry now
    if (!trimmed_) trim();
    return true;
}

void PictureCache::trim() const {
    trimmed_ = true;
    QDir dir(folder_);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qint64 kept = 0;
    // Newest first: the entries written last are the ones drawn lately.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Time)) {
        if (f.suffix() == QLatin1String("pic")) {
            kept += f.size();
            if (kept <= kMaxBytes) continue;
        } else if (f.lastModified().secsTo(now) < 3600) {
            continue;  // perhaps being written by another process
        }
        QFile::remove(f.absoluteFilePath());
    }
}

}  // namespace velkona::platform
