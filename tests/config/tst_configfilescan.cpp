// The line checks against their oracle: each edge line read both by the checks and by QSettings.
#include "config/configfilescan.h"
#include "config/confignotice.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The keys the scan is asked for and the test compares one by one. GliderType is among them, so
// the appended NextLine is compared as well as the edge line.
const QStringList Keys = {"PilotName", "GliderType", "QNH_Pa"};

// The line after the edge line: a line of its own (in the section the edge line leaves open)
// unless the edge line runs on into it.
const QByteArray NextLine = "GliderType=Next\n";

bool ReadsNextLine(const QSettings &theSettings)
{
    bool isRead = false;
    for (const QString &key : theSettings.allKeys()) {
        if (key.isEmpty()) { // from "=value", which QSettings warns about when asked
            continue;
        }
        const QString value = theSettings.value(key).toString();
        // Keys after an empty section name ("[]") have no value that QSettings can read.
        if (key.section('/', -1) == "GliderType" && (value == "Next" || value.isNull())) {
            isRead = true;
        } else if (value.contains("GliderType")) {
            return false;
        }
    }
    return isRead;
}

// True for a text without the characters listed here, so that both readings can be compared letter
// by letter. "Anna,Bob" is not plain: QSettings makes a list of it, and toString() does not give
// the line's text back. An empty text is plain, since none_of holds for an empty range.
bool IsPlain(const QString &theText)
{
    return std::none_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
        return QStringLiteral("\"\\;,%@").contains(theCharacter);
    });
}

} // namespace

class TestConfigFileScan : public QObject
{
    Q_OBJECT

private slots:
    void linesReadAsQSettingsReadsThem_data();
    void linesReadAsQSettingsReadsThem();
    void remarksNameTheLines_data();
    void remarksNameTheLines();

private:
    // Removed with its files when the test object goes, so the files of earlier rows lie beside
    // the current one until then.
    QTemporaryDir myDir;
    int myFileCount = 0;
};

void TestConfigFileScan::linesReadAsQSettingsReadsThem_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("plain") << QByteArray("[General]\nPilotName=Anna\n");
    QTest::newRow("no section") << QByteArray("PilotName=Anna\n");
    QTest::newRow("blanks around") << QByteArray(" \tPilotName \t= \tAnna \t\n");
    QTest::newRow("vertical tab and form feed around the key")
        << QByteArray("\v\fPilotName\v\f=Anna\n");
    QTest::newRow("form feed around the value") << QByteArray("PilotName=\fAnna\f\n");
    QTest::newRow("CRLF") << QByteArray("[General]\r\nPilotName=Anna\r\n");
    QTest::newRow("CR alone ends a line") << QByteArray("PilotName=Anna\rQNH_Pa=99000\r");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFPilotName=Anna\n");
    QTest::newRow("byte order mark before the section")
        << QByteArray("\xEF\xBB\xBF[General]\nPilotName=Anna\n");
    QTest::newRow("comment line") << QByteArray(";PilotName=Anna\n");
    QTest::newRow("indented comment") << QByteArray("  ;PilotName=Anna\n");
    QTest::newRow("hash line") << QByteArray("#PilotName=Anna\n");
    QTest::newRow("hash key") << QByteArray("#x=1\nPilotName=Anna\n");
    QTest::newRow("comment after the value") << QByteArray("PilotName=Anna ;Bob\n");
    QTest::newRow("quoted") << QByteArray("PilotName=\"Anna;Bob\"\n");
    QTest::newRow("quoted with blanks") << QByteArray("PilotName= \" Anna \" \n");
    QTest::newRow("escaped quote") << QByteArray("PilotName=\"An\\\"na\"\n");
    QTest::newRow("open quote") << QByteArray("PilotName=\"Anna\n");
    QTest::newRow("open quote after a comment sign") << QByteArray("PilotName=Anna;\"\n");
    QTest::newRow("quote in a comment line") << QByteArray(";\"\n");
    QTest::newRow("backslash at the end") << QByteArray("PilotName=Anna\\\n");
    QTest::newRow("escaped backslash at the end") << QByteArray("PilotName=Anna\\\\\n");
    QTest::newRow("backslash in a comment line") << QByteArray(";x\\\n");
    QTest::newRow("backslash at the end of a section line") << QByteArray("[General]\\\n");
    QTest::newRow("quote in a section line") << QByteArray("[Gen\"eral]\nPilotName=Anna\n");
    QTest::newRow("no equals sign, backslash at the end") << QByteArray("PilotName\\\n");
    QTest::newRow("no equals sign, open quote") << QByteArray("Pilot\"Name\n");
    QTest::newRow("quote in the key") << QByteArray("Pilot\"Name=Anna\n");
    QTest::newRow("list") << QByteArray("PilotName=Anna,Bob\n");
    QTest::newRow("no equals sign") << QByteArray("PilotName\n");
    QTest::newRow("equals sign in the value") << QByteArray("PilotName=a=b\n");
    QTest::newRow("empty value") << QByteArray("PilotName=\n");
    QTest::newRow("empty key") << QByteArray("=Anna\nPilotName=Anna\n");
    QTest::newRow("key in another case") << QByteArray("pilotname=Anna\n");
    QTest::newRow("escaped key") << QByteArray("%50ilotName=Anna\n");
    QTest::newRow("long escape in a key") << QByteArray("%U0050ilotName=Anna\n");
    QTest::newRow("broken escape in a key") << QByteArray("%5ilotName=Anna\n");
    QTest::newRow("key with a slash") << QByteArray("General/PilotName=Anna\n");
    QTest::newRow("key twice") << QByteArray("PilotName=Anna\nPilotName=Bob\n");
    QTest::newRow("section in lower case") << QByteArray("[general]\nPilotName=Anna\n");
    QTest::newRow("section with blanks") << QByteArray("[ General ]\nPilotName=Anna\n");
    QTest::newRow("section ended by a semicolon") << QByteArray("[General;x]\nPilotName=Anna\n");
    QTest::newRow("section not closed") << QByteArray("[General\nPilotName=Anna\n");
    QTest::newRow("empty section") << QByteArray("[]\nPilotName=Anna\n");
    QTest::newRow("other section") << QByteArray("[Logbook]\nPilotName=Anna\n");
    QTest::newRow("back to General") << QByteArray("[Logbook]\nx=1\n[General]\nPilotName=Anna\n");
    QTest::newRow("section with a slash") << QByteArray("[General/Sub]\nPilotName=Anna\n");
    QTest::newRow("indented section") << QByteArray("  [Logbook]\nPilotName=Anna\n");
    QTest::newRow("number with blanks") << QByteArray("QNH_Pa=  101325  \n");
    // On either side of the common line "Key=value", which the checks read on a short way.
    QTest::newRow("blank before the equals sign") << QByteArray("PilotName =Anna\n");
    QTest::newRow("tab after the value") << QByteArray("PilotName=Anna\t\n");
    QTest::newRow("key with a dot") << QByteArray("Pilot.Name=Anna\nPilotName=Bob\n");
    QTest::newRow("key with a hyphen") << QByteArray("Pilot-Name=Anna\n");
    QTest::newRow("key with a letter beyond ASCII") << QByteArray("PilotN\xC3\xA4me=Anna\n");
    QTest::newRow("key with a percent sign") << QByteArray("Pilot%4Eame=Anna\n");
    QTest::newRow("two equals signs") << QByteArray("PilotName==Anna\n");
    QTest::newRow("quote in the value") << QByteArray("PilotName=An\"na\"\n");
    QTest::newRow("open quote in the value") << QByteArray("PilotName=An\"na\n");
    QTest::newRow("backslash in the value") << QByteArray("PilotName=An\\na\n");
    QTest::newRow("backslash at the end of a value") << QByteArray("QNH_Pa=1\\\n");
    QTest::newRow("comment sign in the value") << QByteArray("PilotName=An;\"na\n");
    QTest::newRow("percent sign and slash in the value") << QByteArray("PilotName=5%/x\n");
    QTest::newRow("plain line in another section")
        << QByteArray("[Logbook]\nPilotName=Anna\n[General]\nQNH_Pa=99000\n");
    QTest::newRow("plain line twice") << QByteArray("QNH_Pa=99000\nQNH_Pa=99001\n");
    QTest::newRow("plain line in another case") << QByteArray("QNH_PA=99000\n");
    QTest::newRow("Latin-1") << QByteArray("PilotName=J\xFCrgen\n");
    QTest::newRow("comment sign inside an open quote")
        << QByteArray("PilotName=\"Anna;Bob\nQNH_Pa=100000\n");
    QTest::newRow("key twice from the first line")
        << QByteArray("QNH_Pa=100000\nPilotName=Anna\nQNH_Pa=101000\n");
    QTest::newRow("key twice, the second in other words")
        << QByteArray("QNH_Pa=100000\n QNH_Pa = 101000 \n");
    QTest::newRow("key twice across a section")
        << QByteArray("QNH_Pa=100000\n[Logbook]\nQNH_Pa=1\n[General]\nQNH_Pa=101000\n");
    QTest::newRow("foreign key twice in a section") << QByteArray("[Logbook]\nx=1\nx=2\n");
    QTest::newRow("empty key in a section") << QByteArray("[Logbook]\n=1\n");
    QTest::newRow("separators in a section name") << QByteArray("[a%2Fb\\\\c]\nx=1\n");
    QTest::newRow("escaped comment sign in a section name")
        << QByteArray("[Log\\;book ; x]\nPilotName=Anna\n");
    QTest::newRow("quoted comment sign in a section name")
        << QByteArray("[Log\";\"book]\nPilotName=Anna\n");
    QTest::newRow("escaped section name") << QByteArray("[%47eneral]\nPilotName=Anna\n");
    QTest::newRow("section named %General") << QByteArray("[%General]\nPilotName=Anna\n");
    QTest::newRow("section named %general") << QByteArray("[%general]\nPilotName=Anna\n");
    QTest::newRow("escaped equals sign in the key") << QByteArray("QNH_Pa\\=x=1\n");
    QTest::newRow("equals sign in a quoted key") << QByteArray("\"QNH_Pa=\"=1\n");
    QTest::newRow("comment sign before the equals sign") << QByteArray("QNH_Pa;=1\n");
    // QSettings decodes each key and each value on its own, and the decoder takes a byte order
    // mark at their start for the mark of a text.
    QTest::newRow("byte order mark for a value") << QByteArray("QNH_Pa=\xEF\xBB\xBF\n");
    QTest::newRow("byte order mark and blanks before a value")
        << QByteArray("PilotName= \xEF\xBB\xBF Anna \n");
    QTest::newRow("byte order mark inside a value") << QByteArray("PilotName=An\xEF\xBB\xBFna\n");
    QTest::newRow("byte order mark before a list element")
        << QByteArray("PilotName=Anna,\xEF\xBB\xBF"
                      "Bob\n");
    QTest::newRow("byte order mark before a key on a later line")
        << QByteArray("\n\xEF\xBB\xBFPilotName=Anna\n");
    QTest::newRow("byte order mark before a key after a stray bracket")
        << QByteArray("]\n\xEF\xBB\xBFQNH_Pa=\n");
    QTest::newRow("blanks and a byte order mark before a key")
        << QByteArray("x=1\n \xEF\xBB\xBF QNH_Pa=1\n");
    QTest::newRow("two byte order marks at the start")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFPilotName=Anna\n");
    QTest::newRow("byte order mark, then blanks before the key")
        << QByteArray("\xEF\xBB\xBF PilotName=Anna\n");
    QTest::newRow("byte order mark before a section on a later line")
        << QByteArray("x=1\n\xEF\xBB\xBF[Logbook]\nPilotName=Anna\n");
    QTest::newRow("byte order mark in a section name")
        << QByteArray("[\xEF\xBB\xBFGeneral]\nPilotName=Anna\n");
    QTest::newRow("byte order mark before a section name")
        << QByteArray("[ \xEF\xBB\xBFLogbook]\nx=1\n");
}

void TestConfigFileScan::linesReadAsQSettingsReadsThem()
{
    QFETCH(QByteArray, content);
    const QByteArray file = content + NextLine;
    const ConfigFileScan scan(file, Keys);

    // A new name for each row: QSettings keeps what it read of a path.
    const QString path = myDir.filePath(QStringLiteral("CVx%1.cfg").arg(++myFileCount));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(scan.ContentForReading());
    out.close();
    const QSettings settings(path, QSettings::IniFormat);

    // A refused file is one that QSettings would misread past the edge line.
    const bool readsNextLine = ReadsNextLine(settings);
    QCOMPARE(scan.Problem().isNull(), readsNextLine);
    if (!readsNextLine) {
        return;
    }
    for (const QString &key : Keys) {
        const QString lineText = scan.LineText(key);
        QCOMPARE(lineText.isNull(), !settings.contains(key));
        // Where QSettings changes nothing of the text, the checks see the very value.
        if (!lineText.isNull() && IsPlain(lineText)) {
            QCOMPARE(settings.value(key).toString(), lineText);
        }
    }
    // Each key that QSettings reads comes from the one line that the scan says it reads, with
    // its value where QSettings takes it as it stands.
    QStringList readKeys;
    for (const ConfigFileScan::Line &line : scan.LineUses()) {
        if (line.Use != ConfigFileScan::LineUse::Read) {
            continue;
        }
        readKeys.append(line.Key);
        if (!line.Key.isEmpty() && IsPlain(line.Value) && !line.Key.contains('/')) {
            QCOMPARE(settings.value(line.Key).toString(), line.Value);
        }
    }
    QStringList settingsKeys = settings.allKeys();
#ifdef Q_OS_WIN
    // Keys that differ only in case are one key there.
    for (QStringList *keys : {&readKeys, &settingsKeys})
        std::transform(keys->begin(), keys->end(), keys->begin(),
                       [](const QString &theKey) { return theKey.toCaseFolded(); });
#endif
    readKeys.sort();
    settingsKeys.sort();
    QCOMPARE(readKeys, settingsKeys);
}

// The notice names a parameter's key that stands twice with all its lines and the line read, and
// a key in another case with its line.
void TestConfigFileScan::remarksNameTheLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("remarks");
    QTest::newRow("once") << QByteArray("QNH_Pa=100000\n") << QStringList();
    QTest::newRow("twice from the first line")
        << QByteArray("QNH_Pa=100000\nPilotName=Anna\nQNH_Pa=101000\n")
        << QStringList{ConfigNotice::DuplicateLine("QNH_Pa", {1, 3})};
    QTest::newRow("three times") << QByteArray("[General]\nQNH_Pa=1\nQNH_Pa=2\n QNH_Pa = 3\n")
                                 << QStringList{ConfigNotice::DuplicateLine("QNH_Pa", {2, 3, 4})};
    QTest::newRow("in another section too")
        << QByteArray("QNH_Pa=1\n[Logbook]\nQNH_Pa=2\n") << QStringList();
    QTest::newRow("in another case")
        << QByteArray("QNH_Pa=1\nqnh_pa=2\n")
        << QStringList{ConfigNotice::CaseVariantLine("qnh_pa", 2, "QNH_Pa")};
    QTest::newRow("in another case on the first line, after a byte order mark")
        << QByteArray("\xEF\xBB\xBFPILOTNAME=Anna\n")
        << QStringList{ConfigNotice::CaseVariantLine("PILOTNAME", 1, "PilotName")};
}

void TestConfigFileScan::remarksNameTheLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, remarks);
    QCOMPARE(ConfigFileScan(content, Keys).Remarks(), remarks);
}

// Runs the test with a QCoreApplication, so it needs no display.
QTEST_GUILESS_MAIN(TestConfigFileScan)
#include "tst_configfilescan.moc"
