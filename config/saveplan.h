#ifndef SAVEPLAN_H
#define SAVEPLAN_H

#include "configchange.h"
#include "configfilescan.h"
#include "fileoutcome.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class CelvariConfig;

// A save worked out on a scratch copy of the file's bytes: the bytes that the save writes, and
// what it does to every key and line, for the question before it.
class SavePlan
{
    Q_DECLARE_TR_FUNCTIONS(SavePlan)

public:
    // The save of theConfig's admitted parameters onto theContent; the keys of theKeptKeys keep
    // what theContent holds.
    static FileOutcome<SavePlan> Make(const CelvariConfig &theConfig, const QByteArray &theContent,
                                      bool withExpert, const QSet<QString> &theKeptKeys);
    // Whether Make would give this plan now.
    bool IsFor(const CelvariConfig &theConfig, const QByteArray &theContent, bool withExpert,
               const QSet<QString> &theKeptKeys) const;

    // The bytes that the save writes.
    const QByteArray &SavedContent() const { return mySavedContent; }
    // Every key that the save adds, changes or removes, sorted by key.
    QList<ConfigChange> Changes() const;
    // The lines that the save drops or rewrites although their values do not change.
    QStringList RewrittenLines() const;
    // Whether theWrittenFile holds the planned bytes and reads, through the load's reader, as
    // planned: every parameter's value as set, every other key as it was.
    FileOutcome<> Verify(const QString &theWrittenFile) const;

    // The texts of theParameterKeys and of every other key that theContent holds.
    static QMap<QString, QString> KeyTexts(const QByteArray &theContent,
                                           const QStringList &theParameterKeys);
    // The same, or why they cannot be read.
    static FileOutcome<QMap<QString, QString>> ReadKeyTexts(const QByteArray &theContent,
                                                            const QStringList &theParameterKeys);
    // The keys whose texts differ between theBefore and theAfter, sorted by key.
    static QList<ConfigChange> Differences(const QMap<QString, QString> &theBefore,
                                           const QMap<QString, QString> &theAfter);
    // The value text that QSettings writes for theText where no character needs an escape: the
    // text itself, in double quotes where a separator or a blank at either end needs them.
    static std::optional<QString> PlainWrittenText(const QString &theText);
    // Whether no character of theText needs an escape, so that PlainWrittenText gives a text.
    static bool IsWrittenPlainly(const QString &theText);
    // The value text that QSettings writes for each text, to compare with the lines of a file.
    static QMap<QString, QString> WrittenTexts(const QMap<QString, QString> &theTexts);

private:
    SavePlan() = default;
    // The first key that theReadBack holds otherwise than planned, or a null text.
    QString KeyReadOtherwise(const QMap<QString, QString> &theReadBack) const;

    QByteArray myContent;
    QStringList myValues;
    bool myWithExpert = false;
    QSet<QString> myKeptKeys;
    QByteArray mySavedContent;
    QList<ConfigFileScan::Line> myLines; // of myContent
    bool myIsWindows1252 = false;
    QMap<QString, QString> myBefore;
    QMap<QString, QString> myAfter;
    // Every key's text that the saved bytes must read as, by the key's normal form.
    QMap<QString, QString> myExpected;
    // Other programs' keys whose values QSettings reads otherwise than it wrote them: only there.
    QSet<QString> myUncomparedKeys;
};

#endif // SAVEPLAN_H
