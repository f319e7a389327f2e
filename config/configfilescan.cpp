#include "configfilescan.h"

#include "confignotice.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringTokenizer>

#include <algorithm>
#include <array>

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

// Where the '=' of a line "Key=value" stands whose key has only ASCII letters, digits and '_'
// and whose value has no double quote or backslash: the common line, in which the full reading
// finds nothing to refuse, no blank around the key and no separator in it. -1 for any other line.
qsizetype PlainEquals(QStringView theLine)
{
    // Every line of every load passes here: a table, not a chain of comparisons.
    static constexpr auto isKeyCharacter = [] {
        std::array<bool, 128> table{};
        for (char character = '0'; character <= '9'; ++character) {
            table[uchar(character)] = true;
        }
        for (char character = 'A'; character <= 'Z'; ++character) {
            table[uchar(character)] = true;
            table[uchar(character - 'A' + 'a')] = true;
        }
        table['_'] = true;
        return table;
    }();
    const char16_t *const begin = theLine.utf16();
    const char16_t *const end = begin + theLine.size();
    const char16_t *equals = begin;
    while (equals != end && *equals < 128 && isKeyCharacter[*equals]) {
        ++equals;
    }
    if (equals == begin || equals == end || *equals != u'=') {
        return -1;
    }
    for (const char16_t *character = equals + 1; character != end; ++character) {
        if (*character == u'"' || *character == u'\\') {
            return -1;
        }
    }
    return equals - begin;
}

constexpr QChar ByteOrderMark(0xFEFF);

// QSettings on Windows reads keys that differ only in case as one key.
#ifdef Q_OS_WIN
constexpr bool IsCaseBlind = true;
#else
constexpr bool IsCaseBlind = false;
#endif

// QSettings decodes each key and the start of each value on its own, and the decoder drops a
// byte order mark it finds first.
QStringView WithoutMark(QStringView theText)
{
    return theText.startsWith(ByteOrderMark) ? theText.sliced(1) : theText;
}

bool IsKeyBlank(QChar theCharacter)
{
    return theCharacter == QLatin1Char(' ') ||
           (theCharacter >= QLatin1Char('\t') && theCharacter <= QLatin1Char('\r'));
}

enum class LineEnd { Closed, OpenQuote, Continued };

// One line as QSettings takes it.
struct LineParts {
    ConfigFileScan::LineUse Use = ConfigFileScan::LineUse::Blank;
    LineEnd End = LineEnd::Closed;
    // A key's line: the key and the value as QSettings decodes them, blanks around them and one
    // byte order mark before them taken off.
    QStringView Key;
    QStringView Value;
    // The key holds a separator or an escape: QSettings reads it in another form.
    bool HasSeparator = false;
};

bool HasSeparator(QStringView theText)
{
    return std::any_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
        return theCharacter == QLatin1Char('/') || theCharacter == QLatin1Char('\\') ||
               theCharacter == QLatin1Char('%');
    });
}

// How QSettings reads theLine, which has no line end. A double quote runs on to the next one
// across line ends, a backslash escapes the next character or, at the end, joins the next line; a
// ';' outside quotes ends the line, and at its start makes it a comment. isAfterMark: the first
// line of a file that starts with a byte order mark, which QSettings decodes with that line's key.
LineParts ReadLine(QStringView theLine, bool isAfterMark)
{
    LineParts parts;
    qsizetype equals = PlainEquals(theLine);
    if (equals < 0) {
        const QStringView trimmed = ConfigFileScan::TrimmedView(theLine);
        if (trimmed.isEmpty()) {
            return parts;
        }
        if (trimmed.startsWith(QLatin1Char(';'))) {
            parts.Use = ConfigFileScan::LineUse::Comment;
            return parts;
        }
        bool isQuoted = false;
        qsizetype end = theLine.size();
        for (qsizetype index = 0; index < end; ++index) {
            const QChar character = theLine.at(index);
            if (character == QLatin1Char('\\')) {
                if (index + 1 == theLine.size()) {
                    parts.End = isQuoted ? LineEnd::OpenQuote : LineEnd::Continued;
                    return parts;
                }
                ++index;
            } else if (character == QLatin1Char('"')) {
                isQuoted = !isQuoted;
            } else if (isQuoted) {
                continue;
            } else if (character == QLatin1Char(';')) {
                end = index;
            } else if (character == QLatin1Char('=') && equals < 0) {
                equals = index;
            }
        }
        if (isQuoted) {
            parts.End = LineEnd::OpenQuote;
            return parts;
        }
        if (trimmed.startsWith(QLatin1Char('['))) {
            parts.Use = ConfigFileScan::LineUse::Section;
            return parts;
        }
        if (equals < 0) {
            parts.Use = ConfigFileScan::LineUse::Dropped;
            return parts;
        }
        QStringView key = theLine.first(equals);
        if (isAfterMark) { // the mark stands before the blanks, which stay
            while (!key.isEmpty() && IsKeyBlank(key.back())) {
                key.chop(1);
            }
        } else {
            key = WithoutMark(ConfigFileScan::TrimmedView(key, true));
        }
        parts.Key = key;
        parts.HasSeparator = HasSeparator(key);
        // The value as it stands, a comment after it included: the notices show the line's text.
        parts.Value = theLine.sliced(equals + 1);
    } else {
        parts.Key = theLine.first(equals);
        parts.Value = theLine.sliced(equals + 1);
    }
    parts.Use = ConfigFileScan::LineUse::Read;
    parts.Value = WithoutMark(ConfigFileScan::TrimmedView(parts.Value));
    return parts;
}

// A key as QSettings reads it: "%5F" and "%U00E4" stand for their characters, '\\' for '/'.
QString UnescapedKey(const QString &theKey)
{
    QString key;
    for (qsizetype index = 0; index < theKey.size(); ++index) {
        if (theKey.at(index) == QLatin1Char('\\')) {
            key += QLatin1Char('/');
            continue;
        }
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

// Calls theVisit with each line's number (the first is 1), its text and how QSettings reads it,
// up to the first line whose end makes QSettings read on into the next.
template <typename Visit> void ForEachLine(const QString &theText, bool hasMark, Visit &&theVisit)
{
    qsizetype start = 0;
    for (int number = 1; start <= theText.size(); ++number) {
        const qsizetype newline = theText.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = newline < 0 ? theText.size() + 1 : newline + 1;
        const QStringView line = QStringView(theText).sliced(start, next - 1 - start);
        const LineParts parts = ReadLine(line, hasMark && number == 1);
        if (!theVisit(number, line, parts) || parts.End != LineEnd::Closed) {
            return;
        }
        start = next;
    }
}

bool IsTopLevel(const QString &theSectionName)
{
    return theSectionName.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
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

bool ConfigFileScan::ReadsAsStated(QStringView theLineText, const QVariant &theValue)
{
    qsizetype quotes = 0;
    bool hasComma = false;
    for (const QChar character : theLineText) {
        if (character == QLatin1Char('\\') || character == QLatin1Char(';') ||
            character == QLatin1Char('@')) {
            return false;
        }
        quotes += character == QLatin1Char('"');
        hasComma |= character == QLatin1Char(',');
    }
    if (quotes == 0 && hasComma) {
        if (theValue.typeId() != QMetaType::QStringList) {
            return false;
        }
        const QStringList elements = theValue.toStringList();
        qsizetype index = 0;
        for (const QStringView element : QStringTokenizer(theLineText, QLatin1Char(','))) {
            if (index == elements.size() || elements.at(index++) != TrimmedView(element)) {
                return false;
            }
        }
        return index == elements.size();
    }
    const bool isWhollyQuoted = quotes == 2 && theLineText.startsWith(QLatin1Char('"')) &&
                                theLineText.endsWith(QLatin1Char('"'));
    return (quotes == 0 || isWhollyQuoted) && theValue.typeId() == QMetaType::QString &&
           theValue.toString() == Unquoted(theLineText);
}

QStringView ConfigFileScan::Unquoted(QStringView theLineText)
{
    if (theLineText.size() >= 2 && theLineText.startsWith(QLatin1Char('"')) &&
        theLineText.endsWith(QLatin1Char('"'))) {
        return theLineText.sliced(1, theLineText.size() - 2);
    }
    return theLineText;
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
    } else {
        myHasByteOrderMark = theContent.startsWith("\xEF\xBB\xBF");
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
    if (IsCaseBlind && !myCaseVariantLines.isEmpty()) {
        // Without the lines of a parameter's key in another case, which QSettings on Windows
        // would take for the parameter's own: the device does not read them.
        const QStringList lines = Lines();
        QString text = myHasByteOrderMark ? QString(ByteOrderMark) : QString();
        for (qsizetype index = 0; index < lines.size(); ++index) {
            if (!myCaseVariantLines.contains(int(index) + 1)) {
                text += lines.at(index);
            }
            if (index + 1 < lines.size()) {
                text += QLatin1Char('\n');
            }
        }
        return text.toUtf8();
    }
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
    ForEachLine(
        myText, myHasByteOrderMark,
        [&](int theNumber, QStringView theLine, const LineParts &theParts) {
            if (theParts.End != LineEnd::Closed) {
                myProblem = (theParts.End == LineEnd::OpenQuote
                                 ? tr("Line %1 opens a double quote that is not closed on "
                                      "that line: %2")
                                 : tr("Line %1 ends in a backslash, which joins the next "
                                      "line to it: %2"))
                                .arg(theNumber)
                                .arg(ConfigNotice::Shown(theLine.toString()));
                return false;
            }
            if (theParts.Use == LineUse::Section) {
                const QStringView trimmed = TrimmedView(theLine);
                const QString name = SectionName(trimmed.toString());
                myHasKeysInOtherForms |= name.isEmpty() || HasSeparator(trimmed);
                isGeneral = IsTopLevel(name);
                return true;
            }
            if (theParts.Use != LineUse::Read && theParts.Use != LineUse::Dropped) {
                return true;
            }
            // "[X]" and "=1" give "X/"
            myHasKeysInOtherForms |= theParts.Key.isEmpty() || theParts.HasSeparator;
            if (!isGeneral || theParts.Use != LineUse::Read) {
                return true;
            }
            const bool isEscaped = theParts.HasSeparator && theParts.Key.contains(QLatin1Char('%'));
            const auto exactKey = isEscaped ? exactKeys.cend() : exactKeys.constFind(theParts.Key);
            if (exactKey != exactKeys.cend()) {
                noteLine(*exactKey, theNumber, theParts.Value);
                return true;
            }
            const QString key =
                isEscaped ? UnescapedKey(theParts.Key.toString()) : theParts.Key.toString();
            const auto parameter = lowerKeys.constFind(AsciiLower(key));
            if (parameter == lowerKeys.cend()) {
                return true;
            }
            const QString &parameterKey = myParameterKeys.at(*parameter);
            if (key == parameterKey) {
                noteLine(*parameter, theNumber, theParts.Value);
            } else {
                myRemarks.append(ConfigNotice::CaseVariantLine(key, theNumber, parameterKey));
                myCaseVariantLines.append(theNumber);
            }
            return true;
        });
    QStringList keys = parameterLines.keys();
    keys.sort();
    for (const QString &key : std::as_const(keys)) {
        myRemarks.append(ConfigNotice::DuplicateLine(key, parameterLines.value(key)));
    }
}

QList<ConfigFileScan::Line> ConfigFileScan::LineUses() const
{
    QList<Line> lines;
    QString section; // with the '/' that ends it, empty for the top level
    ForEachLine(myText, myHasByteOrderMark,
                [&](int theNumber, QStringView theLine, const LineParts &theParts) {
                    Line line{theLine.toString(), theNumber, theParts.Use, {}, {}};
                    if (theParts.Use == LineUse::Section) {
                        const QString name = SectionName(TrimmedView(theLine).toString());
                        section =
                            IsTopLevel(name) ? QString()
                            : name.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0
                                ? QStringLiteral("General/")
                                : UnescapedKey(WithoutMark(name).toString()) + QLatin1Char('/');
                    } else if (theParts.Use == LineUse::Read) {
                        line.Key = section + UnescapedKey(theParts.Key.toString());
                        line.Value = theParts.Value.toString();
                    }
                    lines.append(line);
                    return true;
                });
    // Of the lines of one key QSettings takes the last. On Windows it takes a key in any case
    // for the same key, and a parameter's key only in its own case (see ContentForReading).
    const auto sameKey = [](const QString &theKey) {
        return IsCaseBlind ? theKey.toCaseFolded() : theKey;
    };
    QSet<QString> laterKeys;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->Use != LineUse::Read) {
            continue;
        }
        if ((IsCaseBlind && myCaseVariantLines.contains(line->Number)) ||
            laterKeys.contains(sameKey(line->Key))) {
            line->Use = LineUse::Dropped;
        } else {
            laterKeys.insert(sameKey(line->Key));
        }
    }
    return lines;
}
