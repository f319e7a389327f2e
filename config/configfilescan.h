#ifndef CONFIGFILESCAN_H
#define CONFIGFILESCAN_H

#include "settingsline.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

// The lines of a configuration file as they stand, looked at before QSettings reads them: the
// faults that would make QSettings misread the whole file, the text on each parameter's line,
// the keys that mean a parameter but that QSettings does not read as one, and how QSettings
// takes every line (as SettingsLine reads each).
class ConfigFileScan
{
    Q_DECLARE_TR_FUNCTIONS(ConfigFileScan)

public:
    ConfigFileScan(const QByteArray &theContent, const QStringList &theParameterKeys);

    using LineUse = SettingsLine::LineUse;
    struct Line {
        QString Text; // without its line end
        int Number = 0;
        LineUse Use = LineUse::Blank;
        // Of a key's line: the key as QSettings names it ("Section/Key", at the top level
        // "Key"), and the value as LineText() gives it.
        QString Key;
        QString Value;
    };
    // Every line of the file, as QSettings takes it.
    QList<Line> LineUses() const;

    // Whether theValue is how QSettings reads the value of the parameter key at theIndex of
    // those the scan was given, as SettingsLine::ReadsAsStated tells it.
    bool ReadsAsStated(qsizetype theIndex, const QVariant &theValue) const;

    // Why the file must not be read, one sentence naming the cause, or a null text.
    QString Problem() const { return myProblem; }
    // The content for QSettings: the bytes themselves, or their Windows-1252 reading as UTF-8;
    // on Windows without the lines of a parameter's key in another case.
    QByteArray ContentForReading() const;
    // Whether the file is no UTF-8 text and is read as Windows-1252, as Windows programs write.
    bool IsWindows1252() const { return myIsWindows1252; }
    // The value of theKey's line that QSettings reads, as it stands there (blanks around it and
    // a byte order mark before it taken off), or a null text when no line has the key.
    QString LineText(const QString &theKey) const;
    // The same for the parameter key at theIndex of those the scan was given, as a view of
    // Text(): a null view when no line has the key.
    QStringView LineText(qsizetype theIndex) const { return myParameterLines.at(theIndex).Text; }
    // The file's text, which the views of LineText show; its copies share the same letters.
    QString Text() const { return myText; }
    // One line per key that stands twice or in another case.
    QStringList Remarks() const { return myRemarks; }
    // Whether a key or a section name has a character that QSettings reads as a separator or an
    // escape: only then can a key of the file stand in another form than QSettings writes it.
    bool HasKeysInOtherForms() const { return myHasKeysInOtherForms; }

private:
    void ScanLines();
    // The lines of the file, without line ends.
    QStringList Lines() const;

    QByteArray myContent;
    QStringList myParameterKeys;
    QString myText;
    QString myProblem;
    bool myIsWindows1252 = false;
    // The file starts with a UTF-8 byte order mark, which myText lacks.
    bool myHasByteOrderMark = false;
    bool myHasKeysInOtherForms = false;
    struct ParameterLine {
        QStringView Text; // of myText
        int Number = 0;   // the first line is 1
        // Without quotes, escapes, a comment, a list or an "@" form: read as it stands.
        bool IsLiteral = false;
    };
    QList<ParameterLine> myParameterLines; // in the order of myParameterKeys
    QStringList myRemarks;
    QList<int> myCaseVariantLines;
};

#endif // CONFIGFILESCAN_H
