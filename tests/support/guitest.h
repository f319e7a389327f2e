#ifndef GUITEST_H
#define GUITEST_H

#include "settings/appsettings.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Helpers for tests that drive the main window with its real dialogs.
namespace GuiTest
{

// Windows shows its native file dialog, which is no QFileDialog a test can answer; Qt's own dialog
// it is then, for the tests only (the program keeps the native one).
inline void UseQtFileDialogs()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}
Q_COREAPP_STARTUP_FUNCTION(UseQtFileDialogs)

// Active, so that keys reach it: the application's active window, which shortcuts go by, and the
// system's focus window, which under Wine comes a moment earlier; the keyboard focus within it,
// where the window has a focus widget, is settled as well. A window that loses the activation on
// the way (a closing dialog's window passes it on) is asked again.
inline bool ActivateWindow(QWidget *theWindow)
{
    QWidget *window = theWindow->window();
    const auto active = [window] {
        const QWidget *focus = window->focusWidget();
        return QApplication::activeWindow() == window && window->windowHandle() &&
               QGuiApplication::focusWindow() == window->windowHandle() &&
               (!focus || QApplication::focusWidget() == focus);
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!active()) {
            window->raise();
            window->activateWindow();
            if (!QTest::qWaitFor(active, 2000)) {
                continue;
            }
        }
        // What the system sent meanwhile (a dialog's window passing the activation on) is
        // handled before the window counts as active.
        QCoreApplication::processEvents();
        if (active()) {
            return true;
        }
    }
    return false;
}

// Where the window under test keeps its settings: beside the test program.
// Where the program keeps its settings, by its own rule: beside the test program where that can
// be written, else in the (test mode's) user folder, as for an ordinary user in a tree of root's.
inline QString AppSettingsPath()
{
    return AppSettings::FilePath();
}

inline void WriteAppSettings(const QByteArray &theContent)
{
    QFile file(AppSettingsPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(theContent);
    }
}

inline QByteArray ReadAppSettings()
{
    QFile file(AppSettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a screen reader says for theEditor: on Unix Qt names a combo box after its current item
// and gives its caption through the label relation; every other editor says its own name.
inline QString SpokenName(QWidget *theEditor)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(theEditor);
    if (!accessible) {
        return QString();
    }
#ifdef Q_OS_UNIX
    if (qobject_cast<QComboBox *>(theEditor)) {
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
#endif
    return accessible->text(QAccessible::Name);
}

// The window's title as the desktop shows it: the "[*]" of unsaved changes resolved.
inline QString ShownTitle(const QWidget &theWindow)
{
    QString title = theWindow.windowTitle();
    return title.replace(QStringLiteral("[*]"),
                         theWindow.isWindowModified() ? QStringLiteral("*") : QString());
}

// A connection that Qt refuses at run time is a fault of the binding, whatever the test checks.
// CTest fails every test whose output holds one (tests/CMakeLists.txt); this fails the test
// function itself as well, which points at the culprit when a test is run by hand.
inline void FailOnConnectWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QObject::connect")));
}

// Calls theAnswer with the next modal widget as soon as it is shown. Arm one answer per dialog,
// in the order the dialogs come (an answer may arm the next one). Deleting the returned timer
// disarms an answer whose dialog never came.
inline QTimer *AnswerNextModal(const std::function<void(QWidget *)> &theAnswer)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, theAnswer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        theAnswer(modal);
    });
    poll->start();
    return poll;
}

// Answers the next message box with theButton; its text goes to *theText when given.
inline void AnswerMessageBox(QMessageBox::StandardButton theButton, QString *theText = nullptr,
                             QString *theDetails = nullptr)
{
    AnswerNextModal([=](QWidget *theModal) {
        auto *box = qobject_cast<QMessageBox *>(theModal);
        if (!box) {
            theModal->close();
            return;
        }
        if (theText) {
            *theText = box->windowTitle() + QLatin1Char('\n') + box->text();
        }
        if (theDetails) {
            *theDetails = box->detailedText();
        }
        if (QAbstractButton *button = box->button(theButton)) {
            button->click();
        } else {
            box->reject();
        }
    });
}

// Answers the next file dialog with theFileName, or cancels it when theFileName is empty;
// theNext, when given, arms the answer to the dialog that follows.
inline void AnswerFileDialog(const QString &theFileName, QString *theStartDir = nullptr,
                             const std::function<void()> &theNext = {})
{
    AnswerNextModal([=](QWidget *theModal) {
        auto *dialog = qobject_cast<QFileDialog *>(theModal);
        if (!dialog) {
            theModal->close();
            return;
        }
        if (theStartDir) {
            *theStartDir = dialog->directory().absolutePath();
        }
        if (theNext) {
            theNext();
        }
        if (theFileName.isEmpty()) {
            dialog->reject();
            return;
        }
        // The full path typed into the name field does not depend on the folder the dialog is
        // still loading, which selectFile() does.
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (nameEdit) {
            nameEdit->setText(QFileInfo(theFileName).absoluteFilePath());
        } else {
            dialog->selectFile(theFileName);
        }
        static_cast<QDialog *>(dialog)->accept();
        // Should the dialog refuse the name, it says so in a box of its own: close both, so the
        // test fails instead of waiting for ever.
        QTimer::singleShot(2000, dialog, [dialog] {
            if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != dialog) {
                modal->close();
            }
            dialog->reject();
        });
    });
}

// Clicks Save and returns the title and text of the warning that refuses the save before any
// question.
inline QString SaveForWarning(QWidget &theWindow)
{
    QString warning;
    // A question first (no Ok button) is cancelled, and its text returned in the warning's place.
    AnswerMessageBox(QMessageBox::Ok, &warning);
    theWindow.findChild<QPushButton *>(QStringLiteral("btnSave"))->click();
    return warning;
}

} // namespace GuiTest

#endif // GUITEST_H
