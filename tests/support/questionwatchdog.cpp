#include "questionwatchdog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

// A question that no test answers would hold its test until CTest ends the whole program, naming
// nothing. Linked into every test program with widgets: the test that leaves a dialog open fails
// within a few seconds, with the dialog's title and text, and the dialog is closed so the run goes
// on.
namespace
{

qint64 ourLimitMs = QuestionWatchdog::DefaultLimitMs;
QTimer *ourLook = nullptr;

QString Described(const QWidget *theDialog)
{
    QString description = QStringLiteral("\"%1\"").arg(theDialog->windowTitle());
    if (const auto *box = qobject_cast<const QMessageBox *>(theDialog)) {
        description += QStringLiteral(": \"%1\"").arg(box->text());
    } else {
        description +=
            QStringLiteral(" (%1)").arg(QString::fromLatin1(theDialog->metaObject()->className()));
    }
    return description;
}

void WatchForUnansweredDialogs()
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application) {
        return;
    }
    struct Seen {
        QPointer<QWidget> Dialog;
        QElapsedTimer Since;
    };
    auto seen = std::make_shared<Seen>();
    ourLook = new QTimer(application);
    QObject::connect(ourLook, &QTimer::timeout, application, [seen] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) {
            seen->Dialog.clear();
            return;
        }
        if (dialog != seen->Dialog) {
            seen->Dialog = dialog;
            seen->Since.start();
            return;
        }
        if (seen->Since.elapsed() < ourLimitMs) {
            return;
        }
        seen->Dialog.clear();
        const QString message = QStringLiteral("dialog left unanswered for %1 ms: %2")
                                    .arg(ourLimitMs)
                                    .arg(Described(dialog));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        if (auto *modal = qobject_cast<QDialog *>(dialog)) {
            modal->reject();
        } else {
            dialog->close();
        }
    });
    ourLook->start(100);
}

} // namespace

void QuestionWatchdog::SetLimit(qint64 theMilliseconds)
{
    ourLimitMs = theMilliseconds;
    if (ourLook) {
        // Looking more often than the limit lasts would let a dialog stay past it.
        ourLook->setInterval(int(std::clamp<qint64>(theMilliseconds, 1, 100)));
    }
}

Q_COREAPP_STARTUP_FUNCTION(WatchForUnansweredDialogs)
