// Nothing a user typed is lost: the loads and the end forces both come back from a project
// file, the file dialogs start in the user's folders (never the program's), "Save as default"
// writes the user's own setup file and the next start reads it, and a More Results workbook
// that no program opens is offered for saving. Driven as a user does, with the user's home
// and configuration folders in a temporary folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "gui_test_util.h"
#include "model/display/display.h"
#include "model/projectfile.h"
#include "model/setupfile.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/file_dialog.h"
#include "platform/messages.h"
#include "program_window_fixture.h"
#include "ui/dialogs/detailed_result_window.h"

using namespace velkona;
using namespace velkona::platform;
using testutil::Child;

namespace {

// HOME and the XDG configuration folder in a fresh temporary folder (with a documents
// folder) while it lives; the variables as they were afterwards.
class ScopedUserFolders {
public:
    ScopedUserFolders() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
        QDir().mkpath(documents());
    }
    ~ScopedUserFolders() {
        for (const auto& [name, value] : saved_) {
            if (value) qputenv(name.c_str(), *value);
            else qunsetenv(name.c_str());
        }
    }
    ScopedUserFolders(const ScopedUserFolders&) = delete;
    ScopedUserFolders& operator=(const ScopedUserFolders&) = delete;

    QString home() const { return home_.path(); }
    QString documents() const { return home_.path() + "/Documents"; }

private:
    QTemporaryDir home_;
    std::map<std::string, std::optional<QByteArray>> saved_;
};

// The program as it starts for a user whose folders are temporary; messages answered OK.
class ProjectFilesTest : public testutil::ProgramWindowTest {
protected:
    // The program ends and starts again from `programFolder`, with the same settings store.
    void restart(const QString& programFolder = QApplication::applicationDirPath()) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->hide();
        w.reset();
        session.reset();
        m = Model{};
        ui::StartUp(m, programFolder);
        session = std::make_unique<ui::Session>(m, store);
        w = std::make_unique<ui::VelkonaWindow>(*session);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void trigger(const char* action) {
        auto* a = w->findChild<QAction*>(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
        QTest::qWait(0);
    }
    // `project` written to `path` by the program's writer, then opened as the user opens it.
    void openWritten(Model& project, const QString& path) {
        const auto text = velkonabas::ProjectFileText(project);
        ASSERT_TRUE(text.has_value());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text->data(), static_cast<qint64>(text->size()));
        file.close();
        ScopedFileDialogResponder chosen([&](const FileDialogSpec&) { return path; });
        trigger("mnuopen");
    }
    // The folder a real file dialog opened by `action` shows; `answer` then ends the dialog.
    QString dialogFolder(const char* action, const std::function<void(QFileDialog*)>& answer) {
        QString folder;
        testutil::WhenModal<QFileDialog>([&](QFileDialog* d) {
            folder = d->directory().absolutePath();
            answer(d);
        });
        trigger(action);
        return folder;
    }

    ScopedUserFolders user;  // made before the program starts
    RecordingResponder answers;
    ScopedMessageResponder scope{answers};
};

// What is typed into a box of a dialog and how the box shows it again.
struct Typed {
    const char* box;
    const char* text;
    const char* shown;
};
// q = 12 kN/m G and 15 kN/m Q1 in z, 5 kN/m G in y, P = 20 kN G at 3 m.
const Typed kLoads[] = {
    {"iq_1", "12", "12.0"}, {"iq_2", "15", "15.0"}, {"iq_3", "5", "5.0"}, {"ipm_1", "20", "20.0"}, {"ipmx_1", "3", "3.000"},
};
const Typed kEndForces[] = {{"ine", "150", "150.0"}, {"imy1", "80", "80.0"}, {"imy2", "-40", "-40.0"}, {"ivz1", "24", "24.0"}};

}  // namespace

TEST_F(ProjectFilesTest, TypedLoadsAndEndForcesBothComeBackWhicheverModeWasSaved) {
    auto typeLoads = [&] {
        QWidget* d = open("mnuload1", "Loading");
        ASSERT_NE(d, nullptr);
        for (const Typed& t : kLoads) testutil::TypeEnter(Child<QLineEdit>(d, t.box), t.text);
        testutil::Click(Child<QAbstractButton>(d, "iq_gq_2"));  // G -> Q1
        testutil::Click(Child<QAbstractButton>(d, "iq_yz_3"));  // Z -> Y
        testutil::Click(Child<QAbstractButton>(d, "ok"));
    };
    auto typeEndForces = [&] {
        QWidget* d = open("mnuendforces", "endforce");
        ASSERT_NE(d, nullptr);
        for (const Typed& t : kEndForces) testutil::TypeEnter(Child<QLineEdit>(d, t.box), t.text);
        testutil::Click(Child<QAbstractButton>(d, "ok"));
    };
    auto shown = [&](QWidget* d, const Typed* first, const Typed* last) {
        for (const Typed* t = first; t != last; ++t) EXPECT_EQ(Child<QLineEdit>(d, t->box)->text(), QString(t->shown)) << t->box;
    };
    const struct {
        const char* name;
        bool endForcesLast;
    } orders[] = {{"loads, then end forces", true}, {"end forces, then loads", false}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        restart();  // the program as it starts, with its new project
        if (order.endForcesLast) {
            typeLoads();
            typeEndForces();
        } else {
            typeEndForces();
            typeLoads();
        }
        const int16_t mode = order.endForcesLast ? 0 : 1;
        ASSERT_EQ(m.loads.LoadInputMode, mode);
        const QString path = user.documents() + "/" + (order.endForcesLast ? "end-forces.qdx" : "loads.qdx");
        {
            ScopedFileDialogResponder file([&](const FileDialogSpec&) { return path; });
            trigger("mnusaveas");
        }
        trigger("mnunew");
        EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join("|").toStdString();
        EXPECT_EQ(m.project.ProjectFileName, "New File");
        EXPECT_FLOAT_EQ(m.loads.UniformLoad[1], 10.0f);  // the new project's load

        trigger("mnurecentfile1");
        ASSERT_EQ(m.project.ProjectFileName, path.toStdString());
        EXPECT_EQ(m.loads.LoadInputMode, mode);  // the mode that was active comes back too
        QWidget* loads = open("mnuload1", "Loading");
        ASSERT_NE(loads, nullptr);
        shown(loads, std::begin(kLoads), std::end(kLoads));
        EXPECT_EQ(Child<QAbstractButton>(loads, "iq_gq_2")->text(), "Q1");
        EXPECT_EQ(Child<QAbstractButton>(loads, "iq_yz_3")->text(), "Y");
        screen(loads, order.endForcesLast ? "reopened_loads" : "reopened_loads_2");
        testutil::Click(Child<QAbstractButton>(loads, "ok"));
        QWidget* endForces = open("mnuendforces", "endforce");
        ASSERT_NE(endForces, nullptr);
        shown(endForces, std::begin(kEndForces), std::end(kEndForces));
        screen(endForces, order.endForcesLast ? "reopened_endforce" : "reopened_endforce_2");
        testutil::Click(Child<QAbstractButton>(endForces, "ok"));
        EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join("|").toStdString();
    }
}

// A project file can hold a lateral-torsional buckling length factor that no option of its
// window gives: the file opens and keeps it, the calculation names it and its limit, and the
// user mends it by choosing an option.
TEST_F(ProjectFilesTest, AValueBeyondItsWindowsLimitOpensNamedAndIsMendedInTheWindow) {
    Model project = m;
    project.member.LtbCheckOn = 1;
    project.member.LtbLengthFactor = 5;
    const QString path = user.documents() + "/long-factor.qdx";
    openWritten(project, path);
    EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join("|").toStdString();
    ASSERT_EQ(m.project.ProjectFileName, path.toStdString());
    EXPECT_EQ(m.member.LtbLengthFactor, 5.0f);
    auto* error = w->findChild<QLabel*>("txtError");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), " Calculation Error. Lateral-torsional buckling: length factor k = 5 must not exceed 2. ");
    screen(w.get(), "main_window_value_beyond_limit");

    QWidget* ltb = open("vipping");
    ASSERT_NE(ltb, nullptr);
    // No option gives k = 5: none is marked, so that the one the file names mends it too.
    for (const char* option : {"latbuckl2", "latbuckl3", "latbuckl4"})
        EXPECT_FALSE(Child<QAbstractButton>(ltb, option)->isChecked()) << option;
    screen(ltb, "vipping_value_beyond_limit");
    testutil::Click(Child<QAbstractButton>(ltb, "latbuckl2"));  // k = 1.0, the option the file names
    EXPECT_EQ(m.member.LtbLengthFactor, 1.0f);
    EXPECT_FALSE(m.display->velkona.ErrorVisible) << m.display->velkona.ErrorText;
    EXPECT_FALSE(error->isVisible());
}

// A cantilever's file with k = 0.7, a factor its LTB window does not offer: the file's value
// is the user's and stays as it opens (the window marks no option). Choosing a support then
// gives a factor that support's window offers: the pinned support keeps 0.7, which it offers,
// and the cantilever chosen again takes its free tip's 2.0.
TEST_F(ProjectFilesTest, ACantileverFilesFactorStaysUntilASupportIsChosen) {
    Model project = m;
    project.member.SupportCase = 4;
    project.member.LtbCheckOn = 1;
    project.member.LtbLengthOption = 3;
    project.member.LtbLengthFactor = 0.7f;
    const QString path = user.documents() + "/cantilever-k07.qdx";
    openWritten(project, path);
    ASSERT_EQ(m.project.ProjectFileName, path.toStdString());
    ASSERT_EQ(m.member.SupportCase, 4);
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 0.7f);
    QWidget* ltb = open("vipping");
    ASSERT_NE(ltb, nullptr);
    for (const char* option : {"latbuckl1", "latbuckl2"}) EXPECT_FALSE(Child<QAbstractButton>(ltb, option)->isChecked()) << option;
    testutil::Click(Child<QAbstractButton>(w.get(), "cbutt0"));
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 0.7f);
    EXPECT_TRUE(Child<QAbstractButton>(ltb, "latbuckl3")->isChecked());
    testutil::Click(Child<QAbstractButton>(w.get(), "cbutt4"));
    EXPECT_FLOAT_EQ(m.member.LtbLengthFactor, 2.0f);
    EXPECT_TRUE(Child<QAbstractButton>(ltb, "latbuckl1")->isChecked());
}

// What the main window shows of the project: its caption, every box and every label.
QStringList OnScreen(QWidget* w) {
    QStringList shown{w->windowTitle()};
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) shown << e->objectName() + "=" + e->text();
    for (const QLabel* l : w->findChildren<QLabel*>()) shown << l->objectName() + "=" + l->text();
    return shown;
}

// A project file with a value the program cannot take is refused: the message keeps its first
// line and names, on a line of its own, the line of the file, the field and the value; the
// project on screen stays as it was. The file of an annex code outside the table ("XX" on line
// 4), and the same file with the EU code and steel grade 99 on line 9 (the grades are 0..30).
TEST_F(ProjectFilesTest, ARefusedProjectFileNamesTheLineFieldAndValue) {
    QFile source(QStringLiteral(VELKONA_GUI_TEST_DATA) + "/annex-unknown-code.qdx");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray unknownAnnex = source.readAll();
    QList<QByteArray> lines = unknownAnnex.split('\n');
    ASSERT_EQ(lines[3], "\"XX\"\r");
    ASSERT_EQ(lines[8], "5\r");
    lines[3] = "\"EU\"\r";
    lines[8] = "99\r";
    const QByteArray gradeBeyond = lines.join('\n');
    const struct {
        const char* file;
        QByteArray bytes;
        const char* refused;
    } cases[] = {
        {"annex-unknown-code.qdx", unknownAnnex, "line 4 (AnnexCode): \"XX\" is outside its range"},
        {"grade-beyond.qdx", gradeBeyond, "line 9 (SteelGrade): 99 is outside its range"},
    };
    // A project of the user's own on screen first, saved.
    testutil::TypeEnter(Child<QLineEdit>(w.get(), "il"), "7.5");
    ASSERT_FLOAT_EQ(m.member.MemberLength, 7.5f);
    const QString own = user.documents() + "/own.qdx";
    {
        ScopedFileDialogResponder chosen([&](const FileDialogSpec&) { return own; });
        trigger("mnusaveas");
    }
    ASSERT_EQ(m.project.ProjectFileName, own.toStdString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = user.documents() + "/" + c.file;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const QStringList before = OnScreen(w.get());
        const std::string project = *velkonabas::ProjectFileText(m);
        const auto shownBefore = answers.texts().size();
        {
            ScopedFileDialogResponder chosen([&](const FileDialogSpec&) { return path; });
            trigger("mnuopen");
        }
        // The refusal, the only message this open showed.
        ASSERT_EQ(answers.texts().size(), shownBefore + 1) << answers.texts().join("|").toStdString();
        EXPECT_EQ(answers.texts().back(), QString("Input file not compatible with this version \n") + c.refused);
        EXPECT_EQ(OnScreen(w.get()), before);
        EXPECT_EQ(*velkonabas::ProjectFileText(m), project);
        EXPECT_EQ(m.project.ProjectFileName, own.toStdString());
        EXPECT_FLOAT_EQ(m.member.MemberLength, 7.5f);
    }
    screen(w.get(), "main_window_refused_file");
}

TEST_F(ProjectFilesTest, ProjectDialogsStartInTheDocumentsFolderThenWhereTheUserLastSaved) {
    const QString program = QDir(QApplication::applicationDirPath()).absolutePath();
    QDir().mkpath(user.home() + "/projects");
    // A new project: Save asks for a name, in the documents folder.
    const QString first = dialogFolder("mnusave", [&](QFileDialog* d) {
        QTest::qWait(20);
        screen(d, "save_dialog_documents");
        d->findChild<QLineEdit*>("fileNameEdit")->setText(user.home() + "/projects/b1");
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(first, user.documents());
    EXPECT_TRUE(QFile::exists(user.home() + "/projects/b1.qdx"));
    EXPECT_EQ(m.project.ProjectFileName, (user.home() + "/projects/b1.qdx").toStdString());

    // The next start opens where the user last saved.
    restart();
    const QString next = dialogFolder("mnuopen", [](QFileDialog* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_EQ(next, user.home() + "/projects");
    EXPECT_NE(next, program);

    // That folder has gone: the documents folder again.
    QDir(user.home() + "/projects").removeRecursively();
    restart();
    const QString gone = dialogFolder("mnusaveas", [](QFileDialog* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_EQ(gone, user.documents());
    EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join("|").toStdString();
}

TEST_F(ProjectFilesTest, SaveAsDefaultWithAReadOnlyProgramFolderGoesToTheUsersFolderAndTheNextStartReadsIt) {
    // An installed program: its folder with the shipped files, not writable.
    const QString program = user.home() + "/program";
    QDir().mkpath(program);
    for (const QString& name : QDir(QApplication::applicationDirPath()).entryList({"*.dat"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QApplication::applicationDirPath() + "/" + name, program + "/" + name));
    QFile shippedFile(program + "/" + SetupBas::kSetupFileName);
    ASSERT_TRUE(shippedFile.open(QIODevice::ReadOnly));
    const QByteArray shipped = shippedFile.readAll();
    shippedFile.close();
    const QStringList installed = QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::ExeOther);
    restart(program);
    ASSERT_EQ(m.comb.AnnexIndex, 0);

    QWidget* setup = open("mnusetup", "setup");
    ASSERT_NE(setup, nullptr);
    Child<ComboBox>(setup, "Cbo1993")->setListIndex(5);  // Finland
    QTest::qWait(0);
    testutil::Click(Child<QAbstractButton>(setup, "Command2"));  // "Save as default"
    EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join("|").toStdString();
    screen(setup, "setup_save_as_default");
    // In the settings folder named after the program.
    const QString userFile = user.home() + "/.config/Velkona_ns/" + SetupBas::kSetupFileName;
    EXPECT_TRUE(QFile::exists(userFile)) << userFile.toStdString();
    // The program folder is as it was installed.
    EXPECT_EQ(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), installed);
    ASSERT_TRUE(shippedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(shippedFile.readAll(), shipped);
    shippedFile.close();

    // The next start reads the user's file first.
    restart(program);
    EXPECT_EQ(m.comb.AnnexIndex, 5);
    EXPECT_TRUE(w->windowTitle().startsWith("Velkona EC3 + NA/Finland")) << w->windowTitle().toStdString();
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ProjectFilesTest, MoreResultsWorkbookThatNoProgramOpensIsSavedWhereTheUserChooses) {
    QString written;  // the workbook the desktop was asked to open
    ScopedShellOpenResponder desktop([&](const QUrl& url) {
        written = url.toLocalFile();
        return false;  // "cannot open"
    });
    auto* more = Child<QPushButton>(w.get(), "CmdResult");
    ASSERT_NE(more, nullptr);
    more->click();
    auto* win = qobject_cast<ui::DetailedResultWindow*>(w->windows().find("detailedresult"));
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(activeSoon(win));

    QString folder;
    testutil::WhenModal<QFileDialog>([&](QFileDialog* d) {
        folder = d->directory().absolutePath();
        QTest::qWait(20);
        screen(d, "export_save_dialog");
        d->findChild<QLineEdit*>("fileNameEdit")->setText("beam results");
        static_cast<QDialog*>(d)->accept();
    });
    testutil::Click(Child<QAbstractButton>(win, "cmdDetailedResult"));
    EXPECT_EQ(folder, user.documents());
    EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join("|").toStdString();

    const QString saved = user.documents() + "/beam results.xlsx";
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(written.isEmpty());
    EXPECT_FALSE(QFile::exists(written));  // moved to where the user has it, not lost
    QProcess unzip;
    unzip.start("unzip", {"-l", saved});
    ASSERT_TRUE(unzip.waitForFinished(20000));
    EXPECT_EQ(unzip.exitCode(), 0);
    EXPECT_TRUE(QString(unzip.readAllStandardOutput()).contains("xl/worksheets/sheet1.xml"));
    unzip.start("unzip", {"-p", saved, "xl/workbook.xml"});
    ASSERT_TRUE(unzip.waitForFinished(20000));
    EXPECT_TRUE(QString(unzip.readAllStandardOutput()).contains("name=\"More Results\""));
    win->close();
}

// The user closes the save dialog of a workbook that no program opens: nothing is kept of it,
// in the temporary folder or anywhere else.
TEST_F(ProjectFilesTest, MoreResultsWorkbookWhoseSaveIsCancelledIsRemoved) {
    QString written;  // the workbook the desktop was asked to open
    ScopedShellOpenResponder desktop([&](const QUrl& url) {
        written = url.toLocalFile();
        return false;  // "cannot open"
    });
    Child<QPushButton>(w.get(), "CmdResult")->click();
    auto* win = qobject_cast<ui::DetailedResultWindow*>(w->windows().find("detailedresult"));
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(activeSoon(win));

    bool asked = false;
    testutil::WhenModal<QFileDialog>([&](QFileDialog* d) {
        asked = true;
        static_cast<QDialog*>(d)->reject();
    });
    testutil::Click(Child<QAbstractButton>(win, "cmdDetailedResult"));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join("|").toStdString();
    ASSERT_FALSE(written.isEmpty());
    // The workbook this export wrote is gone (the temporary folder is shared with tests that
    // run beside this one, so only this export's own file is looked at).
    EXPECT_FALSE(QFile::exists(written)) << written.toStdString();
    EXPECT_TRUE(QDir(user.documents()).isEmpty());
    win->close();
}
