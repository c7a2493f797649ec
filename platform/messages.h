#pragma once
// Message boxes. Every message of the program goes through MsgBox, so that tests can answer
// them: a test installs a responder (ScopedMessageResponder) that records each request and
// returns a scripted answer instead of showing a modal box.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace velkona::platform {

enum class MsgStyle {
    Exclamation,        // exclamation icon, OK button (limits, file errors)
    Information,        // information icon, OK button
    OkOnly,             // OK button, no icon
    YesNoCancelQuestion,  // question icon, Yes, No and Cancel buttons
    YesNoQuestion,      // question icon, Yes and No buttons
};

enum class MsgResult { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString text;
    MsgStyle style = MsgStyle::Exclamation;
    QString title;
};

// The caption of message boxes that set none of their own (the program's title).
void SetMessageCaption(const QString& caption);
QString MessageCaption();

// Shows a modal message box over the active window and returns the button chosen. Closing
// a question box with Escape answers Cancel (No when there is no Cancel button).
MsgResult MsgBox(const QString& text, MsgStyle style = MsgStyle::Exclamation,
                 const QString& title = {});

using MessageResponder = std::function<MsgResult(const MessageRequest&)>;

// While it lives, MsgBox calls `responder` instead of showing a box. Nested scopes stack.
class ScopedMessageResponder {
public:
    explicit ScopedMessageResponder(MessageResponder responder);
    ~ScopedMessageResponder();
    ScopedMessageResponder(const ScopedMessageResponder&) = delete;
    ScopedMessageResponder& operator=(const ScopedMessageResponder&) = delete;

private:
    MessageResponder previous_;
};

// A responder for tests: records every request and answers from a script (then `fallback`).
class RecordingResponder {
public:
    explicit RecordingResponder(std::vector<MsgResult> script = {},
                                MsgResult fallback = MsgResult::Ok);
    MsgResult operator()(const MessageRequest& r);
    const std::vector<MessageRequest>& requests() const { return *requests_; }
    QStringList texts() const;

private:
    std::shared_ptr<std::vector<MessageRequest>> requests_;
    std::shared_ptr<std::vector<MsgResult>> script_;
    MsgResult fallback_;
};

}  // namespace velkona::platform
