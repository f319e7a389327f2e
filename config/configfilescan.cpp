#include "configfilescan.h"

#include "configfiletext.h"
#include "confignotice.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace
{

// QSettings on Windows reads keys that differ only in case as one key.
#ifdef Q_OS_WIN
constexpr bool IsCaseBlind = true;
#else
constexpr bool IsCaseBlind = false;
#endif

// The device's keys are ASCII; Unicode case folding would be costly for every line.
QString AsciiLower(QStringView theText)
{
    QString lower(theText.size(), Qt::Uninitialized);
    std::transform(theText.cbegin(), theText.cend(), lower.begin(), [](QChar theCharacter) {
        return theCharacter >= QLatin1Char('A') && theCharacter <= QLatin1Char('Z')
                   ? QChar(theCharacter.unicode() + ('a' - 'A'))
                   : theCharacter;
    });
    return lower;
}

bool IsTopLevel(const QString &theSectionName)
{
    return theSectionName.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool ConfigFileScan::ReadsAsStated(qsizetype theIndex, const QVariant &theValue) const
{
    const ParameterLine &line = myParameterLines.at(theIndex);
    if (line.IsLiteral) {
        return theValue.metaType().id() == QMetaType::QString &&
               *static_cast<const QString *>(theValue.constData()) == line.Text;
    }
    return SettingsLine::ReadsAsStated(line.Text, theValue);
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
        QString text = myHasByteOrderMark ? QString(SettingsLine::ByteOrderMark) : QString();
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
    const auto noteLine = [&](qsizetype theIndex, int theNumber, const SettingsLine &theParts) {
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
    SettingsLine::ForEach(
        myText, myHasByteOrderMark,
        [&](int theNumber, QStringView theLine, const SettingsLine &theParts) {
            if (theParts.End != SettingsLine::LineEnd::Closed) {
                myProblem = (theParts.End == SettingsLine::LineEnd::OpenQuote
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
                myHasKeysInOtherForms |= name.isEmpty() || SettingsLine::HoldsSeparator(
                                                               SettingsLine::TrimmedView(theLine));
                isGeneral = IsTopLevel(name);
                return true;
            }
            if (theParts.Use != LineUse::Read) {
                return true;
            }
            // QSettings decodes such a value with QDataStream, which trusts the lengths it finds:
            // a few bytes can make it claim gigabytes. No device file holds one.
            if (!theParts.IsLiteral && SettingsLine::HoldsBinaryForm(theParts.Value)) {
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
            // Most such keys are other programs': the key's own text is made only for a match.
            const QString unescaped =
                isEscaped ? SettingsLine::UnescapedKey(theParts.Key.toString()) : QString();
            const auto parameter =
                lowerKeys.constFind(AsciiLower(isEscaped ? QStringView(unescaped) : theParts.Key));
            if (parameter == lowerKeys.cend()) {
                return true;
            }
            const QString key = isEscaped ? unescaped : theParts.Key.toString();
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
    SettingsLine::ForEach(
        myText, myHasByteOrderMark,
        [&](int theNumber, QStringView theLine, const SettingsLine &theParts) {
            Line line{theLine.toString(), theNumber, theParts.Use, {}, {}};
            if (theParts.Use == LineUse::Section) {
                const QString name = theParts.Key.toString();
                section =
                    IsTopLevel(name) ? QString()
                    : name.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0
                        ? name.sliced(1) + QLatin1Char('/')
                        : SettingsLine::UnescapedKey(SettingsLine::WithoutMark(name).toString()) +
                              QLatin1Char('/');
            } else if (theParts.Use == LineUse::Read) {
                line.Key = section + SettingsLine::UnescapedKey(theParts.Key.toString());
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
