#include "platform/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velkona::platform {

namespace {

constexpr int kTargetRole = Qt::UserRole;

QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

HelpViewer::HelpViewer(const QString& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(QDir(helpFolder).absolutePath()) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("Velkona EC3 Help"));
    resize(900, 620);

    tabs_ = new QTabWidget;
    tree_ = new QTreeWidget;
    tree_->setHeaderHidden(true);
    tabs_->addTab(tree_, QStringLiteral("Contents"));

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(new QLabel(QStringLiteral("Type the word(s) to find:")));
    auto* row = new QHBoxLayout;
    searchBox_ = new QLineEdit;
    auto* go = new QPushButton(QStringLiteral("List Topics"));
    row->addWidget(searchBox_);
    row->addWidget(go);
    searchLayout->addLayout(row);
    results_ = new QListWidget;
    searchLayout->addWidget(results_);
    tabs_->addTab(searchPage, QStringLiteral("Search"));

    browser_ = new QTextBrowser;
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({folder_});

    auto* split = new QSplitter;
    split->addWidget(tabs_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({260, 640});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { openPage(item->data(0, kTargetRole).toString()); });
    connect(tree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item, int) { openPage(item->data(0, kTargetRole).toString()); });
    auto runSearch = [this] { search(searchBox_->text()); };
    connect(go, &QPushButton::clicked, this, runSearch);
    connect(searchBox_, &QLineEdit::returnPressed, this, runSearch);
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openResult(results_->row(item)); });
    connect(results_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openResult(results_->row(item)); });

    loadContents();
}

void HelpViewer::loadContents() {
    tree_->clear();
    pages_.clear();
    const QStringList lines =
        ReadText(folder_ + QStringLiteral("/contents.txt")).split(QLatin1Char('\n'));
    std::vector<QTreeWidgetItem*> parents;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        const int eq = line.lastIndexOf(QStringLiteral(" = "));
        if (line.isEmpty() || eq < 0) continue;
        int indent = 0;
        while (indent < raw.size() && raw[indent] == QLatin1Char(' ')) ++indent;
        const std::size_t level = static_cast<std::size_t>(indent / 2);
        const QString title = line.left(eq).trimmed();
        const QString target = line.mid(eq + 3).trimmed();
        parents.resize(std::min(level, parents.size()));
        auto* item = parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
        item->setText(0, title);
        item->setData(0, kTargetRole, target);
        parents.push_back(item);
        const QString page = target.section(QLatin1Char('#'), 0, 0);
        if (startPage_.isEmpty()) startPage_ = target;
        if (!pages_.contains(page)) pages_ << page;
    }
    tree_->expandAll();
}

void HelpViewer::showContents() {
    tabs_->setCurrentIndex(0);
    if (browser_->source().isEmpty()) {
        if (startPage_.isEmpty())
            browser_->setHtml(QStringLiteral("<p>The help pages were not found in %1.</p>")
                                  .arg(folder_.toHtmlEscaped()));
        else
            openPage(startPage_);
    }
    show();
    raise();
    activateWindow();
}

void HelpViewer::showSearch() {
    showContents();
    tabs_->setCurrentIndex(1);
    searchBox_->setFocus();
    searchBox_->selectAll();
}

void HelpViewer::openPage(const QString& target) {
    if (target.isEmpty()) return;
    browser_->setSource(QUrl::fromLocalFile(folder_ + QLatin1Char('/')).resolved(QUrl(target)));
}

QStringList HelpViewer::search(const QString& term) {
    results_->clear();
    lastTerm_ = term.trimmed();
    QStringList found;
    if (lastTerm_.isEmpty()) return found;
    for (const QString& page : pages_) {
        QTextDocument doc;
        doc.setHtml(ReadText(folder_ + QLatin1Char('/') + page));
        if (!doc.toPlainText().contains(lastTerm_, Qt::CaseInsensitive)) continue;
        QString title = doc.metaInformation(QTextDocument::DocumentTitle);
        if (title.isEmpty()) title = page;
        auto* item = new QListWidgetItem(title, results_);
        item->setData(kTargetRole, page);
        found << title + QStringLiteral(" = ") + page;
    }
    return found;
}

void HelpViewer::openResult(int row) {
    QListWidgetItem* item = results_->item(row);
    if (!item) return;
    openPage(item->data(kTargetRole).toString());
    browser_->moveCursor(QTextCursor::Start);
    browser_->find(lastTerm_);
}

namespace {

HelpViewer* Viewer(const QString& appPath) {
    static QPointer<HelpViewer> viewer;
    const QString folder = QDir(appPath).filePath(QStringLiteral("help"));
    if (viewer && viewer->folder() != QDir(folder).absolutePath()) {
        viewer->deleteLater();
        viewer = nullptr;
    }
    if (!viewer) {
        viewer = new HelpViewer(folder);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    return viewer;
}

}  // namespace

HelpViewer* ShowHelpContents(const QString& appPath) {
    HelpViewer* v = Viewer(appPath);
    v->showContents();
    return v;
}

HelpViewer* ShowHelpSearch(const QString& appPath) {
    HelpViewer* v = Viewer(appPath);
    v->showSearch();
    return v;
}

}  // namespace velkona::platform
