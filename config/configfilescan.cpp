#include "configfilescan.h"

#include "confignotice.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace
{

// Notepad's "Unicode": a byte order mark, or ASCII text with a NUL byte beside every letter.
bool IsUtf16(const QByteArray &theContent)
{
    if (theContent.startsWith("\xFF\xFE") || theContent.startsWith("\xFE\xFF")) {
        return true;
    }
    const QByteArrayView head =
        QByteArrayView(theContent).first(std::min<qsizetype>(theContent.size(), 4096));
    return head.size() >= 2 && head.contains('\0') && head.count('\0') * 4 >= head.size();
}

enum class LineEnd { Closed, OpenQuote, Continued };

// How QSettings ends a line: a double quote runs on to the next one across line ends, and a
// backslash at the end joins the next line; a ';' outside quotes starts a comment.
LineEnd EndOf(QStringView theLine)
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

// Where the '=' of a line "Key=value" stands whose key has only ASCII letters, digits and '_'
// and whose value has no double quote or backslash: the common line, in which the full checks find
// nothing to refuse, no blank around the key and no separator in it. -1 for any other line.
qsizetype PlainEquals(QStringView theLine)
{
    const auto isKeyCharacter = [](QChar theCharacter) {
        return (theCharacter >= QLatin1Char('a') && theCharacter <= QLatin1Char('z')) ||
               (theCharacter >= QLatin1Char('A') && theCharacter <= QLatin1Char('Z')) ||
               (theCharacter >= QLatin1Char('0') && theCharacter <= QLatin1Char('9')) ||
               theCharacter == QLatin1Char('_');
    };
    const QChar *const begin = theLine.cbegin();
    const QChar *const equals = std::find_if_not(begin, theLine.cend(), isKeyCharacter);
    if (equals == begin || equals == theLine.cend() || *equals != QLatin1Char('=')) {
        return -1;
    }
    const bool isPlainValue = std::none_of(equals, theLine.cend(), [](QChar theCharacter) {
        return theCharacter == QLatin1Char('"') || theCharacter == QLatin1Char('\\');
    });
    return isPlainValue ? equals - begin : -1;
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
    return std::any_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
        return theCharacter == QLatin1Char('/') || theCharacter == QLatin1Char('\\') ||
               theCharacter == QLatin1Char('%');
    });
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
    : myContent(theContent), myParameterKeys(theParameterKeys),
      myParameterLines(theParameterKeys.size())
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
    if (theContent.contains('\r')) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    myText = std::move(text);
    ScanLines();
}

QByteArray ConfigFileScan::ContentForReading() const
{
    return myIsWindows1252 ? myText.toUtf8() : myContent;
}

QStringList ConfigFileScan::Lines() const
{
    return myText.split(QLatin1Char('\n'));
}

QString ConfigFileScan::LineText(const QString &theKey) const
{
    const qsizetype index = myParameterKeys.indexOf(theKey);
    return index < 0 ? QString() : LineText(index).toString();
}

void ConfigFileScan::ScanLines()
{
    // Each key's index, by the key itself and in lower case; every scan of a run asks for the
    // same keys.
    thread_local QStringList cachedKeys;
    thread_local QHash<QStringView, qsizetype> exactKeys;
    thread_local QHash<QString, qsizetype> lowerKeys;
    if (cachedKeys != myParameterKeys) {
        cachedKeys = myParameterKeys;
        exactKeys.clear();
        lowerKeys.clear();
        for (qsizetype index = 0; index < cachedKeys.size(); ++index) {
            exactKeys.insert(cachedKeys.at(index), index);
            lowerKeys.insert(AsciiLower(cachedKeys.at(index)), index);
        }
    }
    // The line numbers of each parameter's key that stands more than once.
    QHash<QString, QList<int>> parameterLines;
    const auto noteLine = [&](qsizetype theIndex, int theNumber, QStringView theValue) {
        ParameterLine &parameterLine = myParameterLines[theIndex];
        if (parameterLine.Number > 0) {
            QList<int> &numbers = parameterLines[myParameterKeys.at(theIndex)];
            if (numbers.isEmpty()) {
                numbers.append(parameterLine.Number);
            }
            numbers.append(theNumber);
        }
        parameterLine = {theValue, theNumber}; // the last one is read
    };
    bool isGeneral = true; // keys before any section are top-level keys
    qsizetype start = 0;
    for (int number = 1; start <= myText.size(); ++number) {
        const qsizetype newline = myText.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = newline < 0 ? myText.size() + 1 : newline + 1;
        const QStringView line = QStringView(myText).sliced(start, next - 1 - start);
        start = next;
        qsizetype equals = PlainEquals(line);
        QStringView keyView = line.first(std::max<qsizetype>(equals, 0));
        bool hasSeparator = false;
        if (equals < 0) {
            const QStringView trimmed = TrimmedView(line);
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
                                .arg(ConfigNotice::Shown(line.toString()));
                return;
            }
            if (IsSection(trimmed)) {
                const QString name = SectionName(trimmed.toString());
                myHasKeysInOtherForms |= name.isEmpty() || HasSeparator(trimmed);
                isGeneral = name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
                continue;
            }
            equals = line.indexOf(QLatin1Char('='));
            if (equals < 0) {
                continue;
            }
            keyView = TrimmedView(line.left(equals), true);
            // "[X]" and "=1" give "X/"
            hasSeparator = HasSeparator(keyView);
            myHasKeysInOtherForms |= keyView.isEmpty() || hasSeparator;
        }
        if (!isGeneral) {
            continue;
        }
        const QStringView valueView = TrimmedView(line.sliced(equals + 1));
        const bool isEscaped = hasSeparator && keyView.contains(QLatin1Char('%'));
        const auto exactKey = isEscaped ? exactKeys.cend() : exactKeys.constFind(keyView);
        if (exactKey != exactKeys.cend()) {
            noteLine(*exactKey, number, valueView);
            continue;
        }
        QString key = isEscaped ? UnescapedKey(keyView.toString()) : keyView.toString();
        const auto parameter = lowerKeys.constFind(AsciiLower(key));
        if (parameter == lowerKeys.cend()) {
            continue;
        }
        const QString &parameterKey = myParameterKeys.at(*parameter);
#ifdef Q_OS_WIN
        // QSettings on Windows takes a key in any case for the same key: one more line of it.
        key = parameterKey;
#endif
        if (key == parameterKey) {
            noteLine(*parameter, number, valueView);
        } else {
            myRemarks.append(ConfigNotice::CaseVariantLine(key, number, parameterKey));
        }
    }
    QStringList keys = parameterLines.keys();
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        myRemarks.append(ConfigNotice::DuplicateLine(key, parameterLines.value(key)));
    }
}
