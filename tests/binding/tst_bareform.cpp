// The binding and the edit history on the bare form, without the window around them: what the
// window's slots hand over, and when steps of the history merge.
#include "binding/convertededitor.h"
#include "binding/edithistory.h"
#include "binding/parameterbinding.h"
#include "binding/timezonetable.h"
#include "binding/unitconversion.h"
#include "config/celvariconfig.h"
#include "config/configvalue.h"
#include "guitest.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace
{

// The form as uic builds it, bound to a parameter set and watched by a history.
struct BoundForm {
    // The binding and the history are members, so they already exist when this body runs and the
    // widget pointers in ui are still unset. setupUi() fills those pointers, so Bind() must come
    // after it.
    BoundForm()
    {
        ui.setupUi(&window);
        binding.Bind();
    }
    // The members are built from top to bottom and destroyed in reverse: the history goes first,
    // then the binding, then what both refer to. Moving window, ui or config below them would
    // leave them with references to members not yet built.
    QMainWindow window;
    Ui_MainWindow ui;
    CelvariConfig config;
    ParameterBinding binding{ui, config};
    EditHistory history{config, binding};
};

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first to
// fill the rows of its test. Each test body builds a form of its own, so no edit carries over.
class TestBareForm : public QObject
{
    Q_OBJECT

private slots:
    void handOvers_data();
    void handOvers();
    void plainEditorsAreBoundDirectly();
    void stepsMergeOnlyWhileOneEditorKeepsTheFocus_data();
    void stepsMergeOnlyWhileOneEditorKeepsTheFocus();
    void undoGivesBackTheExactValue();
};

using Action = std::function<void(BoundForm &)>;
using Check = std::function<bool(const BoundForm &)>;

// A row carries its own code: the action makes one call as a slot of the window would, and the
// check looks at the other side, the parameter or the widget. The lambdas capture nothing; they
// work only on the form handed to them.
void TestBareForm::handOvers_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Check>("check");
    QTest::newRow("converted value shown")
        << Action([](BoundForm &f) { f.binding.ShowConverted(ConvertedEditor::Qnh, 99000); })
        << Check([](const BoundForm &f) { return f.ui.edtQnh->value() == 990.0; });
    QTest::newRow("converted value stored")
        << Action([](BoundForm &f) { f.binding.StoreConverted(ConvertedEditor::Qnh, 1000.5); })
        << Check([](const BoundForm &f) { return f.config.QNH_Pa()->GetInt() == 100050; });
    QTest::newRow("whole-number editor stored in feet") << Action([](BoundForm &f) {
        // As the window's unit slot runs: after the list moved (here with a loaded unit).
        f.config.UnitAlt()->SetValue(1);
        // ApplyUnit() makes the following 328 count as feet: 328 * 30.48 = 9997.44, stored as 9997
        // cm. Taken as metres it would be 32800 cm.
        f.binding.ApplyUnit(UnitConversion::Altitude, 1);
        f.binding.StoreConverted(ConvertedEditor::AltiStart, 328);
    }) << Check([](const BoundForm &f) {
        return f.config.FlightAltHDiff()->GetInt() == qRound(328 * 30.48);
    });
    QTest::newRow("unit switch rescales, keeps the value") << Action([](BoundForm &f) {
        f.config.UnitPressure()->SetValue(1);
        f.binding.ApplyUnit(UnitConversion::Qnh, 1);
    }) << Check([](const BoundForm &f) {
        return f.config.QNH_Pa()->GetInt() == 101325 && qAbs(f.ui.edtQnh->value() - 29.92) < 0.006;
    });
    // The speed units are numbered 0 to 3, so 4 is the first index past the end. The editor must
    // keep the one decimal of km/h.
    QTest::newRow("a speed unit beyond the list is ignored")
        << Action([](BoundForm &f) { f.binding.ApplyUnit(UnitConversion::Speed, 4); })
        << Check([](const BoundForm &f) { return f.ui.edtSpeedStart->decimals() == 1; });
    // Items count from 0 and gains from 1, so item 0 stores gain 1 and, in the next row, gain 2
    // shows as item 1.
    QTest::newRow("pitch item stored as gain")
        << Action([](BoundForm &f) { f.binding.StorePitch(0); })
        << Check([](const BoundForm &f) { return f.config.PitchGainRise()->GetInt() == 1; });
    QTest::newRow("pitch gain shown as item")
        << Action([](BoundForm &f) { f.binding.ShowPitch(2); })
        << Check([](const BoundForm &f) { return f.ui.cbxRaisePitch->currentIndex() == 1; });
    // Byte 0 is the lowest of the 64-bit number: the default ends in 0E and becomes 1F, and the
    // seven bytes above it stay.
    QTest::newRow("filter byte typed")
        << Action([](BoundForm &f) { f.binding.StoreFilterByte(0, QStringLiteral("1f")); })
        << Check([](const BoundForm &f) {
               return f.config.AudioFilters()->GetValueUInt64() == Q_UINT64_C(0x0A080604080B0D1F);
           });
    // Byte 7 is the highest. Clamping the whole number instead of this byte would turn the other
    // seven into ff, so the check compares all of them as well as the text put back in the editor.
    QTest::newRow("filter byte above the maximum lowered on its own")
        << Action([](BoundForm &f) { f.binding.StoreFilterByte(7, QStringLiteral("ff")); })
        << Check([](const BoundForm &f) {
               return f.config.AudioFilters()->GetValueUInt64() == Q_UINT64_C(0xEF080604080B0D0E) &&
                      f.ui.edtAudioHyst_00->text() == QStringLiteral("ef");
           });
    QTest::newRow("filters shown")
        << Action([](BoundForm &f) { f.binding.ShowFilters(Q_UINT64_C(0x0102030405060708)); })
        << Check([](const BoundForm &f) {
               return f.ui.edtAudioHyst_00->text() == QStringLiteral("01") &&
                      f.ui.edtAudioTreshFact_03->text() == QStringLiteral("08");
           });
    // The default flags are 15, and the climb tone is the bit worth 4, so switching it off leaves
    // 11.
    QTest::newRow("tone switch clears its bit only")
        << Action([](BoundForm &f) { f.binding.StoreFlag(ParameterBinding::Raise, false); })
        << Check([](const BoundForm &f) { return f.config.AudioVarioFlags()->GetInt() == 11; });
    QTest::newRow("modulation sets its bit only") << Action([](BoundForm &f) {
        f.config.AudioVarioFlags()->SetValue(0);
        f.binding.StoreFlag(ParameterBinding::ModulationLinear, true);
    }) << Check([](const BoundForm &f) { return f.config.AudioVarioFlags()->GetInt() == 1; });
    // 8 is the sink alarm and 1 the modulation mode; the bits worth 4 and 2 are clear, so the
    // other two boxes must be unchecked.
    QTest::newRow("flags shown") << Action([](BoundForm &f) { f.binding.ShowFlags(8 | 1); })
                                 << Check([](const BoundForm &f) {
                                        return f.ui.cbxSinkAlarmEnabled->isChecked() &&
                                               !f.ui.cbxRaiseAcousticEnabled->isChecked() &&
                                               !f.ui.cbxPreThermEnabled->isChecked() &&
                                               f.ui.cobRaiseModulationMode->currentIndex() == 1;
                                    });
    // An item other than the one that shows the stored offset.
    static const int zone =
        TimeZoneTable::ShownIndex(CelvariConfig().TimeUTCOffset()->GetInt()) == 0;
    // The comparison above gives the item as a number: 1 if the default offset sits at item 0,
    // otherwise 0. The variable is static so that the lambdas can read it without a capture.
    QTest::newRow("time zone chosen")
        << Action([](BoundForm &f) { f.binding.StoreTimeZone(zone); })
        << Check([](const BoundForm &f) {
               return f.config.TimeUTCOffset()->GetInt() == TimeZoneTable::Offset(zone);
           });
}

// The check follows the action with no event loop in between, so a hand-over has to take effect
// before its call returns.
void TestBareForm::handOvers()
{
    QFETCH(Action, action);
    QFETCH(Check, check);
    BoundForm form;
    action(form);
    QVERIFY(check(form));
}

void TestBareForm::plainEditorsAreBoundDirectly()
{
    BoundForm form;
    form.config.PilotName()->SetValue(QStringLiteral("Anna"));
    QCOMPARE(form.ui.edtName->text(), QStringLiteral("Anna"));
    form.ui.edtGliderType->setText(QStringLiteral("LS4"));
    QCOMPARE(form.config.GliderType()->GetValueString(), QStringLiteral("LS4"));
    form.ui.edtMinCno->setValue(12);
    QCOMPARE(form.config.GPSMinCNO()->GetInt(), 12);
    form.ui.cobVarioFilter->setCurrentIndex(1);
    QCOMPARE(form.config.PressFiltType()->GetInt(), 1);
}

void TestBareForm::stepsMergeOnlyWhileOneEditorKeepsTheFocus_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("typedNext");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("steps");
    QTest::newRow("focus kept") << QString() << "na"
                                << "Anna" << 1;
    QTest::newRow("focus away and back") << QStringLiteral("edtGliderType") << "na"
                                         << "Anna" << 2;
    // Typed back to where it began: no step is left to undo.
    QTest::newRow("typed back to its start") << QString() << "\b\b" << QString() << 0;
}

void TestBareForm::stepsMergeOnlyWhileOneEditorKeepsTheFocus()
{
    QFETCH(QString, between);
    QFETCH(QString, typedNext);
    QFETCH(QString, name);
    QFETCH(int, steps);
    BoundForm form;
    form.window.show();
    QVERIFY(GuiTest::ActivateWindow(&form.window));
    const auto typeInName = [&form](const QString &theText) {
        form.ui.edtName->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), form.ui.edtName);
        QTest::keyClicks(form.ui.edtName, theText);
        QCoreApplication::processEvents(); // the edit settles
    };
    typeInName(QStringLiteral("An"));
    if (!between.isEmpty()) {
        auto *other = form.window.findChild<QWidget *>(between);
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);
    }
    typeInName(typedNext);
    QCOMPARE(form.config.PilotName()->GetValueString(), name);
    QCOMPARE(form.history.Stack().count(), steps);
    QCOMPARE(form.history.Stack().canUndo(), steps > 0);
    form.history.Undo();
    QCOMPARE(form.config.PilotName()->GetValueString(),
             steps == 2 ? QStringLiteral("An") : QString());
}

void TestBareForm::undoGivesBackTheExactValue()
{
    BoundForm form;
    // 101337 Pa shows as 1013.4 hPa; an edit elsewhere and its undo must not round it.
    form.config.QNH_Pa()->SetValue(101337);
    // Makes 101337 the starting point of the history, so that the undo below returns to it and not
    // to the default.
    form.history.Restart();
    form.binding.StoreConverted(ConvertedEditor::Qnh, 990.0);
    // No event loop turns in this test, so the edit is settled by hand before it is undone.
    form.history.Settle();
    QCOMPARE(form.config.QNH_Pa()->GetInt(), 99000);
    form.history.Undo();
    QCOMPARE(form.config.QNH_Pa()->GetInt(), 101337);
    form.history.Redo();
    QCOMPARE(form.config.QNH_Pa()->GetInt(), 99000);
}

QTEST_MAIN(TestBareForm)
#include "tst_bareform.moc"
