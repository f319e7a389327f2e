#include "configfilescan.h"

#include "configfiletext.h"
#include "confignotice.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringTokenizer>

#include <algorithm>
#include <array>

namespace
{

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

// A value as QSettings decodes it: without the blanks around it and a byte order mark before it.
QStringView DecodedValue(QStringView theValue)
{
    // Blanks are ' ' and '\t', both below '!': most values need no look for them.
    const bool isTrimmed = !theValue.isEmpty() && theValue.front() > u' ' && theValue.back() > u' ';
    return WithoutMark(isTrimmed ? theValue : ConfigFileScan::TrimmedView(theValue));
}

// A line of the text: its length without its line end, and where the '=' of a line "Key=value"
// stands whose key has only ASCII letters, digits and '_' and whose value has no double quote or
// backslash: the common line, in which the full reading finds nothing to refuse, no blank around
// the key and no separator in it; -1 for any other line. Of such a line, whether its value also
// has no ';', '@' or ',': then QSettings reads it as it stands.
struct LineSpan {
    qsizetype Length = 0;
    qsizetype PlainEquals = -1;
    bool IsLiteral = false;
};

// The line at the start of theRest, found in one pass over the common line.
LineSpan FindLine(QStringView theRest)
{
    enum : uchar { KeyCharacter = 1, LineEnd = 2, Escape = 4, Separator = 8 };
    // Every character of every load passes here: a table, not a chain of comparisons.
    static constexpr auto classes = [] {
        std::array<uchar, 128> table{};
        for (char character = '0'; character <= '9'; ++character) {
            table[uchar(character)] = KeyCharacter;
        }
        for (char character = 'A'; character <= 'Z'; ++character) {
            table[uchar(character)] = KeyCharacter;
            table[uchar(character - 'A' + 'a')] = KeyCharacter;
        }
        table['_'] = KeyCharacter;
        table['\n'] = LineEnd;
        table['"'] = Escape;
        table['\\'] = Escape;
        table[';'] = Separator;
        table['@'] = Separator;
        table[','] = Separator;
        return table;
    }();
    const char16_t *const begin = theRest.utf16();
    const char16_t *const end = begin + theRest.size();
    const char16_t *character = begin;
    while (character != end && *character < 128 && classes[*character] == KeyCharacter) {
        ++character;
    }
    LineSpan span;
    if (character == begin || character == end || *character != u'=') {
        span.Length = std::find(character, end, u'\n') - begin;
        return span;
    }
    const char16_t *const equals = character;
    uchar found = 0;
    for (++character; character != end; ++character) {
        if (*character < 128) {
            const uchar characterClass = classes[*character];
            if (characterClass == LineEnd) {
                break;
            }
            found |= characterClass;
        }
    }
    span.Length = character - begin;
    if ((found & Escape) == 0) {
        span.PlainEquals = equals - begin;
        span.IsLiteral = (found & Separator) == 0;
    }
    return span;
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
    // QSettings reads the value as it stands (see LineSpan).
    bool IsLiteral = false;
};

bool HasSeparator(QStringView theText)
{
    return std::any_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
        return theCharacter == QLatin1Char('/') || theCharacter == QLatin1Char('\\') ||
               theCharacter == QLatin1Char('%');
    });
}

// How QSettings reads theLine, which has no line end and is no common line (see LineSpan). A
// double quote runs on to the next one across line ends, a backslash escapes the next character
// or, at the end, joins the next line; a ';' outside quotes ends the line, and at its start makes
// it a comment. isAfterMark: the first line of a file that starts with a byte order mark, which
// QSettings decodes with that line's key.
LineParts ReadLine(QStringView theLine, bool isAfterMark)
{
    LineParts parts;
    const QStringView trimmed = ConfigFileScan::TrimmedView(theLine);
    if (trimmed.isEmpty()) {
        return parts;
    }
    if (trimmed.startsWith(QLatin1Char(';'))) {
        parts.Use = ConfigFileScan::LineUse::Comment;
        return parts;
    }
    bool isQuoted = false;
    qsizetype equals = -1;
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
        // The name ends at the first ']' of what QSettings takes of the line; "General" in
        // any case is the top level.
        QStringView name = ConfigFileScan::TrimmedView(theLine.first(end)).sliced(1);
        const qsizetype close = name.indexOf(QLatin1Char(']'));
        parts.Use = ConfigFileScan::LineUse::Section;
        parts.Key = ConfigFileScan::TrimmedView(close < 0 ? name : name.first(close), true);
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
    parts.Use = ConfigFileScan::LineUse::Read;
    parts.Key = key;
    parts.HasSeparator = HasSeparator(key);
    // The value as it stands, a comment after it included: the notices show the line's text.
    parts.Value = DecodedValue(theLine.sliced(equals + 1));
    return parts;
}

// The common line as QSettings reads it: the key as it stands, even on a first line after a
// byte order mark, which the key does not start with.
LineParts ReadPlainLine(QStringView theLine, const LineSpan &theSpan)
{
    LineParts parts;
    parts.Use = ConfigFileScan::LineUse::Read;
    parts.Key = theLine.first(theSpan.PlainEquals);
    parts.Value = DecodedValue(theLine.sliced(theSpan.PlainEquals + 1));
    parts.IsLiteral = theSpan.IsLiteral;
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

// Calls theVisit with each line's number (the first is 1), its text and how QSettings reads it,
// up to the first line whose end makes QSettings read on into the next.
template <typename Visit> void ForEachLine(const QString &theText, bool hasMark, Visit &&theVisit)
{
    qsizetype start = 0;
    for (int number = 1; start <= theText.size(); ++number) {
        const LineSpan span = FindLine(QStringView(theText).sliced(start));
        const QStringView line = QStringView(theText).sliced(start, span.Length);
        const LineParts parts = span.PlainEquals >= 0 ? ReadPlainLine(line, span)
                                                      : ReadLine(line, hasMark && number == 1);
        if (!theVisit(number, line, parts) || parts.End != LineEnd::Closed) {
            return;
        }
        start += span.Length + 1;
    }
}

bool IsTopLevel(const QString &theSectionName)
{
    return theSectionName.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
}

// Whether a value, or an element of a list, starts with "@Variant(", the form that QSettings
// decodes as binary data, or may once its escapes are undone (an escaped "@", or an escape in the
// name after it).
bool HoldsBinaryForm(QStringView theValue)
{
    if (std::none_of(theValue.cbegin(), theValue.cend(), [](QChar theCharacter) {
            return theCharacter == QLatin1Char('@') || theCharacter == QLatin1Char('\\');
        })) {
        return false;
    }
    static const QRegularExpression binaryForm(
        QStringLiteral("^[ \\t]*\"?(?:@(?!@)|\\\\[xX]0*40|\\\\0*100)(?:Variant\\(|[^(]*\\\\)"));
    // The elements of a list: split at the commas outside quotes.
    bool isQuoted = false;
    qsizetype start = 0;
    for (qsizetype index = 0; index <= theValue.size(); ++index) {
        if (index == theValue.size() || (!isQuoted && theValue.at(index) == QLatin1Char(','))) {
            if (binaryForm.match(theValue.mid(start, index - start).toString()).hasMatch()) {
                return true;
            }
            start = index + 1;
        } else if (theValue.at(index) == QLatin1Char('"')) {
            isQuoted = !isQuoted;
        } else if (theValue.at(index) == QLatin1Char('\\')) {
            ++index; // an escaped character is never a quote or a separator
        }
    }
    return false;
}

} // namespace

QStringView ConfigFileScan::TrimmedView(QStringView theText, bool isKey)
{
    const auto isBlank = [isKey](QChar theCharacter) {
        return isKey ? IsKeyBlank(theCharacter)
                     : theCharacter == QLatin1Char(' ') || theCharacter == QLatin1Char('\t');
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
        switch (character.unicode()) {
        case u'\\':
        case u';':
        case u'@':
            return false;
        case u'"':
            ++quotes;
            break;
        case u',':
            hasComma = true;
            break;
        default:
            break;
        }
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
    return (quotes == 0 || isWhollyQuoted) && theValue.metaType().id() == QMetaType::QString &&
           *static_cast<const QString *>(theValue.constData()) == Unquoted(theLineText);
}

bool ConfigFileScan::ReadsAsStated(qsizetype theIndex, const QVariant &theValue) const
{
    const ParameterLine &line = myParameterLines.at(theIndex);
    if (line.IsLiteral) {
        return theValue.metaType().id() == QMetaType::QString &&
               *static_cast<const QString *>(theValue.constData()) == line.Text;
    }
    return ReadsAsStated(line.Text, theValue);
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
    if (ConfigFileText::IsUtf16(theContent)) {
        myProblem = tr("The file is UTF-16 text; save it as UTF-8 text and load it again.");
        return;
    }
    // Nearly every file is ASCII, which reads alike as Latin-1, far faster. (Every byte is looked
    // at, so that the compiler can look at many at once.)
    uchar allBits = 0;
    for (const char byte : theContent) {
        allBits |= uchar(byte);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = allBits < 0x80 ? QString::fromLatin1(theContent) : utf8(theContent);
    if (utf8.hasError()) {
        myIsWindows1252 = true;
        text = ConfigFileText::FromWindows1252(theContent);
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
    // The keys' indexes in the order in which QSettings writes them, and each key's place there:
    // in a file it wrote, each line holds the key after the last one found.
    thread_local QList<qsizetype> sortedKeys;
    thread_local QList<qsizetype> sortedPlaces;
    if (cachedKeys != myParameterKeys) {
        cachedKeys = myParameterKeys;
        exactKeys.clear();
        lowerKeys.clear();
        sortedKeys.resize(cachedKeys.size());
        sortedPlaces.resize(cachedKeys.size());
        for (qsizetype index = 0; index < cachedKeys.size(); ++index) {
            exactKeys.insert(cachedKeys.at(index), index);
            lowerKeys.insert(AsciiLower(cachedKeys.at(index)), index);
            sortedKeys[index] = index;
        }
        std::sort(sortedKeys.begin(), sortedKeys.end(), [](qsizetype theLeft, qsizetype theRight) {
            return cachedKeys.at(theLeft) < cachedKeys.at(theRight);
        });
        for (qsizetype place = 0; place < sortedKeys.size(); ++place) {
            sortedPlaces[sortedKeys.at(place)] = place;
        }
    }
    qsizetype nextPlace = 0;
    // The line numbers of each parameter's key that stands more than once.
    QHash<QString, QList<int>> parameterLines;
    const auto noteLine = [&](qsizetype theIndex, int theNumber, const LineParts &theParts) {
        ParameterLine &parameterLine = myParameterLines[theIndex];
        if (parameterLine.Number > 0) {
            QList<int> &numbers = parameterLines[myParameterKeys.at(theIndex)];
            if (numbers.isEmpty()) {
                numbers.append(parameterLine.Number);
            }
            numbers.append(theNumber);
        }
        parameterLine = {theParts.Value, theNumber, theParts.IsLiteral}; // the last one is read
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
                const QString name = theParts.Key.toString();
                myHasKeysInOtherForms |= name.isEmpty() || HasSeparator(TrimmedView(theLine));
                isGeneral = IsTopLevel(name);
                return true;
            }
            if (theParts.Use != LineUse::Read) {
                return true;
            }
            // QSettings decodes such a value with QDataStream, which trusts the lengths it finds:
            // a few bytes can make it claim gigabytes. No device file holds one.
            if (HoldsBinaryForm(theParts.Value)) {
                myProblem = tr("Line %1 holds a value in Qt's binary form (@Variant), which this "
                               "editor does not read: %2")
                                .arg(theNumber)
                                .arg(ConfigNotice::Shown(theLine.toString()));
                return false;
            }
            // "[X]" and "=1" give "X/"
            myHasKeysInOtherForms |= theParts.Key.isEmpty() || theParts.HasSeparator;
            if (!isGeneral) {
                return true;
            }
            const bool isEscaped = theParts.HasSeparator && theParts.Key.contains(QLatin1Char('%'));
            if (!isEscaped && nextPlace < sortedKeys.size() &&
                theParts.Key == myParameterKeys.at(sortedKeys.at(nextPlace))) {
                noteLine(sortedKeys.at(nextPlace++), theNumber, theParts);
                return true;
            }
            const auto exactKey = isEscaped ? exactKeys.cend() : exactKeys.constFind(theParts.Key);
            if (exactKey != exactKeys.cend()) {
                nextPlace = sortedPlaces.at(*exactKey) + 1;
                noteLine(*exactKey, theNumber, theParts);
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
                noteLine(*parameter, theNumber, theParts);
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
                        const QString name = theParts.Key.toString();
                        section =
                            IsTopLevel(name) ? QString()
                            : name.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0
                                ? name.sliced(1) + QLatin1Char('/')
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
