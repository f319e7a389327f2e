// The mouse wheel and typed, pasted or dropped numbers and texts on the bound form: only a
// deliberate act on a focused editor changes a value, and what the pilot types is what it holds.
#include "binding/parameterbinding.h"
#include "binding/unitconversion.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "guitest.h"
#include "ui_mainwindow.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

namespace
{

struct BoundForm {
    BoundForm()
    {
        ui.setupUi(&window);
        // The ranges of the first units, as the window gives them before it binds.
        for (const auto quantity :
             {UnitConversion::Altitude, UnitConversion::Speed, UnitConversion::VerticalSpeed,
              UnitConversion::PressureOffset, UnitConversion::Qnh}) {
            binding.ApplyUnit(quantity, 0);
        }
        binding.Bind();
        window.show();
        window.activateWindow();
    }
    void ShowPageOf(const QWidget *theEditor)
    {
        for (int page = 0; page < ui.stackedWidget->count(); ++page) {
            if (ui.stackedWidget->widget(page)->isAncestorOf(theEditor)) {
                ui.stackedWidget->setCurrentIndex(page);
            }
        }
    }
    QMainWindow window;
    Ui_MainWindow ui;
    CelvariConfig config;
    ParameterBinding binding{ui, config};
};

// What an editor shows: a spin box's text or a list's item.
QString Shown(const QWidget *theEditor)
{
    if (const auto *spinBox = qobject_cast<const QAbstractSpinBox *>(theEditor)) {
        return spinBox->text();
    }
    return static_cast<const QComboBox *>(theEditor)->currentText();
}

// Turns the wheel by theNotches over theEditor as the window system does: to the widget under
// the pointer (a spin box's line edit), then up to each parent while the event is ignored.
void TurnWheel(QWidget *theEditor, int theNotches)
{
    const QPoint centre = theEditor->rect().center();
    const QPoint global = theEditor->mapToGlobal(centre);
    QWidget *widget = theEditor->childAt(centre) ? theEditor->childAt(centre) : theEditor;
    for (; widget; widget = widget->parentWidget()) {
        QWheelEvent wheel(widget->mapFromGlobal(global), global, QPoint(),
                          QPoint(0, 120 * theNotches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        if (QApplication::sendEvent(widget, &wheel) && wheel.isAccepted()) {
            return;
        }
        if (widget->isWindow()) {
            return;
        }
    }
}

// Every parameter's value as a save writes it.
QStringList Values(const CelvariConfig &theConfig)
{
    QStringList values;
    for (const ConfigValue *parameter : theConfig.Parameters()) {
        values << parameter->GetKey() + '=' + parameter->GetFileText();
    }
    return values;
}

QList<QWidget *> SpinBoxesAndLists(const QWidget *thePages)
{
    QList<QWidget *> editors;
    for (QAbstractSpinBox *spinBox : thePages->findChildren<QAbstractSpinBox *>()) {
        editors << spinBox;
    }
    for (QComboBox *list : thePages->findChildren<QComboBox *>()) {
        editors << list;
    }
    return editors;
}

} // namespace

class TestEditorInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void wheelTurnsOnlyAFocusedEditor();
    void wheelOverAnUnfocusedEditorScrollsThePage();
    void typedNumbersEndAsThePilotMeansThem_data();
    void typedNumbersEndAsThePilotMeansThem();
    void pastedAndDroppedTextFollowsTheTypedRule_data();
    void pastedAndDroppedTextFollowsTheTypedRule();
    void textFieldsTakeWholeCharactersOnly_data();
    void textFieldsTakeWholeCharactersOnly();
};

// Takes each editor through two phases, first without the focus, where text and parameters must
// stay, then with it, where the wheel must work. The second phase shows that the editor can be
// turned at all.
void TestEditorInput::wheelTurnsOnlyAFocusedEditor()
{
    BoundForm form;
    QVERIFY(GuiTest::ActivateWindow(&form.window));
    const QList<QWidget *> editors = SpinBoxesAndLists(form.ui.stackedWidget);
    // Keeps the loop from passing on an empty or nearly empty list.
    QVERIFY(editors.size() >= 30);
    for (QWidget *editor : editors) {
        const QByteArray name = editor->objectName().toLatin1();
        form.ShowPageOf(editor);
        // Takes the focus away from the editor that the previous pass left focused.
        form.ui.stackedWidget->setFocus();
        QVERIFY2(!editor->hasFocus(), name);
        const QString before = Shown(editor);
        const QStringList values = Values(form.config);
        TurnWheel(editor, 1);
        TurnWheel(editor, -2);
        QVERIFY2(!editor->hasFocus(), name);
        QCOMPARE(Shown(editor), before);
        QCOMPARE(Values(form.config), values);
        // Nor does the wheel give the editor the focus.
        QVERIFY2(editor->focusPolicy() == Qt::StrongFocus, name);

        editor->setFocus();
        QTRY_VERIFY2(editor->hasFocus(), name);
        TurnWheel(editor, 1);
        // Noted between the turns because an editor may stand at one end of its range. At the
        // maximum the turn up does nothing and the turn down shows the change; at the minimum, a
        // turn up to 1 and two down could end on the old text again.
        const bool turnedUp = Shown(editor) != before;
        TurnWheel(editor, -2);
        QVERIFY2(turnedUp || Shown(editor) != before, name);
    }
}

void TestEditorInput::wheelOverAnUnfocusedEditorScrollsThePage()
{
    BoundForm form;
    // Small enough for the page to overflow, since the scroll bar needs somewhere to go.
    form.window.resize(500, 300);
    QVERIFY(GuiTest::ActivateWindow(&form.window));
    form.ui.stackedWidget->setCurrentWidget(form.ui.scrollArea->parentWidget());
    QVERIFY(form.ui.scrollArea->isVisible());
    QScrollBar *scrollBar = form.ui.scrollArea->verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);
    QCOMPARE(scrollBar->value(), 0);
    QSpinBox *editor = form.ui.edtSinkBeep;
    const int before = editor->value();

    // Towards the user, because the bar stands at 0 and could not move further up.
    TurnWheel(editor, -1);

    QVERIFY(scrollBar->value() > 0);
    QCOMPARE(editor->value(), before);
    QCOMPARE(form.config.BFreqSink()->GetInt(), before);
}

void TestEditorInput::typedNumbersEndAsThePilotMeansThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    // The field's text before the pilot leaves it, "." standing for the language's decimal
    // point; then the value the field ends with.
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<double>("ended");
    const struct {
        const char *editor;
        const char *typed;
        const char *whileTyping;
        double ended;
    } cases[] = {
        {"edtQnh", "1013,25", "1013.25", 1013.25},
        {"edtQnh", "1009.5", "1009.5", 1009.5},
        // Beyond the range: the nearer limit, at once.
        {"edtRaiseTreshold", "0.3", "0.20", 0.2},
        {"edtLoggingIntervall", "5000", "3600", 3600},
        {"edtRaiseBeep", "1500", "1400", 1400},
        {"edtRaiseBeep", "14005", "1400", 1400},
        {"edtSinkTreshold", "-25", "-20.00", -20},
        {"edtPressureOffset", "-15", "-10.0", -10},
        // Short of a limit nearer zero, more digits could still reach the range: the limit
        // comes when the pilot leaves the field.
        {"edtRaiseBeep", "1", "1", 600},
        {"edtSinkTreshold", "-0.05", "-0.05", -0.1},
        {"edtSinkTreshold", "-0.5", "-0.5", -0.5},
        {"edtLoggingIntervall", "-5", "-5", 1},
        // A separator in a whole number is its decimal point: rounded, never joined.
        {"edtLoggingIntervall", "4,5", "4.5", 5},
        {"edtLoggingIntervall", "4.4", "4.4", 4},
        {"edtAltiStart", "1,000", "1.000", 30},
        {"edtAltiStop", "2.5", "2.5", 3},
        // Excess decimals round as the field shows values.
        {"edtSinkAlarmThreshold", "-2,25", "-2.25", -2.3},
        {"edtQnh", "1013.2", "1013.2", 1013.2},
    };
    for (const char *locale : {"C", "en_US", "de_DE", "fr_FR"}) {
        for (const auto &row : cases) {
            QTest::addRow("%s, %s into %s", locale, row.typed, row.editor)
                << locale << row.editor << row.typed << row.whileTyping << row.ended;
        }
    }
}

void TestEditorInput::typedNumbersEndAsThePilotMeansThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(double, ended);
    BoundForm form;
    form.window.setLocale(QLocale(locale));
    QVERIFY(GuiTest::ActivateWindow(&form.window));
    auto *spinBox = form.window.findChild<QAbstractSpinBox *>(editor);
    form.ShowPageOf(spinBox);
    spinBox->setFocus();
    QTRY_VERIFY(spinBox->hasFocus());
    spinBox->selectAll();

    QTest::keyClicks(spinBox, typed);

    QCOMPARE(spinBox->text(), whileTyping.replace('.', spinBox->locale().decimalPoint()));
    // Tab leaves the field, as the pilot does.
    QTest::keyClick(spinBox, Qt::Key_Tab);
    QTRY_VERIFY(!spinBox->hasFocus());
    const auto *doubleBox = qobject_cast<QDoubleSpinBox *>(spinBox);
    // The editor's value is what the window hands over to the parameter.
    QCOMPARE(doubleBox ? doubleBox->value() : static_cast<QSpinBox *>(spinBox)->value(), ended);
    QCOMPARE(spinBox->text(), doubleBox ? doubleBox->textFromValue(ended) : QString::number(ended));
}

void TestEditorInput::pastedAndDroppedTextFollowsTheTypedRule_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    // The value the editor takes; none where the text is refused and nothing changes.
    QTest::addColumn<double>("taken");
    const double refused = qQNaN();
    const struct {
        const char *editor;
        const char *text;
        double taken;
    } cases[] = {
        {"edtQnh", "1009,75", 1009.75},
        {"edtQnh", "1021.5", 1021.5},
        // Either separator could group the thousands: no reading is sure.
        {"edtQnh", "1.009,75", refused},
        {"edtQnh", "1,009.75", refused},
        // One separator is the decimal point, in a whole number too: never joined digits.
        {"edtAltiStop", "2.5", 3},
        {"edtLoggingIntervall", "4,5", 5},
        {"edtAltiStart", "1,000", 30},
        {"edtAltiStart", "2a", refused},
        {"edtAltiStart", "500", 500},
        {"edtAltiStart", " 500 ", 500},
        // Beyond the range, the nearer limit; excess decimals rounded as shown.
        {"edtRaiseTreshold", "0.3", 0.2},
        {"edtLoggingIntervall", "5000", 3600},
        {"edtSinkAlarmThreshold", "-2,25", -2.3},
    };
    for (const char *locale : {"C", "en_US", "de_DE", "fr_FR"}) {
        for (const char *route : {"Ctrl+V", "Shift+Insert", "context menu", "drop"}) {
            for (const auto &row : cases) {
                // A spin box takes no drop, whatever the text.
                const bool dropped = route == QLatin1String("drop");
                QTest::addRow("%s, %s, %s into %s", locale, route, row.text, row.editor)
                    << locale << route << row.editor << row.text << (dropped ? refused : row.taken);
            }
        }
    }
}

void TestEditorInput::pastedAndDroppedTextFollowsTheTypedRule()
{
    QFETCH(QString, locale);
    QFETCH(QString, route);
    QFETCH(QString, editor);
    QFETCH(QString, text);
    QFETCH(double, taken);
    BoundForm form;
    form.window.setLocale(QLocale(locale));
    QVERIFY(GuiTest::ActivateWindow(&form.window));
    auto *spinBox = form.window.findChild<QAbstractSpinBox *>(editor);
    auto *lineEdit = spinBox->findChild<QLineEdit *>();
    const auto *doubleBox = qobject_cast<QDoubleSpinBox *>(spinBox);
    const auto value = [&] {
        return doubleBox ? doubleBox->value() : static_cast<QSpinBox *>(spinBox)->value();
    };
    const double valueBefore = value();
    form.ShowPageOf(spinBox);
    spinBox->setFocus();
    QTRY_VERIFY(spinBox->hasFocus());
    QGuiApplication::clipboard()->setText(text);
    spinBox->selectAll();
    if (route == "drop") {
        lineEdit->clear();
    }
    const QString textBefore = spinBox->text();

    if (route == "Ctrl+V") {
        QTest::keyClick(spinBox, Qt::Key_V, Qt::ControlModifier);
    } else if (route == "Shift+Insert") {
        QTest::keyClick(spinBox, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (route == "context menu") {
        // The menu's entry for the paste shortcut, in whatever language the menu speaks.
        const QString shortcut =
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        bool pasted = false;
        QTimer::singleShot(0, spinBox, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
                if (action->isEnabled() && action->text().endsWith('\t' + shortcut)) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    pasted = true;
                    break;
                }
            }
            if (menu && !pasted) {
                menu->close();
            }
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(),
                                  spinBox->mapToGlobal(QPoint()));
        QApplication::sendEvent(spinBox, &menuKey);
        QVERIFY(pasted);
    } else {
        QMimeData dragged;
        dragged.setText(text);
        const QPoint centre = lineEdit->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lineEdit, &enter);
        QDragMoveEvent move(centre, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lineEdit, &move);
        QDropEvent drop(centre, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lineEdit, &drop);
    }

    if (qIsNaN(taken)) {
        // Refused as a whole, as a letter is: nothing changes.
        QCOMPARE(spinBox->text(), textBefore);
        taken = valueBefore;
    }
    QTest::keyClick(spinBox, Qt::Key_Return);
    QCOMPARE(value(), taken);
}

void TestEditorInput::textFieldsTakeWholeCharactersOnly_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taken");
    const QString glider = QString::fromUcs4(U"\U0001FA82"); // a parachute, two UTF-16 units
    const QString name31 = QString(31, 'a');
    const QString type15 = QString(15, 'b');
    for (const char *route : {"typed", "pasted"}) {
        // At the limit, a character of two UTF-16 units does not fit: none of it is taken.
        QTest::addRow("%s, at the name's limit", route)
            << route << "edtName" << name31 + glider << name31;
        QTest::addRow("%s, at the type's limit", route)
            << route << "edtGliderType" << type15 + glider << type15;
        QTest::addRow("%s, below the limit", route) << route << "edtName2"
                                                    << "Anna " + glider << "Anna " + glider;
        QTest::addRow("%s, byte-order mark", route)
            << route << "edtName" << QString(QChar(0xFEFF)) + "Jane"
            << "Jane";
    }
    // A keyboard types no control character; a paste may hold any.
    QTest::addRow("pasted, tab") << "pasted"
                                 << "edtName"
                                 << "Jane\tDoe"
                                 << "Jane Doe";
    QTest::addRow("pasted, line break") << "pasted"
                                        << "edtName"
                                        << "Jane\r\nDoe"
                                        << "Jane  Doe";
    QTest::addRow("pasted, control characters")
        << "pasted"
        << "edtGliderId" << QString("D-") + QChar(0) + "12\x01" + "34"
        << "D-1234";
}

void TestEditorInput::textFieldsTakeWholeCharactersOnly()
{
    QFETCH(QString, route);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, taken);
    BoundForm form;
    QVERIFY(GuiTest::ActivateWindow(&form.window));
    auto *edit = form.window.findChild<QLineEdit *>(field);
    form.ShowPageOf(edit);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    if (route == "pasted") {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        // One key press per character, as a keyboard or an input method gives it.
        for (int index = 0; index < text.size(); ++index) {
            const int length = text.at(index).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(index, length),
                                Qt::NoModifier);
            index += length - 1;
        }
    }

    QCOMPARE(edit->text(), taken);
    for (const auto &bound : form.binding.Editors()) {
        if (bound.Editor == edit) {
            QCOMPARE(bound.Parameter->GetValueString(), taken);
        }
    }
}

QTEST_MAIN(TestEditorInput)
#include "tst_editorinput.moc"
