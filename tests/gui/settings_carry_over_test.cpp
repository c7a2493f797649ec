// The settings live in a folder named after the program. A user of an earlier version, whose
// settings are in "Velkona_ns", finds the recent files, the last project folder and the setup
// file saved as default at the first start, and the earlier folder untouched; later starts do
// not read it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "model/model.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "platform/settings.h"
#include "ui/main/startup.h"

using namespace velkona;
using platform::QtSettingsStore;

namespace {

constexpr int kFinland = 5;

// XDG_CONFIG_HOME in a fresh temporary folder while it lives.
class ScopedConfigFolder {
public:
    ScopedConfigFolder() {
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) saved_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    ~ScopedConfigFolder() {
        if (saved_) qputenv("XDG_CONFIG_HOME", *saved_);
        else qunsetenv("XDG_CONFIG_HOME");
    }
    ScopedConfigFolder(const ScopedConfigFolder&) = delete;
    ScopedConfigFolder& operator=(const ScopedConfigFolder&) = delete;
    QString path(const QString& rel = {}) const { return rel.isEmpty() ? dir_.path() : dir_.filePath(rel); }

private:
    QTemporaryDir dir_;
    std::optional<QByteArray> saved_;
};

QByteArray Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The program starts with the user's configuration folder as it stands.
Model Start() {
    Model m;
    ui::StartUp(m, QApplication::applicationDirPath());
    return m;
}

// What an earlier version left: its INI file as QSettings wrote it (a blank in a section name
// is written %20), and its per-user folder inside with the setup file saved as default
// (annex Finland) and a file of the user's.
QByteArray OldIni(const char* newest) {
    return QByteArray("[Folders]\nProjectFolder=/home/engineer/beams\n\n[Recent%20Files]\nRecentFile1=") + newest +
           "\nRecentFile2=/home/engineer/beams/b1.qdx\nRecentFile3=\n";
}

void MakeOldFolder(const ScopedConfigFolder& config) {
    Model finland = Start();  // the shipped settings, Finland chosen
    finland.comb.AnnexIndex = kFinland;
    finland.comb.AnnexCode = SetupBas::AnnexCodeFromIndex(kFinland);
    ASSERT_TRUE(QDir().mkpath(config.path("Velkona_ns/Velkona_ns")));
    ASSERT_TRUE(SetupBas::WriteSetupFileTo(finland, config.path("Velkona_ns/Velkona_ns/VelkonaEC3Setup.dat")
                                                        .toStdString()));
    Put(config.path("Velkona_ns/Velkona_ns/notes.txt"), "the user's");
    Put(config.path("Velkona_ns/Velkona_ns.ini"), OldIni("/home/engineer/beams/b2.qdx"));
    QDir(config.path("VelkonaEC3")).removeRecursively();  // made by the start above
}

TEST(SettingsCarryOver, TheFirstStartCarriesTheEarlierFolderOverAndLeavesItAsItWas) {
    ScopedConfigFolder config;
    MakeOldFolder(config);
    ASSERT_FALSE(QFileInfo::exists(config.path("VelkonaEC3")));
    const QByteArray oldIni = Slurp(config.path("Velkona_ns/Velkona_ns.ini"));
    const QByteArray oldSetup = Slurp(config.path("Velkona_ns/Velkona_ns/VelkonaEC3Setup.dat"));
    ASSERT_FALSE(oldSetup.isEmpty());

    const Model m = Start();
    // The setup file saved as default with the earlier version is the user's setup file now.
    EXPECT_EQ(m.comb.AnnexIndex, kFinland);
    EXPECT_EQ(m.state.UserConfigFolder, config.path("VelkonaEC3").toStdString());
    EXPECT_EQ(SetupBas::SetupFilePath(m), config.path("VelkonaEC3/VelkonaEC3Setup.dat").toStdString());
    EXPECT_EQ(Slurp(config.path("VelkonaEC3/VelkonaEC3Setup.dat")), oldSetup);
    EXPECT_EQ(Slurp(config.path("VelkonaEC3/notes.txt")), "the user's");
    // The values of the earlier INI file, under the program's name, in the same sections.
    const QtSettingsStore store;
    EXPECT_EQ(store.GetSetting("VelkonaEC3", "Recent Files", "RecentFile1"), "/home/engineer/beams/b2.qdx");
    EXPECT_EQ(store.GetSetting("VelkonaEC3", "Recent Files", "RecentFile2"), "/home/engineer/beams/b1.qdx");
    EXPECT_TRUE(store.HasSetting("VelkonaEC3", "Recent Files", "RecentFile3"));
    EXPECT_FALSE(store.HasSetting("VelkonaEC3", "Recent Files", "RecentFile4"));
    EXPECT_EQ(store.GetSetting("VelkonaEC3", "Folders", "ProjectFolder"), "/home/engineer/beams");
    EXPECT_TRUE(QFileInfo::exists(config.path("VelkonaEC3/VelkonaEC3.ini")));
    // The earlier folder is as it was, and nothing else was made beside the two.
    EXPECT_EQ(Slurp(config.path("Velkona_ns/Velkona_ns.ini")), oldIni);
    EXPECT_EQ(Slurp(config.path("Velkona_ns/Velkona_ns/VelkonaEC3Setup.dat")), oldSetup);
    EXPECT_EQ(Slurp(config.path("Velkona_ns/Velkona_ns/notes.txt")), "the user's");
    EXPECT_EQ(QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Velkona_ns", "VelkonaEC3"}));
}

TEST(SettingsCarryOver, TheEarlierFolderIsReadOnce) {
    ScopedConfigFolder config;
    MakeOldFolder(config);
    (void)Start();
    QtSettingsStore store;
    ASSERT_EQ(store.GetSetting("VelkonaEC3", "Recent Files", "RecentFile1"), "/home/engineer/beams/b2.qdx");
    // The user works on: a new recent file and a setup file saved as default with another annex.
    store.SaveSetting("VelkonaEC3", "Recent Files", "RecentFile1", "/home/engineer/beams/b3.qdx");
    Model m = Start();
    m.comb.AnnexIndex = 0;
    ASSERT_TRUE(SetupBas::WriteSetupFile(m).ok);
    // An earlier version run again changes its own folder.
    Put(config.path("Velkona_ns/Velkona_ns.ini"), OldIni("/home/engineer/beams/old.qdx"));

    const Model again = Start();
    EXPECT_EQ(again.comb.AnnexIndex, 0);
    EXPECT_EQ(store.GetSetting("VelkonaEC3", "Recent Files", "RecentFile1"), "/home/engineer/beams/b3.qdx");
    EXPECT_EQ(Slurp(config.path("Velkona_ns/Velkona_ns.ini")), OldIni("/home/engineer/beams/old.qdx"));
}

TEST(SettingsCarryOver, WithoutAnEarlierFolderTheStartMakesNoFolder) {
    ScopedConfigFolder config;
    Model m = Start();
    EXPECT_EQ(m.state.UserConfigFolder, config.path("VelkonaEC3").toStdString());
    EXPECT_TRUE(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // The first "Save as default" makes the program's folder.
    ASSERT_TRUE(SetupBas::WriteSetupFile(m).ok);
    EXPECT_TRUE(QFileInfo::exists(config.path("VelkonaEC3/VelkonaEC3Setup.dat")));
}

}  // namespace
