#pragma once
// The help viewer: the program's HTML help pages (the folder "help" beside the program) in a
// window with a contents tree, the page, and a full-text search over the pages.
//
// The contents come from "contents.txt" in the help folder, one entry a line:
// two blanks of indent per level, the title, " = ", and the page with an optional anchor
// ("Input = input.html#material").
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace velkona::platform {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& helpFolder, QWidget* parent = nullptr);

    // Shows the contents and the start page (the first entry of the contents).
    void showContents();
    // Shows the search page with the focus in the search box.
    void showSearch();
    // Opens a page of the help folder, with an optional anchor ("input.html#material").
    void openPage(const QString& target);
    // Pages whose text holds the term (letter case ignored), as "title = page" entries in the
    // order of the contents; also fills the result list.
    QStringList search(const QString& term);

    QTextBrowser* browser() const { return browser_; }
    QTreeWidget* contentsTree() const { return tree_; }
    QLineEdit* searchBox() const { return searchBox_; }
    QListWidget* resultList() const { return results_; }
    QTabWidget* tabs() const { return tabs_; }
    const QString& folder() const { return folder_; }

private:
    void loadContents();
    void openResult(int row);

    QString folder_;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QListWidget* results_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QString startPage_;
    QStringList pages_;  // pages in contents order, each once
    QString lastTerm_;
};

// The program's one help window for the help folder of `appPath`, created on first use and
// brought to the front.
HelpViewer* ShowHelpContents(const QString& appPath);
HelpViewer* ShowHelpSearch(const QString& appPath);

}  // namespace velkona::platform
