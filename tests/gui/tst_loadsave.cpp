// Load and Save through the window, with the real file dialog and message boxes.
#include "app/mainwindow.h"
#include "config/celvariconfig.h"
#include "config/confignotice.h"
#include "config/configvalue.h"
#include "guitest.h"

#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBox>
#include <QtTest>

namespace
{

// A copy of a fixture in a folder of its own, so a test may change or delete it.
class DeviceFile
{
public:
    // theName gives the copy a name other than the fixture's; left empty, the copy keeps the
    // fixture's name.
    explicit DeviceFile(const QString &theFixture, const QString &theName = QString())
        : myPath(myDir.filePath(theName.isEmpty() ? theFixture : theName))
    {
        QFile::copy(QFINDTESTDATA("data/" + theFixture), myPath);
        // QFile::copy carries the source's permissions over, so a fixture that is read-only in the
        // source tree would give a copy that a save could not write. Owner read and write are set
        // for that reason.
        QFile::setPermissions(myPath, QFile::ReadOwner | QFile::WriteOwner);
    }
    QString Path() const { return myPath; }
    QString Folder() const { return myDir.path(); }
    // Opens its own QSettings on each call, so a test sees what is on disk at that moment and not
    // what was there before the window saved. A missing key gives an empty string.
    QString Value(const QString &theKey) const
    {
        return QSettings(myPath, QSettings::IniFormat).value(theKey).toString();
    }
    QStringList Keys() const { return QSettings(myPath, QSettings::IniFormat).allKeys(); }
    // The raw bytes, for tests that must show that a file was left alone down to its layout, which
    // a comparison of keys and values would not prove. A file that cannot be opened gives an empty
    // array.
    QByteArray Content() const
    {
        QFile file(myPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Must stay declared before myPath: members are initialized in this order, and myPath is built
    // from this folder. The folder and what is in it go away with the object.
    QTemporaryDir myDir;
    QString myPath;
};

// The answer has to be arranged before the click, because click() comes back only once the dialog
// is closed. An empty path cancels the dialog.
void LoadThroughDialog(MainWindow &theWindow, const QString &thePath)
{
    GuiTest::AnswerFileDialog(thePath);
    theWindow.findChild<QPushButton *>("btnOpen")->click();
}

// Loads through the dialog, closes whatever comes after the load and returns its title (and a
// notice's text), or nothing when nothing came.
QString LoadAnsweringNotice(MainWindow &theWindow, const QString &thePath)
{
    QString notice;
    QPointer<QTimer> noticeAnswer;
    GuiTest::AnswerFileDialog(thePath, nullptr, [&] {
        noticeAnswer = GuiTest::AnswerNextModal([&notice](QWidget *theModal) {
            notice = theModal->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(theModal)) {
                notice += QLatin1Char('\n') + box->text();
            }
            theModal->close();
        });
    });
    theWindow.findChild<QPushButton *>("btnOpen")->click();
    delete noticeAnswer;
    return notice;
}

// Clicks Save; theAnswer answers the replace question (it has details when theDetails is given).
void SaveAnswering(MainWindow &theWindow, QMessageBox::StandardButton theAnswer,
                   QString *theQuestion = nullptr, QString *theDetails = nullptr)
{
    GuiTest::AnswerMessageBox(theAnswer, theQuestion, theDetails);
    theWindow.findChild<QPushButton *>("btnSave")->click();
}

// A snapshot of the parameter values as text; two of them are compared to show that a failed or
// cancelled load left the configuration as it was.
QStringList ParameterValues(const MainWindow &theWindow)
{
    return theWindow.Config()->Values();
}

} // namespace

class TestLoadSave : public QObject
{
    Q_OBJECT

private slots:
    // Sends QStandardPaths to its test locations, so that the runs do not read or overwrite the
    // settings of whoever starts them.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        GuiTest::FailOnConnectWarnings();
        // A stored language keeps the first-start dialog away, which would otherwise come up
        // before the window with nobody to answer it. It is English because the tests compare
        // English texts.
        GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    }
    // The window stores the last directory in this file; left behind, it would set the starting
    // folder of the next test's dialog.
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void loadShowsFileAndEnablesPages();
    void cancelledLoadChangesNothing();
    void dialogStartsWhereTheLastFileWas();
    void secondLoadShowsOnlyTheSecondFile();
    void saveWithoutEditsKeepsEveryValue();
    void editedValuesAreWritten();
    void replaceQuestionCancelWritesNothing();
    void replaceQuestionListsChanges();
    void replaceQuestionSeesOutsideChanges();
    void saveDetailsAreNeverCut();
    void titleShowsUnsavedChanges();
    void deletedFileIsWrittenAfterTheQuestion_data();
    void deletedFileIsWrittenAfterTheQuestion();
    void changeDuringTheQuestionIsKept_data();
    void changeDuringTheQuestionIsKept();
    void expertKeyUntouchedInNormalMode();
    void unreadableFileWarnsAndChangesNothing_data();
    void unreadableFileWarnsAndChangesNothing();
    void unwritableFileWarns();
    void unsavedChangesOnClose_data();
    void unsavedChangesOnClose();
    void unsavedChangesBeforeAnotherLoad();
    void noQuestionWithoutChanges();
    void adjustedValuesAreReported();
    void cleanFileGivesNoNotice();
    void textTheFieldCannotHoldIsNamedAndUnsaved();
    void valuesMeetTheirEditorsInTheFilesUnits_data();
    void valuesMeetTheirEditorsInTheFilesUnits();
    void argumentAndDropLoad();
};

void TestLoadSave::loadShowsFileAndEnablesPages()
{
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    LoadThroughDialog(window, file.Path());

    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01 <CVxPILOT.cfg>"));
    QVERIFY(window.findChild<QToolBox *>("toolBox")->isEnabled());
    QVERIFY(window.findChild<QStackedWidget *>("stackedWidget")->isEnabled());
    QVERIFY(window.findChild<QPushButton *>("btnSave")->isEnabled());
    QVERIFY(window.findChild<QAction *>("action_Save")->isEnabled());
    QCOMPARE(window.findChild<QLineEdit *>("edtName")->text(), QStringLiteral("Jane Doe"));
    // The file stores pascals and the box shows hundredths of that: 101800 in QNH_Pa appears as
    // 1018.0.
    QCOMPARE(window.findChild<QDoubleSpinBox *>("edtQnh")->value(), 1018.0);
    QCOMPARE(window.findChild<QSpinBox *>("edtAltiStop")->value(), 30);
    // The box above shows 30 while the parameter still holds 2987. Filling the editors must not
    // write the rounded figure back, or a plain load would count as an edit.
    QCOMPARE(window.Config()->FlightAltLDiff()->GetValueUInt32(), 2987u);
}

void TestLoadSave::cancelledLoadChangesNothing()
{
    MainWindow window;
    const QStringList before = ParameterValues(window);
    LoadThroughDialog(window, QString());
    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01"));
    QVERIFY(!window.findChild<QPushButton *>("btnSave")->isEnabled());
    QCOMPARE(ParameterValues(window), before);
    // The settings are checked after close(), which writes them. With no file loaded the directory
    // stays at its default, a single dot.
    window.close();
    QCOMPARE(QSettings(GuiTest::AppSettingsPath(), QSettings::IniFormat)
                 .value("Global/Directory")
                 .toString(),
             QStringLiteral("."));
}

void TestLoadSave::dialogStartsWhereTheLastFileWas()
{
    DeviceFile file("CVxPILOT.cfg");
    // Filled by AnswerFileDialog with the folder in which the dialog opened, once for each of the
    // two windows.
    QString startDir;
    {
        MainWindow window;
        GuiTest::AnswerFileDialog(file.Path(), &startDir);
        window.findChild<QPushButton *>("btnOpen")->click();
        QCOMPARE(startDir, QDir::current().absolutePath());
        // Closing stores the path, which the second window then reads from the settings file. The
        // two windows share nothing else, so this shows that the folder outlives a session.
        window.close();
    }
    const QString stored = QSettings(GuiTest::AppSettingsPath(), QSettings::IniFormat)
                               .value("Global/Directory")
                               .toString();
    // After a load the full path of the file is stored, not its folder; the second dialog still
    // has to open in the folder that holds it.
    QCOMPARE(stored, QDir::toNativeSeparators(file.Path()));
#ifdef Q_OS_WIN
    // As Windows writes paths: a drive letter and backslashes only.
    QVERIFY2(QRegularExpression("^[A-Z]:\\\\[^/]+$").match(stored).hasMatch(), qPrintable(stored));
#endif
    MainWindow window;
    GuiTest::AnswerFileDialog(QString(), &startDir);
    window.findChild<QPushButton *>("btnOpen")->click();
    QCOMPARE(startDir, file.Folder());
}

void TestLoadSave::secondLoadShowsOnlyTheSecondFile()
{
    DeviceFile first("CVxPILOT.cfg");
    DeviceFile second("CVxSMALL.cfg");
    MainWindow window;
    LoadThroughDialog(window, first.Path());
    LoadThroughDialog(window, second.Path());
    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01 <CVxSMALL.cfg>"));
    // As the device reads the second file: what it lacks is the default, not the first file's.
    CelvariConfig device;
    QVERIFY(device.LoadFromFile(second.Path(), false));
    QCOMPARE(ParameterValues(window), device.Values());
    QCOMPARE(window.findChild<QLineEdit *>("edtName2")->text(), QString());

    SaveAnswering(window, QMessageBox::Save);
    const QStringList keys = second.Keys();
    for (const char *key : {"CrewMember", "GliderID", "MinLogLength", "BFreqRise"}) {
        QVERIFY2(!keys.contains(key), key);
    }
}

void TestLoadSave::saveWithoutEditsKeepsEveryValue()
{
    DeviceFile file("CVxPILOT.cfg");
    QStringList keysBefore = file.Keys();
    QMap<QString, QString> before;
    for (const QString &key : keysBefore) {
        before[key] = file.Value(key);
    }
    {
        MainWindow window;
        LoadThroughDialog(window, file.Path());
        QString details;
        SaveAnswering(window, QMessageBox::Save, nullptr, &details);
        QCOMPARE(details, QStringLiteral("No value changes."));
    }
    for (const QString &key : keysBefore) {
        QCOMPARE(file.Value(key), before.value(key));
    }
    QCOMPARE(file.Keys(), keysBefore);
}

void TestLoadSave::editedValuesAreWritten()
{
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    LoadThroughDialog(window, file.Path());
    auto *name = window.findChild<QLineEdit *>("edtName");
    // Selecting first makes the typed text replace the loaded name; otherwise it would be inserted
    // into it.
    name->selectAll();
    QTest::keyClicks(name, "Ann Air");
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1020.5);
    window.findChild<QSpinBox *>("edtLoggingIntervall")->setValue(5);
    window.findChild<QDoubleSpinBox *>("edtSinkTreshold")->setValue(-1.25);
    SaveAnswering(window, QMessageBox::Save);

    QCOMPARE(file.Value("PilotName"), QStringLiteral("Ann Air"));
    // Box values are stored times one hundred: 1020.5 becomes 102050, and further down -1.25
    // becomes -125, which also covers the sign.
    QCOMPARE(file.Value("QNH_Pa"), QStringLiteral("102050"));
    QCOMPARE(file.Value("LoggerInterval"), QStringLiteral("5"));
    QCOMPARE(file.Value("AudioSinkThr"), QStringLiteral("-125"));
    // Not edited, so it must come back as 2987 exactly. A save that took the number from the
    // altitude box would write a rounded one.
    QCOMPARE(file.Value("FlightAltLDiff"), QStringLiteral("2987"));
    QCOMPARE(file.Value("DeviceSerial"), QStringLiteral("CV-00417"));
}

void TestLoadSave::replaceQuestionCancelWritesNothing()
{
    DeviceFile file("CVxPILOT.cfg");
    const QByteArray before = file.Content();
    {
        MainWindow window;
        LoadThroughDialog(window, file.Path());
        window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
        QString question;
        SaveAnswering(window, QMessageBox::Cancel, &question);
        // The question names the folder in the platform's notation with a separator at the end,
        // and the same text is expected in the settings below.
        const QString folder = QDir::toNativeSeparators(file.Folder()) + QDir::separator();
#ifdef Q_OS_WIN
        QVERIFY2(QRegularExpression("^[A-Z]:\\\\[^/]+\\\\$").match(folder).hasMatch(),
                 qPrintable(folder));
#endif
        QCOMPARE(question, QStringLiteral("File exists\nA file with the name CVxPILOT.cfg already "
                                          "exists in folder\n%1\n\nreplace it?")
                               .arg(folder));
        QCOMPARE(file.Content(), before);
        // Cancelling the save leaves the edit unsaved, so closing asks again. Discard lets the
        // window close without writing.
        GuiTest::AnswerMessageBox(QMessageBox::Discard);
        window.close();
        // Going through Save leaves the folder here, even when the question is cancelled, whereas
        // a load alone leaves the full path of the file.
        QCOMPARE(QSettings(GuiTest::AppSettingsPath(), QSettings::IniFormat)
                     .value("Global/Directory")
                     .toString(),
                 folder);
    }
    // Compared a second time because closing with Discard must not write either.
    QCOMPARE(file.Content(), before);
}

void TestLoadSave::replaceQuestionListsChanges()
{
    DeviceFile file("CVxSMALL.cfg");
    MainWindow window;
    LoadThroughDialog(window, file.Path());
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1020.0);
    window.findChild<QLineEdit *>("edtName")->clear();
    QString details;
    SaveAnswering(window, QMessageBox::Cancel, nullptr, &details);

    QStringList expected = {"QNH_Pa: 101800 → 102000", "PilotName: Jane Doe → ",
                            "GPSMinCNO: removed"};
    for (const char *key :
         {"LoggerInterval: added, 1", "LoggerStartType: added, 0", "PressOffset: added, 0",
          "UnitAlt: added, 0", "UnitVario: added, 0", "UnitPressure: added, 0",
          "UnitTime: added, 0", "UnitSpeed: added, 0", "TimeUTCOffset: added, 0",
          "AudioVolume: added, 2", "FreqGainRise: added, 2", "PitchGainRise: added, 2"}) {
        expected << QString::fromUtf8(key);
    }
    expected.sort();
    QStringList shown = details.split('\n');
    shown.sort();
    QCOMPARE(shown, expected);
}

// Far more changes than a notice shows: the details, there to be read in full, list them all.
void TestLoadSave::saveDetailsAreNeverCut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CVxFEW01.cfg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nPilotName=Jane\n");
    file.close();
    MainWindow window;
    LoadThroughDialog(window, path);
    for (ConfigValue *parameter : window.Config()->Parameters()) {
        if (parameter->GetMaxLength() > 0) {
            parameter->SetValue(QStringLiteral("Joan"));
        } else if (!parameter->IsExpert()) {
            parameter->SetValue(parameter->GetInt() == parameter->GetMinInt()
                                    ? parameter->GetMaxInt()
                                    : parameter->GetMinInt());
        }
    }
    QString details;
    SaveAnswering(window, QMessageBox::Cancel, nullptr, &details);

    const QStringList lines = details.split('\n');
    QVERIFY2(lines.size() > ConfigNotice::MaxLines, qPrintable(details));
    QVERIFY(lines.contains("PilotName: Jane → Joan"));
    QVERIFY2(lines.filter(QRegularExpression("^\\w+: ")).size() == lines.size(),
             qPrintable(details));
}

// The desktop's mark of unsaved changes follows the values: set by an edit, gone when the value
// is back or saved.
void TestLoadSave::titleShowsUnsavedChanges()
{
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    LoadThroughDialog(window, file.Path());
    // Qt replaces the [*] in a window title with its mark when the window is modified and hides it
    // otherwise. windowTitle() returns the raw text, ShownTitle() what the user sees.
    QVERIFY(window.windowTitle().endsWith("<CVxPILOT.cfg>[*]"));
    QVERIFY(!window.isWindowModified());
    auto *qnh = window.findChild<QDoubleSpinBox *>("edtQnh");
    qnh->setValue(1000.0);
    QVERIFY(window.isWindowModified());
    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01 <CVxPILOT.cfg>*"));
    // 1018.0 is the value in the file, so the mark has to go. It depends on comparing values with
    // the file, not on whether a box was touched.
    qnh->setValue(1018.0);
    QVERIFY(!window.isWindowModified());
    qnh->setValue(1000.0);
    SaveAnswering(window, QMessageBox::Save);
    QCOMPARE(file.Value("QNH_Pa"), QStringLiteral("100000"));
    // After a save the written values are the new reference: 1000.0 was a change a moment ago and
    // is none now.
    QVERIFY(!window.isWindowModified());
}

void TestLoadSave::replaceQuestionSeesOutsideChanges()
{
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    LoadThroughDialog(window, file.Path());
    QSettings(file.Path(), QSettings::IniFormat).setValue("QNH_Pa", 99000);
    const QByteArray changed = file.Content();
    QString question;
    QString details;
    SaveAnswering(window, QMessageBox::Cancel, &question, &details);
    QVERIFY(question.startsWith("File exists\nThe file was changed by another program since it "
                                "was opened. The save keeps its changes and writes yours onto "
                                "them.\n\nA file with the name CVxPILOT.cfg"));
    QCOMPARE(details, QStringLiteral("Changed by the other program:\nQNH_Pa: 101800 → 99000\n\n"
                                     "This save changes:\nNo value changes."));
    QCOMPARE(file.Content(), changed);
}

void TestLoadSave::deletedFileIsWrittenAfterTheQuestion_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // Question and details are the same for both answers; only what is on disk afterwards differs.
    QTest::newRow("save") << QMessageBox::Save;
    QTest::newRow("cancel") << QMessageBox::Cancel;
}

// The file as it was opened is written again, with the keys the editor does not show.
void TestLoadSave::deletedFileIsWrittenAfterTheQuestion()
{
    QFETCH(QMessageBox::StandardButton, answer);
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    LoadThroughDialog(window, file.Path());
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
    // Removed after the load, so whatever a save writes for keys without an editor must come from
    // what the window remembered when it opened the file.
    QVERIFY(QFile::remove(file.Path()));

    QString question;
    QString details;
    SaveAnswering(window, answer, &question, &details);

    QVERIFY2(question.startsWith("File deleted\nThe file CVxPILOT.cfg in folder\n"),
             qPrintable(question));
    QVERIFY2(question.contains("was deleted by another program since it was opened."),
             qPrintable(question));
    // Compared with the file as it was opened. Against the missing file, every key would be listed
    // as added and the one real edit would be lost among them.
    QCOMPARE(details, QStringLiteral("QNH_Pa: 101800 → 100000"));
    if (answer == QMessageBox::Cancel) {
        // Cancel must not bring the file back, not even as an empty one.
        QVERIFY(!QFileInfo::exists(file.Path()));
        return;
    }
    QCOMPARE(file.Value("QNH_Pa"), QStringLiteral("100000"));
    QCOMPARE(file.Value("PilotName"), QStringLiteral("Jane Doe"));
    QCOMPARE(file.Value("DeviceSerial"), QStringLiteral("CV-00417"));
    QCOMPARE(file.Value("AudioFilters"), QStringLiteral("10 ,8 ,6 ,4 ,8 ,11 ,13 ,14 "));
}

void TestLoadSave::changeDuringTheQuestionIsKept_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("savedQnh");
    QTest::newRow("a key the pilot left alone") << "DeviceSerial"
                                                << "CV-00999" << QMessageBox::NoButton << "100000";
    QTest::newRow("the pilot's key, the pilot's value kept")
        << "QNH_Pa"
        << "99000" << QMessageBox::Save << "100000";
    QTest::newRow("the pilot's key, the other program's value kept")
        << "QNH_Pa"
        << "99000" << QMessageBox::Apply << "99000";
}

// Another program writes while the replace question is open: its change is kept, and only a
// key that the pilot changed too is asked about again.
void TestLoadSave::changeDuringTheQuestionIsKept()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, savedQnh);
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    LoadThroughDialog(window, file.Path());
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
    QString secondQuestion;
    QString secondDetails;
    GuiTest::AnswerNextModal([&](QWidget *theQuestion) {
        QSettings(file.Path(), QSettings::IniFormat).setValue(key, value);
        if (answer != QMessageBox::NoButton) {
            GuiTest::AnswerMessageBox(answer, &secondQuestion, &secondDetails);
        }
        qobject_cast<QMessageBox *>(theQuestion)->button(QMessageBox::Save)->click();
    });

    window.findChild<QPushButton *>("btnSave")->click();

    if (answer != QMessageBox::NoButton) {
        QVERIFY2(secondQuestion.startsWith("File changed\nYou and another program both changed "
                                           "QNH_Pa in the file CVxPILOT.cfg"),
                 qPrintable(secondQuestion));
        QVERIFY2(secondDetails.startsWith("Changed by the other program:\nQNH_Pa: 101800 → 99000"),
                 qPrintable(secondDetails));
    }
    QCOMPARE(file.Value(key == "QNH_Pa" ? "DeviceSerial" : key),
             key == "QNH_Pa" ? QStringLiteral("CV-00417") : value);
    QCOMPARE(file.Value("QNH_Pa"), savedQnh);
    // The pages show what the file holds.
    QCOMPARE(window.Config()->QNH_Pa()->GetFileText(), savedQnh);
    QVERIFY(!window.isWindowModified());
}

void TestLoadSave::expertKeyUntouchedInNormalMode()
{
    DeviceFile file("CVxPILOT.cfg");
    QSettings(file.Path(), QSettings::IniFormat)
        .setValue("AudioFilters", "1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 ");
    MainWindow window;
    LoadThroughDialog(window, file.Path());
    // The configuration does not hold the numbers just written to the file: without expert mode in
    // the settings, this key is not taken over on load. Saving must then leave the line in the
    // file alone instead of writing the window's own value over it.
    QCOMPARE(window.Config()->AudioFilters()->GetValueUInt64(), Q_UINT64_C(0x0A080604080B0D0E));
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
    SaveAnswering(window, QMessageBox::Save);
    QCOMPARE(file.Value("AudioFilters"), QStringLiteral("1 ,2 ,3 ,4 ,5 ,6 ,7 ,8 "));
    QCOMPARE(file.Value("QNH_Pa"), QStringLiteral("100000"));
}

void TestLoadSave::unreadableFileWarnsAndChangesNothing_data()
{
    QTest::addColumn<QString>("what");
    // Neither row creates a regular file: the first leaves the path empty, the second puts a
    // folder there.
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestLoadSave::unreadableFileWarnsAndChangesNothing()
{
    QFETCH(QString, what);
    DeviceFile loaded("CVxPILOT.cfg");
    QTemporaryDir temp;
    const QString path = temp.filePath("CVxBROKN.cfg");
    if (what == "folder") {
        QVERIFY(QDir().mkpath(path));
    }

    MainWindow window;
    LoadThroughDialog(window, loaded.Path());
    const QStringList before = ParameterValues(window);
    QString warning;
    GuiTest::AnswerMessageBox(QMessageBox::Ok, &warning);
    window.OpenFile(path);

    QVERIFY2(warning.contains(QDir::toNativeSeparators(path)), qPrintable(warning));
    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01 <CVxPILOT.cfg>"));
    QCOMPARE(ParameterValues(window), before);
    window.close();
    QCOMPARE(QSettings(GuiTest::AppSettingsPath(), QSettings::IniFormat)
                 .value("Global/Directory")
                 .toString(),
             QDir::toNativeSeparators(loaded.Path()));
}

void TestLoadSave::unwritableFileWarns()
{
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    LoadThroughDialog(window, file.Path());
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
    // A folder in the file's place cannot be replaced by a file, not even by root.
    QVERIFY(QFile::remove(file.Path()));
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it
    // away either. That it is still there is checked at the end.
    QVERIFY(QDir().mkpath(file.Path() + "/inside"));
    const QString warning = GuiTest::SaveForWarning(window);
    QVERIFY2(warning.contains("could not be saved"), qPrintable(warning));
    QVERIFY(QFileInfo(file.Path() + "/inside").isDir());
}

void TestLoadSave::unsavedChangesOnClose_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("savedQnh");
    // The edit to 1000.0 reaches the file as 100000 only with Save; the other two rows expect the
    // fixture's 101800.
    QTest::newRow("Save") << int(QMessageBox::Save) << true << QStringLiteral("100000");
    QTest::newRow("Discard") << int(QMessageBox::Discard) << true << QStringLiteral("101800");
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << QStringLiteral("101800");
}

void TestLoadSave::unsavedChangesOnClose()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QString, savedQnh);
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    // The window has to be visible first, as visibility is how the test tells whether close() was
    // accepted.
    window.show();
    LoadThroughDialog(window, file.Path());
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
    QString question;
    GuiTest::AnswerMessageBox(QMessageBox::StandardButton(answer), &question);
    window.close();

    QCOMPARE(question, QStringLiteral("Unsaved changes\nSave changes to CVxPILOT.cfg?"));
    QCOMPARE(window.isVisible(), !closed);
    QCOMPARE(file.Value("QNH_Pa"), savedQnh);
    // After Cancel the window is still open with its edit. It is closed here with Discard, so the
    // test ends without an open question.
    if (!closed) {
        GuiTest::AnswerMessageBox(QMessageBox::Discard);
        window.close();
    }
}

void TestLoadSave::unsavedChangesBeforeAnotherLoad()
{
    DeviceFile first("CVxPILOT.cfg");
    DeviceFile second("CVxSMALL.cfg");
    MainWindow window;
    LoadThroughDialog(window, first.Path());
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);

    QString question;
    // The question about the first file comes after the second one was chosen, so its answer is
    // armed from the file dialog's callback.
    GuiTest::AnswerFileDialog(second.Path(), nullptr,
                              [&] { GuiTest::AnswerMessageBox(QMessageBox::Cancel, &question); });
    window.findChild<QPushButton *>("btnOpen")->click();
    QCOMPARE(question, QStringLiteral("Unsaved changes\nSave changes to CVxPILOT.cfg?"));
    // Cancel gives up the load and not the edit: first file, mark and 100000 all stay.
    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01 <CVxPILOT.cfg>*"));
    QCOMPARE(window.Config()->QNH_Pa()->GetValueUInt32(), 100000u);
    GuiTest::AnswerMessageBox(QMessageBox::Discard);
    window.close();
}

void TestLoadSave::noQuestionWithoutChanges()
{
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    window.show();
    // Before the first load nothing is asked, even after an edit.
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
    // No answer is armed for either close() in this test, so a question would have nobody to
    // answer it.
    window.close();
    QVERIFY(!window.isVisible());
    window.show();
    LoadThroughDialog(window, file.Path());
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1000.0);
    // Back to the value in the file, so the edit before it leaves nothing to save.
    window.findChild<QDoubleSpinBox *>("edtQnh")->setValue(1018.0);
    window.close();
    QVERIFY(!window.isVisible());
}

void TestLoadSave::adjustedValuesAreReported()
{
    DeviceFile file("CVxADJST.cfg");
    MainWindow window;
    const QString notice = LoadAnsweringNotice(window, file.Path());
    QVERIFY(!notice.isEmpty());
    // One heading that holds for adjusted values and for a kept one alike.
    QVERIFY2(notice.startsWith("Lines not taken as they stand\nNot every line of the file was "
                               "taken as it stands:\n\n"),
             qPrintable(notice));

    const QStringList shown = notice.split('\n').filter(": ");
    QStringList expected = {"GPSMinCNO: 300 → 30",
                            "PilotName: Jonathan Maximilian Doe-Fitzgerald III → "
                            "Jonathan Maximilian Doe-Fitzgera",
                            "QNH_Pa: 'abc' is not a number; 101325 is kept",
                            "FlightAltHDiff: 1000 → 3000"};
    QStringList sortedShown = shown;
    sortedShown.sort();
    expected.sort();
    QCOMPARE(sortedShown, expected);

    // Not in the file yet: unsaved, so closing asks, until a save writes them.
    window.show();
    QVERIFY2(GuiTest::ShownTitle(window).endsWith("*"), qPrintable(GuiTest::ShownTitle(window)));
    QString question;
    GuiTest::AnswerMessageBox(QMessageBox::Cancel, &question);
    window.close();
    QVERIFY2(question.startsWith("Unsaved changes"), qPrintable(question));
    QVERIFY(window.isVisible());
    SaveAnswering(window, QMessageBox::Save);
    QVERIFY2(!GuiTest::ShownTitle(window).endsWith("*"), qPrintable(GuiTest::ShownTitle(window)));
}

void TestLoadSave::textTheFieldCannotHoldIsNamedAndUnsaved()
{
    DeviceFile file("CVxSMALL.cfg");
    {
        QFile content(file.Path());
        QVERIFY(content.open(QIODevice::Append));
        content.write("CrewMember=Ann\tBob\n");
    }
    MainWindow window;
    const QString notice = LoadAnsweringNotice(window, file.Path());
    QVERIFY(!notice.isEmpty());
    QVERIFY2(notice.contains("CrewMember"), qPrintable(notice));
    QCOMPARE(window.findChild<QLineEdit *>("edtName2")->text(), QStringLiteral("Ann Bob"));
    QCOMPARE(window.Config()->CrewMember()->GetValueString(), QStringLiteral("Ann Bob"));
    QVERIFY(window.isWindowModified());
}

void TestLoadSave::cleanFileGivesNoNotice()
{
    DeviceFile file("CVxPILOT.cfg");
    MainWindow window;
    QCOMPARE(LoadAnsweringNotice(window, file.Path()), QString());
}

void TestLoadSave::valuesMeetTheirEditorsInTheFilesUnits_data()
{
    QTest::addColumn<int>("altitude");
    // Both are 98 ft, inside the feet range, but 29 m, below the metres minimum of 30 m; 2987 cm
    // is what 98 ft stores.
    QTest::newRow("2990 cm") << 2990;
    QTest::newRow("2987 cm") << 2987;
}

void TestLoadSave::valuesMeetTheirEditorsInTheFilesUnits()
{
    QFETCH(int, altitude);
    DeviceFile file("CVxSMALL.cfg");
    QSettings settings(file.Path(), QSettings::IniFormat);
    settings.setValue("UnitAlt", 1);
    settings.setValue("FlightAltHDiff", altitude);
    settings.sync();
    MainWindow window;
    QCOMPARE(LoadAnsweringNotice(window, file.Path()), QString());
    QCOMPARE(window.findChild<QSpinBox *>("edtAltiStart")->value(), 98);
    QCOMPARE(window.Config()->FlightAltHDiff()->GetValueUInt32(), quint32(altitude));
}

void TestLoadSave::argumentAndDropLoad()
{
    DeviceFile first("CVxPILOT.cfg");
    DeviceFile second("CVxSMALL.cfg");
    MainWindow window;
    window.show();
    // The program name and the argument with a leading dash have to be passed over before the path
    // is found. The title is awaited, so the load may also happen later in the event loop.
    window.OpenFileFromArguments({"CelvariConfig", "-somestyleoption", first.Path()});
    QTRY_COMPARE(GuiTest::ShownTitle(window),
                 QStringLiteral("CelvariConfig v 1.01 <CVxPILOT.cfg>"));

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(second.Path())});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // A desktop sends the drop only if the window accepted the drag on entry. The events are sent
    // by hand here, so this has to be checked separately.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QTRY_COMPARE(GuiTest::ShownTitle(window),
                 QStringLiteral("CelvariConfig v 1.01 <CVxSMALL.cfg>"));

    QString warning;
    GuiTest::AnswerMessageBox(QMessageBox::Ok, &warning);
    // A path that does not exist gives a warning, and the file loaded by the drop stays.
    window.OpenFileFromArguments({"CelvariConfig", first.Folder() + "/CVxNONE.cfg"});
    QTRY_VERIFY(!warning.isEmpty());
    QCOMPARE(GuiTest::ShownTitle(window), QStringLiteral("CelvariConfig v 1.01 <CVxSMALL.cfg>"));
}

// Provides main() with an application object and runs the class. The moc file is included after it
// because a Q_OBJECT class defined in a source file needs its generated code in the same unit.
QTEST_MAIN(TestLoadSave)
#include "tst_loadsave.moc"
