#ifndef PARAMETERBINDING_H
#define PARAMETERBINDING_H

#include "binding/convertededitor.h"
#include "binding/editorinputfilter.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <optional>
#include <utility>
#include <vector>

class CelvariConfig;
class ConfigValue;
class QComboBox;
class QLineEdit;
class QWidget;
class Ui_MainWindow;

// Ties the editors of the form to the parameter set, both ways: the start-up fill, the unit
// switches, the conversions, the tone switches, the filter bytes and the lists. Each function
// below is what one slot of the window does.
class ParameterBinding : public QObject
{
public:
    // Keeps both; the form may still be unbuilt.
    ParameterBinding(Ui_MainWindow &theUi, CelvariConfig &theConfig);

    // Connects every editor to its parameter and shows its value; once, with the form built.
    void Bind();

    // An editor of the pages and the parameter it edits; a parameter may have several editors
    // (the filter bytes, the tone switches).
    struct BoundEditor {
        QWidget *Editor;
        ConfigValue *Parameter;
    };
    // In the order of the pages, empty until Bind().
    const std::vector<BoundEditor> &Editors() const { return myEditors; }

    void UnitAltiChanged(int theNewUnitIdx);
    void UnitSpeedChanged(int theNewUnitIdx);
    void UnitVarioChanged(int theNewUnitIdx);
    void UnitPressureChanged(int theNewUnitIdx);

    void AudioRaiseTresholdChangedGui(double theValue);
    void AudioRaiseTresholdChangedCfg(int theValue);
    void AudioSinkTresholdChangedGui(double theValue);
    void AudioSinkTresholdChangedCfg(int theValue);
    void AudioSinkAlarmChangedGui(double theValue);
    void AudioSinkAlarmChangedCfg(int theValue);
    void AudioPreThermChangedGui(double theValue);
    void AudioPreThermChangedCfg(int theValue);
    void LoggingStartVarioChangedGui(double theValue);
    void LoggingStartVarioChangedCfg(int theValue);
    void LoggingStopVarioChangedGui(double theValue);
    void LoggingStopVarioChangedCfg(int theValue);
    void LoggingStartAltiChangedGui(int theValue);
    void LoggingStartAltiChangedCfg(int theValue);
    void LoggingStopAltiChangedGui(int theValue);
    void LoggingStopAltiChangedCfg(int theValue);
    void QnhChangedGui(double theValue);
    void QnhChangedCfg(int theValue);
    void PressureOffsetChangedGui(double theValue);
    void PressureOffsetChangedCfg(int theValue);
    void LoggingStartSpeedChangedGui(double theValue);
    void LoggingStartSpeedChangedCfg(int theValue);
    void LoggingStopSpeedChangedGui(double theValue);
    void LoggingStopSpeedChangedCfg(int theValue);

    void AudioRaisePitchChangedGui(int theValue);
    void AudioRaisePitchChangedCfg(int theValue);
    void UtcOffsetValueChangedGui(int theValue);
    void UtcOffsetChangedCfg(int theValue);

    void AudioHystB0ChangedGui(const QString &theValue);
    void AudioHystB1ChangedGui(const QString &theValue);
    void AudioHystB2ChangedGui(const QString &theValue);
    void AudioHystB3ChangedGui(const QString &theValue);
    void AudioRsTrFactB0ChangedGui(const QString &theValue);
    void AudioRsTrFactB1ChangedGui(const QString &theValue);
    void AudioRsTrFactB2ChangedGui(const QString &theValue);
    void AudioRsTrFactB3ChangedGui(const QString &theValue);
    void AudioFiltersChangedCfg(quint64 theValue);

    void AudioFlagsChangedRaiseGui(bool isChecked);
    void AudioFlagsChangedAlarmGui(bool isChecked);
    void AudioFlagsChangedPreThermGui(bool isChecked);
    void AudioFlagsChangedModulationModeGui(int theMode);
    void AudioFlagsChangedCfg(int theValue);

private:
    using Shower = void (ParameterBinding::*)(int);

    void BindText(QLineEdit *theEditor, ConfigValue *theParameter);
    // theCodes: the device value of each item, where it is not the item's index.
    void BindList(QComboBox *theList, ConfigValue *theParameter, Shower theUnitSlot = nullptr,
                  const QVector<int> &theCodes = {}, const char *theUnlistedText = nullptr);
    template <typename Editor> void BindNumber(Editor *theEditor, ConfigValue *theParameter);
    template <typename Editor, typename Value>
    void BindConverted(Editor *theEditor, ConfigValue *theParameter, Shower theCfgSlot,
                       void (ParameterBinding::*theGuiSlot)(Value));
    void BindFilters();
    void BindFlags();
    // What a tone switch or the modulation list shows for the default flags.
    QString FlagsDefaultShown(const QWidget *theEditor) const;
    void StoreFilterByte(int theByte, const QString &theText);
    // The editors that convert units, by ConvertedEditor::Id, made with the form: until Bind()
    // they show no parameter, so that the unit switches before it set only ranges and labels.
    std::vector<ConvertedEditor> &ConvertedEditors();
    ConvertedEditor &Converted(ConvertedEditor::Id theId);
    void ApplyUnit(UnitConversion::Quantity theQuantity, int theUnit);

    Ui_MainWindow &ui;
    CelvariConfig &myConfig;
    std::vector<ConvertedEditor> myConvertedEditors;
    std::vector<BoundEditor> myEditors;
    EditorInputFilter myInputFilter;
    // The stored offset and the item the time-zone list's tool tip was last written for.
    std::optional<std::pair<int, int>> myUtcToolTipSource;
};

#endif // PARAMETERBINDING_H
