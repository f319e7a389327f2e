#ifndef SETTINGSLINE_H
#define SETTINGSLINE_H

#include <QChar>
#include <QString>
#include <QStringView>
#include <QVariant>

// One line of a configuration file as QSettings reads it, and the forms of the texts on it. This
// is the one place that knows how QSettings reads a line.
class SettingsLine
{
public:
    // How QSettings takes a line: Read is a key's line whose value it reads; Dropped is a line
    // it reads nothing from (no '=', a key that a later line repeats, on Windows a parameter's
    // key in another case), which a rewrite drops.
    enum class LineUse { Blank, Comment, Section, Read, Dropped };
    // How a line ends: closed, or so that QSettings reads on into the next line.
    enum class LineEnd { Closed, OpenQuote, Continued };

    static constexpr QChar ByteOrderMark = QChar(0xFEFF);

    LineUse Use = LineUse::Blank;
    LineEnd End = LineEnd::Closed;
    // A key's line: the key and the value as QSettings decodes them, blanks around them and one
    // byte order mark before them taken off. A section's line: the section's name as Key.
    QStringView Key;
    QStringView Value;
    // The key holds a separator or an escape: QSettings reads it in another form.
    bool HasSeparator = false;
    // QSettings reads the value as it stands: no quotes, escapes, comment, list or "@" form.
    bool IsLiteral = false;

    // Calls theVisit with each line's number (the first is 1), its text without its line end
    // and how QSettings reads it, up to the first line whose end makes QSettings read on into the
    // next or for which theVisit returns false. hasMark: theText comes from a file that starts
    // with a byte order mark, which QSettings decodes with the first line's key.
    template <typename Visit>
    static void ForEach(const QString &theText, bool hasMark, Visit &&theVisit);

    // theText without the blanks that QSettings takes off a line or a value (spaces and tabs),
    // or with isKey, off a key (all ASCII white space).
    static QStringView TrimmedView(QStringView theText, bool isKey = false);
    // QSettings decodes each key and the start of each value on its own, and the decoder drops a
    // byte order mark it finds first.
    static QStringView WithoutMark(QStringView theText);
    // Whether theValue is how QSettings reads theLineText (a line's Value) in the common forms:
    // plain, a list of plain elements, or wholly quoted; false for the forms left to QSettings
    // alone (escapes, comments, "@" forms, inner quotes).
    static bool ReadsAsStated(QStringView theLineText, const QVariant &theValue);
    // The text of a line's value without the double quotes around all of it.
    static QStringView Unquoted(QStringView theLineText);
    // Whether theText has a character that QSettings reads in a key or a section name as a
    // separator or an escape.
    static bool HoldsSeparator(QStringView theText);
    // A key as QSettings reads it: "%5F" and "%U00E4" stand for their characters, '\\' for '/'.
    static QString UnescapedKey(const QString &theKey);
    // Whether a value, or an element of a list, starts with "@Variant(", the form that QSettings
    // decodes as binary data, or may once its escapes are undone (an escaped "@", or an escape
    // in the name after it).
    static bool HoldsBinaryForm(QStringView theValue);

private:
    // A line of the text: its length without its line end, and where the '=' of a line
    // "Key=value" stands whose key has only ASCII letters, digits and '_' and whose value has no
    // double quote or backslash: the common line, in which the full reading finds nothing to
    // refuse, no blank around the key and no separator in it; -1 for any other line. Of such a
    // line, whether its value also has no ';', '@' or ',': then QSettings reads it as it stands.
    struct Span {
        qsizetype Length = 0;
        qsizetype PlainEquals = -1;
        bool IsLiteral = false;
    };
    // The line at the start of theRest, found in one pass over the common line.
    static Span Find(QStringView theRest);
    // How QSettings reads theLine, which has no line end and is no common line. isAfterMark: the
    // first line of a file that starts with a byte order mark.
    static SettingsLine Read(QStringView theLine, bool isAfterMark);
    // The common line as QSettings reads it: the key as it stands, even on a first line after a
    // byte order mark, which the key does not start with.
    static SettingsLine ReadPlain(QStringView theLine, const Span &theSpan);
    // A value as QSettings decodes it: without the blanks around it and a byte order mark
    // before it.
    static QStringView DecodedValue(QStringView theValue);
};

// Every line and value of every load passes through these: defined where the compiler can fold
// them in.

inline QStringView SettingsLine::WithoutMark(QStringView theText)
{
    return theText.startsWith(ByteOrderMark) ? theText.sliced(1) : theText;
}

inline QStringView SettingsLine::Unquoted(QStringView theLineText)
{
    if (theLineText.size() >= 2 && theLineText.startsWith(QLatin1Char('"')) &&
        theLineText.endsWith(QLatin1Char('"'))) {
        return theLineText.sliced(1, theLineText.size() - 2);
    }
    return theLineText;
}

inline QStringView SettingsLine::DecodedValue(QStringView theValue)
{
    // Blanks are ' ' and '\t', both below '!': most values need no look for them.
    const bool isTrimmed = !theValue.isEmpty() && theValue.front() > u' ' && theValue.back() > u' ';
    return WithoutMark(isTrimmed ? theValue : TrimmedView(theValue));
}

inline SettingsLine SettingsLine::ReadPlain(QStringView theLine, const Span &theSpan)
{
    SettingsLine line;
    line.Use = LineUse::Read;
    line.Key = theLine.first(theSpan.PlainEquals);
    line.Value = DecodedValue(theLine.sliced(theSpan.PlainEquals + 1));
    line.IsLiteral = theSpan.IsLiteral;
    return line;
}

template <typename Visit>
void SettingsLine::ForEach(const QString &theText, bool hasMark, Visit &&theVisit)
{
    qsizetype start = 0;
    for (int number = 1; start <= theText.size(); ++number) {
        const Span span = Find(QStringView(theText).sliced(start));
        const QStringView text = QStringView(theText).sliced(start, span.Length);
        const SettingsLine line =
            span.PlainEquals >= 0 ? ReadPlain(text, span) : Read(text, hasMark && number == 1);
        if (!theVisit(number, text, line) || line.End != LineEnd::Closed) {
            return;
        }
        start += span.Length + 1;
    }
}

#endif // SETTINGSLINE_H
