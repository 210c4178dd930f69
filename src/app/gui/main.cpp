// vorla: the desktop program. `vorla [FILE.dat]` opens the file at start.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "ui/Settings.h"
#include "ui/UiText.h"
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"

namespace {

// The last line of defence: an error that escaped a handler is shown in the
// error box and the window stays usable.
class VorlaApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            QMessageBox::critical(activeWindow(), vorla::ProgramTitle(), QString::fromStdString(e.what()));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    VorlaApplication app(argc, argv);
    QApplication::setApplicationName("vorla");

    const QString ini = vorla::SettingsFilePath(QCoreApplication::applicationFilePath());
    if (vorla::ReadExternalSetting(ini) && !vorla::ShowDisclaimer()) return 0;

    vorla::MainWindow window;
    auto* splash = new vorla::AboutDialog(true);
    splash->CentreOnScreen();
    window.SetSplash(splash);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        try {
            window.OpenProject(args.at(1));
        } catch (const std::exception& e) {
            vorla::ShowMessage(&window, vorla::MessageKind::Error, QString::fromStdString(e.what()));
        }
    }
    window.show();
    splash->show();
    splash->raise();
    return app.exec();
}
