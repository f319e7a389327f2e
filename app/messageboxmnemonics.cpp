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

// The letter after a single '&', lower case, or a null character.
QChar LetterOf(const QString &theText)
{
    for (int index = 0; index + 1 < theText.size(); ++index) {
        if (theText.at(index) != QLatin1Char('&')) {
            continue;
        }
        if (theText.at(index + 1) != QLatin1Char('&')) {
            return theText.at(index + 1).toLower();
        }
        ++index;
    }
    return QChar();
}

// theText reached by its first letter that none of theTaken is.
QString WithFreeLetter(QString theText, const QString &theTaken)
{
    for (int index = 0; index < theText.size(); ++index) {
        if (theText.at(index).isLetter() && !theTaken.contains(theText.at(index).toLower())) {
            theText.insert(index, QLatin1Char('&'));
            break;
        }
    }
    return theText;
}

} // namespace

void MessageBoxMnemonics::Install(QObject *theOwner)
{
    qApp->installEventFilter(new MessageBoxMnemonics(theOwner));
}

bool MessageBoxMnemonics::eventFilter(QObject *theWatched, QEvent *theEvent)
{
    auto *box = qobject_cast<QMessageBox *>(theWatched);
    if (!box) {
        return false;
    }
    if (theEvent->type() == QEvent::Show) {
        GiveLetters(*box);
    }
    // The box adds its Ok button of an About box as it shows, and puts Qt's own texts back when
    // a catalogue is installed: the letters come after those too.
    if (theEvent->type() == QEvent::Show || theEvent->type() == QEvent::LanguageChange) {
        QTimer::singleShot(0, box, [box] { GiveLetters(*box); });
    }
    return false;
}

void MessageBoxMnemonics::GiveLetters(QMessageBox &theBox)
{
    for (const auto &row : ButtonTexts) {
        QAbstractButton *button = theBox.button(row.Button);
        if (button && LetterOf(button->text()).isNull()) {
            button->setText(tr(row.Text));
        }
    }
    // The others (Show Details...) take a letter no other button has.
    QString taken;
    for (const QAbstractButton *button : theBox.buttons()) {
        taken += LetterOf(button->text());
    }
    for (QAbstractButton *button : theBox.buttons()) {
        if (!LetterOf(button->text()).isNull()) {
            continue;
        }
        button->setText(WithFreeLetter(button->text(), taken));
        taken += LetterOf(button->text());
        // Show Details... turns into Hide Details... and back on each click, after this one.
        if (!button->property("celvariLettersFollow").toBool()) {
            button->setProperty("celvariLettersFollow", true);
            connect(button, &QAbstractButton::clicked, &theBox, [&theBox] {
                QTimer::singleShot(0, &theBox, [&theBox] { GiveLetters(theBox); });
            });
        }
    }
}
