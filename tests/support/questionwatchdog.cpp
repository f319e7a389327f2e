#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

// A question that no test answers would hold its test until CTest ends the whole program, naming
// nothing. Linked into every test program with widgets: the test that leaves a dialog open fails
// within a few seconds, with the dialog's title and text, and the dialog is closed so the run goes
// on.
namespace
{

constexpr qint64 UnansweredLimitMs = 5000;
constexpr int LookIntervalMs = 100;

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
    auto *look = new QTimer(application);
    QObject::connect(look, &QTimer::timeout, application, [seen] {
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
        if (seen->Since.elapsed() < UnansweredLimitMs) {
            return;
        }
        seen->Dialog.clear();
        const QString message = QStringLiteral("dialog left unanswered for %1 s: %2")
                                    .arg(UnansweredLimitMs / 1000)
                                    .arg(Described(dialog));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        if (auto *modal = qobject_cast<QDialog *>(dialog)) {
            modal->reject();
        } else {
            dialog->close();
        }
    });
    look->start(LookIntervalMs);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForUnansweredDialogs)
