#include "app/messageboxmnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>

namespace
{

const struct {
    QMessageBox::StandardButton Button;
    const char *Text;
} ButtonTexts[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBoxMnemonics", "&OK")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MessageBoxMnemonics", "&Cancel")},
    {QMessageBox::Save, QT_TRANSLATE_NOOP("MessageBoxMnemonics", "&Save")},
    {QMessageBox::Discard, QT_TRANSLATE_NOOP("MessageBoxMnemonics", "&Discard")},
    {QMessageBox::Close, QT_TRANSLATE_NOOP("MessageBoxMnemonics", "&Close")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBoxMnemonics", "&Yes")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBoxMnemonics", "&No")},
};

} // namespace

void MessageBoxMnemonics::Install(QObject *theOwner)
{
    qApp->installEventFilter(new MessageBoxMnemonics(theOwner));
}

bool MessageBoxMnemonics::eventFilter(QObject *theWatched, QEvent *theEvent)
{
    if (theEvent->type() != QEvent::Show)
        return false;
    auto *box = qobject_cast<QMessageBox *>(theWatched);
    if (!box)
        return false;
    for (const auto &row : ButtonTexts) {
        QAbstractButton *button = box->button(row.Button);
        if (button && !button->text().contains(QLatin1Char('&')))
            button->setText(tr(row.Text));
    }
    return false;
}
