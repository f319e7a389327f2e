// The German and French catalogues cover every text of the program. lupdate merges the current
// sources and the form into a copy of each catalogue; whatever it finds new, changed or gone, and
// every translation that would show wrongly, is reported.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace
{

struct CatalogueEntry {
    QString Context;
    QString Source;
    QString Translation;
    // The type attribute of the translation element, such as "unfinished"; empty for a finished
    // translation.
    QString Type;
};

#ifdef LUPDATE_PROGRAM
// A translation's text, or for a count its forms one after the other.
QString ReadTranslation(QXmlStreamReader &theXml)
{
    QString text;
    QStringList forms;
    while (!theXml.atEnd()) {
        theXml.readNext();
        if (theXml.isEndElement() && theXml.name() == QLatin1String("translation")) {
            break;
        }
        if (theXml.isCharacters()) {
            text += theXml.text();
        } else if (theXml.isStartElement() && theXml.name() == QLatin1String("numerusform")) {
            forms << theXml.readElementText();
        }
    }
    return forms.isEmpty() ? text : forms.join(QLatin1Char(' '));
}

QList<CatalogueEntry> ReadCatalogue(const QString &thePath, QString *theError)
{
    QList<CatalogueEntry> entries;
    QFile file(thePath);
    if (!file.open(QIODevice::ReadOnly)) {
        *theError = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.append({context, QString(), QString(), QString()});
        } else if (xml.name() == QLatin1String("source")) {
            entries.last().Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entries.last().Type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().Translation = ReadTranslation(xml);
        }
    }
    if (xml.hasError()) {
        *theError = xml.errorString();
    }
    return entries;
}
#endif

QList<int> Placeholders(const QString &theText)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QList<int> numbers;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(theText)) {
        numbers.append(match.captured(1).toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// A single '&' marks the mnemonic; "&&" is a literal ampersand.
int MnemonicCount(const QString &theText)
{
    static const QRegularExpression mnemonic(QStringLiteral("(?<!&)&(?!&)"));
    int count = 0;
    for (QRegularExpressionMatchIterator it = mnemonic.globalMatch(theText); it.hasNext();
         it.next()) {
        ++count;
    }
    return count;
}

// A shortcut is built from its translated text, which only the untranslated key names give.
bool IsShortcut(const QString &theText)
{
    // The whole text must be the shortcut, without spaces: "Ctrl+S" and "Ctrl+Shift+S" match,
    // "Press Ctrl+S" does not. Only English key names match, so the test is made on the source
    // text.
    static const QRegularExpression shortcut(QStringLiteral("^(Ctrl|Shift|Alt|Meta)\\+\\S+$"));
    return shortcut.match(theText).hasMatch();
}

// A file dialog filter works only with its pattern untouched, such as "(CVx?????.cfg)".
QStringList FilePatterns(const QString &theText)
{
    static const QRegularExpression pattern(QStringLiteral("\\(([^()\\s]*\\.[^()\\s]+)\\)"));
    QStringList patterns;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(theText)) {
        patterns.append(match.captured(1));
    }
    return patterns;
}

QStringList Problems(const CatalogueEntry &theEntry)
{
    QStringList problems;
    if (theEntry.Type == QLatin1String("unfinished")) {
        problems << QStringLiteral("not translated yet");
    }
    if (theEntry.Type == QLatin1String("vanished") || theEntry.Type == QLatin1String("obsolete")) {
        problems << QStringLiteral("no longer in the sources");
    }
    if (theEntry.Translation.trimmed().isEmpty()) {
        problems << QStringLiteral("empty translation");
    }
    if (Placeholders(theEntry.Source) != Placeholders(theEntry.Translation)) {
        problems << QStringLiteral("placeholders differ");
    }
    if (theEntry.Source.count(QLatin1Char('\n')) != theEntry.Translation.count(QLatin1Char('\n'))) {
        problems << QStringLiteral("line breaks differ");
    }
    if (MnemonicCount(theEntry.Source) != MnemonicCount(theEntry.Translation)) {
        problems << QStringLiteral("mnemonic missing or added");
    }
    if (IsShortcut(theEntry.Source) && theEntry.Translation != theEntry.Source) {
        problems << QStringLiteral("shortcut changed");
    }
    if (FilePatterns(theEntry.Source) != FilePatterns(theEntry.Translation)) {
        problems << QStringLiteral("file pattern changed");
    }
    return problems;
}

#ifdef LUPDATE_PROGRAM
// The include paths and sources that lupdate reads, plus theExtraSources. Like
// update_translations it leaves out generated files that the build has not made.
bool WriteSourceList(const QString &theListPath, const QStringList &theExtraSources,
                     QString *theError)
{
    QFile library(QStringLiteral(CATALOGUE_SOURCES));
    if (!library.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *theError = QStringLiteral("cannot read %1").arg(library.fileName());
        return false;
    }
    QStringList lines;
    for (const QString &line : QString::fromUtf8(library.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("-I")) || QFileInfo(line).isFile()) {
            lines << line;
        }
    }
    QFile list(theListPath);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *theError = QStringLiteral("cannot write %1").arg(theListPath);
        return false;
    }
    list.write((lines + theExtraSources).join(QLatin1Char('\n')).toUtf8());
    return true;
}

// Merges the program's current texts, and any extra source files, into a copy of theCatalogue;
// what lupdate warns of (a tr() it cannot place in a context) goes to *theWarnings.
QList<CatalogueEntry> MergedCatalogue(const QString &theCatalogue,
                                      const QStringList &theExtraSources, QString *theError,
                                      QString *theWarnings = nullptr)
{
    QTemporaryDir workDir;
    const QString merged = workDir.filePath(theCatalogue);
    const QString sources = workDir.filePath(QStringLiteral("sources.lst"));
    if (!QFile::copy(QStringLiteral(CATALOGUE_DIR "/") + theCatalogue, merged)) {
        *theError = QStringLiteral("cannot copy %1").arg(theCatalogue);
        return {};
    }
    if (!WriteSourceList(sources, theExtraSources, theError)) {
        return {};
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LUPDATE_PROGRAM),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QLatin1Char('@') + sources, QStringLiteral("-ts"), merged});
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0) {
        *theError = QStringLiteral("lupdate failed: %1 %2")
                        .arg(lupdate.errorString(), QString::fromLocal8Bit(lupdate.readAll()));
        return {};
    }
    if (theWarnings) {
        *theWarnings = QString::fromLocal8Bit(lupdate.readAll()).trimmed();
    }
    return ReadCatalogue(merged, theError);
}

QString Report(const QList<CatalogueEntry> &theEntries)
{
    QStringList report;
    for (const CatalogueEntry &entry : theEntries) {
        const QStringList problems = Problems(entry);
        if (!problems.isEmpty()) {
            report << QStringLiteral("%1 \"%2\": %3")
                          .arg(entry.Context, entry.Source, problems.join(QStringLiteral(", ")));
        }
    }
    return report.join(QLatin1Char('\n'));
}
#endif

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests and points the standard paths at test locations, away from
    // the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

#ifdef LUPDATE_PROGRAM
    // Only where the build machine's lupdate can be started (not in a cross build).
    void coversEverySourceText_data();
    void coversEverySourceText();
    void newTextIsReported();
    void textOutsideAContextIsReported();
#endif
    void faultyTranslationsAreReported_data();
    void faultyTranslationsAreReported();
};

#ifdef LUPDATE_PROGRAM
void TestCatalogues::coversEverySourceText_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("German") << QStringLiteral("CelvariConfig_de.ts");
    QTest::newRow("French") << QStringLiteral("CelvariConfig_fr.ts");
}

void TestCatalogues::coversEverySourceText()
{
    QFETCH(QString, catalogue);
    QString error;
    QString warnings;
    const QList<CatalogueEntry> entries = MergedCatalogue(catalogue, {}, &error, &warnings);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());
    // A text lupdate warns of is one the program looks up in another context: never translated.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    const QString report = Report(entries);
    if (!report.isEmpty()) {
        qWarning().noquote() << QLatin1Char('\n') + report;
    }
    QVERIFY2(report.isEmpty(), "the catalogue does not match the sources (entries above)");
}

// Shows that the merge really notices a new text: a source file with an untranslated tr() is added
// to the program's own, and the German report must name it.
void TestCatalogues::newTextIsReported()
{
    QTemporaryDir sourceDir;
    const QString source = sourceDir.filePath(QStringLiteral("newtext.cpp"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#include <QObject>\n"
               "QString NewText() { return QObject::tr(\"A text nobody translated\"); }\n");
    // Closing flushes the buffered text; lupdate, a separate process, would otherwise find the
    // file empty or incomplete.
    file.close();

    QString error;
    const QList<CatalogueEntry> entries =
        MergedCatalogue(QStringLiteral("CelvariConfig_de.ts"), {source}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(Report(entries).contains(
        QStringLiteral("QObject \"A text nobody translated\": not translated yet")));
}

// Plain has no Q_OBJECT, so lupdate warns about its tr() call. This proves that warnings reach the
// caller, on which coversEverySourceText relies when it takes an empty string as a pass.
void TestCatalogues::textOutsideAContextIsReported()
{
    QTemporaryDir sourceDir;
    const QString source = sourceDir.filePath(QStringLiteral("nocontext.cpp"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#include <QObject>\n"
               "class Plain : public QObject {\n"
               "    QString Text() const { return tr(\"on\"); }\n"
               "};\n");
    file.close();

    QString error;
    QString warnings;
    MergedCatalogue(QStringLiteral("CelvariConfig_de.ts"), {source}, &error, &warnings);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Looks only for the macro's name, so the rest of lupdate's wording may vary.
    QVERIFY2(warnings.contains(QStringLiteral("Q_OBJECT")), qPrintable(warnings));
}
#endif

void TestCatalogues::faultyTranslationsAreReported_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("problem");
    const struct {
        const char *Name;
        const char *Source;
        const char *Translation;
        const char *Type;
        const char *Problem;
    } cases[] = {
        {"sound", "Save %1?", "%1 speichern?", "", ""},
        {"remark in brackets", "0 - very slight (very quiet air)",
         "0 - sehr schwach (sehr ruhige Luft)", "", ""},
        {"unfinished", "Pitch", "Tonhöhe", "unfinished", "not translated yet"},
        {"vanished", "Pitch", "Tonhöhe", "vanished", "no longer in the sources"},
        {"empty", "Pitch", " ", "", "empty translation"},
        {"placeholder lost", "%1: %2", "%1", "", "placeholders differ"},
        {"placeholder renumbered", "%1 in %2", "%1 in %3", "", "placeholders differ"},
        {"line break lost", "A\n\nB", "A\nB", "", "line breaks differ"},
        {"mnemonic lost", "&Load", "Laden", "", "mnemonic missing or added"},
        {"shortcut translated", "Ctrl+S", "Strg+S", "", "shortcut changed"},
        {"file pattern translated", "Celvari config (CVx?????.cfg)",
         "Celvari-Konfiguration (CVx?????.konf)", "", "file pattern changed"},
    };
    for (const auto &c : cases) {
        QTest::newRow(c.Name) << QString::fromUtf8(c.Source) << QString::fromUtf8(c.Translation)
                              << QString::fromUtf8(c.Type) << QString::fromUtf8(c.Problem);
    }
}

void TestCatalogues::faultyTranslationsAreReported()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, type);
    QFETCH(QString, problem);
    const QStringList problems = Problems({QStringLiteral("QObject"), source, translation, type});
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(", "))));
    } else {
        QVERIFY2(problems.contains(problem), qPrintable(problems.join(QStringLiteral(", "))));
    }
}

// Starts a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
