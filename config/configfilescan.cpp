#include "configfilescan.h"

#include "confignotice.h"

#include <QHash>
#include <QStringDecoder>

namespace
{

// Notepad's "Unicode": a byte order mark, or ASCII text with a NUL byte beside every letter.
bool IsUtf16(const QByteArray &theContent)
{
    if (theContent.startsWith("\xFF\xFE") || theContent.startsWith("\xFE\xFF")) {
        return true;
    }
    const QByteArray head = theContent.left(4096);
    return head.size() >= 2 && head.count('\0') * 4 >= head.size();
}

enum class LineEnd { Closed, OpenQuote, Continued };

// How QSettings ends a line: a double quote runs on to the next one across line ends, and a
// backslash at the end joins the next line; a ';' outside quotes starts a comment.
LineEnd EndOf(const QString &theLine)
{
    bool isQuoted = false;
    for (qsizetype index = 0; index < theLine.size(); ++index) {
        const QChar character = theLine.at(index);
        if (character == QLatin1Char('\\')) {
            if (index + 1 == theLine.size()) {
                return isQuoted ? LineEnd::OpenQuote : LineEnd::Continued;
            }
            ++index;
        } else if (character == QLatin1Char('"')) {
            isQuoted = !isQuoted;
        } else if (character == QLatin1Char(';') && !isQuoted) {
            return LineEnd::Closed;
        }
    }
    return isQuoted ? LineEnd::OpenQuote : LineEnd::Closed;
}

bool IsComment(const QString &theTrimmedLine)
{
    return theTrimmedLine.startsWith(QLatin1Char(';'));
}

bool IsSection(const QString &theTrimmedLine)
{
    return theTrimmedLine.startsWith(QLatin1Char('['));
}

// A key as QSettings reads it: "%5F" and "%U00E4" stand for their characters.
QString UnescapedKey(const QString &theKey)
{
    QString key;
    for (qsizetype index = 0; index < theKey.size(); ++index) {
        const bool isLong = theKey.mid(index + 1, 1) == QLatin1String("U");
        const qsizetype digits = isLong ? 4 : 2;
        bool isHex = false;
        const uint code = theKey.mid(index + 1 + int(isLong), digits).toUInt(&isHex, 16);
        if (theKey.at(index) == QLatin1Char('%') && isHex &&
            theKey.mid(index + 1 + int(isLong), digits).size() == digits) {
            key += QChar(char16_t(code));
            index += digits + int(isLong);
        } else {
            key += theKey.at(index);
        }
    }
    return key;
}

// The device's keys are ASCII; Unicode case folding would be costly for every line.
QString AsciiLower(QString theText)
{
    for (QChar &character : theText) {
        if (character >= QLatin1Char('A') && character <= QLatin1Char('Z')) {
            character = QChar(character.unicode() + ('a' - 'A'));
        }
    }
    return theText;
}

bool HasSeparator(const QString &theText)
{
    return theText.contains(QLatin1Char('/')) || theText.contains(QLatin1Char('\\')) ||
           theText.contains(QLatin1Char('%'));
}

} // namespace

QString ConfigFileScan::SectionName(const QString &theTrimmedLine)
{
    // QSettings ends the name at the first ']' or ';', and reads "General" in any case as the
    // top level.
    qsizetype end = 1;
    while (end < theTrimmedLine.size() && theTrimmedLine.at(end) != QLatin1Char(']') &&
           theTrimmedLine.at(end) != QLatin1Char(';')) {
        ++end;
    }
    return Trimmed(theTrimmedLine.mid(1, end - 1), true);
}

QString ConfigFileScan::Trimmed(const QString &theText, bool isKey)
{
    const auto isBlank = [isKey](QChar theCharacter) {
        return theCharacter == QLatin1Char(' ') || theCharacter == QLatin1Char('\t') ||
               (isKey && theCharacter >= QLatin1Char('\t') && theCharacter <= QLatin1Char('\r'));
    };
    qsizetype start = 0;
    qsizetype end = theText.size();
    while (start < end && isBlank(theText.at(start))) {
        ++start;
    }
    while (end > start && isBlank(theText.at(end - 1))) {
        --end;
    }
    return theText.mid(start, end - start);
}

ConfigFileScan::ConfigFileScan(const QByteArray &theContent, const QStringList &theParameterKeys)
    : myContent(theContent)
{
    if (IsUtf16(theContent)) {
        myProblem = tr("The file is UTF-16 text; save it as UTF-8 text and load it again.");
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(theContent);
    if (utf8.hasError()) {
        myIsLatin1 = true;
        text = QString::fromLatin1(theContent);
    }
    // QSettings ends a line at a carriage return too, not only at CRLF or LF.
    myLines = text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
                  .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                  .split(QLatin1Char('\n'));
    ScanLines(theParameterKeys);
}

QByteArray ConfigFileScan::ContentForReading() const
{
    return myIsLatin1 ? myLines.join(QLatin1Char('\n')).toUtf8() : myContent;
}

QString ConfigFileScan::LineText(const QString &theKey) const
{
    return myLineTexts.value(theKey);
}

void ConfigFileScan::ScanLines(const QStringList &theParameterKeys)
{
    QHash<QString, QString> parameterKeys; // by the key in lower case
    for (const QString &key : theParameterKeys) {
        parameterKeys.insert(AsciiLower(key), key);
    }
    QMap<QString, QList<int>> parameterLines;
    bool isGeneral = true; // keys before any section are top-level keys
    for (int index = 0; index < myLines.size(); ++index) {
        const QString &line = myLines.at(index);
        const QString trimmed = Trimmed(line);
        const int number = index + 1;
        if (trimmed.isEmpty() || IsComment(trimmed)) {
            continue;
        }
        const LineEnd end = EndOf(line);
        if (end != LineEnd::Closed) {
            myProblem = (end == LineEnd::OpenQuote
                             ? tr("Line %1 opens a double quote that is not closed on "
                                  "that line: %2")
                             : tr("Line %1 ends in a backslash, which joins the next "
                                  "line to it: %2"))
                            .arg(number)
                            .arg(ConfigNotice::Shown(line));
            return;
        }
        if (IsSection(trimmed)) {
            myHasKeysInOtherForms |= SectionName(trimmed).isEmpty() || HasSeparator(trimmed);
            isGeneral =
                SectionName(trimmed).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        QString key = Trimmed(line.left(equals), true);
        myHasKeysInOtherForms |= key.isEmpty() || HasSeparator(key); // "[X]" and "=1" give "X/"
        if (!isGeneral) {
            continue;
        }
        if (key.contains(QLatin1Char('%'))) {
            key = UnescapedKey(key);
        }
        const auto parameterKey = parameterKeys.constFind(AsciiLower(key));
        if (parameterKey == parameterKeys.cend()) {
            continue;
        }
#ifdef Q_OS_WIN
        // QSettings on Windows takes a key in any case for the same key: one more line of it.
        key = *parameterKey;
#endif
        if (key == *parameterKey) {
            parameterLines[key].append(number);
            myLineTexts.insert(key, Trimmed(line.mid(equals + 1))); // the last one is read
        } else {
            myRemarks.append(ConfigNotice::CaseVariantLine(key, number, *parameterKey));
        }
    }
    for (auto entry = parameterLines.cbegin(); entry != parameterLines.cend(); ++entry) {
        if (entry.value().size() > 1) {
            myRemarks.append(ConfigNotice::DuplicateLine(entry.key(), entry.value()));
        }
    }
}
