#include "settingsline.h"

#include <QRegularExpression>
#include <QStringList>
#include <QStringTokenizer>

#include <algorithm>
#include <array>

namespace
{

bool IsKeyBlank(QChar theCharacter)
{
    return theCharacter == QLatin1Char(' ') ||
           (theCharacter >= QLatin1Char('\t') && theCharacter <= QLatin1Char('\r'));
}

} // namespace

SettingsLine::Span SettingsLine::Find(QStringView theRest)
{
    enum : uchar { KeyCharacter = 1, NewLine = 2, Escape = 4, Separator = 8 };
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
        table['\n'] = NewLine;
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
    Span span;
    if (character == begin || character == end || *character != u'=') {
        span.Length = std::find(character, end, u'\n') - begin;
        return span;
    }
    const char16_t *const equals = character;
    uchar found = 0;
    for (++character; character != end; ++character) {
        if (*character < 128) {
            const uchar characterClass = classes[*character];
            if (characterClass == NewLine) {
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

// A double quote runs on to the next one across line ends, a backslash escapes the next character
// or, at the end, joins the next line; a ';' outside quotes ends the line, and at its start makes
// it a comment. After a byte order mark QSettings decodes the first line's key with it.
SettingsLine SettingsLine::Read(QStringView theLine, bool isAfterMark)
{
    SettingsLine line;
    const QStringView trimmed = TrimmedView(theLine);
    if (trimmed.isEmpty()) {
        return line;
    }
    if (trimmed.startsWith(QLatin1Char(';'))) {
        line.Use = LineUse::Comment;
        return line;
    }
    bool isQuoted = false;
    qsizetype equals = -1;
    qsizetype end = theLine.size();
    for (qsizetype index = 0; index < end; ++index) {
        const QChar character = theLine.at(index);
        if (character == QLatin1Char('\\')) {
            if (index + 1 == theLine.size()) {
                line.End = isQuoted ? LineEnd::OpenQuote : LineEnd::Continued;
                return line;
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
        line.End = LineEnd::OpenQuote;
        return line;
    }
    if (trimmed.startsWith(QLatin1Char('['))) {
        // The name ends at the first ']' of what QSettings takes of the line; "General" in
        // any case is the top level.
        QStringView name = TrimmedView(theLine.first(end)).sliced(1);
        const qsizetype close = name.indexOf(QLatin1Char(']'));
        line.Use = LineUse::Section;
        line.Key = TrimmedView(close < 0 ? name : name.first(close), true);
        return line;
    }
    if (equals < 0) {
        line.Use = LineUse::Dropped;
        return line;
    }
    QStringView key = theLine.first(equals);
    if (isAfterMark) { // the mark stands before the blanks, which stay
        while (!key.isEmpty() && IsKeyBlank(key.back())) {
            key.chop(1);
        }
    } else {
        key = WithoutMark(TrimmedView(key, true));
    }
    line.Use = LineUse::Read;
    line.Key = key;
    line.HasSeparator = HoldsSeparator(key);
    // The value as it stands, a comment after it included: the notices show the line's text.
    line.Value = DecodedValue(theLine.sliced(equals + 1));
    return line;
}

QStringView SettingsLine::TrimmedView(QStringView theText, bool isKey)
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

bool SettingsLine::ReadsAsStated(QStringView theLineText, const QVariant &theValue)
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

bool SettingsLine::HoldsSeparator(QStringView theText)
{
    return std::any_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
        return theCharacter == QLatin1Char('/') || theCharacter == QLatin1Char('\\') ||
               theCharacter == QLatin1Char('%');
    });
}

QString SettingsLine::UnescapedKey(const QString &theKey)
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

bool SettingsLine::HoldsBinaryForm(QStringView theValue)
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
