// Writes one PNG per editor page of the bare form, shown at the window's minimum size.
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>

namespace
{

const char *const PageFileNames[] = {"page-device",    "page-units",    "page-vario",
                                     "page-acoustics", "page-altitude", "page-gps",
                                     "page-logging",   "page-advanced"};

bool SaveShot(QWidget &theWindow, const QDir &theDir, const QString &theName)
{
    QApplication::processEvents();
    const QString path = theDir.filePath(theName + QStringLiteral(".png"));
    if (theWindow.grab().save(path))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: celvari_screenshots <output folder>\n";
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << dir.path() << '\n';
        return 1;
    }

    QMainWindow window;
    Ui_MainWindow ui;
    ui.setupUi(&window);
    window.resize(window.minimumSize());
    window.show();

    bool ok = true;
    for (int page = 0; page < ui.stackedWidget->count(); ++page) {
        ui.toolBox->setCurrentIndex(page);
        ui.stackedWidget->setCurrentIndex(page);
        ok = SaveShot(window, dir, QString::fromLatin1(PageFileNames[page])) && ok;
    }
    // The lower end of the acoustics page, reached by its vertical scroll bar.
    ui.toolBox->setCurrentIndex(3);
    ui.stackedWidget->setCurrentIndex(3);
    QScrollBar *bar = ui.scrollArea->verticalScrollBar();
    bar->setValue(bar->maximum());
    ok = SaveShot(window, dir, QStringLiteral("page-acoustics-end")) && ok;
    return ok ? 0 : 1;
}
