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

bool IsComment(QStringView theTrimmedLine)
{
    return theTrimmedLine.startsWith(QLatin1Char(';'));
}

bool IsSection(QStringView theTrimmedLine)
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

bool HasSeparator(QStringView theText)
{
    return theText.contains(QLatin1Char('/')) || theText.contains(QLatin1Char('\\')) ||
           theText.contains(QLatin1Char('%'));
}

// The letters that Windows programs write in 0x80 to 0x9F; the five bytes Windows leaves unused
// keep their control characters, as Windows reads them.
const char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Qt Core's own codecs do not include Windows-1252 everywhere; beyond 0x9F it is Latin-1.
QString FromWindows1252(const QByteArray &theContent)
{
    QString text(theContent.size(), Qt::Uninitialized);
    QChar *letter = text.data();
    for (const char byte : theContent) {
        const uchar code = uchar(byte);
        *letter++ = code >= 0x80 && code <= 0x9F ? QChar(Windows1252High[code - 0x80])
                                                 : QChar(char16_t(code));
    }
    return text;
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
    return TrimmedView(theText, isKey).toString();
}

QStringView ConfigFileScan::TrimmedView(QStringView theText, bool isKey)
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
    return theText.sliced(start, end - start);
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
        myIsWindows1252 = true;
        text = FromWindows1252(theContent);
    }
    // QSettings ends a line at a carriage return too, not only at CRLF or LF.
    if (text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    myLines = text.split(QLatin1Char('\n'));
    ScanLines(theParameterKeys);
}

QByteArray ConfigFileScan::ContentForReading() const
{
    return myIsWindows1252 ? myLines.join(QLatin1Char('\n')).toUtf8() : myContent;
}

QString ConfigFileScan::LineText(const QString &theKey) const
{
    return myLineTexts.value(theKey);
}

void ConfigFileScan::ScanLines(const QStringList &theParameterKeys)
{
    // By the key in lower case; every scan of a run asks for the same keys.
    thread_local QStringList cachedKeys;
    thread_local QHash<QString, QString> parameterKeys;
    if (cachedKeys != theParameterKeys) {
        cachedKeys = theParameterKeys;
        parameterKeys.clear();
        for (const QString &key : theParameterKeys) {
            parameterKeys.insert(AsciiLower(key), key);
        }
    }
    QHash<QString, QList<int>> parameterLines;
    bool isGeneral = true; // keys before any section are top-level keys
    for (int index = 0; index < myLines.size(); ++index) {
        const QString &line = myLines.at(index);
        const QStringView trimmed = TrimmedView(line);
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
            const QString name = SectionName(trimmed.toString());
            myHasKeysInOtherForms |= name.isEmpty() || HasSeparator(trimmed);
            isGeneral = name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        const QStringView keyView = TrimmedView(QStringView(line).left(equals), true);
        // "[X]" and "=1" give "X/"
        myHasKeysInOtherForms |= keyView.isEmpty() || HasSeparator(keyView);
        if (!isGeneral) {
            continue;
        }
        QString key = keyView.toString();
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
            // the last one is read
            myLineTexts.insert(key, TrimmedView(QStringView(line).sliced(equals + 1)).toString());
        } else {
            myRemarks.append(ConfigNotice::CaseVariantLine(key, number, *parameterKey));
        }
    }
    QStringList keys = parameterLines.keys();
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        const QList<int> &numbers = parameterLines[key];
        if (numbers.size() > 1) {
            myRemarks.append(ConfigNotice::DuplicateLine(key, numbers));
        }
    }
}
