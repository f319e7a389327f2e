// What a screen reader says for each editor of the eight pages and for the page list.
#include "app/mainwindow.h"
#include "guitest.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolBox>
#include <QtTest>

namespace
{

// The widgets a user edits a value with; the line edit inside a spin box is part of the spin box.
QList<QWidget *> Editors(const QWidget *thePage)
{
    QList<QWidget *> editors;
    for (QWidget *widget : thePage->findChildren<QWidget *>()) {
        const bool inner = qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) ||
                           qobject_cast<QComboBox *>(widget->parentWidget());
        if (!inner &&
            (qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
             qobject_cast<QComboBox *>(widget) || qobject_cast<QCheckBox *>(widget))) {
            editors << widget;
        }
    }
    return editors;
}

QLabel *Caption(const QWidget *thePage, const QWidget *theEditor)
{
    for (QLabel *label : thePage->findChildren<QLabel *>()) {
        if (label->buddy() == theEditor) {
            return label;
        }
    }
    return nullptr;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase()
    {
        myWindow.reset();
        QFile::remove(GuiTest::AppSettingsPath());
    }
    void namesTellEditorsApart();
    void spokenNames_data();
    void spokenNames();
    void pageButtonsSayTheirPage();
    void unitSpokenFirst_data();
    void unitSpokenFirst();

private:
    std::unique_ptr<MainWindow> myWindow;
};

void TestAccessibility::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n\n[ExpertMode]\nExpertMode=true\n");
    myWindow = std::make_unique<MainWindow>();
}

// Every editor says a name of its own across the window, so that a listener can tell "Enabled"
// of the climb tone from that of the sink alarm; a captioned one says its caption in it.
void TestAccessibility::namesTellEditorsApart()
{
    const auto *stack = myWindow->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->count(), 8);
    QMap<QString, QString> editorOfName;
    for (int page = 0; page < stack->count(); ++page) {
        const QList<QWidget *> editors = Editors(stack->widget(page));
        QVERIFY(!editors.isEmpty());
        for (QWidget *editor : editors) {
            const QString name = GuiTest::SpokenName(editor);
            const QString where =
                QStringLiteral("page %1, %2: \"%3\"").arg(page).arg(editor->objectName(), name);
            QVERIFY2(!name.isEmpty(), qPrintable(where));
            // The form's "Treshold" is spoken spelled right.
            if (const QLabel *caption = Caption(stack->widget(page), editor)) {
                QVERIFY2(name.contains(QString(caption->text()).replace("Tresh", "Thresh"),
                                       Qt::CaseInsensitive),
                         qPrintable(where + QStringLiteral(" lacks ") + caption->text()));
            }
            QVERIFY2(!editorOfName.contains(name),
                     qPrintable(where + QStringLiteral(", as ") + editorOfName.value(name)));
            editorOfName.insert(name, editor->objectName());
        }
    }
}

void TestAccessibility::spokenNames_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("name");
    const char *const rows[][2] = {
        {"cobAlti", "Altitude unit"},
        {"cobVario", "Vertical speed unit"},
        {"cobSpeed", "Speed unit"},
        {"cobPressure", "Pressure unit"},
        {"cobRaiseModulationMode", "Climb tone modulation mode"},
        {"edtRaiseTreshold", "Climb tone starting point"},
        {"edtSinkTreshold", "Sink tone starting point"},
        {"edtRaiseBeep", "Climb tone beep frequency"},
        {"edtSinkBeep", "Sink tone beep frequency"},
        {"cbxRaiseAcousticEnabled", "Climb tone enabled"},
        {"cbxSinkAlarmEnabled", "Sink alarm enabled"},
        {"cbxPreThermEnabled", "Pre thermal tone enabled"},
        {"edtAudioHyst_00", "Audio hysteresis B0"},
        {"edtAudioTreshFact_03", "Audio tresh Fact. B3"},
        {"edtPressureOffset", "Pressure sensor offset"},
    };
    for (const auto &row : rows) {
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }
}

void TestAccessibility::spokenNames()
{
    QFETCH(QString, editor);
    QFETCH(QString, name);
    QWidget *widget = myWindow->findChild<QWidget *>(editor);
    QVERIFY(widget);
    QCOMPARE(GuiTest::SpokenName(widget), name);
}

// The page list's buttons are focus stops that say the page they show.
void TestAccessibility::pageButtonsSayTheirPage()
{
    auto *toolBox = myWindow->findChild<QToolBox *>(QStringLiteral("toolBox"));
    const QList<QAbstractButton *> buttons =
        toolBox->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), toolBox->count());
    for (int page = 0; page < toolBox->count(); ++page) {
        QCOMPARE(GuiTest::SpokenName(buttons.at(page)), toolBox->itemText(page));
        QVERIFY(buttons.at(page)->focusPolicy() & Qt::TabFocus);
    }
    // The page shown is the checked one, also after a click on it again.
    toolBox->setEnabled(true);
    const auto checkedPages = [&buttons] {
        QList<int> checked;
        for (int page = 0; page < buttons.size(); ++page) {
            const QAccessible::State state =
                QAccessible::queryAccessibleInterface(buttons.at(page))->state();
            // -1: a button that cannot say it is the one shown.
            if (!state.checkable) {
                checked << -1;
            }
            if (state.checked) {
                checked << page;
            }
        }
        return checked;
    };
    QCOMPARE(checkedPages(), QList<int>{toolBox->currentIndex()});
    buttons.at(2)->click();
    QCOMPARE(checkedPages(), QList<int>{2});
    buttons.at(2)->click();
    QCOMPARE(checkedPages(), QList<int>{2});
    toolBox->setCurrentIndex(0);
    QCOMPARE(checkedPages(), QList<int>{0});
}

void TestAccessibility::unitSpokenFirst_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("unitList");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("climb tone") << "edtRaiseTreshold"
                                << "cobVario"
                                << "m/s"
                                << "ft/min";
    QTest::newRow("QNH") << "edtQnh"
                         << "cobPressure"
                         << "hPa"
                         << "inHg";
    QTest::newRow("logging speed") << "edtSpeedStart"
                                   << "cobSpeed"
                                   << "km/h"
                                   << "mph";
    QTest::newRow("logging altitude") << "edtAltiStart"
                                      << "cobAlti"
                                      << "m"
                                      << "ft";
    QTest::newRow("beep") << "edtRaiseBeep" << QString() << "Hz"
                          << "Hz";
    QTest::newRow("time zone") << "cobUtcOffset" << QString() << "h"
                               << "h";
}

// A screen reader says the unit with the editor, in its description ahead of the tool tip, and
// follows the unit lists.
void TestAccessibility::unitSpokenFirst()
{
    QFETCH(QString, editor);
    QFETCH(QString, unitList);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QWidget *widget = myWindow->findChild<QWidget *>(editor);
    const auto description = [widget] {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    QVERIFY2(description().startsWith(before + QStringLiteral(". ")), qPrintable(description()));
    QVERIFY(description().contains(widget->toolTip()));
    if (unitList.isEmpty()) {
        return;
    }
    auto *list = myWindow->findChild<QComboBox *>(unitList);
    list->setCurrentIndex(1);
    QVERIFY2(description().startsWith(after + QStringLiteral(". ")), qPrintable(description()));
    list->setCurrentIndex(0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
