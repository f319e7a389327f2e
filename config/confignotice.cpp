#include "confignotice.h"

QString ConfigNotice::Shown(const QString &theText)
{
    QString shown;
    for (const QChar character : theText) {
        if (shown.size() >= MaxTextLength && !character.isLowSurrogate()) {
            return shown + QStringLiteral("…");
        }
        if (character.category() == QChar::Other_Control || character.unicode() == 0xFEFF) {
            shown += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += character;
        }
    }
    return shown;
}

QString ConfigNotice::Joined(const QStringList &theLines)
{
    if (theLines.size() <= MaxLines) {
        return theLines.join(QLatin1Char('\n'));
    }
    // With 31 lines, the first 30 stay and the last line counts 1 more.
    return (theLines.mid(0, MaxLines) +
            QStringList{tr("and %n more", nullptr, int(theLines.size() - MaxLines))})
        .join(QLatin1Char('\n'));
}

QString ConfigNotice::ChangeLine(const ConfigChange &theChange)
{
    const QString key = Shown(theChange.Key);
    if (theChange.After.isNull()) {
        return tr("%1: removed").arg(key);
    }
    if (theChange.Before.isNull()) {
        return tr("%1: added, %2").arg(key, Shown(theChange.After));
    }
    return tr("%1: %2 → %3").arg(key, Shown(theChange.Before), Shown(theChange.After));
}

QStringList ConfigNotice::ChangeLines(const QList<ConfigChange> &theChanges)
{
    QStringList lines;
    for (const ConfigChange &change : theChanges) {
        lines << ChangeLine(change);
    }
    return lines;
}

QString ConfigNotice::NoNumberLine(const QString &theKey, const QString &theFileText,
                                   const QString &theKept)
{
    return tr("%1: '%2' is not a number; %3 is kept").arg(theKey, Shown(theFileText), theKept);
}

QString ConfigNotice::CaseVariantLine(const QString &theLineKey, int theLineNumber,
                                      const QString &theParameterKey)
{
    return tr("%1 (line %2) is not read: the device's key is %3")
        .arg(Shown(theLineKey))
        .arg(theLineNumber)
        .arg(theParameterKey);
}

QString ConfigNotice::DuplicateLine(const QString &theKey, const QList<int> &theLineNumbers)
{
    QStringList numbers;
    for (const int number : theLineNumbers) {
        numbers << QString::number(number);
    }
    return tr("%1 stands on lines %2: line %3 is read, the others are not")
        .arg(theKey, numbers.join(QStringLiteral(", ")), numbers.constLast());
}

QString ConfigNotice::Windows1252Line(const QString &theKey)
{
    return tr("%1: the file is not UTF-8 text; its letters were read as Windows-1252").arg(theKey);
}

QString ConfigNotice::CharacterName(char32_t theCharacter)
{
    const QString code =
        QStringLiteral("U+%1").arg(uint(theCharacter), 4, 16, QLatin1Char('0')).toUpper();
    return theCharacter == 0xFEFF ? tr("the byte order mark %1").arg(code)
                                  : tr("the control character %1").arg(code);
}

QString ConfigNotice::RefusedCharacterLine(const QString &theKey, char32_t theCharacter)
{
    return tr("%1: the text holds %2, which the instrument cannot be expected to read")
        .arg(theKey, CharacterName(theCharacter));
}

QString ConfigNotice::Windows1252SaveLine()
{
    return tr("The file is not UTF-8 text: it was read as Windows-1252 and is written as UTF-8.");
}

QString ConfigNotice::DroppedCommentLine(const QString &theLine)
{
    return tr("Comment dropped: %1").arg(Shown(theLine));
}

QString ConfigNotice::DroppedLine(const QString &theLine)
{
    return tr("Line dropped: %1").arg(Shown(theLine));
}

QString ConfigNotice::RewrittenLine(const QString &theLine)
{
    return tr("Line rewritten: %1").arg(Shown(theLine));
}

QString ConfigNotice::DroppedByteOrderMarkLine()
{
    return tr("Byte order mark dropped");
}

QString ConfigNotice::RewrittenLineEndsLine()
{
    return tr("Line ends rewritten: CR LF becomes LF");
}
