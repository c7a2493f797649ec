#pragma once
// The main window: the member input panel, the diagram and results areas, the menus and the
// file commands. It shows the model (refresh) and hands every change to the session; the
// engine never touches it.
#include <QMainWindow>
#include <QSize>
#include <array>
#include <map>

#include "model/model.h"
#include "ui/field_table.h"
#include "ui/main/print_results.h"
#include "ui/session.h"
#include "ui/window_registry.h"

class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QTabWidget;
class QWidget;

namespace velkona::platform {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class InputBox;
class PictureBox;
class PictureOptionButton;
class WholeTextLabel;
}  // namespace velkona::platform

namespace velkona::ui {

class VelkonaWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window, fills the recent-file entries and shows the project (ShowMainData);
    // the project as it then stands counts as unchanged.
    explicit VelkonaWindow(Session& session, QWidget* parent = nullptr);

    // Size in pixels of a screen with the given logical pixels per inch: 1024 x 741.12 at
    // 96 pixels per inch, scaled with the resolution.
    static QSize designSize(int dpiX, int dpiY);
    // The design size in this window's own pixels.
    QSize designWidgetSize() const;

    // Writes the model into the panel without running any control's handler, then does once
    // what those settings together do: the steel grade, the load factors, the annex defaults
    // for fy and one calculation. Writes the caption.
    void showMainData();
    // Copies the model and the display record into the controls (no handler runs).
    void refresh();
    // Where the diagrams, the member schematic and the results text are drawn after each
    // refresh: the four diagram boxes, pic11 and pic_result.
    void drawResults();

    WindowRegistry& windows() { return *windows_; }
    Session& session() { return session_; }

    // File commands. The save commands return whether the project was saved.
    void fileNew();
    void fileOpen();
    void fileRecent(int k);
    bool fileSave();
    bool fileSaveAs();
    // Asks "Do you want to save the actual project?" when the project changed; false when the
    // command must stop (Cancel, or a save that was cancelled or failed).
    bool saveChangesFirst();

    // Shown, the window draws the results once for the sizes its boxes have then.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildMenus();
    QWidget* buildInputFrame();
    void buildFields();
    // The least size of the frames' surface at which every frame is readable.
    QSize minimumSurfaceSize() const;
    void layoutFrames();
    void placeErrorLabel();
    void supportClicked(int n);
    void springEnter();
    void ltbClicked();
    void modalClicked();
    void gradeChosen();
    void openProfile(int code);
    void enableProfileChoices();
    void command(const QString& kind, const std::function<void(Model&)>& before = {});
    void print(Printout which);
    void readOut(platform::PictureBox* box, QMouseEvent* e);
    void afterOpen();
    void writeCaption(const std::string& caption);
    void refreshRecentFiles();
    void attachPopups();

    Session& session_;
    FieldTable fields_;
    WindowRegistry* windows_;

    QWidget* central_ = nullptr;
    platform::Frame *fr1_ = nullptr, *fr2_ = nullptr, *fr3_ = nullptr, *fr4_ = nullptr, *fr5_ = nullptr;
    platform::Frame *frLc_ = nullptr, *columnframe_ = nullptr;
    platform::PictureBox *picLoadZ_ = nullptr, *picMy_ = nullptr, *picLoadY_ = nullptr, *picMz_ = nullptr;
    platform::PictureBox *picResult_ = nullptr, *pic11_ = nullptr, *picLoadlevel_ = nullptr;
    QWidget* picVipp_ = nullptr;
    platform::InputBox *iproj_ = nullptr, *iident_ = nullptr, *ifyk_ = nullptr, *il_ = nullptr;
    platform::InputBox *ibly_ = nullptr, *iblz_ = nullptr, *ispring_ = nullptr, *idefLimit_ = nullptr;
    platform::ComboBox *cbofyk_ = nullptr, *cboLoadComb_ = nullptr, *cbobcy_ = nullptr, *cbobcz_ = nullptr;
    platform::CheckBox *chVipp_ = nullptr, *chModal_ = nullptr, *checkSls_ = nullptr;
    std::array<platform::PictureOptionButton*, 6> cbutt_{};
    platform::CommandButton *cbuttbucklingy_ = nullptr, *cbuttbucklingz_ = nullptr, *cbuttsupport_ = nullptr;
    platform::CommandButton *cbuttlateral_ = nullptr, *cmdModresult_ = nullptr, *cmdResult_ = nullptr;
    platform::CommandButton *cp_ = nullptr, *cmdpic_ = nullptr, *picture_ = nullptr;
    platform::WholeTextLabel* obeam_ = nullptr;
    QLabel *obcy_ = nullptr, *obcz_ = nullptr, *ia_ = nullptr, *aText_ = nullptr;
    QLabel *ik_ = nullptr, *zaa_ = nullptr, *txtError_ = nullptr, *test_ = nullptr;
    QTabWidget* profTab_ = nullptr;
    QMenu* profilesMenu_ = nullptr;
    // Each profile family's menu entry and picture button, by code.
    struct ProfileChoice {
        QAction* menu = nullptr;
        QWidget* button = nullptr;
    };
    std::map<int, ProfileChoice> profileChoices_;
    std::array<QAction*, 5> recent_{};
    bool placed_ = false;  // placed on its screen when first shown
    bool resultsPending_ = false;  // results changed while the window was hidden or being shown
    bool showing_ = false;
};

}  // namespace velkona::ui
