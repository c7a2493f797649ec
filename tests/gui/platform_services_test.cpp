/*
 * Tests for the platform layer's services: message boxes, file dialogs, the settings store,
 * workbook export, opening links on the desktop, the help viewer and stored images. Real modal
 * boxes and dialogs are answered by a testutil::WhenModal callback, which is set up before the
 * call that shows the window and is handed that window to read and click. Other tests swap the
 * dialog, message and desktop for scoped responders, which act only while they live. Files are
 * written to temporary folders, and workbooks are read back by running the external unzip tool.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

#include "gui_test_util.h"
#include "platform/desktop.h"
#include "platform/file_dialog.h"
#include "platform/grid.h"
#include "platform/help_viewer.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/spreadsheet.h"

using namespace velkona::platform;

// Receives what the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Each URL handed to open, in the order it arrived; the tests check that exactly one came.
    QList<QUrl> urls;
public slots:
    // QDesktopServices::setUrlHandler is given the method name "open" as text and calls it by that
    // name, so this slot's name must match that text.
    void open(const QUrl& url) { urls << url; }
};

TEST(Messages, TheRealBoxShowsTextIconAndButtonsAndReturnsTheAnswer) {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    testutil::WhenModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        // Yes/No/Cancel style must offer a Cancel button, checked before No is clicked.
        EXPECT_NE(box->button(QMessageBox::Cancel), nullptr);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MsgBox("Do you want to save the actual project?", MsgStyle::YesNoCancelQuestion),
              MsgResult::No);
    EXPECT_EQ(text, QString("Do you want to save the actual project?"));
    EXPECT_EQ(title, QString("Velkona EC3"));
    EXPECT_EQ(icon, QMessageBox::Question);

    testutil::WhenModal<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // The blanks around the text reach the box unchanged; OkOnly shows no icon (checked below).
    EXPECT_EQ(MsgBox(" Error on transfer data to Excel ", MsgStyle::OkOnly), MsgResult::Ok);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

namespace {

// Types a name into the dialog's file name box, as the user does.
void TypeFileName(QFileDialog* d, const QString& name) {
    // "fileNameEdit" exists only in Qt's own widget dialog, not a native one, which is why the
    // test first checks DontUseNativeDialog; ASSERT_NE here returns from this helper only.
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
}

}  // namespace

TEST(FileDialog, SaveAddsTheExtensionAndAsksBeforeReplacingAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty b1.qdx makes the later save of "b1" hit an existing file and raise the overwrite
    // question.
    QFile existing(dir.filePath("b1.qdx"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    FileDialogSpec spec;
    spec.kind = FileDialogKind::Save;
    spec.folder = dir.path();
    spec.fileName = "New File";
    spec.confirmOverwrite = true;

    // A name typed without extension gets ".qdx".
    QString proposed;
    testutil::WhenModal<QFileDialog>([&](QFileDialog* d) {
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d->nameFilters(), QStringList{"*.qdx"});
        // Read before typing: spec.fileName "New File" is proposed with the filter's extension,
        // giving "New File.qdx".
        proposed = d->selectedFiles().value(0);
        TypeFileName(d, "beam2");
        static_cast<QDialog*>(d)->accept();
    });
    // The typed "beam2" gains ".qdx", so the result is <dir>/beam2.qdx.
    EXPECT_EQ(ChooseFile(spec), std::optional<QString>(dir.filePath("beam2.qdx")));
    EXPECT_EQ(proposed, dir.filePath("New File.qdx"));

    // An existing file: the question comes, No returns to the dialog, then Cancel.
    QString question;
    bool askedOnce = false;
    testutil::WhenModal<QFileDialog>([&](QFileDialog* d) {
        // Set up inside the dialog's callback, so it waits for the question that accepting "b1"
        // raises; No goes back to the dialog, which the innermost callback rejects, so ChooseFile
        // gives nullopt.
        testutil::WhenModal<QMessageBox>([&, d](QMessageBox* box) {
            question = box->text();
            askedOnce = true;
            box->button(QMessageBox::No)->click();
            testutil::WhenModal<QFileDialog>([](QFileDialog* again) { again->reject(); });
        });
        TypeFileName(d, "b1");
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(ChooseFile(spec), std::nullopt);
    EXPECT_TRUE(askedOnce);
    // The question names the file with the added extension, not just what was typed.
    EXPECT_TRUE(question.contains("b1.qdx")) << question.toStdString();
}

TEST(FileDialog, TestsCanAnswerWithoutADialog) {
    ScopedFileDialogResponder scope([](const FileDialogSpec& s) -> std::optional<QString> {
        if (s.kind == FileDialogKind::Open) return std::nullopt;  // cancelled
        return QString("/projects/b1.qdx");
    });
    // The default spec's kind is Open, which this responder answers as cancelled.
    EXPECT_EQ(ChooseFile({}), std::nullopt);
    FileDialogSpec save;
    save.kind = FileDialogKind::Save;
    EXPECT_EQ(ChooseFile(save), std::optional<QString>("/projects/b1.qdx"));
}

TEST(Settings, QSettingsStoreKeepsTextsPerApplicationAndSectionInATemporaryFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtSettingsStore s(dir.path());
    // An ampersand, double quotes and a multi-byte UTF-8 sequence must survive the ini file.
    const std::string path = "/home/engineer/beams/b1 & \xc3\xa5 \"x\".qdx";  // & and UTF-8
    s.SaveSetting("Velkona_ns", "Recent Files", "RecentFile1", path);
    // An empty value still counts as present for HasSetting.
    s.SaveSetting("Velkona_ns", "Recent Files", "RecentFile2", "");
    // A second store on the same folder reads it, so the value went to disk, not only to the first
    // object.
    EXPECT_EQ(QtSettingsStore(dir.path()).GetSetting("Velkona_ns", "Recent Files", "RecentFile1"), path);
    EXPECT_TRUE(s.HasSetting("Velkona_ns", "Recent Files", "RecentFile2"));
    EXPECT_FALSE(s.HasSetting("Velkona_ns", "Recent Files", "RecentFile3"));
    EXPECT_EQ(s.GetSetting("Velkona_ns", "Recent Files", "RecentFile3", "none"), "none");
    // Layout on disk: <folder>/<application>/<application>.ini.
    EXPECT_TRUE(QFile::exists(dir.filePath("Velkona_ns/Velkona_ns.ini")));
    EXPECT_EQ(SettingsFolder(dir.path()), dir.filePath("Velkona_ns"));

    s.DeleteSetting("Velkona_ns", "Recent Files", "RecentFile1");
    EXPECT_FALSE(s.HasSetting("Velkona_ns", "Recent Files", "RecentFile1"));
    // Without a key, the whole section goes.
    s.DeleteSetting("Velkona_ns", "Recent Files");
    EXPECT_FALSE(s.HasSetting("Velkona_ns", "Recent Files", "RecentFile2"));
}

namespace {

// unzip -p writes one archive member to standard output. If it cannot run or takes longer than 20
// s, the result is empty, so later contains() checks fail instead of hanging.
QString Unzip(const QString& file, const QString& member) {
    QProcess p;
    p.start("unzip", {"-p", file, member});
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(Spreadsheet, NumbersAndAccentedTextSurviveTheWorkbook) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SpreadsheetTable t;
    t.sheetName = "Results";
    t.columnWidths = {20, 10, 8, 14};
    t.cells = {
        {" Parameter", "Value", "unit", " Reference"},
        {" Mcr", "98.765", " kNm", ""},
        {" Länge ÄÖÜ é", "-0.500", "", " Ch 6.3.2"},
        {" Az", "988 ", " mm2", ""},
        {" My", "q-load", "", ""},
    };
    const QString file = dir.filePath("r.xlsx");
    // An empty string means success; otherwise it carries the error (see the unwritable path at
    // the end).
    ASSERT_EQ(WriteXlsx(file, t, '.'), QString());

    const QString sheet = Unzip(file, "xl/worksheets/sheet1.xml");
    const QString strings = Unzip(file, "xl/sharedStrings.xml");
    // Cell text that parses as a number is stored as a number. B2 is the second row of cells: "
    // Mcr", "98.765".
    EXPECT_TRUE(sheet.contains(QRegularExpression("<c r=\"B2\"[^>]*><v>98.765</v></c>"))) << sheet.toStdString();
    // "-0.500" is stored as -0.5; the 0.000 number format in styles.xml still shows three
    // decimals.
    EXPECT_TRUE(sheet.contains(QRegularExpression("<c r=\"B3\"[^>]*><v>-0.5</v></c>")));
    // The trailing blank of "988 " does not stop it being taken as a number.
    EXPECT_TRUE(sheet.contains(QRegularExpression("<c r=\"B4\"[^>]*><v>988</v></c>")));
    EXPECT_TRUE(sheet.contains("<col "));  // column widths
    EXPECT_TRUE(strings.contains(" Länge ÄÖÜ é"));
    EXPECT_TRUE(strings.contains(" Parameter"));
    EXPECT_TRUE(strings.contains("q-load"));
    EXPECT_TRUE(Unzip(file, "xl/workbook.xml").contains("name=\"Results\""));
    EXPECT_TRUE(Unzip(file, "xl/styles.xml").contains("formatCode=\"0.000\""));

    // In a locale with a decimal comma the comma marks the decimals.
    const auto n = ParseCellNumber("2,50", ',');
    ASSERT_TRUE(n.has_value());
    EXPECT_DOUBLE_EQ(n->value, 2.5);
    EXPECT_EQ(n->decimals, 2);
    EXPECT_FALSE(ParseCellNumber("2.50", ',').has_value());
    EXPECT_FALSE(ParseCellNumber("1.2.3", '.').has_value());
    EXPECT_FALSE(ParseCellNumber("", '.').has_value());

    // A file that cannot be written is reported.
    EXPECT_NE(WriteXlsx(dir.filePath("no/such/folder/r.xlsx"), t, '.'), QString());
}

TEST(Spreadsheet, ExportOpensTheWorkbookOrOffersToSaveItAndNeverLosesIt) {
    Grid g;
    g.setRows(3);
    g.setCols(2);
    g.setText(0, 0, " Parameter");
    g.setText(1, 0, " kyy");
    g.setText(1, 1, "0.912");
    // All three grid rows come over, including the empty third one.
    const SpreadsheetTable t = TableFromGrid(g);
    ASSERT_EQ(t.cells.size(), 3u);
    EXPECT_EQ(t.cells[1][1], QString("0.912"));

    UrlCatcher catcher;
    // File URLs go to the catcher instead of a real program. The handler is removed right after,
    // so later tests see the default again.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    EXPECT_EQ(ExportToSpreadsheet(t, '.'), ExportOutcome::Opened);
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.urls.size(), 1);
    const QString opened = catcher.urls.front().toLocalFile();
    EXPECT_TRUE(opened.endsWith(".xlsx"));
    EXPECT_TRUE(Unzip(opened, "xl/worksheets/sheet1.xml").contains("<v>0.912</v>"));
    QFile::remove(opened);

    // No program opens the workbook: a save dialog for it, in the documents folder.
    QTemporaryDir dir;
    RecordingResponder answers;
    ScopedMessageResponder messages(answers);
    QString workbook;  // what the desktop was asked to open
    // Returning false acts as if no program opens the workbook. The path it was given is the
    // temporary workbook, kept in workbook for the checks below.
    ScopedShellOpenResponder desktop([&](const QUrl& url) {
        workbook = url.toLocalFile();
        return false;
    });
    struct Choice {
        const char* name;
        std::optional<QString> path;  // nullopt: the user cancels
        ExportOutcome outcome;
    };
    const Choice choices[] = {
        {"saved", dir.filePath("results.xlsx"), ExportOutcome::Saved},
        {"cancelled", std::nullopt, ExportOutcome::Cancelled},
        {"not saved", dir.filePath("no such folder/results.xlsx"), ExportOutcome::Failed},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        FileDialogSpec asked;
        // A new responder for each choice, ending with the iteration; it records the spec it was
        // asked with.
        ScopedFileDialogResponder dialog([&](const FileDialogSpec& spec) {
            asked = spec;
            return c.path;
        });
        EXPECT_EQ(ExportToSpreadsheet(t, '.'), c.outcome);
        EXPECT_EQ(asked.kind, FileDialogKind::Save);
        EXPECT_EQ(asked.folder, DocumentsFolder());
        EXPECT_EQ(asked.defaultSuffix, QString("xlsx"));
        EXPECT_TRUE(asked.confirmOverwrite);
        if (c.outcome == ExportOutcome::Saved) {
            EXPECT_TRUE(Unzip(*c.path, "xl/worksheets/sheet1.xml").contains("<v>0.912</v>"));
            EXPECT_FALSE(QFile::exists(workbook));  // the user has it where they chose
            // answers is shared by all three runs. Only the failing run, which comes last, adds a
            // message, so the count at the end is one.
            EXPECT_TRUE(answers.texts().isEmpty());
        } else if (c.outcome == ExportOutcome::Cancelled) {
            // Nobody wants it: no unnamed workbook is left in the temporary folder.
            EXPECT_FALSE(workbook.isEmpty());
            EXPECT_FALSE(QFile::exists(workbook)) << workbook.toStdString();
            EXPECT_TRUE(answers.texts().isEmpty());
        } else {
            // Not saved where the user chose: the workbook stays where it was written.
            EXPECT_TRUE(Unzip(workbook, "xl/worksheets/sheet1.xml").contains("<v>0.912</v>"));
            // Removes the workbook that a failed save leaves behind.
            QFile::remove(workbook);
        }
    }
    // The failure names what failed, where and why, and where the workbook is.
    ASSERT_EQ(answers.texts().size(), 1);
    const QString failure = answers.texts().front();
    EXPECT_TRUE(failure.startsWith(" Error on transfer data to Excel ")) << failure.toStdString();
    EXPECT_TRUE(failure.contains(dir.filePath("no such folder/results.xlsx"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains("No such file or directory")) << failure.toStdString();
    EXPECT_TRUE(failure.contains(workbook)) << failure.toStdString();
    EXPECT_EQ(answers.requests().front().style, MsgStyle::OkOnly);
}

TEST(Spreadsheet, AWorkbookThatCannotBeWrittenNamesItsPathAndCause) {
    SpreadsheetTable t;
    t.cells = {{" Parameter"}};
    // The old TMPDIR is saved so it can be put back; empty means it was unset.
    const QString tmp = qEnvironmentVariable("TMPDIR");
    QTemporaryDir blocked;
    QFile file(blocked.filePath("not a folder"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Qt takes its temporary folder from TMPDIR on Unix, so the temporary workbook cannot be
    // written under a regular file.
    qputenv("TMPDIR", blocked.filePath("not a folder").toUtf8());  // the temporary folder is a file
    RecordingResponder answers;
    ScopedMessageResponder messages(answers);
    // The export must fail before anything is opened.
    ScopedShellOpenResponder desktop([](const QUrl&) {
        ADD_FAILURE() << "nothing to open";
        return false;
    });
    EXPECT_EQ(ExportToSpreadsheet(t, '.'), ExportOutcome::Failed);
    // Restored before the ASSERT below, which would return early and leave TMPDIR pointing at the
    // file.
    if (tmp.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmp.toUtf8());
    ASSERT_EQ(answers.texts().size(), 1);
    const QString failure = answers.texts().front();
    EXPECT_TRUE(failure.startsWith(" Error on transfer data to Excel ")) << failure.toStdString();
    EXPECT_TRUE(failure.contains(blocked.filePath("not a folder"))) << failure.toStdString();
}

TEST(Desktop, ShellOpenHandsLinksToTheDesktopAndReportsFailure) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    EXPECT_TRUE(ShellOpen("https://example.com/velkona"));
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.front(), QUrl("https://example.com/velkona"));
    // With the offscreen platform nothing handles mailto, so ShellOpen reports false.
    if (QApplication::platformName() == "offscreen") {
        EXPECT_FALSE(ShellOpen("mailto:support@example.com"));  // nothing to open it here
    }
    EXPECT_FALSE(ShellOpen(""));
    EXPECT_EQ(LogicalDpiX(), 96);
    // 15360 twips / 1440 per inch = 10.667 in, x 96 dpi = 1024 px.
    EXPECT_EQ(TwipsToPixelsX(15360), 1024);
}

TEST(HelpViewer, ContentsOpenPagesAtTheirAnchorsAndSearchFindsPages) {
    HelpViewer v(QDir(QApplication::applicationDirPath()).filePath("help"));
    v.showContents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    EXPECT_EQ(v.browser()->documentTitle(), QString("Velkona EC3"));

    // The second top-level entry; its third child must be "Material".
    QTreeWidgetItem* input = v.contentsTree()->topLevelItem(1);
    ASSERT_NE(input, nullptr);
    QTreeWidgetItem* material = input->child(2);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->text(0), QString("Material"));
    const QRect r = v.contentsTree()->visualItemRect(material);
    // visualItemRect is in viewport coordinates, so the click goes to the viewport.
    QTest::mouseClick(v.contentsTree()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(v.browser()->source().fileName(), QString("input.html"));
    EXPECT_EQ(v.browser()->source().fragment(), QString("material"));
    EXPECT_EQ(v.browser()->documentTitle(), QString("Input"));

    // Each hit reads "Title = file"; the match ignores case, as "EXPORT" shows.
    EXPECT_EQ(v.search("yield strength"), (QStringList{"Input = input.html", "Theory Manual = theory.html"}));
    EXPECT_EQ(v.search("EXPORT").size(), 1);
    EXPECT_TRUE(v.search("no such words here").isEmpty());
    EXPECT_EQ(v.search("member").size(), 4);

    v.search("utilisation ratio");
    ASSERT_GE(v.resultList()->count(), 1);
    v.showSearch();
    EXPECT_EQ(v.tabs()->currentIndex(), 1);
    QListWidgetItem* hit = v.resultList()->item(0);
    // Emitting the signal directly stands in for a double click or Enter on the hit.
    emit v.resultList()->itemActivated(hit);
    EXPECT_TRUE(v.browser()->textCursor().hasSelection());  // the first hit is marked
}

// An empty folder has no pages, so the viewer itself shows "not found".
TEST(HelpViewer, MissingPagesAreSaidInTheViewer) {
    QTemporaryDir dir;
    HelpViewer v(dir.path());
    v.showContents();
    EXPECT_TRUE(v.browser()->toPlainText().contains("not found"));
}

TEST(Images, StoredPicturesByNameAndPlaceholdersForTheRest) {
    EXPECT_TRUE(HasImage("velkona"));
    EXPECT_TRUE(ImageNames().contains("velkona"));
    EXPECT_EQ(Image("velkona").size(), QSize(66, 66));
    EXPECT_FALSE(HasImage("no_such_picture"));
    // An unknown name gives a placeholder of exactly the size asked for.
    const QPixmap p = Image("no_such_picture", QSize(227, 228));
    EXPECT_EQ(p.size(), QSize(227, 228));
}

#include "platform_services_test.moc"
