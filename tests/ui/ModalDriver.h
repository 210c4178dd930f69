// Answers the modal windows of a test as they appear: every dialog that is
// shown is handed to a handler on the next turn of the event loop. Message
// boxes are recorded and closed with OK unless the handler takes them.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace vorla::test {

class ModalDriver : public QObject {
public:
    // handler: called with each shown dialog; it must close it (or leave a
    // message box to the driver by returning false).
    explicit ModalDriver(std::function<bool(QDialog*)> handler = {}) : handler_(std::move(handler)) {
        qApp->installEventFilter(this);
    }
    ~ModalDriver() override { qApp->removeEventFilter(this); }

    QStringList messages;  // texts of the message boxes, in order

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isWindow()) {
                QPointer<QDialog> guard(dialog);
                QTimer::singleShot(0, this, [this, guard] {
                    if (guard && guard->isVisible()) Handle(guard);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Handle(QDialog* dialog) {
        if (handler_ && handler_(dialog)) return;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            messages << box->text();
            box->done(QMessageBox::Ok);
            // A dialog under the box waits for its next answer.
            QTimer::singleShot(0, this, [this] {
                if (auto* below = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    if (below->isVisible()) Handle(below);
            });
        }
    }

    std::function<bool(QDialog*)> handler_;
};

}  // namespace vorla::test
