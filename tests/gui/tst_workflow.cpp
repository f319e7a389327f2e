// Open from the instrument, Save As, undo and redo, and the device defaults, through the window
// with its real dialogs.
#include "app/mainwindow.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "guitest.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QToolBox>
#include <QtTest>

namespace
{

// What the window shows with no file open. The tests append " <name>" for the open file and a
// final "*" for unsaved changes, after ShownTitle has resolved the placeholder.
const QString Title = QStringLiteral("CelvariConfig v 1.01");

// Gives each test a file of its own, so nothing is written to the fixtures. Failures are not
// reported here; they show up in the checks of the calling test.
QString Copy(const QString &theFixture, const QString &thePath)
{
    // QFile::copy creates no folders, and some targets lie in one that does not exist yet, such as
    // "b/sub/cvxsecnd.CFG".
    QDir().mkpath(QFileInfo(thePath).path());
    QFile::copy(QFINDTESTDATA("data/" + theFixture), thePath);
    // The copy takes over the fixture's permissions. From a read-only source tree it could not be
    // saved to otherwise.
    QFile::setPermissions(thePath, QFile::ReadOwner | QFile::WriteOwner);
    return thePath;
}

// Reads the file by its INI keys, past the window, so a check sees what was saved and not what an
// editor shows. A missing key gives an empty string.
QString Value(const QString &thePath, const QString &theKey)
{
    return QSettings(thePath, QSettings::IniFormat).value(theKey).toString();
}

// The raw bytes, for checks that a file was not touched at all. A missing file gives an empty
// array, by which saveAs() tells a new target from an existing one.
QByteArray Content(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// theName must be the action's object name: findChild gives null for an unknown one, and the
// callers use the result at once.
QAction *Action(MainWindow &theWindow, const char *theName)
{
    return theWindow.findChild<QAction *>(theName);
}

// The answer is armed first because trigger() does not return before the modal dialog is closed.
// With unsaved changes a question follows the file dialog, so loadClearsTheHistory() arms its two
// answers itself.
void Load(MainWindow &theWindow, const QString &thePath)
{
    GuiTest::AnswerFileDialog(thePath);
    Action(theWindow, "action_Load")->trigger();
}

// theNext runs while the file dialog is still open, just before the name is accepted. A box that
// follows then finds its answer already waiting.
void SaveAs(MainWindow &theWindow, const QString &thePath, const std::function<void()> &theNext)
{
    GuiTest::AnswerFileDialog(thePath, nullptr, theNext);
    Action(theWindow, "action_SaveAs")->trigger();
}

// The editor counts in the chosen pressure unit while the file holds pascals: 1000.0 in the editor
// is saved as 100000.
QDoubleSpinBox *Qnh(MainWindow &theWindow)
{
    return theWindow.findChild<QDoubleSpinBox *>("edtQnh");
}

} // namespace

class TestWorkflow : public QObject
{
    Q_OBJECT

private slots:
    // Qt's standard folders point to test locations from here on, away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        GuiTest::FailOnConnectWarnings();
        // The language is fixed because titles, questions and undo texts are compared with their
        // English wording.
        GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    }
    // Runs after a failed test too. A variable left set would send the next test to a temporary
    // folder that is gone.
    void cleanup()
    {
        qunsetenv("CELVARI_DEVICE_ROOTS");
        QFile::remove(GuiTest::AppSettingsPath());
    }

    void openFromInstrument_data();
    void openFromInstrument();
    void openFromInstrumentAsksAboutUnsavedChanges();
    void saveAs_data();
    void saveAs();
    void undoGivesBackTheStoredValue();
    void editsOfOneEditorMergeWhileItHasTheFocus();
    void undoToTheSavedStateAsksNothing();
    void loadClearsTheHistory();
    void restoreDefaults_data();
    void restoreDefaults();
    void questionsDefaultToCancel_data();
    void questionsDefaultToCancel();
};

// The first letter of a file picks one of two instrument folders. pick is the index of the file to
// choose if a list appears, and -1 cancels that list. title is what the window shows in the end;
// an empty message means that no box may appear.
void TestWorkflow::openFromInstrument_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    // Prefix and extension differ in case between the two, and the second lies one folder down:
    // both must be found.
    const QStringList two = {"a/CVxFIRST.cfg", "b/sub/cvxsecnd.CFG"};
    QTest::newRow("one") << QStringList{"a/CVxFIRST.cfg"} << -1 << Title + " <CVxFIRST.cfg>"
                         << QString();
    QTest::newRow("two, second chosen") << two << 1 << Title + " <cvxsecnd.CFG>" << QString();
    QTest::newRow("two, cancelled") << two << -1 << Title << QString();
    // Nothing here counts as an instrument's file: one has another name, the other lies two
    // folders below its root, one deeper than "b/sub/cvxsecnd.CFG", which is found.
    QTest::newRow("none") << QStringList{"a/notes.txt", "b/sub/deeper/CVxDEEP1.cfg"} << -1 << Title
                          << "Open from instrument\nNo instrument was found.";
}

void TestWorkflow::openFromInstrument()
{
    QFETCH(QStringList, files);
    QFETCH(int, pick);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QTemporaryDir first;
    QTemporaryDir second;
    qputenv("CELVARI_DEVICE_ROOTS",
            (first.path() + QDir::listSeparator() + second.path()).toLocal8Bit());
    QStringList paths;
    for (const QString &file : files) {
        const QString folder = file.startsWith('a') ? first.path() : second.path();
        paths << Copy("CVxPILOT.cfg", folder + file.mid(1));
    }
    MainWindow window;
    QString shown;
    QStringList items;
    QPointer<QTimer> answer = GuiTest::AnswerNextModal([&](QWidget *theModal) {
        if (auto *box = qobject_cast<QMessageBox *>(theModal)) {
            shown = box->windowTitle() + '\n' + box->text();
            box->accept();
            return;
        }
        auto *dialog = qobject_cast<QInputDialog *>(theModal);
        QVERIFY(dialog);
        items = dialog->comboBoxItems();
        if (pick < 0) {
            dialog->reject();
            return;
        }
        const QString wanted = QDir::toNativeSeparators(paths.at(pick)) + ')';
        for (int index = 0; index < items.size(); ++index) {
            if (items.at(index).endsWith(wanted)) {
                dialog->findChild<QComboBox *>()->setCurrentIndex(index);
            }
        }
        dialog->accept();
    });
    Action(window, "action_OpenDevice")->trigger();
    delete answer; // one file is opened without a question

    QCOMPARE(GuiTest::ShownTitle(window), title);
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    QCOMPARE(shown.isEmpty(), message.isEmpty());
    if (message.isEmpty() && files.size() == 2) {
        QCOMPARE(items.size(), 2);
        // Sorted by path, each with its volume's name.
        QStringList expected;
        for (const QString &path : paths) {
            // Where the system names no volume (in a chroot, say), the root folder stands for it;
            // a volume without a label shows its root as the system writes it ("C:\").
            const QStorageInfo volume(path);
            const QString root = path.startsWith(first.path()) ? first.path() : second.path();
            const QString name = !volume.isValid() ? QDir::toNativeSeparators(root)
                                 : volume.name().isEmpty()
                                     ? QDir::toNativeSeparators(volume.rootPath())
                                     : volume.name();
            expected << QStringLiteral("%1 (%2)").arg(name, QDir::toNativeSeparators(path));
        }
        expected.sort();
        QCOMPARE(items, expected);
    }
    QCOMPARE(Action(window, "action_Save")->isEnabled(), title != Title);
}

// The same command runs twice over one unsaved edit. Cancel must leave both the file and the edit,
// Discard must go on to the instrument's file.
void TestWorkflow::openFromInstrumentAsksAboutUnsavedChanges()
{
    QTemporaryDir instrument;
    QTemporaryDir computer;
    qputenv("CELVARI_DEVICE_ROOTS", instrument.path().toLocal8Bit());
    // A single file on the instrument, so the question about the changes is the only dialog to
    // answer.
    Copy("CVxSMALL.cfg", instrument.filePath("CVxSMALL.cfg"));
    MainWindow window;
    Load(window, Copy("CVxPILOT.cfg", computer.filePath("CVxPILOT.cfg")));
    Qnh(window)->setValue(1000.0);
    QString question;
    GuiTest::AnswerMessageBox(QMessageBox::Cancel, &question);
    Action(window, "action_OpenDevice")->trigger();
    QCOMPARE(question, QStringLiteral("Unsaved changes\nSave changes to CVxPILOT.cfg?"));
    QCOMPARE(GuiTest::ShownTitle(window), Title + " <CVxPILOT.cfg>*");
    GuiTest::AnswerMessageBox(QMessageBox::Discard);
    Action(window, "action_OpenDevice")->trigger();
    QCOMPARE(GuiTest::ShownTitle(window), Title + " <CVxSMALL.cfg>");
}

// answer is the button for the box after the file dialog, and -1 means that none is expected. Ok
// belongs to the warning about a failed save, the other two to the replace question.
void TestWorkflow::saveAs_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("isSaved");
    // The target holds another instrument's file with a key of its own (DeviceSerial).
    QTest::newRow("new file") << "CVxCOPY1.cfg" << -1 << true;
    QTest::newRow("existing file, replaced") << "CVxSMALL.cfg" << int(QMessageBox::Save) << true;
    QTest::newRow("existing file, cancelled")
        << "CVxSMALL.cfg" << int(QMessageBox::Cancel) << false;
    // The folder "gone" is never created, so the file cannot be written there.
    QTest::newRow("missing folder") << "gone/CVxCOPY1.cfg" << int(QMessageBox::Ok) << false;
}

void TestWorkflow::saveAs()
{
    QFETCH(QString, target);
    QFETCH(int, answer);
    QFETCH(bool, isSaved);
    QTemporaryDir folder;
    const QString source = Copy("CVxPILOT.cfg", folder.filePath("CVxPILOT.cfg"));
    const QByteArray sourceBefore = Content(source);
    const QString targetPath = folder.filePath(target);
    if (target == "CVxSMALL.cfg") {
        Copy("CVxSMALL.cfg", targetPath);
        QSettings(targetPath, QSettings::IniFormat).setValue("DeviceSerial", "CV-00999");
    }
    const QByteArray targetBefore = Content(targetPath);

    MainWindow window;
    window.show();
    Load(window, source);
    Qnh(window)->setValue(1000.0);
    QString question;
    SaveAs(window, targetPath, [&] {
        if (answer >= 0) {
            GuiTest::AnswerMessageBox(QMessageBox::StandardButton(answer), &question);
        }
    });

    QCOMPARE(Content(source), sourceBefore);
    if (answer == QMessageBox::Save || answer == QMessageBox::Cancel) {
        QCOMPARE(question, QStringLiteral("File exists\nA file with the name CVxSMALL.cfg already "
                                          "exists in folder\n%1\n\nreplace it?")
                               .arg(QDir::toNativeSeparators(folder.path()) + QDir::separator()));
    }
    if (answer == QMessageBox::Ok) {
        QVERIFY2(question.contains("could not be saved"), qPrintable(question));
    }
    if (!isSaved) {
        QCOMPARE(Content(targetPath), targetBefore);
        QCOMPARE(GuiTest::ShownTitle(window), Title + " <CVxPILOT.cfg>*");
        // Still the open file, still unsaved.
        GuiTest::AnswerMessageBox(QMessageBox::Cancel, &question);
        window.close();
        QVERIFY(window.isVisible());
        GuiTest::AnswerMessageBox(QMessageBox::Save);
        window.close();
        QCOMPARE(Value(source, "QNH_Pa"), QStringLiteral("100000"));
        return;
    }
    QCOMPARE(Value(targetPath, "QNH_Pa"), QStringLiteral("100000"));
    QCOMPARE(Value(targetPath, "PilotName"), QStringLiteral("Jane Doe"));
    if (!targetBefore.isEmpty()) {
        QCOMPARE(Value(targetPath, "DeviceSerial"), QStringLiteral("CV-00999"));
    }
    QCOMPARE(GuiTest::ShownTitle(window), Title + " <" + QFileInfo(target).fileName() + ">");
    // The new file is the open one: Save writes there, and nothing is left unsaved.
    window.findChild<QLineEdit *>("edtName")->setText("Ann Air");
    GuiTest::AnswerMessageBox(QMessageBox::Save);
    Action(window, "action_Save")->trigger();
    QCOMPARE(Value(targetPath, "PilotName"), QStringLiteral("Ann Air"));
    QCOMPARE(Content(source), sourceBefore);
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(QSettings(GuiTest::AppSettingsPath(), QSettings::IniFormat)
                 .value("Global/Directory")
                 .toString(),
             QDir::toNativeSeparators(folder.path()) + QDir::separator());
}

// Two steps are undone and redone, first a change of unit and then a change of value. Both the
// editor and the stored pascals are checked, since the editor's rounding can hide a changed value.
void TestWorkflow::undoGivesBackTheStoredValue()
{
    QTemporaryDir folder;
    MainWindow window;
    Load(window, Copy("CVxPILOT.cfg", folder.filePath("CVxPILOT.cfg")));
    QAction *undo = Action(window, "action_Undo");
    QAction *redo = Action(window, "action_Redo");
    QVERIFY(!undo->isEnabled());
    // 101800 Pa is 30.06 inHg, which stands for 101794 Pa: only a restore gives 101800 back.
    window.findChild<QComboBox *>("cobPressure")->setCurrentIndex(1);
    // Steps are recorded with the event loop running. Waiting here makes the unit a step of its
    // own before the value changes; the undos below go back one step at a time.
    QTRY_VERIFY(undo->isEnabled());
    Qnh(window)->setValue(29.50);
    QTRY_COMPARE(undo->text(), QStringLiteral("&Undo QNH"));
    // Read back instead of written out, as it results from converting 29.50 inHg; redo must give
    // exactly this number again.
    const quint32 edited = window.Config()->QNH_Pa()->GetValueUInt32();

    undo->trigger();
    QCOMPARE(window.Config()->QNH_Pa()->GetValueUInt32(), 101800u);
    QCOMPARE(Qnh(window)->value(), 30.06);
    QCOMPARE(redo->text(), QStringLiteral("&Redo QNH"));
    // The second undo takes back the unit: index 0 again, and 101800 Pa shows as 1018.0.
    undo->trigger();
    QCOMPARE(window.Config()->UnitPressure()->GetInt(), 0);
    QCOMPARE(Qnh(window)->value(), 1018.0);
    QCOMPARE(window.Config()->QNH_Pa()->GetValueUInt32(), 101800u);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    redo->trigger();
    redo->trigger();
    QCOMPARE(window.Config()->QNH_Pa()->GetValueUInt32(), edited);
    QCOMPARE(Qnh(window)->value(), 29.50);
    QVERIFY(!redo->isEnabled());
}

void TestWorkflow::editsOfOneEditorMergeWhileItHasTheFocus()
{
    QTemporaryDir folder;
    MainWindow window;
    window.show();
    QVERIFY(GuiTest::ActivateWindow(&window));
    Load(window, Copy("CVxPILOT.cfg", folder.filePath("CVxPILOT.cfg")));
    QVERIFY(GuiTest::ActivateWindow(&window));
    auto *name = window.findChild<QLineEdit *>("edtName");
    auto *glider = window.findChild<QLineEdit *>("edtGliderType");
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    name->selectAll();
    QTest::keyClicks(name, "Ann");
    // As between any two keystrokes of a pilot, the event loop runs.
    QCoreApplication::processEvents();
    QTest::keyClicks(name, " Air");
    QCoreApplication::processEvents();
    glider->setFocus();
    QTRY_VERIFY(glider->hasFocus());
    QTest::keyClicks(glider, "X");
    QTRY_COMPARE(Action(window, "action_Undo")->text(), QStringLiteral("&Undo Glider Type"));
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    QTest::keyClick(name, 's');
    QTRY_COMPARE(Action(window, "action_Undo")->text(), QStringLiteral("&Undo Pilot Name"));

    const struct {
        const char *Name;
        const char *Glider;
    } steps[] = {{"Ann Air", "Ozone ZenoX"}, {"Ann Air", "Ozone Zeno"}, {"Jane Doe", "Ozone Zeno"}};
    for (const auto &step : steps) {
        Action(window, "action_Undo")->trigger();
        QCOMPARE(name->text(), QString::fromUtf8(step.Name));
        QCOMPARE(glider->text(), QString::fromUtf8(step.Glider));
    }
    QVERIFY(!Action(window, "action_Undo")->isEnabled());
}

// Whether changes count as unsaved is measured against the last save, not against the load, and
// undo can cross that point in both directions.
void TestWorkflow::undoToTheSavedStateAsksNothing()
{
    QTemporaryDir folder;
    const QString path = Copy("CVxPILOT.cfg", folder.filePath("CVxPILOT.cfg"));
    MainWindow window;
    window.show();
    Load(window, path);
    Qnh(window)->setValue(1000.0);
    // One turn of the event loop, so that 1000.0 is recorded as a step before the save and not
    // merged with the 1010.0 after it.
    QTest::qWait(0);
    GuiTest::AnswerMessageBox(QMessageBox::Save);
    Action(window, "action_Save")->trigger();
    Qnh(window)->setValue(1010.0);
    QTRY_VERIFY(Action(window, "action_Undo")->text().endsWith("QNH"));
    Action(window, "action_Undo")->trigger();
    // Back at the saved 1000.0 no question may come, and none is answered here.
    window.close();
    QVERIFY(!window.isVisible());

    // Before the save the values differ from the file's.
    window.show();
    // One step further back is the loaded 1018.0, while the file now holds 1000.0, so closing has
    // to ask.
    Action(window, "action_Undo")->trigger();
    QCOMPARE(Qnh(window)->value(), 1018.0);
    QString question;
    GuiTest::AnswerMessageBox(QMessageBox::Discard, &question);
    window.close();
    QCOMPARE(question, QStringLiteral("Unsaved changes\nSave changes to CVxPILOT.cfg?"));
    QCOMPARE(Value(path, "QNH_Pa"), QStringLiteral("100000"));
}

void TestWorkflow::loadClearsTheHistory()
{
    QTemporaryDir folder;
    const QString path = Copy("CVxPILOT.cfg", folder.filePath("CVxPILOT.cfg"));
    MainWindow window;
    Load(window, path);
    Qnh(window)->setValue(1000.0);
    QTRY_VERIFY(Action(window, "action_Undo")->isEnabled());
    // The file dialog comes first and the question about the changed QNH second, so the first
    // answer arms the second.
    GuiTest::AnswerFileDialog(path, nullptr,
                              [] { GuiTest::AnswerMessageBox(QMessageBox::Discard); });
    Action(window, "action_Load")->trigger();
    // A step recorded late, while the editors take the loaded values, would appear in this turn of
    // the event loop and fail the checks.
    QTest::qWait(0);
    QVERIFY(!Action(window, "action_Undo")->isEnabled());
    QVERIFY(!Action(window, "action_Redo")->isEnabled());
    QCOMPARE(Qnh(window)->value(), 1018.0);
}

void TestWorkflow::restoreDefaults_data()
{
    QTest::addColumn<bool>("isExpert");
    QTest::addColumn<int>("answer");
    QTest::newRow("normal mode") << false << int(QMessageBox::RestoreDefaults);
    QTest::newRow("expert mode") << true << int(QMessageBox::RestoreDefaults);
    QTest::newRow("cancelled") << false << int(QMessageBox::Cancel);
}

void TestWorkflow::restoreDefaults()
{
    QFETCH(bool, isExpert);
    QFETCH(int, answer);
    // Replaces what init() wrote, and must do so before the window is built.
    GuiTest::WriteAppSettings(isExpert ? "[Global]\nLanguage=en\n[ExpertMode]\nExpertMode=true\n"
                                       : "[Global]\nLanguage=en\n");
    QTemporaryDir folder;
    const QString path = Copy("CVxPILOT.cfg", folder.filePath("CVxPILOT.cfg"));
    // Written before the load, so that it belongs to the loaded values the restore has to keep.
    QSettings(path, QSettings::IniFormat).setValue("UnitAlt", 1);
    MainWindow window;
    Load(window, path);
    // In the order of Parameters(), which is how the loop below finds a parameter's loaded value
    // by its index.
    const QStringList loaded = window.Config()->Values();
    GuiTest::AnswerMessageBox(QMessageBox::StandardButton(answer));
    Action(window, "action_RestoreDefaults")->trigger();
    if (answer == QMessageBox::Cancel) {
        QTest::qWait(0);
        QCOMPARE(window.Config()->Values(), loaded);
        QVERIFY(!Action(window, "action_Undo")->isEnabled());
        return;
    }

    // A newly made configuration holds the defaults, so they are not listed here a second time.
    const CelvariConfig defaults;
    const CelvariConfig &config = *window.Config();
    // The units stay; so do the hidden expert groups in normal mode, and the parameters no
    // page shows.
    const QStringList kept = {"UnitAlt", "MinLogLength"};
    const QStringList keptInNormalMode = {"AudioFilters",   "GPSMinCNO",   "GPSMaxSVs",
                                          "GPSMinSVs",      "GPSIniFix3D", "GPSStaticHoldTr",
                                          "GPSMinElevation"};
    for (const ConfigValue *parameter : config.Parameters()) {
        const QString key = parameter->GetKey();
        // UnitAlt keeps its loaded value in both modes. GPSMinCNO keeps it in normal mode only and
        // goes back to its default in expert mode.
        const bool isKept = kept.contains(key) || (!isExpert && keptInNormalMode.contains(key));
        const QString expected = isKept ? loaded.at(config.Parameters().indexOf(parameter))
                                        : defaults.Find(key)->GetValueString();
        QVERIFY2(parameter->GetValueString() == expected, qPrintable(key));
    }
    QCOMPARE(window.findChild<QLineEdit *>("edtName")->text(), QString());
    QCOMPARE(Action(window, "action_Undo")->text(),
             QStringLiteral("&Undo Restore device defaults"));
    // The whole restore is one step: a single undo brings every value back, after which closing
    // asks nothing.
    Action(window, "action_Undo")->trigger();
    QCOMPARE(config.Values(), loaded);
    QCOMPARE(window.findChild<QLineEdit *>("edtName")->text(), QStringLiteral("Jane Doe"));
    window.close();
    QVERIFY(!window.isVisible());
}

void TestWorkflow::questionsDefaultToCancel_data()
{
    QTest::addColumn<QString>("question");
    for (const char *question :
         {"replace", "unsaved changes", "advanced page", "restore defaults"}) {
        QTest::newRow(question) << question;
    }
}

// Return, the pilot's quickest answer, takes the default button: it changes nothing.
void TestWorkflow::questionsDefaultToCancel()
{
    QFETCH(QString, question);
    QTemporaryDir dir;
    const QString path = Copy("CVxPILOT.cfg", dir.filePath("CVxPILOT.cfg"));
    MainWindow window;
    window.show();
    Load(window, path);
    const QByteArray before = Content(path);
    Qnh(window)->setValue(1000.0);
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    GuiTest::AnswerNextModal([&defaultButton](QWidget *theModal) {
        auto *box = qobject_cast<QMessageBox *>(theModal);
        if (!box) {
            theModal->close();
            return;
        }
        defaultButton = box->standardButton(box->defaultButton());
        QTest::keyClick(box, Qt::Key_Return);
    });
    auto *pages = window.findChild<QToolBox *>("toolBox");
    if (question == "replace") {
        Action(window, "action_Save")->trigger();
    } else if (question == "unsaved changes") {
        window.close();
    } else if (question == "advanced page") {
        pages->setCurrentIndex(7);
    } else {
        Action(window, "action_RestoreDefaults")->trigger();
    }

    QTRY_COMPARE(defaultButton, QMessageBox::Cancel);
    QCOMPARE(Content(path), before);
    QVERIFY(window.isVisible());
    QVERIFY(pages->currentIndex() != 7);
    QCOMPARE(Qnh(window)->value(), 1000.0);
}

// The variant with a QApplication, which the window and its dialogs need.
QTEST_MAIN(TestWorkflow)
#include "tst_workflow.moc"
