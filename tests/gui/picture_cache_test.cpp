// Pictures kept drawn on disk: read back identical to the pixel, in a later run instead of
// rendering, never from an entry that is damaged or made for another drawing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "gui_test_util.h"
#include "platform/images.h"
#include "platform/picture_cache.h"

using namespace velkona::platform;

namespace {

// The pictures a start shows (profile button, support, load level) and a section figure with
// transparent strips and antialiased edges, at their sizes in the windows and their own.
struct Case {
    const char* name;
    QSize size;
};
const Case kCases[] = {
    {"p01i", {32, 32}}, {"p21i", {42, 42}},          {"support3", {38, 24}},
    {"pic_loadlevel_1", {34, 38}}, {"pic04", {456, 228}}, {"pic_hea", {}},
};

// Same format, size, ratio and bytes.
::testing::AssertionResult SamePixels(const QImage& a, const QImage& b) {
    if (a.format() != b.format() || a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio())
        return ::testing::AssertionFailure() << "format, size or ratio differ";
    if (a.sizeInBytes() != b.sizeInBytes() || std::memcmp(a.constBits(), b.constBits(), a.sizeInBytes()) != 0)
        return ::testing::AssertionFailure() << "pixels differ";
    return ::testing::AssertionSuccess();
}

int SemiTransparent(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const int a = qAlpha(img.pixel(x, y)); a > 0 && a < 255) ++n;
    return n;
}

// Drawn without any cache.
QImage Fresh(const QString& name, QSize size, qreal dpr = 1) {
    bool rendered = false;
    QImage img = DrawnPicture(name, size, dpr, PictureCache(QString()), &rendered);
    EXPECT_TRUE(rendered);
    return img;
}

// Drawn through a cache over `folder` made anew, as a new run would: nothing of an earlier
// call is kept in memory. `rendered` tells whether the SVG was parsed and rendered.
QImage Through(const QString& folder, const QString& name, QSize size, bool& rendered, qreal dpr = 1) {
    return DrawnPicture(name, size, dpr, PictureCache(folder), &rendered);
}

QByteArray SvgOf(const QString& name) {
    QFile f(QStringLiteral(":/images/%1.svg").arg(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

}  // namespace

TEST(PictureCache, KeptPicturesAreTheRenderedOnesToThePixelAndANewRunReadsThem) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int semiTransparent = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QImage fresh = Fresh(c.name, c.size);
        ASSERT_FALSE(fresh.isNull());
        semiTransparent += SemiTransparent(fresh);
        bool rendered = false;
        EXPECT_TRUE(SamePixels(Through(dir.path(), c.name, c.size, rendered), fresh));
        EXPECT_TRUE(rendered);  // nothing kept yet
        EXPECT_TRUE(QFileInfo::exists(PictureCache(dir.path()).fileOf({c.name, c.size, 1, SvgOf(c.name)})));
        EXPECT_TRUE(SamePixels(Through(dir.path(), c.name, c.size, rendered), fresh));
        EXPECT_FALSE(rendered);  // read from the entry, the SVG not parsed
    }
    // Edges and texts blend into transparency: an unpremultiplying format would change them.
    EXPECT_GT(semiTransparent, 1000);
    // Only what was drawn is kept, one entry each, and nothing of the writing is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), qsizetype(std::size(kCases)));
}

TEST(PictureCache, ImageDrawsThroughAFolderOfTheUsersCacheLocation) {
    // The test program points the user's cache location at a folder of its own.
    const QString folder = PictureCache::userFolder();
    ASSERT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + "/")) << folder.toStdString();
    const QImage shown = Image("p22i", QSize(31, 31)).toImage();
    EXPECT_TRUE(SamePixels(shown, Fresh("p22i", QSize(31, 31))));
    bool rendered = true;
    EXPECT_TRUE(SamePixels(Through(folder, "p22i", QSize(31, 31), rendered), shown));
    EXPECT_FALSE(rendered);
}

TEST(PictureCache, DamagedOrForeignEntriesAreRenderedAgainAndRewritten) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = "p02i";
    const QSize size(32, 32);
    const QImage fresh = Fresh(name, size);
    const QString file = PictureCache(dir.path()).fileOf({name, size, 1, SvgOf(name)});
    bool rendered = false;
    Through(dir.path(), name, size, rendered);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    // The entry of the same picture at another size, under this one's name.
    Through(dir.path(), name, QSize(30, 30), rendered);
    QFile other(PictureCache(dir.path()).fileOf({name, QSize(30, 30), 1, SvgOf(name)}));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    const QByteArray otherSize = other.readAll();

    const std::pair<const char*, std::function<QByteArray()>> damages[] = {
        {"empty", [] { return QByteArray(); }},
        {"header cut", [&] { return good.left(40); }},
        {"pixels cut", [&] { return good.chopped(5); }},
        {"bytes added", [&] { return good + "xyz"; }},
        {"a pixel changed", [&] { QByteArray b = good; b[good.size() - 700] = char(b[good.size() - 700] ^ 0x10); return b; }},
        {"width in the header changed", [&] { QByteArray b = good; b[12] = char(b[12] + 1); return b; }},
        {"another size's entry", [&] { return otherSize; }},
        {"a PNG file", [] {
             QFile png(":/images/velkona.png");
             return png.open(QIODevice::ReadOnly) ? png.readAll() : QByteArray(5000, 'x');
         }},
    };
    for (const auto& [what, make] : damages) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(make());
        f.close();
        EXPECT_TRUE(SamePixels(Through(dir.path(), name, size, rendered), fresh));
        EXPECT_TRUE(rendered);
        EXPECT_TRUE(SamePixels(Through(dir.path(), name, size, rendered), fresh));
        EXPECT_FALSE(rendered);  // rewritten whole
    }
}

TEST(PictureCache, AnotherDrawingSizeOrRatioIsAnotherEntry) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PictureCache cache(dir.path());
    const PictureKey key{"p03i", QSize(32, 32), 1, SvgOf("p03i")};
    const QImage picture = Fresh(key.name, key.size);
    ASSERT_TRUE(cache.write(key, picture));
    ASSERT_TRUE(SamePixels(cache.read(key), picture));

    PictureKey changedSvg = key;
    changedSvg.source.replace("#1a3fae", "#1a3faf");
    ASSERT_NE(changedSvg.source, key.source);
    PictureKey otherSize = key, otherRatio = key, otherName = key;
    otherSize.size = QSize(32, 31);
    otherRatio.dpr = 2;
    otherName.name = "p04i";
    for (const PictureKey* k : {&changedSvg, &otherSize, &otherRatio, &otherName})
        EXPECT_TRUE(cache.read(*k).isNull()) << k->name.toStdString() << " " << k->dpr;
    EXPECT_NE(cache.fileOf(otherSize), cache.fileOf(key));
    EXPECT_NE(cache.fileOf(otherRatio), cache.fileOf(key));

    // A changed drawing replaces the entry of its name and size, it does not add one.
    ASSERT_TRUE(cache.write(changedSvg, picture));
    EXPECT_EQ(cache.fileOf(changedSvg), cache.fileOf(key));
    EXPECT_TRUE(cache.read(key).isNull());
    EXPECT_FALSE(cache.read(changedSvg).isNull());

    // Twice the device pixels: drawn at 64 x 64 for a 32 x 32 picture, kept beside the other.
    bool rendered = false;
    const QImage sharp = Through(dir.path(), "p03i", QSize(32, 32), rendered, 2);
    EXPECT_TRUE(rendered);
    EXPECT_EQ(sharp.size(), QSize(64, 64));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    EXPECT_TRUE(SamePixels(sharp, Fresh("p03i", QSize(32, 32), 2)));
    EXPECT_TRUE(SamePixels(Through(dir.path(), "p03i", QSize(32, 32), rendered, 2), sharp));
    EXPECT_FALSE(rendered);
}

TEST(PictureCache, TheFolderIsTrimmedToItsBoundDroppingTheOldestEntries) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Five old entries of 1 MiB each, the first the oldest.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 5; ++i) {
        QFile f(dir.filePath(QStringLiteral("old%1_10x10_1.pic").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1 << 20, 'x'));
        f.setFileTime(now.addDays(i - 10), QFileDevice::FileModificationTime);
    }
    const PictureCache cache(dir.path());
    const PictureKey key{"p05i", QSize(32, 32), 1, SvgOf("p05i")};
    ASSERT_TRUE(cache.write(key, Fresh(key.name, key.size)));
    qint64 total = 0;
    for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::Files)) total += f.size();
    EXPECT_LE(total, PictureCache::kMaxBytes);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("old0_10x10_1.pic")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("old4_10x10_1.pic")));
    EXPECT_TRUE(QFileInfo::exists(cache.fileOf(key)));
}
