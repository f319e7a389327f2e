#ifndef TAKESETTINGSDIALOG_H
#define TAKESETTINGSDIALOG_H

#include "binding/settingsgroups.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CelvariConfig;
class ConfigDiff;
class ParameterBinding;
class QCheckBox;
class Ui_MainWindow;

// Which settings of another file to take onto the pages: what each group would change, in the
// units shown, with a check box per group.
class TakeSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // theConfig is what the pages show; it is read only here.
    TakeSettingsDialog(const Ui_MainWindow &theUi, const ParameterBinding &theBinding,
                       const CelvariConfig &theConfig, bool isExpertMode, QWidget *theParent);
    ~TakeSettingsDialog() override;

    // Reads theFileName as a load reads it, into a parameter set of its own, and lists what it
    // would change. False, with the reason in ErrorString(), when the file cannot be read.
    bool Read(const QString &theFileName);
    QString ErrorString() const { return myErrorString; }

    // Gives theConfig the values of the ticked groups that the file holds, the units first.
    void Apply(CelvariConfig &theConfig) const;

private:
    // The lines of theGroup: each editor that would show another value, or that keeps its own
    // because the file lacks its key; hasChanges tells whether taking the group changes a value.
    QStringList ChangeLines(const SettingsGroups::Group &theGroup, bool &hasChanges) const;
    // What a line calls theEditor: its caption, after its box's title where the page has several.
    static QString Caption(const SettingsGroups::Group &theGroup, const QWidget *theEditor);
    void Build(const QString &theFileName);

    const ParameterBinding &myBinding;
    const CelvariConfig &myConfig;
    const bool myIsExpertMode;
    std::unique_ptr<CelvariConfig> myOther;
    std::unique_ptr<ConfigDiff> myDiff;
    std::vector<SettingsGroups::Group> myGroups;
    // One per group, in the same order.
    std::vector<QCheckBox *> myBoxes;
    QString myErrorString;
};

#endif // TAKESETTINGSDIALOG_H
