// The mouse wheel and typed separators on the bound form: only a deliberate act on a focused
// editor changes a value.
#include "binding/parameterbinding.h"
#include "binding/unitconversion.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "ui_mainwindow.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMainWindow>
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
              UnitConversion::PressureOffset, UnitConversion::Qnh})
            binding.ApplyUnit(quantity, 0);
        binding.Bind();
        window.show();
        window.activateWindow();
    }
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
    ParameterBinding binding{ui, config};
};

// What an editor shows: a spin box's text or a list's item.
QString Shown(const QWidget *theEditor)
{
    if (const auto *spinBox = qobject_cast<const QAbstractSpinBox *>(theEditor))
        return spinBox->text();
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
        if (QApplication::sendEvent(widget, &wheel) && wheel.isAccepted())
            return;
        if (widget->isWindow())
            return;
    }
}

// Every parameter's value as a save writes it.
QStringList Values(const CelvariConfig &theConfig)
{
    QStringList values;
    for (const ConfigValue *parameter : theConfig.Parameters())
        values << parameter->GetKey() + '=' + parameter->GetFileText();
    return values;
}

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
};

void TestEditorInput::wheelTurnsOnlyAFocusedEditor()
{
    BoundForm form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    const QList<QWidget *> editors = SpinBoxesAndLists(form.ui.stackedWidget);
    QVERIFY(editors.size() >= 30);
    for (QWidget *editor : editors) {
        const QByteArray name = editor->objectName().toLatin1();
        form.ShowPageOf(editor);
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
        const bool turnedUp = Shown(editor) != before;
        TurnWheel(editor, -2);
        QVERIFY2(turnedUp || Shown(editor) != before, name);
    }
}

void TestEditorInput::wheelOverAnUnfocusedEditorScrollsThePage()
{
    BoundForm form;
    form.window.resize(500, 300);
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.ui.stackedWidget->setCurrentWidget(form.ui.scrollArea->parentWidget());
    QVERIFY(form.ui.scrollArea->isVisible());
    QScrollBar *scrollBar = form.ui.scrollArea->verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);
    QCOMPARE(scrollBar->value(), 0);
    QSpinBox *editor = form.ui.edtSinkBeep;
    const int before = editor->value();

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
    form.window.setLocale(QLocale(locale));
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    auto *spinBox = form.window.findChild<QAbstractSpinBox *>(editor);
    form.ShowPageOf(spinBox);
    spinBox->setFocus();
    QTRY_VERIFY(spinBox->hasFocus());
    spinBox->selectAll();

    QTest::keyClicks(spinBox, typed);

    // Each separator typed as the locale's decimal point, or not at all.
    const auto *doubleBox = qobject_cast<QDoubleSpinBox *>(spinBox);
    const QString point = doubleBox ? spinBox->locale().decimalPoint() : QString();
    QCOMPARE(spinBox->text(), QString(typed).replace(QRegularExpression("[.,]"), point));
    QTest::keyClick(spinBox, Qt::Key_Return);
    // The editor's value is what the window hands over to the parameter.
    QCOMPARE(doubleBox ? doubleBox->value() : static_cast<QSpinBox *>(spinBox)->value(), shown);
}

QTEST_MAIN(TestEditorInput)
#include "tst_editorinput.moc"
