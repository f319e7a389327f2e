// Usage: celvari_windowshot DEVICE_FILE OUTPUT.png [PAGE]
// Opens the device file in the real window, shows page PAGE (default 6) and saves a picture.
#include "app/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    {
        // English, and no first-start question for this tool's own settings file.
        QFile settings(QCoreApplication::applicationDirPath() + "/CelvariConfig.ini");
        if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        settings.write("[Global]\nLanguage=en\n");
    }
    MainWindow window;
    window.show();
    window.OpenFile(arguments.at(1));
    const int page = arguments.size() > 3 ? arguments.at(3).toInt() : 6;
    window.findChild<QToolBox *>("toolBox")->setCurrentIndex(page);
    bool saved = false;
    QTimer::singleShot(200, &app, [&] {
        saved = window.grab().save(arguments.at(2));
        QApplication::exit();
    });
    app.exec();
    QFile::remove(QCoreApplication::applicationDirPath() + "/CelvariConfig.ini");
    return saved ? 0 : 1;
}
