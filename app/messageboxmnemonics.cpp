#include "app/messageboxmnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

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
    auto *box = qobject_cast<QMessageBox *>(theWatched);
    if (!box)
        return false;
    if (theEvent->type() == QEvent::Show)
        GiveLetters(*box);
    // The box adds its Ok button of an About box as it shows, and puts Qt's own texts back when
    // a catalogue is installed: the letters come after those too.
    if (theEvent->type() == QEvent::Show || theEvent->type() == QEvent::LanguageChange)
        QTimer::singleShot(0, box, [box] { GiveLetters(*box); });
    return false;
}

void MessageBoxMnemonics::GiveLetters(QMessageBox &theBox)
{
    for (const auto &row : ButtonTexts) {
        QAbstractButton *button = theBox.button(row.Button);
        if (button && !button->text().contains(QLatin1Char('&')))
            button->setText(tr(row.Text));
    }
}
