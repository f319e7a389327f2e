#include "binding/valuetooltip.h"

#include "binding/listbinding.h"

#include "config/configvalue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace
{

// The strings are literals that outlive every tip, so plain pointers are enough. A null Unit or
// Accepted means that the row has none; EditorName and Text are used without a null check and must
// be set in every row.
struct Purpose {
    // Compared with the widget's object name, exactly and with case. A widget renamed in its form
    // without a change here no longer finds its row.
    const char *EditorName;
    // The source text, which doubles as the key for the translation lookup; pass it through
    // Translated before showing it.
    const char *Text;
    // The unit of a plain number, or the accepted input where no range says it.
    const char *Unit;
    // Takes the place of the line that would otherwise follow from the editor's class. The byte
    // editors use it, as a character count would not say that they take hexadecimal digits.
    const char *Accepted;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged, so the
// table can be built before a translator is installed. The order of the rows does not matter as
// long as each name occurs once, since the search stops at the first match. Odd spellings such as
// edtRaiseTreshold have to match the object names and are not to be corrected here alone.
const Purpose Purposes[] = {
    {"edtName", QT_TRANSLATE_NOOP("ValueToolTip", "Name of the pilot, kept by the device."),
     nullptr, nullptr},
    {"edtName2", QT_TRANSLATE_NOOP("ValueToolTip", "Name of the crew member, kept by the device."),
     nullptr, nullptr},
    {"edtGliderType", QT_TRANSLATE_NOOP("ValueToolTip", "Type of the glider, kept by the device."),
     nullptr, nullptr},
    {"edtGliderId",
     QT_TRANSLATE_NOOP("ValueToolTip", "Identification of the glider, kept by the device."),
     nullptr, nullptr},
    {"cobAlti",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Unit of altitude of the device; the altitude differences of "
                       "automatic logging are shown in it here."),
     nullptr, nullptr},
    {"cobPressure",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Unit of pressure of the device; QNH and the pressure sensor "
                       "offset are shown in it here."),
     nullptr, nullptr},
    {"cobSpeed",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Unit of speed of the device; the speeds of automatic logging "
                       "are shown in it here."),
     nullptr, nullptr},
    {"cobTime", QT_TRANSLATE_NOOP("ValueToolTip", "Time format of the device: 24 or 12 hours."),
     nullptr, nullptr},
    {"cobVario",
     QT_TRANSLATE_NOOP("ValueToolTip", "Unit of vertical speed of the device; the climb and sink "
                                       "values are shown in it here."),
     nullptr, nullptr},
    {"cobVarioFilter",
     QT_TRANSLATE_NOOP("ValueToolTip", "How strongly the variometer is filtered: slight for quiet "
                                       "air, strong for turbulent air."),
     nullptr, nullptr},
    {"cobAudioVolume", QT_TRANSLATE_NOOP("ValueToolTip", "Volume of the acoustic signals."),
     nullptr, nullptr},
    {"edtRaiseTreshold",
     QT_TRANSLATE_NOOP("ValueToolTip", "Climb rate at which the climb tone starts."), nullptr,
     nullptr},
    {"edtRaiseBeep", QT_TRANSLATE_NOOP("ValueToolTip", "Beep frequency of the climb tone."),
     QT_TRANSLATE_NOOP("ValueToolTip", "Hz"), nullptr},
    {"cbxRaiseModulation", QT_TRANSLATE_NOOP("ValueToolTip", "Modulation of the climb tone."),
     nullptr, nullptr},
    {"cbxRaisePitch", QT_TRANSLATE_NOOP("ValueToolTip", "Pitch of the climb tone."), nullptr,
     nullptr},
    {"cobRaiseModulationMode",
     QT_TRANSLATE_NOOP("ValueToolTip", "Whether the climb tone is modulated exponentially or "
                                       "linearly."),
     nullptr, nullptr},
    {"cbxRaiseAcousticEnabled", QT_TRANSLATE_NOOP("ValueToolTip", "Switches the climb tone on."),
     nullptr, nullptr},
    {"edtSinkTreshold",
     QT_TRANSLATE_NOOP("ValueToolTip", "Sink rate at which the sink tone starts."), nullptr,
     nullptr},
    {"edtSinkBeep", QT_TRANSLATE_NOOP("ValueToolTip", "Beep frequency of the sink tone."),
     QT_TRANSLATE_NOOP("ValueToolTip", "Hz"), nullptr},
    {"edtSinkAlarmThreshold",
     QT_TRANSLATE_NOOP("ValueToolTip", "Sink rate at which the sink alarm sounds."), nullptr,
     nullptr},
    {"cbxSinkAlarmEnabled", QT_TRANSLATE_NOOP("ValueToolTip", "Switches the sink alarm on."),
     nullptr, nullptr},
    {"edtPreThermTreshold",
     QT_TRANSLATE_NOOP("ValueToolTip", "Vertical speed at which the pre-thermal tone starts."),
     nullptr, nullptr},
    {"cbxPreThermEnabled", QT_TRANSLATE_NOOP("ValueToolTip", "Switches the pre-thermal tone on."),
     nullptr, nullptr},
    {"edtAudioHyst_00",
     QT_TRANSLATE_NOOP("ValueToolTip", "Byte B0 of the audio hysteresis (expert setting)."),
     nullptr, QT_TRANSLATE_NOOP("ValueToolTip", "Two hexadecimal digits, 00 to ef.")},
    {"edtAudioHyst_01",
     QT_TRANSLATE_NOOP("ValueToolTip", "Byte B1 of the audio hysteresis (expert setting)."),
     nullptr, QT_TRANSLATE_NOOP("ValueToolTip", "Two hexadecimal digits, 00 to ff.")},
    {"edtAudioHyst_02",
     QT_TRANSLATE_NOOP("ValueToolTip", "Byte B2 of the audio hysteresis (expert setting)."),
     nullptr, QT_TRANSLATE_NOOP("ValueToolTip", "Two hexadecimal digits, 00 to ff.")},
    {"edtAudioHyst_03",
     QT_TRANSLATE_NOOP("ValueToolTip", "Byte B3 of the audio hysteresis (expert setting)."),
     nullptr, QT_TRANSLATE_NOOP("ValueToolTip", "Two hexadecimal digits, 00 to ff.")},
    {"edtAudioTreshFact_00",
     QT_TRANSLATE_NOOP("ValueToolTip", "Byte B0 of the audio threshold factor (expert setting)."),
     nullptr, QT_TRANSLATE_NOOP("ValueToolTip", "Two hexadecimal digits, 00 to ff.")},
    {"edtAudioTreshFact_01",
     QT_TRANSLATE_NOOP("ValueToolTip", "Byte B1 of the audio threshold factor (expert setting)."),
     nullptr, QT_TRANSLATE_NOOP("ValueToolTip", "Two hexadecimal digits, 00 to ff.")},
    {"edtAudioTreshFact_02",
     QT_TRANSLATE_NOOP("ValueToolTip", "Byte B2 of the audio threshold factor (expert setting)."),
     nullptr, QT_TRANSLATE_NOOP("ValueToolTip", "Two hexadecimal digits, 00 to ff.")},
    {"edtAudioTreshFact_03",
     QT_TRANSLATE_NOOP("ValueToolTip", "Byte B3 of the audio threshold factor (expert setting)."),
     nullptr, QT_TRANSLATE_NOOP("ValueToolTip", "Two hexadecimal digits, 00 to ff.")},
    {"edtPressureOffset", QT_TRANSLATE_NOOP("ValueToolTip", "Offset of the pressure sensor."),
     nullptr, nullptr},
    {"edtQnh", QT_TRANSLATE_NOOP("ValueToolTip", "Reference pressure (QNH) of the altimeter."),
     nullptr, nullptr},
    {"edtLoggingIntervall",
     QT_TRANSLATE_NOOP("ValueToolTip", "Logging interval of the flight logger."),
     QT_TRANSLATE_NOOP("ValueToolTip", "s"), nullptr},
    {"cobLoggingStartMode",
     QT_TRANSLATE_NOOP("ValueToolTip", "How the flight logger starts: by hand, always, or "
                                       "automatically on the start and stop conditions."),
     nullptr, nullptr},
    {"edtSpeedStart",
     QT_TRANSLATE_NOOP("ValueToolTip", "Speed condition for the automatic start of logging."),
     nullptr, nullptr},
    {"edtSpeedStop",
     QT_TRANSLATE_NOOP("ValueToolTip", "Speed condition for the automatic stop of logging."),
     nullptr, nullptr},
    {"edtVarioStart",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Vertical speed condition for the automatic start of logging."),
     nullptr, nullptr},
    {"edtVarioStop",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Vertical speed condition for the automatic stop of logging."),
     nullptr, nullptr},
    {"edtAltiStart",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Altitude difference condition for the automatic start of logging."),
     nullptr, nullptr},
    {"edtAltiStop",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Altitude difference condition for the automatic stop of logging."),
     nullptr, nullptr},
    {"cobUtcOffset",
     QT_TRANSLATE_NOOP("ValueToolTip", "Time zone of the device, as its offset from UTC."), nullptr,
     nullptr},
    {"cobInitFix3D",
     QT_TRANSLATE_NOOP("ValueToolTip", "Whether the GPS receiver needs a 3D fix at start (expert "
                                       "setting)."),
     nullptr, nullptr},
    {"edtMinCno",
     QT_TRANSLATE_NOOP("ValueToolTip", "Minimum CNO of a satellite for the GPS receiver (expert "
                                       "setting)."),
     nullptr, nullptr},
    {"edtMinSvs",
     QT_TRANSLATE_NOOP("ValueToolTip", "Minimum number of satellites (SVs) for the GPS receiver "
                                       "(expert setting)."),
     nullptr, nullptr},
    {"edtMaxSvs",
     QT_TRANSLATE_NOOP("ValueToolTip", "Maximum number of satellites (SVs) for the GPS receiver "
                                       "(expert setting)."),
     nullptr, nullptr},
    {"edtStaticHoldTresh",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Static hold threshold of the GPS receiver (expert setting)."),
     nullptr, nullptr},
    {"comboBox_2",
     QT_TRANSLATE_NOOP("ValueToolTip",
                       "Dynamic model of the GPS receiver: portable device (code 0) or "
                       "airborne up to 4 g (code 8)."),
     nullptr, nullptr},
    {"edtMinElevation",
     QT_TRANSLATE_NOOP("ValueToolTip", "Minimum elevation of a satellite for the GPS receiver "
                                       "(expert setting)."),
     nullptr, nullptr},
};

// What a quantity's device value is in every unit: %1 the device value, then one number per unit
// in the order of the unit list.
const char *const StoredTexts[] = {
    QT_TRANSLATE_NOOP("ValueToolTip", "Stored as %1 cm (%2 m, %3 ft)."),
    QT_TRANSLATE_NOOP("ValueToolTip", "Stored as %1 cm/s (%2 m/s, %3 ft/min)."),
    QT_TRANSLATE_NOOP("ValueToolTip", "Stored as %1 cm/s (%2 km/h, %3 mph, %4 kts, %5 m/s)."),
    QT_TRANSLATE_NOOP("ValueToolTip", "Stored as %1 Pa (%2 hPa, %3 inHg)."),
    QT_TRANSLATE_NOOP("ValueToolTip", "Stored as %1 thousandths of a hPa (%2 hPa, %3 inHg)."),
};

// The context has to be the one given to QT_TRANSLATE_NOOP in the tables. With another one the
// lookup finds no entry and returns the source text, so the tip would stay in English without an
// error.
QString Translated(const char *theText)
{
    return QCoreApplication::translate("ValueToolTip", theText);
}

const Purpose *PurposeOf(const QString &theEditorName)
{
    for (const Purpose &purpose : Purposes) {
        if (theEditorName == QLatin1String(purpose.EditorName)) {
            return &purpose;
        }
    }
    return nullptr;
}

// Numbers as the editors show them, without group separators.
QString Number(double theValue, int theDecimals)
{
    // A default-constructed QLocale follows the application's default locale, which decides the
    // decimal sign. The option is set on this copy alone, so other users of the default locale
    // keep their group separators. With it, 101325 is written without a separator after 101.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Adding zero turns -0 into 0, which is not worth a minus sign.
    return locale.toString(theValue + 0.0, 'f', theDecimals);
}

// Joining puts the breaks between the lines only, so a tip neither starts nor ends with an empty
// line.
QString Lines(const QStringList &theLines)
{
    return theLines.join(QLatin1Char('\n'));
}

} // namespace

QString ValueToolTip::RangeText(double theMinimum, double theMaximum, int theDecimals,
                                const QString &theUnit)
{
    const QString minimum = Number(theMinimum, theDecimals);
    const QString maximum = Number(theMaximum, theDecimals);
    if (theUnit.isEmpty()) {
        return tr("Range: %1 to %2.").arg(minimum, maximum);
    }
    return tr("Range: %1 to %2 %3.").arg(minimum, maximum, theUnit);
}

QString ValueToolTip::DefaultLine(const QString &theDefaultShown)
{
    if (theDefaultShown.isEmpty()) {
        return tr("Device default: empty.");
    }
    return tr("Device default: %1.").arg(theDefaultShown);
}

// Kept here so that the words are translated in the same context as the rest of the tip; the
// result is meant to be passed on as theDefaultShown.
QString ValueToolTip::SwitchText(bool isOn)
{
    return isOn ? tr("on") : tr("off");
}

QString ValueToolTip::ForPlainEditor(const QWidget *theEditor, const ConfigValue *theParameter,
                                     const QString &theDefaultShown)
{
    const Purpose *purpose = PurposeOf(theEditor->objectName());
    if (!purpose) {
        return QString();
    }
    QStringList lines(Translated(purpose->Text));
    if (purpose->Accepted) {
        lines << Translated(purpose->Accepted);
    } else if (qobject_cast<const QLineEdit *>(theEditor)) {
        lines << tr("At most %1 characters.").arg(theParameter->GetMaxLength());
    } else if (const auto *spinBox = qobject_cast<const QSpinBox *>(theEditor)) {
        // The parameter clamps what the editor lets through beyond its limits.
        const int minimum = std::max(spinBox->minimum(), theParameter->GetMinInt());
        const int maximum = std::min(spinBox->maximum(), theParameter->GetMaxInt());
        lines << RangeText(minimum, maximum, 0,
                           purpose->Unit ? Translated(purpose->Unit) : QString());
    } else if (const auto *list = qobject_cast<const QComboBox *>(theEditor)) {
        if (list->currentIndex() < 0 || ListBinding::IsUnlisted(list, list->currentIndex())) {
            lines << tr("Stored as %1, which the list does not offer; unless you choose "
                        "an item, the file keeps %1.")
                         .arg(theParameter->GetValueUInt32());
        }
    }
    const bool isWithUnit = purpose->Unit && qobject_cast<const QSpinBox *>(theEditor);
    lines << DefaultLine(isWithUnit ? theDefaultShown + QLatin1Char(' ') + Translated(purpose->Unit)
                                    : theDefaultShown);
    return Lines(lines);
}

ValueToolTip::Frame ValueToolTip::ConvertedFrame(const QString &theEditorName,
                                                 UnitConversion::Quantity theQuantity, int theUnit,
                                                 const Range &theRange, int theDefaultValue)
{
    const QString symbol = UnitConversion::UnitSymbol(theQuantity, theUnit);
    QStringList lines;
    if (const Purpose *purpose = PurposeOf(theEditorName)) {
        lines << Translated(purpose->Text);
    }
    lines << RangeText(theRange.Minimum, theRange.Maximum, theRange.Decimals, symbol);
    const double shownDefault =
        UnitConversion::Shown(theQuantity, theUnit, theDefaultValue, theRange.Decimals);
    return {Lines(lines),
            DefaultLine(Number(shownDefault, theRange.Decimals) + QLatin1Char(' ') + symbol)};
}

QString ValueToolTip::ForConvertedEditor(const Frame &theFrame,
                                         UnitConversion::Quantity theQuantity, int theUnit,
                                         const Range &theRange, int theDeviceValue,
                                         double theShownValue)
{
    QStringList lines = {theFrame.Head};
    QString stored = Translated(StoredTexts[theQuantity]).arg(theDeviceValue);
    for (int unit = 0; unit < UnitConversion::UnitCount(theQuantity); ++unit) {
        stored = stored.arg(Number(UnitConversion::ToDisplay(theQuantity, unit, theDeviceValue),
                                   UnitConversion::ExactDecimals(theQuantity, unit)));
    }
    lines << stored;

    const double exact = UnitConversion::ToDisplay(theQuantity, theUnit, theDeviceValue);
    if (std::abs(exact - theShownValue) > 1e-9) {
        lines << tr("The editor shows it rounded to %1 %2; unless you change it, the "
                    "file keeps the stored value.")
                     .arg(Number(theShownValue, theRange.Decimals),
                          UnitConversion::UnitSymbol(theQuantity, theUnit));
    }
    lines << theFrame.DefaultLine;
    return Lines(lines);
}

QString ValueToolTip::ForTimeZone(const QString &theEditorName, int theOffset, bool isListed,
                                  const QString &theShownItem, const QString &theDefaultItem)
{
    QStringList lines;
    if (const Purpose *purpose = PurposeOf(theEditorName)) {
        lines << Translated(purpose->Text);
    }
    if (isListed) {
        lines << tr("Stored as %1 s (%2 h).").arg(theOffset).arg(theShownItem.trimmed());
    } else {
        lines << tr("Stored as %1 s, an offset the list does not offer; the list shows "
                    "%2 h, and unless you choose an offset the file keeps %1 s.")
                     .arg(theOffset)
                     .arg(theShownItem.trimmed());
    }
    lines << DefaultLine(tr("%1 h").arg(theDefaultItem.trimmed()));
    return Lines(lines);
}
