// The settings live in one folder "Velkona_ns". A user of the interim version that kept them in
// "VelkonaEC3" finds there the recent files, the last project folder and the setup file saved
// as default where they are newer than what "Velkona_ns" holds, and that folder untouched;
// later starts do not read it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "model/model.h"
#include "model/recentfiles.h"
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

// The file's modification time, as the version that saved it left it.
void SavedAt(const QString& path, const QDateTime& when) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime)) << path.toStdString();
}

// The program starts with the user's configuration folder as it stands.
Model Start() {
    Model m;
    ui::StartUp(m, QApplication::applicationDirPath());
    return m;
}

// What the interim version left in its "VelkonaEC3" folder: its INI file as QSettings wrote it
// (a blank in a section name is written %20), the setup file saved as default (annex Finland)
// and a file of the user's beside it.
QByteArray InterimIni(const char* newest) {
    return QByteArray("[Folders]\nProjectFolder=/home/engineer/beams\n\n[Recent%20Files]\nRecentFile1=") + newest +
           "\nRecentFile2=/home/engineer/beams/b1.qdx\nRecentFile3=\n";
}

// A setup file saved as default with annex `annex`, the shipped settings otherwise (read with a
// configuration folder of their own, so that the user's is not carried over yet).
void SaveDefaultSetup(const QString& path, int16_t annex) {
    Model m = [] {
        const ScopedConfigFolder elsewhere;
        return Start();
    }();
    m.comb.AnnexIndex = annex;
    m.comb.AnnexCode = SetupBas::AnnexCodeFromIndex(annex);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(SetupBas::WriteSetupFileTo(m, path.toStdString()));
}

void MakeInterimFolder(const ScopedConfigFolder& config) {
    SaveDefaultSetup(config.path("VelkonaEC3/VelkonaEC3Setup.dat"), kFinland);
    Put(config.path("VelkonaEC3/notes.txt"), "the user's");
    Put(config.path("VelkonaEC3/VelkonaEC3.ini"), InterimIni("/home/engineer/beams/b2.qdx"));
    // A temporary file and a lock that a stopped write of the interim version left: not settings.
    Put(config.path("VelkonaEC3/VelkonaEC3.ini.Ab12Cd"), "[Recent%20Files]\nRecentFile1=/half/written.qdx\n");
    Put(config.path("VelkonaEC3/VelkonaEC3.ini.lock"), "");
}

// The program's settings: one folder "Velkona_ns" with the INI file and the user's setup file.
TEST(SettingsCarryOver, TheListIsKeptUnderTheProgramsNameInOneFolder) {
    ScopedConfigFolder config;
    Model m = Start();
    EXPECT_EQ(m.state.UserConfigFolder, config.path("Velkona_ns").toStdString());
    QtSettingsStore store;
    store.SaveSetting(velkonabas::kRecentApp, velkonabas::kRecentSection, velkonabas::RecentFileKey(1), "/p/a.qdx");
    EXPECT_EQ(Slurp(config.path("Velkona_ns/Velkona_ns.ini")), "[Recent%20Files]\nRecentFile1=/p/a.qdx\n");
    ASSERT_TRUE(SetupBas::WriteSetupFile(m).ok);
    EXPECT_TRUE(QFileInfo::exists(config.path("Velkona_ns/VelkonaEC3Setup.dat")));
    EXPECT_EQ(QDir(config.path("Velkona_ns")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Velkona_ns.ini", "VelkonaEC3Setup.dat"}));
}

TEST(SettingsCarryOver, TheInterimFolderIsCarriedOverOnceAndLeftAsItWas) {
    ScopedConfigFolder config;
    MakeInterimFolder(config);
    const QByteArray interimIni = Slurp(config.path("VelkonaEC3/VelkonaEC3.ini"));
    const QByteArray interimSetup = Slurp(config.path("VelkonaEC3/VelkonaEC3Setup.dat"));
    ASSERT_FALSE(interimSetup.isEmpty());

    const Model m = Start();
    // The setup file saved as default with the interim version is the user's setup file now.
    EXPECT_EQ(m.comb.AnnexIndex, kFinland);
    EXPECT_EQ(SetupBas::SetupFilePath(m), config.path("Velkona_ns/VelkonaEC3Setup.dat").toStdString());
    EXPECT_EQ(Slurp(config.path("Velkona_ns/notes.txt")), "the user's");
    // The values of the interim INI file, under the program's name, in the same sections.
    QtSettingsStore store;
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), "/home/engineer/beams/b2.qdx");
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile2"), "/home/engineer/beams/b1.qdx");
    EXPECT_TRUE(store.HasSetting("Velkona_ns", "Recent Files", "RecentFile3"));
    EXPECT_FALSE(store.HasSetting("Velkona_ns", "Recent Files", "RecentFile4"));
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Folders", "ProjectFolder"), "/home/engineer/beams");
    EXPECT_EQ(QDir(config.path("Velkona_ns")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"notes.txt", "Velkona_ns.ini", "VelkonaEC3Setup.dat"}));
    // The interim folder is as it was.
    EXPECT_EQ(Slurp(config.path("VelkonaEC3/VelkonaEC3.ini")), interimIni);
    EXPECT_EQ(Slurp(config.path("VelkonaEC3/VelkonaEC3Setup.dat")), interimSetup);

    // The user works on: a new recent file and a setup file saved as default with another annex;
    // the interim version, run again, changes its own folder. It is not read again.
    store.SaveSetting("Velkona_ns", "Recent Files", "RecentFile1", "/home/engineer/beams/b3.qdx");
    Model on = Start();
    on.comb.AnnexIndex = 0;
    ASSERT_TRUE(SetupBas::WriteSetupFile(on).ok);
    Put(config.path("VelkonaEC3/VelkonaEC3.ini"), InterimIni("/home/engineer/beams/old.qdx"));
    Put(config.path("VelkonaEC3/more.txt"), "later");
    const Model again = Start();
    EXPECT_EQ(again.comb.AnnexIndex, 0);
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), "/home/engineer/beams/b3.qdx");
    EXPECT_FALSE(QFileInfo::exists(config.path("Velkona_ns/more.txt")));
}

// The version before the interim one kept its list under the program's name and its setup file
// saved as default one folder deeper: a list of four and the annex of index 1, saved at `when`.
void MakeEarlierSettings(const ScopedConfigFolder& config, const QDateTime& when) {
    constexpr int16_t kEarlierAnnex = 1;
    SaveDefaultSetup(config.path("Velkona_ns/Velkona_ns/VelkonaEC3Setup.dat"), kEarlierAnnex);
    Put(config.path("Velkona_ns/Velkona_ns.ini"), "[Recent%20Files]\nRecentFile1=/home/engineer/mine.qdx\n"
                                                  "RecentFile2=/home/engineer/a.qdx\nRecentFile3=/home/engineer/b.qdx\n"
                                                  "RecentFile4=/home/engineer/c.qdx\n");
    SavedAt(config.path("Velkona_ns/Velkona_ns/VelkonaEC3Setup.dat"), when);
    SavedAt(config.path("Velkona_ns/Velkona_ns.ini"), when);
}

void MakeInterimFolderSavedAt(const ScopedConfigFolder& config, const QDateTime& when) {
    MakeInterimFolder(config);
    SavedAt(config.path("VelkonaEC3/VelkonaEC3Setup.dat"), when);
    SavedAt(config.path("VelkonaEC3/VelkonaEC3.ini"), when);
}

// A user ran the version before the interim one, then the interim one: the interim folder's
// list, project folder and setup file are the newer ones and come over, the list whole, once.
TEST(SettingsCarryOver, ANewerInterimFolderReplacesTheEarlierSettingsOnce) {
    ScopedConfigFolder config;
    const QDateTime now = QDateTime::currentDateTime();
    MakeEarlierSettings(config, now.addDays(-20));
    MakeInterimFolderSavedAt(config, now.addDays(-10));
    const QByteArray interimIni = Slurp(config.path("VelkonaEC3/VelkonaEC3.ini"));

    const Model m = Start();
    EXPECT_EQ(m.comb.AnnexIndex, kFinland);
    QtSettingsStore store;
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), "/home/engineer/beams/b2.qdx");
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile2"), "/home/engineer/beams/b1.qdx");
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile3", "missing"), "");
    EXPECT_FALSE(store.HasSetting("Velkona_ns", "Recent Files", "RecentFile4"));
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Folders", "ProjectFolder"), "/home/engineer/beams");
    EXPECT_EQ(Slurp(config.path("VelkonaEC3/VelkonaEC3.ini")), interimIni);

    // The user works on; the interim version, run again, saves a newer list and setup file in
    // its own folder. It is not read again.
    store.SaveSetting("Velkona_ns", "Recent Files", "RecentFile1", "/home/engineer/beams/b3.qdx");
    Put(config.path("VelkonaEC3/VelkonaEC3.ini"), InterimIni("/home/engineer/beams/old.qdx"));
    SaveDefaultSetup(config.path("VelkonaEC3/VelkonaEC3Setup.dat"), 0);
    SavedAt(config.path("VelkonaEC3/VelkonaEC3.ini"), now.addDays(1));
    SavedAt(config.path("VelkonaEC3/VelkonaEC3Setup.dat"), now.addDays(1));
    const Model again = Start();
    EXPECT_EQ(again.comb.AnnexIndex, kFinland);
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), "/home/engineer/beams/b3.qdx");
}

// The version that kept its settings under the program's name ran after the interim one: its
// list and setup file are the user's, and the interim folder only fills what they lack (here
// the project folder).
TEST(SettingsCarryOver, AnOlderInterimFolderLeavesTheNewerSettingsAsTheyAre) {
    ScopedConfigFolder config;
    const QDateTime now = QDateTime::currentDateTime();
    MakeInterimFolderSavedAt(config, now.addDays(-20));
    MakeEarlierSettings(config, now.addDays(-10));
    const Model m = Start();
    EXPECT_EQ(m.comb.AnnexIndex, 1);
    const QtSettingsStore store;
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), "/home/engineer/mine.qdx");
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile2"), "/home/engineer/a.qdx");
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Recent Files", "RecentFile4"), "/home/engineer/c.qdx");
    EXPECT_EQ(store.GetSetting("Velkona_ns", "Folders", "ProjectFolder"), "/home/engineer/beams");
}

// Earliest versions kept the setup file saved as default in "Velkona_ns/Velkona_ns": it is read
// from the one settings folder, the deeper one left as it was.
TEST(SettingsCarryOver, TheSetupFileOfTheDeeperFolderComesUp) {
    ScopedConfigFolder config;
    SaveDefaultSetup(config.path("Velkona_ns/Velkona_ns/VelkonaEC3Setup.dat"), kFinland);
    Put(config.path("Velkona_ns/Velkona_ns.ini"), "[Recent%20Files]\nRecentFile1=/home/engineer/mine.qdx\n");
    const Model m = Start();
    EXPECT_EQ(m.comb.AnnexIndex, kFinland);
    EXPECT_EQ(Slurp(config.path("Velkona_ns/VelkonaEC3Setup.dat")),
              Slurp(config.path("Velkona_ns/Velkona_ns/VelkonaEC3Setup.dat")));
}

TEST(SettingsCarryOver, WithoutAnotherFolderTheStartMakesNoFolder) {
    ScopedConfigFolder config;
    (void)Start();
    EXPECT_TRUE(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A user's copies of the settings beside them, named as Qt names its temporary files, are the
// user's: the start keeps them as they were.
TEST(SettingsCarryOver, TheStartKeepsTheUsersCopiesBesideTheSettings) {
    ScopedConfigFolder config;
    Put(config.path("Velkona_ns/Velkona_ns.ini"), InterimIni("/home/engineer/beams/b2.qdx"));
    for (const char* name : {"Velkona_ns/Velkona_ns.ini.backup", "Velkona_ns/Velkona_ns.ini.config"})
        Put(config.path(name), InterimIni(name));
    (void)Start();
    for (const char* name : {"Velkona_ns/Velkona_ns.ini.backup", "Velkona_ns/Velkona_ns.ini.config"})
        EXPECT_EQ(Slurp(config.path(name)), InterimIni(name)) << name;
}

}  // namespace
