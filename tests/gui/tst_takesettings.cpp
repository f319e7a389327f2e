// Taking chosen pages of settings from another file, through the window with its real dialogs.
#include "app/mainwindow.h"
#include "app/takesettingsdialog.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "guitest.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace
{

QByteArray Content(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction *Action(MainWindow &theWindow, const char *theName)
{
    return theWindow.findChild<QAction *>(theName);
}

// A group's check box as the pilot and a screen reader meet it.
struct Offer {
    QString Name;
    bool IsEnabled;
    bool IsChecked;
    bool operator==(const Offer &theOther) const
    {
        return Name == theOther.Name && IsEnabled == theOther.IsEnabled &&
               IsChecked == theOther.IsChecked;
    }
};

char *toString(const Offer &theOffer)
{
    return QTest::toString(QStringLiteral("%1 %2%3").arg(theOffer.Name,
                                                         theOffer.IsEnabled ? "enabled" : "greyed",
                                                         theOffer.IsChecked ? ", ticked" : ""));
}

QList<Offer> Offers(QWidget *theDialog)
{
    QList<Offer> offers;
    for (QCheckBox *box : theDialog->findChildren<QCheckBox *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        offers.append({accessible ? accessible->text(QAccessible::Name) : QString(),
                       box->isEnabled(), box->isChecked()});
    }
    return offers;
}

} // namespace

class TestTakeSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void takesSoundAndFilterAndKeepsThePilot();
    void offeredGroups_data();
    void offeredGroups();
    void keyboardTicksAndTakes();
    void cancelTakesNothing();

private:
    // Loads the pilot's file, then takes from the friend's file, the dialog answered by
    // theAnswer; the dialog's text goes to *theText.
    void Take(MainWindow &theWindow, const std::function<void(TakeSettingsDialog *)> &theAnswer);

    QTemporaryDir myFolder;
    QString myPilotFile;
    QString myFriendFile;
};

void TestTakeSettings::init()
{
    GuiTest::FailOnConnectWarnings();
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    myPilotFile = myFolder.filePath("CVxPILOT.cfg");
    myFriendFile = myFolder.filePath("CVxSHARE.cfg");
    for (const QString &path : {myPilotFile, myFriendFile}) {
        QFile::remove(path);
        QVERIFY(QFile::copy(QFINDTESTDATA("data/" + QFileInfo(path).fileName()), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
}

void TestTakeSettings::Take(MainWindow &theWindow,
                            const std::function<void(TakeSettingsDialog *)> &theAnswer)
{
    GuiTest::AnswerFileDialog(myPilotFile);
    Action(theWindow, "action_Load")->trigger();
    QVERIFY(Action(theWindow, "action_TakeSettings")->isEnabled());
    bool isAnswered = false;
    GuiTest::AnswerFileDialog(myFriendFile, nullptr, [&] {
        GuiTest::AnswerNextModal([&](QWidget *theModal) {
            isAnswered = true;
            auto *dialog = qobject_cast<TakeSettingsDialog *>(theModal);
            if (!dialog) {
                theModal->close();
                return;
            }
            theAnswer(dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    });
    Action(theWindow, "action_TakeSettings")->trigger();
    QVERIFY(isAnswered);
}

void TestTakeSettings::takesSoundAndFilterAndKeepsThePilot()
{
    MainWindow window;
    window.show();
    QVERIFY(!Action(window, "action_TakeSettings")->isEnabled());
    const QByteArray pilotBytes = Content(myPilotFile);
    CelvariConfig &config = *window.Config();
    QStringList before;
    QString text;
    Take(window, [&](TakeSettingsDialog *theDialog) {
        before = config.Values();
        for (const QLabel *label : theDialog->findChildren<QLabel *>()) {
            text += label->text() + '\n';
        }
        theDialog->accept();
    });
    // In the units shown; the clamped value named; a key the file lacks is kept.
    QVERIFY2(text.contains("Sink acoustic / alarm – Starting point: -2.00 m/s → -20.00 m/s\n"),
             qPrintable(text));
    QVERIFY2(text.contains("AudioSinkThr: -5000 → -2000"), qPrintable(text));
    QVERIFY2(text.contains("Sink acoustic / alarm – Beep frequency: 500 Hz, kept: not in the file"),
             qPrintable(text));
    QCOMPARE(config.AudioRiseThr()->GetInt(), 12);
    QCOMPARE(config.AudioSinkThr()->GetInt(), -2000);
    QCOMPARE(config.AudioVarioFlags()->GetInt(), 7);
    QCOMPARE(config.PitchGainRise()->GetInt(), 2);
    QCOMPARE(config.PressFiltType()->GetInt(), 3);
    QCOMPARE(config.BFreqSink()->GetInt(), 500);
    QCOMPARE(config.PilotName()->GetValueString(), "Jane Doe");
    QCOMPARE(config.GliderID()->GetValueString(), "D-1234");
    // Neither the advanced page nor the expert groups outside expert mode.
    QCOMPARE(config.PressOffset()->GetInt(), -1500);
    QCOMPARE(config.GPSMinCNO()->GetInt(), 12);
    QVERIFY(GuiTest::ShownTitle(window).endsWith("<CVxPILOT.cfg>*"));
    QCOMPARE(Content(myPilotFile), pilotBytes);

    Action(window, "action_Undo")->trigger();
    QCOMPARE(config.Values(), before);
    QVERIFY(!window.isWindowModified());
    QVERIFY(!Action(window, "action_Undo")->isEnabled());
}

void TestTakeSettings::offeredGroups_data()
{
    QTest::addColumn<QByteArray>("appSettings");
    QTest::addColumn<QList<Offer>>("offers");
    const QList<Offer> pages = {{"Device informations", true, false},
                                {"Units", false, false},
                                {"Vario", true, true},
                                {"Variometer acousitc", true, true},
                                {"Altitude", true, true},
                                {"GPS", false, false},
                                {"Logging", false, false}};
    QTest::newRow("normal mode") << QByteArray("[Global]\nLanguage=en\n") << pages;
    QList<Offer> expert = pages;
    expert.insert(4, {"Variometer acousitc: Expert Settings", true, true});
    expert.insert(7, {"GPS: Expert settings", true, true});
    expert.append({"Advanced sensor settings", true, false});
    QTest::newRow("expert mode") << QByteArray("[Global]\nLanguage=en\n[ExpertMode]\n"
                                               "ExpertMode=true\n")
                                 << expert;
}

void TestTakeSettings::offeredGroups()
{
    QFETCH(QByteArray, appSettings);
    QFETCH(QList<Offer>, offers);
    GuiTest::WriteAppSettings(appSettings);
    MainWindow window;
    window.show();
    QList<Offer> offered;
    QStringList descriptions;
    Take(window, [&](TakeSettingsDialog *theDialog) {
        offered = Offers(theDialog);
        for (QCheckBox *box : theDialog->findChildren<QCheckBox *>()) {
            descriptions << box->accessibleDescription();
        }
    });
    QCOMPARE(offered, offers);
    // A screen reader hears what each group would change, or that it is the same.
    QCOMPARE(descriptions.at(1), "same");
    QCOMPARE(descriptions.at(2),
             "Vario-Settings – Variometer filter: 2 - strong → 3 - very strong (very turbulent "
             "air)");
}

void TestTakeSettings::keyboardTicksAndTakes()
{
    MainWindow window;
    window.show();
    Take(window, [](TakeSettingsDialog *theDialog) {
        QVERIFY(GuiTest::ActivateWindow(theDialog));
        // The pilot's page comes first and is not ticked: Space ticks it, Tab leads on past
        // the greyed units to the vario filter, whose tick Space takes off; Return takes.
        auto *first = qobject_cast<QCheckBox *>(QApplication::focusWidget());
        QVERIFY(first);
        QCOMPARE(first->text(), "Device informations");
        QTest::keyClick(first, Qt::Key_Space);
        QTest::keyClick(first, Qt::Key_Tab);
        auto *vario = qobject_cast<QCheckBox *>(QApplication::focusWidget());
        QVERIFY(vario);
        QCOMPARE(vario->text(), "Vario");
        QTest::keyClick(vario, Qt::Key_Space);
        QTest::keyClick(vario, Qt::Key_Return);
        QVERIFY(!theDialog->isVisible());
    });
    CelvariConfig &config = *window.Config();
    QCOMPARE(config.PilotName()->GetValueString(), "Max Friend");
    QCOMPARE(config.GliderID()->GetValueString(), "D-9999");
    QCOMPARE(config.PressFiltType()->GetInt(), 2);
    QCOMPARE(config.AudioRiseThr()->GetInt(), 12);
}

void TestTakeSettings::cancelTakesNothing()
{
    MainWindow window;
    window.show();
    QStringList before;
    Take(window, [&](TakeSettingsDialog *theDialog) {
        before = window.Config()->Values();
        theDialog->reject();
    });
    QCOMPARE(window.Config()->Values(), before);
    QVERIFY(!window.isWindowModified());
    QVERIFY(!Action(window, "action_Undo")->isEnabled());
}

QTEST_MAIN(TestTakeSettings)
#include "tst_takesettings.moc"
