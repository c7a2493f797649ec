#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace velkona::platform {

namespace {

QString& Caption() {
    static QString caption = QStringLiteral("Velkona EC3");
    return caption;
}

MessageResponder& Responder() {
    static MessageResponder responder;
    return responder;
}

MsgResult ShowBox(const MessageRequest& r) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.title.isEmpty() ? Caption() : r.title);
    box.setText(r.text);
    switch (r.style) {
    case MsgStyle::Exclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::OkOnly:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::YesNoCancelQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgStyle::YesNoQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    const int answer = box.exec();
    switch (answer) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default:
        if (r.style == MsgStyle::YesNoCancelQuestion) return MsgResult::Cancel;
        if (r.style == MsgStyle::YesNoQuestion) return MsgResult::No;
        return MsgResult::Ok;
    }
}

}  // namespace

void SetMessageCaption(const QString& caption) { Caption() = caption; }
QString MessageCaption() { return Caption(); }

MsgResult MsgBox(const QString& text, MsgStyle style, const QString& title) {
    const MessageRequest request{text, style, title};
    if (Responder()) return Responder()(request);
    return ShowBox(request);
}

ScopedMessageResponder::ScopedMessageResponder(MessageResponder responder)
    : previous_(std::move(Responder())) {
    Responder() = std::move(responder);
}

ScopedMessageResponder::~ScopedMessageResponder() { Responder() = std::move(previous_); }

RecordingResponder::RecordingResponder(std::vector<MsgResult> script, MsgResult fallback)
    : requests_(std::make_shared<std::vector<MessageRequest>>()),
      script_(std::make_shared<std::vector<MsgResult>>(std::move(script))),
      fallback_(fallback) {}

MsgResult RecordingResponder::operator()(const MessageRequest& r) {
    requests_->push_back(r);
    if (script_->empty()) return fallback_;
    const MsgResult answer = script_->front();
    script_->erase(script_->begin());
    return answer;
}

QStringList RecordingResponder::texts() const {
    QStringList out;
    for (const auto& r : *requests_) out << r.text;
    return out;
}

}  // namespace velkona::platform
