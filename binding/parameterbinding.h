#ifndef PARAMETERBINDING_H
#define PARAMETERBINDING_H

#include "binding/convertededitor.h"
#include "binding/editorinputfilter.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <array>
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
// switches, the conversions, the tone switches, the filter bytes and the lists. Plain editors it
// connects itself; the others reach it through the window's slots.
class ParameterBinding : public QObject
{
    Q_OBJECT

public:
    // Keeps both; the form may still be unbuilt.
    ParameterBinding(Ui_MainWindow &theUi, CelvariConfig &theConfig);

    // Connects the plain editors to their parameters and shows every editor's value; once, with
    // the form built.
    void Bind();

    // An editor of the pages and the parameter it edits; a parameter may have several editors
    // (the filter bytes, the tone switches).
    struct BoundEditor {
        QWidget *Editor;
        ConfigValue *Parameter;
    };
    // In the order of the pages, empty until Bind().
    const std::vector<BoundEditor> &Editors() const { return myEditors; }
    // theValue, of a parameter set of the same catalogue, as theEditor would show it now: in the
    // unit shown, as a list's item, a switch as on or off; a filter byte editor its own byte.
    QString ShownText(const QWidget *theEditor, const ConfigValue &theValue) const;
    // What the pilot reads beside an editor: its caption, a switch's own text, else its name.
    static QString CaptionOf(const QWidget *theEditor);
    // theText as shown, without the marks of its keyboard shortcut.
    static QString WithoutMnemonic(QString theText);

    // What the window's slots hand over (the window connects them, since the form's signals
    // reach the window): by converted editor, list, filter byte text and flag bit.

    // A unit list chose theUnit (an index of the list) for theQuantity's editors.
    void ApplyUnit(UnitConversion::Quantity theQuantity, int theUnit);
    void StoreConverted(ConvertedEditor::Id theId, double theShownValue);
    void ShowConverted(ConvertedEditor::Id theId, int theDeviceValue);

    // The pitch list's items are the gains from 1; the time-zone list's items are offsets.
    void StorePitch(int theIndex);
    void ShowPitch(int theGain);
    void StoreTimeZone(int theIndex);
    void ShowTimeZone(int theOffset);

    // Byte theByte (0 the least significant) of the filters, typed as hexadecimal text.
    void StoreFilterByte(int theByte, const QString &theText);
    void ShowFilters(quint64 theValue);

    // The bits of the flags byte that the tone switches and the modulation list edit.
    enum Flag : quint8 { ModulationLinear = 1, PreTherm = 2, Raise = 4, SinkAlarm = 8 };
    void StoreFlag(Flag theFlag, bool isSet);
    void ShowFlags(int theValue);

private:
    void BindText(QLineEdit *theEditor, ConfigValue *theParameter);
    // theCodes: the device value of each item, where it is not the item's index.
    void BindList(QComboBox *theList, ConfigValue *theParameter, const QVector<int> &theCodes = {},
                  const char *theUnlistedText = nullptr);
    template <typename Editor> void BindNumber(Editor *theEditor, ConfigValue *theParameter);
    // The filter bytes' editors, indexed by byte, 0 the least significant.
    std::array<QLineEdit *, 8> FilterEditors() const;
    void BindFilters();
    void BindFlags();
    // " Hz" for the label "[Hz]" beside theEditor in its grid, else nothing.
    static QString UnitBeside(const QWidget *theEditor);
    // What a tone switch or the modulation list shows for theFlags.
    QString FlagsShown(const QWidget *theEditor, int theFlags) const;
    // The editors that convert units, by ConvertedEditor::Id, made with the form: until Bind()
    // they show no parameter, so that the unit switches before it set only ranges and labels.
    std::vector<ConvertedEditor> &ConvertedEditors();
    ConvertedEditor &Converted(ConvertedEditor::Id theId);

    Ui_MainWindow &ui;
    CelvariConfig &myConfig;
    std::vector<ConvertedEditor> myConvertedEditors;
    std::vector<BoundEditor> myEditors;
    EditorInputFilter myInputFilter;
    // The stored offset and the item the time-zone list's tool tip was last written for.
    std::optional<std::pair<int, int>> myUtcToolTipSource;
};

#endif // PARAMETERBINDING_H
