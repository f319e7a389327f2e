// The mouse wheel and typed, pasted or dropped separators on the bound form: only a deliberate
// act on a focused editor changes a value.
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

// A real form bound to its own config, without the main window class around it. Tests send events
// to the editors in ui and then look at both sides, the text or value shown and the parameter in
// config. Every test or data row builds its own, so no edit carries over.
struct BoundForm {
    BoundForm()
    {
        ui.setupUi(&window);
        // The ranges of the first units, as the window gives them before it binds.
        for (const auto quantity :
             {UnitConversion::Altitude, UnitConversion::Speed, UnitConversion::VerticalSpeed,
              UnitConversion::PressureOffset, UnitConversion::Qnh})
            binding.ApplyUnit(quantity, 0);
        // Comes after the ranges, because narrowing a spin box's range can clamp its value and
        // signal a change, which a bound editor could pass on to the config.
        binding.Bind();
        window.show();
        window.activateWindow();
    }
    // An editor on a hidden page cannot take the focus, so tests call this before setFocus. The
    // search goes by ancestry, so the editor may sit at any depth in its page.
    void ShowPageOf(const QWidget *theEditor)
    {
        for (int page = 0; page < ui.stackedWidget->count(); ++page) {
            if (ui.stackedWidget->widget(page)->isAncestorOf(theEditor))
                ui.stackedWidget->setCurrentIndex(page);
        }
    }
    QMainWindow window;
    Ui_MainWindow ui;
    CelvariConfig config;
    // Declared last, so it is constructed after ui and config and destroyed before them. At
    // construction the widget pointers in ui are not yet filled; setupUi does that in the
    // constructor body, ahead of the first use of binding.
    ParameterBinding binding{ui, config};
};

// What an editor shows: a spin box's text or a list's item.
QString Shown(const QWidget *theEditor)
{
    if (const auto *spinBox = qobject_cast<const QAbstractSpinBox *>(theEditor))
        return spinBox->text();
    // Whatever is not a spin box is taken for a list without a check, so callers may pass these
    // two kinds only.
    return static_cast<const QComboBox *>(theEditor)->currentText();
}

// Turns the wheel by theNotches over theEditor as the window system does: to the widget under
// the pointer (a spin box's line edit), then up to each parent while the event is ignored.
void TurnWheel(QWidget *theEditor, int theNotches)
{
    const QPoint centre = theEditor->rect().center();
    const QPoint global = theEditor->mapToGlobal(centre);
    // childAt gives null where no child lies under the centre, and then the editor itself comes
    // first.
    QWidget *widget = theEditor->childAt(centre) ? theEditor->childAt(centre) : theEditor;
    for (; widget; widget = widget->parentWidget()) {
        // Each receiver gets a new event with the same global point in its own coordinates. Qt
        // counts 120 for one notch, so -2 notches send -240; positive turns go up.
        QWheelEvent wheel(widget->mapFromGlobal(global), global, QPoint(),
                          QPoint(0, 120 * theNotches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // A new event starts out accepted, so the flag alone proves nothing; sendEvent must also
        // report it as handled.
        if (QApplication::sendEvent(widget, &wheel) && wheel.isAccepted())
            return;
        if (widget->isWindow())
            return;
    }
}

// Every parameter's value as a save writes it.
QStringList Values(const CelvariConfig &theConfig)
{
    // One "key=text" entry per parameter, so comparing two lists also reveals a change in a
    // parameter other than the editor's own.
    QStringList values;
    for (const ConfigValue *parameter : theConfig.Parameters())
        values << parameter->GetKey() + '=' + parameter->GetFileText();
    return values;
}

// Searches all depths, hidden pages included. The base class QAbstractSpinBox brings in
// whole-number and decimal boxes alike.
QList<QWidget *> SpinBoxesAndLists(const QWidget *thePages)
{
    QList<QWidget *> editors;
    for (QAbstractSpinBox *spinBox : thePages->findChildren<QAbstractSpinBox *>())
        editors << spinBox;
    for (QComboBox *list : thePages->findChildren<QComboBox *>())
        editors << list;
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
    void bothSeparatorsAreTheDecimalPoint_data();
    void bothSeparatorsAreTheDecimalPoint();
    void pastedAndDroppedTextFollowsTheTypedRule_data();
    void pastedAndDroppedTextFollowsTheTypedRule();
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

void TestEditorInput::bothSeparatorsAreTheDecimalPoint_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("shown");
    // C and en_US have a decimal point and group with a comma, while de_DE does the reverse and
    // fr_FR has a decimal comma. Each typed separator is thus the native decimal sign in some rows
    // and a foreign one in others.
    for (const char *locale : {"C", "en_US", "de_DE", "fr_FR"}) {
        QTest::addRow("%s, comma in a decimal", locale) << locale << "edtQnh"
                                                        << "1013,25" << 1013.25;
        QTest::addRow("%s, point in a decimal", locale) << locale << "edtQnh"
                                                        << "1009.5" << 1009.5;
        // Refused as a letter is: the editor shows what the digits alone give.
        QTest::addRow("%s, point in a whole number", locale) << locale << "edtAltiStop"
                                                             << "2.5" << 25.0;
        // A group separator in its place would be taken as one, silently.
        QTest::addRow("%s, point grouping a whole number", locale) << locale << "edtAltiStart"
                                                                   << "1.000" << 1000.0;
        QTest::addRow("%s, comma grouping a whole number", locale) << locale << "edtAltiStart"
                                                                   << "1,000" << 1000.0;
    }
}

void TestEditorInput::bothSeparatorsAreTheDecimalPoint()
{
    QFETCH(QString, locale);
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(double, shown);
    BoundForm form;
    // Child widgets without a locale of their own inherit the window's, so this reaches the
    // editor.
    form.window.setLocale(QLocale(locale));
    QVERIFY(GuiTest::ActivateWindow(&form.window));
    auto *spinBox = form.window.findChild<QAbstractSpinBox *>(editor);
    form.ShowPageOf(spinBox);
    spinBox->setFocus();
    QTRY_VERIFY(spinBox->hasFocus());
    // The first key then replaces the old text instead of adding to it.
    spinBox->selectAll();

    QTest::keyClicks(spinBox, typed);

    // Each separator typed as the locale's decimal point, or not at all.
    const auto *doubleBox = qobject_cast<QDoubleSpinBox *>(spinBox);
    // Empty for a whole-number box, so the replacement below deletes the separator: "2.5" becomes
    // "25". In a decimal box under de_DE, "1009.5" becomes "1009,5".
    const QString point = doubleBox ? spinBox->locale().decimalPoint() : QString();
    QCOMPARE(spinBox->text(), QString(typed).replace(QRegularExpression("[.,]"), point));
    // Return makes the spin box interpret and commit the text; value() is read after that.
    QTest::keyClick(spinBox, Qt::Key_Return);
    // The editor's value is what the window hands over to the parameter.
    QCOMPARE(doubleBox ? doubleBox->value() : static_cast<QSpinBox *>(spinBox)->value(), shown);
}

// Nine texts by four routes by four locales give 144 rows. Paste inserts a text in one go, unlike
// typing, where a separator can be turned away alone and the digits kept.
void TestEditorInput::pastedAndDroppedTextFollowsTheTypedRule_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("text");
    // The value the editor takes; none where the text is refused and nothing changes.
    QTest::addColumn<double>("taken");
    // NaN equals nothing, itself included, so it cannot be mistaken for an editor's value, and the
    // test has to ask for it with qIsNaN.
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
        {"edtAltiStop", "2.5", refused},
        {"edtAltiStart", "1.000", refused},
        {"edtAltiStart", "1,000", refused},
        {"edtAltiStart", "2a", refused},
        {"edtAltiStart", "500", 500},
    };
    for (const char *locale : {"C", "en_US", "de_DE", "fr_FR"}) {
        for (const char *route : {"Ctrl+V", "Shift+Insert", "context menu", "drop"}) {
            // The route is a plain character pointer here, so it is compared as a QLatin1String,
            // by content and not by address.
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
    // Read before anything touches the text, as this is the value a refused input must leave
    // behind.
    const double valueBefore = value();
    form.ShowPageOf(spinBox);
    spinBox->setFocus();
    QTRY_VERIFY(spinBox->hasFocus());
    QGuiApplication::clipboard()->setText(text);
    // An accepted paste replaces the whole text, so the result depends on the pasted text alone.
    spinBox->selectAll();
    // Dropping into an empty field means that existing digits cannot be the reason for a refusal.
    if (route == "drop")
        lineEdit->clear();
    // Taken after the field is emptied, so a refused drop is compared with the empty text.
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
        // Queued before the menu opens, because the spin box runs its context menu in a nested
        // event loop and sendEvent returns only once the menu has closed. The timer fires inside
        // that loop, while the captured locals still exist.
        QTimer::singleShot(0, spinBox, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
                // Qt puts the shortcut after a tab in the entry's text, so the match needs no
                // translated label.
                if (action->isEnabled() && action->text().endsWith('\t' + shortcut)) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    pasted = true;
                    break;
                }
            }
            // Without an entry to trigger, closing the menu ends the nested loop and lets the test
            // fail below instead of hanging.
            if (menu && !pasted)
                menu->close();
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(),
                                  spinBox->mapToGlobal(QPoint()));
        QApplication::sendEvent(spinBox, &menuKey);
        // Rows that expect a refusal would otherwise pass without any paste having been tried.
        QVERIFY(pasted);
    } else {
        // Has to outlive the three events, which carry a pointer to it. They go to the inner line
        // edit in the order of a real drag, and the drop is sent even when the enter was not
        // accepted.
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
    // After a refused drop the field is still empty; the spin box then falls back to its previous
    // value, which taken now holds.
    QTest::keyClick(spinBox, Qt::Key_Return);
    QCOMPARE(value(), taken);
}

QTEST_MAIN(TestEditorInput)
#include "tst_editorinput.moc"
