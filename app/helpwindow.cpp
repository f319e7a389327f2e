#include "app/helpwindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const QString &theLanguage, const QList<QAction *> &theCommands,
                       QWidget *theParent)
    : QDialog(theParent), myBrowser(new QTextBrowser(this))
{
    setWindowTitle(tr("CelvariConfig help"));
    QFile page(PagePath(theLanguage));
    QString html = page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
    // The keys come from the commands themselves, so the list cannot fall behind the menus.
    html.replace(QLatin1String("<!-- keys -->"), KeyTable(theCommands));
    myBrowser->setHtml(html);
    myBrowser->setOpenExternalLinks(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(myBrowser);
    layout->addWidget(buttons);
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(60 * em, 45 * em);
    // The page scrolls by the keys at once.
    myBrowser->setFocus();
}

QString HelpWindow::PagePath(const QString &theLanguage)
{
    const QString path = QStringLiteral(":/help/help_%1.html").arg(theLanguage);
    return QFile::exists(path) ? path : QStringLiteral(":/help/help_en.html");
}

QString HelpWindow::KeyTable(const QList<QAction *> &theCommands) const
{
    QString rows;
    const auto row = [&rows](const QString &theKeys, const QString &theMeaning) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(theKeys.toHtmlEscaped(), theMeaning.toHtmlEscaped());
    };
    for (const QAction *command : theCommands) {
        if (!command->shortcut().isEmpty()) {
            row(command->shortcut().toString(QKeySequence::NativeText), command->toolTip());
        }
    }
    row(tr("Tab, Shift+Tab"), tr("Next or previous editor"));
    row(tr("Alt+underlined letter"), tr("The menu, button or editor with that letter"));
    row(tr("Space, Enter"), tr("Press the button that has the focus"));
    row(tr("Up, Down, Page Up, Page Down"), tr("Change a number or a list choice"));
    row(tr("Escape"), tr("Answer Cancel in a question"));
    return QStringLiteral("<table cellpadding=\"3\">%1</table>").arg(rows);
}
