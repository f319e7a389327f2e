// The bare form of the main window: every page's widgets, texts, lists, layouts and geometry.
#include "guitest.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <cmath>

namespace
{

// Owns one complete window built from the form. The widgets that setupUi creates become
// descendants of the window and are destroyed with it, while ui only holds pointers to them. A
// test that shows, resizes or focuses the window builds its own Form, so the changes end with that
// test.
struct Form {
    Form() { ui.setupUi(&window); }
    QMainWindow window;
    Ui_MainWindow ui;
};

// A grid position in the order getItemPosition reports it. The spans default to one, so {0, 2}
// means row 0, column 2 and a single cell, while cobVario's {0, 2, 2, 1} covers rows 0 and 1 of
// column 2.
struct Cell {
    int row;
    int column;
    int rowSpan = 1;
    int columnSpan = 1;
};

// One widget of a page: where it sits and the properties the form gives it.
struct FormWidget {
    // Serves both as the object name passed to findChild and as the tag of the data row, so it
    // must be unique across the tables. The pointer refers to a string literal and needs no owner.
    const char *name;
    // Compared with the exact class name in the meta object, so replacing a widget by a subclass
    // fails even if it behaves the same.
    const char *className;
    // Zero-based index into stackedWidget, compared with the result of PageOf.
    int page;
    const char *group; // the group box whose grid holds it
    Cell cell;
    // Only the properties named here are looked at. A property left out of the map is not part of
    // the expectation and may change without failing the row.
    QVariantMap properties;
    // Read for combo boxes only, where order and spelling must match exactly. Other widgets leave
    // it empty.
    QStringList items = {};
};

// Packs both directions into one variant that keeps its QSizePolicy type, by which Mismatch
// recognises it and picks the comparison for policies.
QVariant Policy(QSizePolicy::Policy theHorizontal, QSizePolicy::Policy theVertical)
{
    return QVariant::fromValue(QSizePolicy(theHorizontal, theVertical));
}

// Merges two property maps. The base arrives by value, so the shared constants stay unchanged, and
// on a key present in both the value from theMore wins. With(ComboEditor(0), minimumSize 180x0)
// therefore expects 180 instead of Editor's 150 and keeps the size policy and index.
QVariantMap With(QVariantMap theBase, const QVariantMap &theMore)
{
    theBase.insert(theMore);
    return theBase;
}

// The column conventions: caption labels and editors.
const QVariantMap Caption = {{"sizePolicy", Policy(QSizePolicy::Fixed, QSizePolicy::Preferred)},
                             {"minimumSize", QSize(100, 0)}};
// Base map for the editor column, extended through With. Like Caption it holds plain values and no
// widget, so it can be built before the application object exists.
const QVariantMap Editor = {{"sizePolicy", Policy(QSizePolicy::Fixed, QSizePolicy::Fixed)},
                            {"minimumSize", QSize(150, 0)}};
// For labels as wide as a caption whose size policy is not part of the expectation; use Caption
// when the policy matters too.
const QVariantMap Wide100 = {{"minimumSize", QSize(100, 0)}};

QVariantMap Text(const char *theText)
{
    return {{"text", QString::fromUtf8(theText)}};
}

// Integer limits, step and start value of a spin box. The step is fixed at 1, so a spin box with
// another step needs its own entry merged in through With.
QVariantMap Spin(int theMin, int theMax, int theValue)
{
    return {{"minimum", theMin}, {"maximum", theMax}, {"singleStep", 1}, {"value", theValue}};
}

// The limits, step and value are stored as doubles, which sends them through the tolerant
// comparison in Mismatch. The number of decimals stays an int and is compared exactly.
QVariantMap DoubleSpin(int theDecimals, double theMin, double theMax, double theStep,
                       double theValue)
{
    return {{"decimals", theDecimals},
            {"minimum", theMin},
            {"maximum", theMax},
            {"singleStep", theStep},
            {"value", theValue}};
}

// Used alone for combo boxes that do not follow the Editor column convention; ComboEditor adds
// that convention.
QVariantMap CurrentIndex(int theIndex)
{
    return {{"currentIndex", theIndex}};
}

// A text field in the editor column that limits its input to theMaxLength characters and starts
// without text.
QVariantMap LineEdit(int theMaxLength)
{
    return With(Editor, {{"maxLength", theMaxLength}, {"text", QString()}});
}

QVariantMap ComboEditor(int theIndex)
{
    return With(Editor, CurrentIndex(theIndex));
}

// The horizontal policy is a parameter because edtAudioHyst_03 uses Minimum where the other seven
// byte fields use Maximum.
QVariantMap ByteEditor(QSizePolicy::Policy theHorizontal)
{
    return {{"sizePolicy", Policy(theHorizontal, QSizePolicy::Fixed)},
            {"minimumSize", QSize(10, 0)},
            // The form's mask "HH; " reads back without its blank, which is the default one.
            {"inputMask", QStringLiteral("HH")},
            {"text", QString()}};
}

// Shared by cbxRaiseModulation and cbxRaisePitch, so a change here alters the expected items of
// both.
const QStringList Strengths = {"low", "little", "standard", "more", "strong"};

// The position in this list is the combo box index. Eight entries fill each line, so " 00:00"
// closes the second line at index 15, the index expected for cobUtcOffset. Inserting an offset
// before it means raising that 15. The blank in front of the zero keeps all entries six characters
// long.
const QStringList UtcOffsets = {
    "-12:00", "-11:00", "-10:00", "-09:30", "-09:00", "-08:00", "-07:00", "-06:00",
    "-05:00", "-04:30", "-04:00", "-03:30", "-03:00", "-02:00", "-01:00", " 00:00",
    "+01:00", "+02:00", "+03:00", "+03:30", "+04:00", "+04:30", "+05:00", "+05:30",
    "+05:45", "+06:00", "+06:30", "+07:00", "+08:00", "+08:45", "+09:00", "+09:30",
    "+10:00", "+10:30", "+11:00", "+11:30", "+12:00", "+12:45", "+13:00", "+14:00"};

// Every editor of the pages, page by page and group box by group box; aligned by hand as a table.
const QVector<FormWidget> &Editors()
{
    // The text literal is stored as a QString in the variant, the type the widget's property also
    // returns. The map is shared by the three check boxes, which all start unchecked.
    const QVariantMap enabled = {{"text", "Enabled"}, {"checked", false}};
    // Only the minimum width of the editor column, for spin boxes whose size policy is not listed.
    const QVariantMap wide150 = {{"minimumSize", QSize(150, 0)}};
    // Shared by the seven byte fields with the Maximum policy; the eighth calls ByteEditor itself.
    const QVariantMap hex = ByteEditor(QSizePolicy::Maximum);
    // clang-format off
    static const QVector<FormWidget> editors = {
        {"edtName",                 "QLineEdit",      0, "groupBox_5",  {0, 2}, LineEdit(32)},
        {"edtName2",                "QLineEdit",      0, "groupBox_5",  {1, 2}, LineEdit(32)},
        {"edtGliderType",           "QLineEdit",      0, "groupBox_6",  {0, 2}, LineEdit(16)},
        {"edtGliderId",             "QLineEdit",      0, "groupBox_6",  {1, 2}, LineEdit(16)},

        {"cobAlti",                 "QComboBox",      1, "groupBox_7",  {0, 2}, ComboEditor(0),
         {"Meters [m]", "Feet [Ft]"}},
        {"cobVario",                "QComboBox",      1, "groupBox_8",  {0, 2, 2, 1},
         ComboEditor(0), {"Meters per second [m/s]", "Feet per minute [ft/min]"}},
        {"cobSpeed",                "QComboBox",      1, "groupBox_9",  {0, 4}, ComboEditor(0),
         {"Kilometers per hour [km/h]", "Miles per Hour [mph]", "Knots [kts]",
          "Meter per second [m/s]"}},
        {"cobPressure",             "QComboBox",      1, "groupBox_10", {0, 2}, ComboEditor(0),
         {"Hecto pascal [hPa]", "inches HG [inHg]"}},
        {"cobTime",                 "QComboBox",      1, "groupBox_11", {1, 2}, ComboEditor(0),
         {"24 Hours", "12 Hours"}},

        {"cobVarioFilter",          "QComboBox",      2, "groupBox",    {0, 2},
         With(ComboEditor(0), {{"minimumSize", QSize(180, 0)}}),
         {"0 - very slight (very quiet air)", "1 - slight", "2 - strong",
          "3 - very strong (very turbulent air)"}},

        {"cobAudioVolume",          "QComboBox",      3, "groupBox_2",  {0, 2}, ComboEditor(0),
         {"0 %", "33 %", "66 %", "100 %"}},
        {"cbxRaiseAcousticEnabled", "QCheckBox",      3, "groupBox_3",  {0, 4}, enabled},
        {"cbxRaiseModulation",      "QComboBox",      3, "groupBox_3",  {2, 2}, CurrentIndex(0),
         Strengths},
        {"cbxRaisePitch",           "QComboBox",      3, "groupBox_3",  {3, 2}, CurrentIndex(0),
         Strengths},
        {"edtRaiseTreshold",        "QDoubleSpinBox", 3, "groupBox_3",  {0, 2},
         With(Editor, DoubleSpin(2, 0.0, 0.2, 0.01, 0.1))},
        {"edtRaiseBeep",            "QSpinBox",       3, "groupBox_3",  {1, 2},
         Spin(600, 1400, 800)},
        {"cobRaiseModulationMode",  "QComboBox",      3, "groupBox_3",  {4, 2},
         CurrentIndex(0), {"exponential", "linear"}},
        {"edtSinkTreshold",         "QDoubleSpinBox", 3, "groupBox_4",  {0, 2},
         With(Editor, DoubleSpin(2, -20.0, -0.1, 0.01, -0.5))},
        {"edtSinkBeep",             "QSpinBox",       3, "groupBox_4",  {1, 2},
         Spin(300, 1400, 600)},
        {"edtSinkAlarmThreshold",   "QDoubleSpinBox", 3, "groupBox_4",  {2, 2},
         DoubleSpin(1, -99.9, -0.1, 0.1, -10.0)},
        {"cbxSinkAlarmEnabled",     "QCheckBox",      3, "groupBox_4",  {2, 5}, enabled},
        {"edtPreThermTreshold",     "QDoubleSpinBox", 3, "groupBox_17", {0, 2},
         With(Editor, DoubleSpin(2, -100.0, 0.0, 0.01, -50.0))},
        {"cbxPreThermEnabled",      "QCheckBox",      3, "groupBox_17", {0, 4}, enabled},
        {"edtAudioHyst_00",      "QLineEdit", 3, "grpExpertAcoustic", {0, 3},  hex},
        {"edtAudioHyst_01",      "QLineEdit", 3, "grpExpertAcoustic", {0, 5},  hex},
        {"edtAudioHyst_02",      "QLineEdit", 3, "grpExpertAcoustic", {0, 7},  hex},
        {"edtAudioHyst_03",      "QLineEdit", 3, "grpExpertAcoustic", {0, 10},
         ByteEditor(QSizePolicy::Minimum)},
        {"edtAudioTreshFact_00", "QLineEdit", 3, "grpExpertAcoustic", {1, 3},  hex},
        {"edtAudioTreshFact_01", "QLineEdit", 3, "grpExpertAcoustic", {1, 5},  hex},
        {"edtAudioTreshFact_02", "QLineEdit", 3, "grpExpertAcoustic", {1, 7},  hex},
        {"edtAudioTreshFact_03", "QLineEdit", 3, "grpExpertAcoustic", {1, 10}, hex},

        {"edtQnh",                  "QDoubleSpinBox", 4, "groupBox_14", {0, 2},
         With(Editor, DoubleSpin(2, 950.0, 1100.0, 0.01, 950.0))},

        {"comboBox_2",              "QComboBox",      5, "groupBox_13", {0, 2}, ComboEditor(0),
         {"portable device", "airborne < 4g"}},
        {"cobUtcOffset",            "QComboBox",      5, "groupBox_16", {1, 2}, ComboEditor(15),
         UtcOffsets},
        {"edtMinCno",               "QSpinBox",       5, "grpExpertGps", {1, 2}, Spin(0, 30, 7)},
        {"edtMaxSvs",               "QSpinBox",       5, "grpExpertGps", {3, 2}, Spin(5, 16, 16)},
        {"cobInitFix3D",            "QComboBox",      5, "grpExpertGps", {0, 2}, ComboEditor(0),
         {"no", "yes"}},
        {"edtMinSvs",               "QSpinBox",       5, "grpExpertGps", {2, 2}, Spin(3, 5, 3)},
        {"edtStaticHoldTresh",      "QSpinBox",       5, "grpExpertGps", {4, 2}, Spin(0, 130, 0)},
        {"edtMinElevation",         "QSpinBox",       5, "grpExpertGps", {5, 2}, Spin(0, 60, 5)},

        {"edtLoggingIntervall",     "QSpinBox",       6, "groupBox_15", {0, 2},
         With(Editor, Spin(1, 3600, 1))},
        {"cobLoggingStartMode",     "QComboBox",      6, "groupBox_15", {1, 2}, CurrentIndex(0),
         {"0 - manual", "1 - always", "A - automatic"}},
        {"edtSpeedStart",           "QDoubleSpinBox", 6, "groupBox_18", {0, 2},
         With(wide150, DoubleSpin(1, 1.0, 50.0, 0.1, 1.0))},
        {"edtSpeedStop",            "QDoubleSpinBox", 6, "groupBox_18", {1, 2},
         DoubleSpin(1, 1.0, 50.0, 0.1, 10.0)},
        {"edtVarioStart",           "QDoubleSpinBox", 6, "groupBox_18", {2, 2},
         DoubleSpin(1, 0.0, 9.0, 0.1, 1.5)},
        {"edtVarioStop",            "QDoubleSpinBox", 6, "groupBox_18", {3, 2},
         DoubleSpin(1, 0.0, 9.0, 0.1, 0.1)},
        {"edtAltiStart",            "QSpinBox",       6, "groupBox_18", {4, 2}, Spin(0, 99, 0)},
        {"edtAltiStop",             "QSpinBox",       6, "groupBox_18", {5, 2}, Spin(0, 99, 0)},

        {"edtPressureOffset",       "QDoubleSpinBox", 7, "groupBox_12", {0, 2},
         With(wide150, DoubleSpin(1, -10.0, 10.0, 0.1, 0.0))},
    };
    // clang-format on
    return editors;
}

// Every label of the pages; wrapping lets a long caption keep its column width.
const QVector<FormWidget> &Labels()
{
    // Merged over Wide100 for the two captions that may break into several lines. Clipping then
    // judges those labels by their height at the given width instead of by the width of the text.
    const QVariantMap wrapping = {{"wordWrap", true}};
    static const QVector<FormWidget> labels = {
        {"label_2", "QLabel", 0, "groupBox_5", {0, 3}, Text("Max. 32 characters")},
        {"label", "QLabel", 0, "groupBox_5", {0, 1}, With(Caption, Text("Pilot Name"))},
        {"label_4", "QLabel", 0, "groupBox_5", {1, 1}, With(Caption, Text("Crew Member"))},
        {"label_3", "QLabel", 0, "groupBox_5", {1, 3}, Text("Max. 32 characters")},
        {"label_6", "QLabel", 0, "groupBox_6", {0, 1}, With(Caption, Text("Glider Type"))},
        {"label_5", "QLabel", 0, "groupBox_6", {0, 3}, Text("Max. 16 characters")},
        {"label_8", "QLabel", 0, "groupBox_6", {1, 1}, With(Caption, Text("Glider ID"))},
        {"label_7", "QLabel", 0, "groupBox_6", {1, 3}, Text("Max. 16 characters")},

        {"label_10", "QLabel", 1, "groupBox_7", {0, 1}, With(Caption, Text("Unit"))},
        {"label_16", "QLabel", 1, "groupBox_8", {1, 1}, With(Caption, Text("Unit"))},
        {"label_12", "QLabel", 1, "groupBox_9", {0, 1}, With(Caption, Text("Unit"))},
        {"label_14", "QLabel", 1, "groupBox_10", {0, 1}, With(Caption, Text("Unit"))},
        {"label_15", "QLabel", 1, "groupBox_11", {1, 1}, With(Caption, Text("Time format"))},

        {"label_23", "QLabel", 2, "groupBox", {0, 1}, With(Caption, Text("Variometer filter"))},

        {"label_24", "QLabel", 3, "groupBox_2", {0, 1}, With(Caption, Text("Volume"))},
        {"lblRaiseAccBeepFUnit", "QLabel", 3, "groupBox_3", {1, 3}, Text("[Hz]")},
        {"label_26", "QLabel", 3, "groupBox_3", {1, 1}, With(Wide100, Text("Beep frequency"))},
        {"label_28", "QLabel", 3, "groupBox_3", {3, 1}, With(Wide100, Text("Pitch"))},
        {"label_27", "QLabel", 3, "groupBox_3", {2, 1}, With(Wide100, Text("Modulation"))},
        {"lblRaiseModulationMode", "QLabel", 3, "groupBox_3", {4, 1}, With(Wide100, Text("Mode"))},
        {"lblRaiseAccTresholdUnit", "QLabel", 3, "groupBox_3", {0, 3}, Text("[m/s]")},
        {"label_25", "QLabel", 3, "groupBox_3", {0, 1}, With(Caption, Text("Starting point"))},
        {"label_35", "QLabel", 3, "groupBox_4", {0, 1}, With(Caption, Text("Starting point"))},
        {"label_32", "QLabel", 3, "groupBox_4", {1, 1}, With(Wide100, Text("Beep frequency"))},
        {"lblSinkAccTressholdUnit", "QLabel", 3, "groupBox_4", {0, 3}, Text("[m/s]")},
        {"label_33",
         "QLabel",
         3,
         "groupBox_4",
         {2, 1},
         With(With(Wide100, wrapping), Text("Sink Alarm treshold"))},
        {"label_36", "QLabel", 3, "groupBox_4", {1, 3}, Text("[Hz]")},
        {"lblSinkAlarmTresholdUnit", "QLabel", 3, "groupBox_4", {2, 3}, Text("[m/s]")},
        {"label_54", "QLabel", 3, "groupBox_17", {0, 1}, With(Caption, Text("Treshold"))},
        {"lblPreThermUnit", "QLabel", 3, "groupBox_17", {0, 3}, Text("[m/s]")},
        {"label_38",
         "QLabel",
         3,
         "grpExpertAcoustic",
         {0, 1},
         With(Caption, Text("Audio hysteresis"))},
        {"label_37", "QLabel", 3, "grpExpertAcoustic", {0, 2}, Text("0x")},
        {"label_39", "QLabel", 3, "grpExpertAcoustic", {0, 4}, Text("0x")},
        {"label_40", "QLabel", 3, "grpExpertAcoustic", {0, 6}, Text("0x")},
        {"label_41", "QLabel", 3, "grpExpertAcoustic", {0, 9}, Text("0x")},
        // Wrapped, it takes the width of its column, which a larger font may widen.
        {"label_44",
         "QLabel",
         3,
         "grpExpertAcoustic",
         {1, 1},
         With(With(Wide100, wrapping),
              With({{"sizePolicy", Policy(QSizePolicy::Minimum, QSizePolicy::Preferred)}},
                   Text("Audio tresh Fact.")))},
        {"label_45", "QLabel", 3, "grpExpertAcoustic", {1, 2}, Text("0x")},
        {"label_46", "QLabel", 3, "grpExpertAcoustic", {1, 4}, Text("0x")},
        {"label_42", "QLabel", 3, "grpExpertAcoustic", {1, 6}, Text("0x")},
        {"label_43", "QLabel", 3, "grpExpertAcoustic", {1, 9}, Text("0x")},

        {"lblQnhUnit", "QLabel", 4, "groupBox_14", {0, 3}, Text("[hPa]")},
        {"label_52", "QLabel", 4, "groupBox_14", {0, 1}, With(Caption, Text("QNH"))},

        {"label_48", "QLabel", 5, "groupBox_13", {0, 1}, With(Caption, Text("Airborne mode"))},
        {"label_29", "QLabel", 5, "groupBox_16", {1, 3}, Text("[h]")},
        {"label_53", "QLabel", 5, "groupBox_16", {1, 1}, With(Caption, Text("UTC offset"))},
        {"label_30", "QLabel", 5, "grpExpertGps", {1, 1}, Text("min CNO")},
        {"label_31", "QLabel", 5, "grpExpertGps", {3, 1}, Text("max SVs")},
        {"label_49", "QLabel", 5, "grpExpertGps", {0, 1}, With(Caption, Text("Init fix 3D"))},
        {"label_34", "QLabel", 5, "grpExpertGps", {2, 1}, Text("min SVs")},
        {"label_50", "QLabel", 5, "grpExpertGps", {4, 1}, Text("Static hold tresh.")},
        {"label_51", "QLabel", 5, "grpExpertGps", {5, 1}, Text("min elevation")},

        {"label_9", "QLabel", 6, "groupBox_15", {0, 1}, With(Caption, Text("Logging interval"))},
        {"label_13", "QLabel", 6, "groupBox_15", {1, 1}, With(Caption, Text("Logging start"))},
        {"label_11", "QLabel", 6, "groupBox_15", {0, 3}, Text("[s]")},
        {"label_17", "QLabel", 6, "groupBox_18", {0, 1}, With(Caption, Text("Speed auto start"))},
        {"lblLoggingSpeedStart", "QLabel", 6, "groupBox_18", {0, 3}, Text("[km/h]")},
        {"label_18", "QLabel", 6, "groupBox_18", {1, 1}, With(Caption, Text("Speed auto stop"))},
        {"lblLoggingSpeedStop", "QLabel", 6, "groupBox_18", {1, 3}, Text("[km/h]")},
        {"label_19", "QLabel", 6, "groupBox_18", {2, 1}, With(Caption, Text("Vario auto start"))},
        {"lblLoggingVarioStart", "QLabel", 6, "groupBox_18", {2, 3}, Text("[m/s]")},
        {"label_20", "QLabel", 6, "groupBox_18", {3, 1}, With(Caption, Text("Vario auto stop"))},
        {"lblLoggingVarioStop", "QLabel", 6, "groupBox_18", {3, 3}, Text("[m/s]")},
        {"label_21",
         "QLabel",
         6,
         "groupBox_18",
         {4, 1},
         With(Caption, Text("Alti diff auto start"))},
        {"lblLoggingAltiStart", "QLabel", 6, "groupBox_18", {4, 3}, Text("[m]")},
        {"label_22",
         "QLabel",
         6,
         "groupBox_18",
         {5, 1},
         With(Caption, Text("Alti diff auto stop"))},
        {"lblLoggingAltiStop", "QLabel", 6, "groupBox_18", {5, 3}, Text("[m]")},

        {"label_47", "QLabel", 7, "groupBox_12", {0, 1}, With(Caption, Text("offset"))},
        {"lblPressureOffsetUnit", "QLabel", 7, "groupBox_12", {0, 3}, Text("[hPa]")},
    };
    // The table is built on the first call and lives until the program ends, so references into it
    // and the name pointers used as row tags stay valid.
    return labels;
}

// The containers of each page: its layout, then the layouts inside, each with its items in order
// (group boxes by name, spacer items as "spacer").
struct PageLayout {
    // Object name of the layout, looked up in the whole window, so it must be unique across the
    // pages.
    const char *name;
    const char *className;
    // Page of the widget that carries the layout. A page can have several entries: pages 3 and 7
    // each list the outer layout and the one nested inside the scroll area or the frame.
    int page;
    // Left, top, right and bottom, compared as a whole. The default QMargins() means four zeros.
    QMargins margins;
    // Order matters, since it is the order of the items in the layout. Each spacer is entered as
    // the word "spacer", because a spacer item has no object name.
    QStringList items;
};

const QVector<PageLayout> &PageLayouts()
{
    // The usual margin of a page. The layout around the scroll area expects none, and the one
    // inside it has 0 at the right, where the vertical scroll bar sits, so {11, 11, 0, 11} stands
    // there instead.
    const QMargins m11(11, 11, 11, 11);
    static const QVector<PageLayout> layouts = {
        {"gridLayout", "QGridLayout", 0, m11, {"groupBox_5", "groupBox_6", "spacer"}},
        {"verticalLayout",
         "QVBoxLayout",
         1,
         m11,
         {"groupBox_7", "groupBox_8", "groupBox_9", "groupBox_10", "groupBox_11", "spacer"}},
        {"verticalLayout_4", "QVBoxLayout", 2, m11, {"groupBox", "spacer"}},
        {"verticalLayout_3", "QVBoxLayout", 3, QMargins(), {"scrollArea"}},
        {"verticalLayout_7",
         "QVBoxLayout",
         3,
         QMargins(11, 11, 0, 11),
         {"groupBox_2", "groupBox_3", "groupBox_4", "groupBox_17", "grpExpertAcoustic", "spacer"}},
        {"verticalLayout_5", "QVBoxLayout", 4, m11, {"groupBox_14", "spacer"}},
        {"verticalLayout_6",
         "QVBoxLayout",
         5,
         m11,
         {"groupBox_13", "groupBox_16", "grpExpertGps", "spacer"}},
        {"verticalLayout_2", "QVBoxLayout", 6, m11, {"groupBox_15", "groupBox_18", "spacer"}},
        {"verticalLayout_9", "QVBoxLayout", 7, m11, {"frameAdvancedSettings"}},
        {"verticalLayout_10", "QVBoxLayout", 7, m11, {"groupBox_12", "spacer"}},
    };
    return layouts;
}

// Expectation for one group box. Its page is not stored here: PageLayouts lists the box under the
// layout that holds it.
struct GroupBox {
    const char *name;
    // Object name of the grid inside the box, the same grid in which CellOf finds the editors and
    // labels.
    const char *grid;
    QVariantMap properties;
};

const QVector<GroupBox> &GroupBoxes()
{
    // Base for boxes with a minimum height of 60 and the vertical policy Minimum, which lets a box
    // grow but not shrink below its size hint.
    const QVariantMap min60 = {{"sizePolicy", Policy(QSizePolicy::Preferred, QSizePolicy::Minimum)},
                               {"minimumSize", QSize(0, 60)}};
    // Base for boxes that rely on their content for their height. groupBox_15 merges a height of
    // 60 over it, which gives it the minimum of min60 but keeps the vertical policy Preferred.
    const QVariantMap plain = {
        {"sizePolicy", Policy(QSizePolicy::Preferred, QSizePolicy::Preferred)},
        {"minimumSize", QSize(0, 0)}};
    static const QVector<GroupBox> groups = {
        {"groupBox_5", "gridLayout_9", With(min60, {{"title", "Pilot"}})},
        {"groupBox_6", "gridLayout_10", With(min60, {{"title", "Glider information"}})},
        {"groupBox_7", "gridLayout_2", With(plain, {{"title", "Altitude"}})},
        {"groupBox_8", "gridLayout_11", With(plain, {{"title", "Variometer"}})},
        {"groupBox_9", "gridLayout_12", With(plain, {{"title", "Speed"}})},
        {"groupBox_10", "gridLayout_13", With(plain, {{"title", "Pressure"}})},
        {"groupBox_11", "gridLayout_14", With(plain, {{"title", "Time"}})},
        {"groupBox",
         "gridLayout_5",
         {{"title", "Vario-Settings"},
          {"sizePolicy", Policy(QSizePolicy::Preferred, QSizePolicy::Minimum)},
          {"minimumSize", QSize(0, 40)}}},
        {"groupBox_2", "gridLayout_6", With(min60, {{"title", "Acoustic"}})},
        {"groupBox_3", "gridLayout_7", With(plain, {{"title", "Raising acoustic"}})},
        {"groupBox_4", "gridLayout_8", With(plain, {{"title", "Sink acoustic / alarm"}})},
        {"groupBox_17", "gridLayout_20", With(min60, {{"title", "Pre thermal"}})},
        {"grpExpertAcoustic", "gridLayout_3", With(plain, {{"title", "Expert Settings"}})},
        {"groupBox_14", "gridLayout_18", With(min60, {{"title", "QNH"}})},
        {"groupBox_13", "gridLayout_16", With(min60, {{"title", "Dynamic model"}})},
        {"groupBox_16", "gridLayout_4", With(min60, {{"title", "Time zone"}})},
        {"grpExpertGps", "gridLayout_17", With(min60, {{"title", "Expert settings"}})},
        {"groupBox_15", "gridLayout_19",
         With(plain, {{"title", "Logging"}, {"minimumSize", QSize(0, 60)}})},
        {"groupBox_18", "gridLayout_21",
         With(min60, {{"title", "start / stop conditions automatic logging"}})},
        {"groupBox_12", "gridLayout_15", With(min60, {{"title", "Pressure sensor"}})},
    };
    return groups;
}

// Describes how theObject's property differs from theExpected; empty when it does not.
QString Mismatch(const QObject *theObject, const QString &theName, const QVariant &theExpected)
{
    const QVariant actual = theObject->property(qPrintable(theName));
    const auto describe = [&](const QString &theActual, const QString &theWanted) {
        return theActual == theWanted
                   ? QString()
                   : QStringLiteral("%1.%2 is %3, expected %4")
                         .arg(theObject->objectName(), theName, theActual, theWanted);
    };
    if (!actual.isValid()) {
        return theObject->objectName() + QStringLiteral(" has no property ") + theName;
    }
    if (theExpected.typeId() == QMetaType::QSizePolicy) {
        const auto policy = [](const QSizePolicy &thePolicy) {
            return QStringLiteral("%1/%2")
                .arg(thePolicy.horizontalPolicy())
                .arg(thePolicy.verticalPolicy());
        };
        return describe(policy(actual.value<QSizePolicy>()),
                        policy(theExpected.value<QSizePolicy>()));
    }
    if (theExpected.typeId() == QMetaType::Double) {
        return qFuzzyCompare(actual.toDouble(), theExpected.toDouble())
                   ? QString()
                   : describe(actual.toString(), theExpected.toString());
    }
    return actual == theExpected ? QString() : describe(actual.toString(), theExpected.toString());
}

int PageOf(QWidget *theWidget, const QStackedWidget *theStack)
{
    while (theWidget && theWidget->parentWidget() != theStack) {
        theWidget = theWidget->parentWidget();
    }
    return theStack->indexOf(theWidget);
}

QList<int> CellOf(QWidget *theWidget)
{
    auto *grid = qobject_cast<QGridLayout *>(theWidget->parentWidget()->layout());
    const int index = grid ? grid->indexOf(theWidget) : -1;
    if (index < 0) {
        return {};
    }
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

// The named widgets of a page that the form creates (not the parts inside Qt's own widgets).
QList<QWidget *> FormWidgetsOf(QWidget *thePage)
{
    QList<QWidget *> widgets;
    for (QWidget *widget : thePage->findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            widgets << widget;
        }
    }
    return widgets;
}

// Why theWidget does not show all of itself, or empty when it does.
QString Clipping(const QWidget *theWidget)
{
    const QSize size = theWidget->size();
    if (auto *label = qobject_cast<const QLabel *>(theWidget)) {
        const QFontMetrics metrics = label->fontMetrics();
        const bool fits = label->wordWrap() ? label->heightForWidth(size.width()) <= size.height()
                                            : metrics.horizontalAdvance(label->text()) <=
                                                      label->contentsRect().width() &&
                                                  metrics.height() <= size.height();
        return fits ? QString() : QStringLiteral("text \"%1\" is cut").arg(label->text());
    }
    if (auto *combo = qobject_cast<const QComboBox *>(theWidget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const int field =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .width();
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > field) {
                return QStringLiteral("item \"%1\" is cut").arg(combo->itemText(i));
            }
        }
        return size.height() >= combo->sizeHint().height() ? QString() : QStringLiteral("too low");
    }
    const QSize least = theWidget->minimumSizeHint();
    return size.width() >= least.width() && size.height() >= least.height()
               ? QString()
               : QStringLiteral("%1x%2 is smaller than %3x%4")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(least.width())
                     .arg(least.height());
}

bool ShowAtMinimumSize(Form &theForm, int thePage)
{
    theForm.window.resize(theForm.window.minimumSize());
    theForm.window.show();
    if (!QTest::qWaitForWindowExposed(&theForm.window)) {
        return false;
    }
    theForm.ui.toolBox->setCurrentIndex(thePage);
    theForm.ui.stackedWidget->setCurrentIndex(thePage);
    QApplication::processEvents();
    return true;
}

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function. Test mode points the standard
    // writable locations to separate directories, away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void windowFrame();
    void editors_data();
    void editors();
    void labels_data();
    void labels();
    void groupBoxes_data();
    void groupBoxes();
    void pageLayouts_data();
    void pageLayouts();
    void everyWidgetIsListed();
    void utcOffsetsAscend();
    void byteEditorsTakeTwoHexDigits_data();
    void byteEditorsTakeTwoHexDigits();
    void pagesFitAtMinimumSize_data();
    void pagesFitAtMinimumSize();
    void acousticsScrollsOnlyVertically();
    void advancedPanelFillsPage();
    void advancedPanelReadableWhenDark();
    void focusOrder_data();
    void focusOrder();

private:
    // Common part of editors() and labels(). A failing check inside returns only from this
    // function, so a caller with further steps must look at QTest::currentTestFailed() afterwards.
    void checkWidget(const FormWidget &theExpected);

    // Shared by the tests that read the form without showing it, which spares building a window
    // for each table row. It has to keep the size and indices that setupUi gave it, since
    // windowFrame compares them.
    Form myForm;
};

void TestForm::windowFrame()
{
    // The size the form asks for, read before any show or resize. The minimum is 32 pixels
    // narrower and equally high, so the window can shrink in width only.
    QCOMPARE(myForm.window.size(), QSize(740, 477));
    QCOMPARE(myForm.window.minimumSize(), QSize(708, 477));

    const QStringList titles = {"Device informations",
                                "Units",
                                "Vario",
                                "Variometer acousitc",
                                "Altitude",
                                "GPS",
                                "Logging",
                                "Advanced sensor settings"};
    QToolBox *toolBox = myForm.ui.toolBox;
    QStackedWidget *stack = myForm.ui.stackedWidget;
    // The counts come first: with fewer pages than titles, widget(i) below would return null and
    // the name lookup would crash instead of failing.
    QCOMPARE(toolBox->count(), titles.size());
    QCOMPARE(stack->count(), titles.size());
    // Entry i of the tool box belongs to page i of the stack. The names carry the same number, so
    // for i = 3 they are page_1_3 and page_2_3, and swapping two pages on one side alone shows up
    // here.
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(toolBox->itemText(i), titles.at(i));
        QCOMPARE(toolBox->widget(i)->objectName(), QStringLiteral("page_1_%1").arg(i));
        QCOMPARE(stack->widget(i)->objectName(), QStringLiteral("page_2_%1").arg(i));
    }
    // The start indices stored in the form. They differ, so a program that uses the form has to
    // select a matching pair itself.
    QCOMPARE(toolBox->currentIndex(), 1);
    QCOMPARE(stack->currentIndex(), 3);
}

void TestForm::checkWidget(const FormWidget &theExpected)
{
    QWidget *widget = myForm.window.findChild<QWidget *>(theExpected.name);
    QVERIFY(widget);
    // The number editors are the binding's own spin boxes.
    QVERIFY2(widget->inherits(theExpected.className), widget->metaObject()->className());
    QCOMPARE(PageOf(widget, myForm.ui.stackedWidget), theExpected.page);
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(theExpected.group));
    const Cell &cell = theExpected.cell;
    QCOMPARE(CellOf(widget), QList<int>({cell.row, cell.column, cell.rowSpan, cell.columnSpan}));
    for (auto it = theExpected.properties.cbegin(); it != theExpected.properties.cend(); ++it) {
        const QString mismatch = Mismatch(widget, it.key(), it.value());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void TestForm::editors_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Editors().size(); ++i) {
        QTest::newRow(Editors().at(i).name) << i;
    }
}

void TestForm::editors()
{
    QFETCH(int, index);
    const FormWidget &expected = Editors().at(index);
    checkWidget(expected);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (auto *combo = myForm.window.findChild<QComboBox *>(expected.name)) {
        QVERIFY(!combo->isEditable());
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        QCOMPARE(items, expected.items);
    }
}

void TestForm::labels_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < Labels().size(); ++i) {
        QTest::newRow(Labels().at(i).name) << i;
    }
}

void TestForm::labels()
{
    QFETCH(int, index);
    // Being the last step, this needs no look at currentTestFailed().
    checkWidget(Labels().at(index));
}

void TestForm::groupBoxes_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < GroupBoxes().size(); ++i) {
        QTest::newRow(GroupBoxes().at(i).name) << i;
    }
}

void TestForm::groupBoxes()
{
    QFETCH(int, index);
    const GroupBox &expected = GroupBoxes().at(index);
    auto *group = myForm.window.findChild<QGroupBox *>(expected.name);
    // The lookup asks for a QGroupBox, so a widget of this name but another class also ends here.
    QVERIFY(group);
    for (auto it = expected.properties.cbegin(); it != expected.properties.cend(); ++it) {
        const QString mismatch = Mismatch(group, it.key(), it.value());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    // A height cap would squeeze the editors as soon as the font is larger than the form's.
    QCOMPARE(group->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The cast gives null for a missing layout as well as for another kind of layout, and either
    // case stops the test before the grid is used.
    auto *grid = qobject_cast<QGridLayout *>(group->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QString::fromLatin1(expected.grid));
    // For a grid, spacing() returns a single value only if the horizontal and vertical spacing
    // agree and -1 otherwise, so this one comparison covers both.
    QCOMPARE(grid->spacing(), 6);
    QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
}

void TestForm::pageLayouts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < PageLayouts().size(); ++i) {
        QTest::newRow(PageLayouts().at(i).name) << i;
    }
}

void TestForm::pageLayouts()
{
    QFETCH(int, index);
    const PageLayout &expected = PageLayouts().at(index);
    // Layouts set on a widget are its QObject children, which lets them be found by name like
    // widgets.
    auto *layout = myForm.window.findChild<QLayout *>(expected.name);
    QVERIFY(layout);
    QCOMPARE(layout->metaObject()->className(), expected.className);
    // The parent is the widget the layout manages. For an outer layout that is the page itself;
    // for verticalLayout_7 it is the content of the scroll area, from which PageOf climbs up to
    // page 3.
    QCOMPARE(PageOf(layout->parentWidget(), myForm.ui.stackedWidget), expected.page);
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), expected.margins);
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // spacerItem() returns null for items that are not spacers, which tells the two kinds
        // apart.
        if (QSpacerItem *spacer = item->spacerItem()) {
            // The page spacer keeps the group boxes at the top.
            QCOMPARE(spacer->sizeHint(), QSize(20, 40));
            // The spacer is the only item meant to take up spare height, so the vertical policy
            // must be Expanding; the horizontal one merely keeps its minimum width.
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
            items << QStringLiteral("spacer");
        } else {
            // Assumes that an item which is not a spacer holds a widget. A layout nested directly
            // in one of these layouts would give null here, so such a change to the form needs a
            // branch of its own.
            items << item->widget()->objectName();
        }
    }
    // Has to come before the grid check below, which reads a three-entry row list by item index
    // and relies on the item count confirmed here.
    QCOMPARE(items, expected.items);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        // Page 0 leaves row 2 empty between its group boxes and the spacer.
        int row, column, rowSpan, columnSpan;
        // Rows of groupBox_5, groupBox_6 and the spacer, in item order. Each sits in column 0 and
        // covers one cell, so the spacer is expected at {3, 0, 1, 1}.
        const QList<int> rows = {0, 1, 3};
        for (int i = 0; i < grid->count(); ++i) {
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}),
                     QList<int>({rows.at(i), 0, 1, 1}));
        }
    }
}

void TestForm::everyWidgetIsListed()
{
    QStringList listed = {"scrollArea", "scrollAreaWidgetContents", "frameAdvancedSettings"};
    for (const QVector<FormWidget> *table : {&Editors(), &Labels()}) {
        for (const FormWidget &widget : *table) {
            listed << widget.name;
        }
    }
    for (const GroupBox &group : GroupBoxes()) {
        listed << group.name;
    }
    QStringList found;
    for (int page = 0; page < myForm.ui.stackedWidget->count(); ++page) {
        for (QWidget *widget : FormWidgetsOf(myForm.ui.stackedWidget->widget(page))) {
            found << widget->objectName();
        }
    }
    listed.sort();
    found.sort();
    QCOMPARE(found, listed);
}

void TestForm::utcOffsetsAscend()
{
    QComboBox *combo = myForm.ui.cobUtcOffset;
    QCOMPARE(combo->count(), 40);
    // One sign character, which may be a blank, then two digits for hours and two for minutes. The
    // anchors refuse anything before or after them.
    const QRegularExpression format(QStringLiteral("^([-+ ])(\\d\\d):(\\d\\d)$"));
    // Starts at -780 minutes, one hour below the first entry of -720, so the first comparison
    // passes without a special case.
    int previous = -13 * 60;
    for (int i = 0; i < combo->count(); ++i) {
        const QRegularExpressionMatch match = format.match(combo->itemText(i));
        QVERIFY2(match.hasMatch(), qPrintable(combo->itemText(i)));
        const int minutes = match.captured(2).toInt() * 60 + match.captured(3).toInt();
        // The sign applies to hours and minutes together: "-09:30" gives 9 * 60 + 30 = 570 and
        // then -570, which lies above the -600 of "-10:00" before it.
        const int offset = match.captured(1) == QLatin1String("-") ? -minutes : minutes;
        // The comparison is strict, so a repeated offset fails as well as one out of order.
        QVERIFY2(offset > previous, qPrintable(combo->itemText(i)));
        // A blank sign and offset zero must go together: "+00:00" fails, and so does " 01:00".
        QCOMPARE(match.captured(1) == QLatin1String(" "), offset == 0);
        previous = offset;
    }
    // The ascending order alone does not fix where the list begins and ends, so both ends are
    // pinned here.
    QCOMPARE(combo->itemText(0), QStringLiteral("-12:00"));
    QCOMPARE(combo->itemText(39), QStringLiteral("+14:00"));
}

void TestForm::byteEditorsTakeTwoHexDigits_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("acceptable");

    // Typed keys with the text and validity they should lead to. The mask takes two hexadecimal
    // digits and does not change their case, so "af" and "BE" stay as typed. From "1F7" the third
    // digit finds no place. From "g-x3" the first three keys are refused and the 3 lands in the
    // first place, leaving the field incomplete and its input not acceptable.
    const struct {
        const char *tag;
        const char *typed;
        const char *shown;
        bool acceptable;
    } cases[] = {
        {"digits", "09", "09", true},
        {"lower case", "af", "af", true},
        {"upper case", "BE", "BE", true},
        {"third digit refused", "1F7", "1F", true},
        {"non-hex refused", "g-x3", "3", false},
        {"one digit", "c", "c", false},
    };
    // Combines the eight byte editors with the six cases, which makes 48 rows.
    for (const char *name : {"edtAudioHyst_00", "edtAudioHyst_01", "edtAudioHyst_02",
                             "edtAudioHyst_03", "edtAudioTreshFact_00", "edtAudioTreshFact_01",
                             "edtAudioTreshFact_02", "edtAudioTreshFact_03"}) {
        for (const auto &c : cases) {
            // The tag joins both parts, as in "edtAudioHyst_00 one digit", so a failing row names
            // the editor and the case.
            QTest::addRow("%s %s", name, c.tag)
                << QString::fromLatin1(name) << QString::fromLatin1(c.typed)
                << QString::fromLatin1(c.shown) << c.acceptable;
        }
    }
}

void TestForm::byteEditorsTakeTwoHexDigits()
{
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, acceptable);

    auto *edit = myForm.window.findChild<QLineEdit *>(editor);
    QVERIFY(edit);
    // The form is shared between the rows, so the digits of the previous case have to go first.
    edit->clear();
    // A masked field shows a blank for each place not yet filled, so an empty field of two digits
    // displays two blanks, whereas text() leaves them out.
    QCOMPARE(edit->displayText(), QStringLiteral("  "));
    // Typing starts at the cursor, so it is put on the first place of the mask to give each case
    // the same start.
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    // Both places of the mask are required, so a single digit is shown but not accepted.
    QCOMPARE(edit->hasAcceptableInput(), acceptable);
}

void TestForm::pagesFitAtMinimumSize_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 8; ++page) {
        QTest::addRow("page %d", page) << page;
    }
}

void TestForm::pagesFitAtMinimumSize()
{
    QFETCH(int, page);
    Form form;
    QVERIFY(ShowAtMinimumSize(form, page));
    QWidget *pageWidget = form.ui.stackedWidget->widget(page);
    const QList<QWidget *> widgets = FormWidgetsOf(pageWidget);
    for (QWidget *widget : widgets) {
        const QString name = widget->objectName();
        QVERIFY2(widget->isVisible(), qPrintable(name));
        const QRect room = widget->parentWidget()->rect();
        const QRect place = widget->geometry();
        if (widget == form.ui.scrollAreaWidgetContents) { // scrolls, but only vertically
            QVERIFY2(place.left() >= 0 && place.right() <= room.right(), qPrintable(name));
        } else {
            QVERIFY2(room.contains(place), qPrintable(name + " lies outside its parent"));
        }
        const QString clipping = Clipping(widget);
        QVERIFY2(clipping.isEmpty(), qPrintable(name + ": " + clipping));
        for (QWidget *other : widgets) {
            if (other != widget && other->parentWidget() == widget->parentWidget()) {
                QVERIFY2(!place.intersects(other->geometry()),
                         qPrintable(name + " overlaps " + other->objectName()));
            }
        }
    }
}

void TestForm::acousticsScrollsOnlyVertically()
{
    Form form;
    QScrollArea *area = form.ui.scrollArea;
    // These settings come from the form and hold without a visible window, so they are checked
    // before it is shown.
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(area->widgetResizable());
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    QCOMPARE(area->widget(), form.ui.scrollAreaWidgetContents);

    QVERIFY(ShowAtMinimumSize(form, 3));
    // At the smallest height the group boxes need more room than the page has. The rest of the
    // test relies on that, as it scrolls to the end.
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // Equal widths mean that nothing is hidden at the side, which matters because the horizontal
    // bar is switched off and could not reveal it.
    QCOMPARE(area->widget()->width(), area->viewport()->width());
    // At the bottom of the scroll range the last group box is in view.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // The box is mapped into viewport coordinates, which take the scroll position into account.
    // Its own geometry is relative to the scrolled content and would not change.
    const QRect expert(form.ui.grpExpertAcoustic->mapTo(area->viewport(), QPoint()),
                       form.ui.grpExpertAcoustic->size());
    // The whole box must be in view, not just a part of it, so it also has to be no higher than
    // the viewport.
    QVERIFY(area->viewport()->rect().contains(expert));

    // The width stays at the minimum and only the height grows. At 1000 pixels the content fits,
    // and a bar shown only as needed must disappear.
    form.window.resize(form.window.minimumWidth(), 1000);
    QApplication::processEvents();
    QVERIFY(!area->verticalScrollBar()->isVisible());
}

void TestForm::advancedPanelFillsPage()
{
    Form form;
    QVERIFY(ShowAtMinimumSize(form, 7));
    QWidget *page = form.ui.page_2_7;
    QFrame *panel = form.ui.frameAdvancedSettings;
    QCOMPARE(panel->geometry(), page->rect().marginsRemoved(QMargins(11, 11, 11, 11)));
    QVERIFY(form.ui.groupBox_12->y() < panel->height() / 4);

    const QImage image = panel->grab().toImage();
    const QColor orange(255, 170, 0);
    for (const QPoint &point : {QPoint(2, 2), QPoint(image.width() / 2, image.height() - 3),
                                QPoint(image.width() - 3, image.height() / 2)}) {
        QCOMPARE(image.pixelColor(point), orange);
    }
}

// Under a dark palette the panel's texts keep their own dark colour on the orange: the palette's
// light text gave 1.9:1 there.
void TestForm::advancedPanelReadableWhenDark()
{
    Form form;
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, Qt::white);
    form.window.setPalette(dark);
    QVERIFY(ShowAtMinimumSize(form, 7));
    const auto luminance = [](const QColor &theColour) {
        const auto linear = [](double theChannel) {
            return theChannel <= 0.03928 ? theChannel / 12.92
                                         : std::pow((theChannel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(theColour.redF()) + 0.7152 * linear(theColour.greenF()) +
               0.0722 * linear(theColour.blueF());
    };
    const QColor background = form.ui.frameAdvancedSettings->grab().toImage().pixelColor(2, 2);
    QWidgetList texts;
    for (QLabel *label : form.ui.frameAdvancedSettings->findChildren<QLabel *>()) {
        texts << label;
    }
    for (QGroupBox *group : form.ui.frameAdvancedSettings->findChildren<QGroupBox *>()) {
        texts << group;
    }
    QVERIFY(!texts.isEmpty());
    for (QWidget *text : texts) {
        const QColor colour = text->palette().color(text->foregroundRole());
        const double lighter = std::max(luminance(colour), luminance(background));
        const double darker = std::min(luminance(colour), luminance(background));
        const double contrast = (lighter + 0.05) / (darker + 0.05);
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: %2:1").arg(text->objectName()).arg(contrast)));
    }
}

void TestForm::focusOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("editors");
    // The editors in the order Tab should visit them. The first one receives the focus directly,
    // so each list needs at least one name.
    QTest::newRow("device informations")
        << 0 << QStringList{"edtName", "edtName2", "edtGliderType", "edtGliderId"};
    QTest::newRow("units") << 1
                           << QStringList{"cobAlti", "cobVario", "cobSpeed", "cobPressure",
                                          "cobTime"};
}

void TestForm::focusOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, editors);
    Form form;
    QVERIFY(ShowAtMinimumSize(form, page));
    // Keyboard focus exists only in the active window. Without activation focusWidget() could stay
    // null, and the loop would fail for a reason unrelated to the tab order.
    QVERIFY(GuiTest::ActivateWindow(&form.window));

    form.window.findChild<QWidget *>(editors.first())->setFocus();
    for (const QString &name : editors) {
        // Checked before each use, because the focus may have left the window and the next two
        // steps use the pointer.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        // Moves on to the widget that the next round checks. The Tab after the last editor is sent
        // too, but where it leads is not checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// Supplies main(), which creates the QApplication before the TestForm object. That order is
// required, since the member myForm builds widgets as soon as the test object is constructed.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
