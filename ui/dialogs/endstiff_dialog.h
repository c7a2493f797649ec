#pragma once
// The end-support and web-stiffener window ("endstiff"): rigid or non-rigid end posts,
// intermediate web stiffeners with their spacing a, and the two shear resistances of the web
// that follow from them. Its help button opens "infoendsupport", a picture of the end posts.
#include <QWidget>

#include "ui/field_table.h"
#include "ui/session.h"
#include "ui/window_registry.h"

class QLabel;

namespace velkona::platform {
class InputBox;
class OptionButton;
class PictureOptionButton;
}  // namespace velkona::platform

namespace velkona::ui {

class EndstiffDialog : public QWidget {
    Q_OBJECT
public:
    EndstiffDialog(Session& session, WindowRegistry& windows, QWidget* owner = nullptr);

private:
    NumberField spacingField() const;
    void refresh();

    Session& session_;
    FieldTable fields_;
    platform::OptionButton *oendstiff0_ = nullptr, *oendstiff1_ = nullptr;
    platform::PictureOptionButton *cwebstiff0_ = nullptr, *cwebstiff1_ = nullptr;
    platform::InputBox* iweba_ = nullptr;
    QLabel *webA_ = nullptr, *webamm_ = nullptr, *ovrzd_ = nullptr, *ovbrzd_ = nullptr;
};

// The end-support information window: one explanatory picture; a click closes it.
class EndSupportInfo : public QWidget {
    Q_OBJECT
public:
    explicit EndSupportInfo(QWidget* owner = nullptr);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace velkona::ui
