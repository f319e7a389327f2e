// Usage: celvari_screenshots DEVICE_FILE FOLDER [LANGUAGE]
// Opens the device file in the real window at the size it opens at and writes a picture of each
// page into FOLDER: page-units.png and so on in English, lang-de-units.png and so on in German or
// French, and the lower end of the acoustics page (page-acoustics-end.png).
#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolBox>

namespace
{

const char *const PageNames[] = {"device",   "units", "vario",   "acoustics",
                                 "altitude", "gps",   "logging", "advanced"};

QString SettingsPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/CelvariConfig.ini");
}

// The tool's own settings beside it: the language, so that no first-start question comes.
bool WriteSettings(const QString &theLanguage)
{
    QFile settings(SettingsPath());
    return settings.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           settings.write("[Global]\nLanguage=" + theLanguage.toLatin1() + "\n") > 0;
}

// The window looks for its catalogue beside the program it runs in; English needs none.
bool CopyCatalogue(const QString &theLanguage)
{
    if (theLanguage == QLatin1String("en")) {
        return true;
    }
    const QString name = QStringLiteral("CelvariConfig_%1.qm").arg(theLanguage);
    const QString target = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    QFile::remove(target);
    return QFile::copy(QStringLiteral(CATALOGUE_DIR "/") + name, target);
}

// Goes on as a pilot would: Ok to the advanced page's warning and to a notice after the load.
void AnswerQuestions(QObject &theOwner)
{
    auto *poll = new QTimer(&theOwner);
    QObject::connect(poll, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    });
    poll->start(10);
}

bool Save(QWidget &theWindow, const QString &thePath)
{
    QApplication::processEvents();
    if (theWindow.grab().save(thePath)) {
        return true;
    }
    QTextStream(stderr) << "cannot write " << thePath << '\n';
    return false;
}

bool SavePages(const QString &theDeviceFile, const QDir &theFolder, const QString &thePrefix)
{
    MainWindow window;
    AnswerQuestions(window);
    window.OpenFile(theDeviceFile);
    auto *stack = window.findChild<QStackedWidget *>("stackedWidget");
    if (!stack->isEnabled()) {
        QTextStream(stderr) << "cannot load " << theDeviceFile << '\n';
        return false;
    }
    window.show();
    auto *toolBox = window.findChild<QToolBox *>("toolBox");
    bool saved = true;
    for (int page = 0; page < toolBox->count(); ++page) {
        toolBox->setCurrentIndex(page);
        saved = Save(window, theFolder.filePath(thePrefix + PageNames[page] + ".png")) && saved;
    }
    toolBox->setCurrentIndex(3);
    QScrollBar *bar = window.findChild<QScrollArea *>("scrollArea")->verticalScrollBar();
    bar->setValue(bar->maximum());
    return Save(window, theFolder.filePath(thePrefix + "acoustics-end.png")) && saved;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3 || arguments.size() > 4) {
        QTextStream(stderr) << "usage: celvari_screenshots DEVICE_FILE FOLDER [en|de|fr]\n";
        return 2;
    }
    const QString language = arguments.value(3, QStringLiteral("en"));
    const QDir folder(arguments.at(2));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << folder.path() << '\n';
        return 1;
    }
    if (!WriteSettings(language)) {
        QTextStream(stderr) << "cannot write " << SettingsPath() << '\n';
        return 1;
    }
    if (!CopyCatalogue(language)) {
        QTextStream(stderr) << "no catalogue for " << language << " in " CATALOGUE_DIR "\n";
        return 1;
    }
    const QString prefix = language == QLatin1String("en")
                               ? QStringLiteral("page-")
                               : QStringLiteral("lang-%1-").arg(language);
    const bool saved = SavePages(arguments.at(1), folder, prefix);
    QFile::remove(SettingsPath());
    return saved ? 0 : 1;
}
