#include "configdiff.h"

#include "celvariconfig.h"
#include "confignotice.h"

#include <QMap>

ConfigDiff::ConfigDiff(const CelvariConfig &theFirst, const CelvariConfig &theSecond)
{
    const QVector<ConfigValue *> &first = theFirst.Parameters();
    const QVector<ConfigValue *> &second = theSecond.Parameters();
    for (qsizetype index = 0; index < first.size(); ++index) {
        const QString firstText = first.at(index)->GetFileText();
        const QString secondText = second.at(index)->GetFileText();
        if (firstText != secondText) {
            myParameters.append({index, first.at(index)->GetKey(), firstText, secondText,
                                 theFirst.File().HasTakenValue(index),
                                 theSecond.File().HasTakenValue(index)});
        }
    }
    const QStringList &parameterKeys = theFirst.ParameterKeys();
    const FileOutcome<QMap<QString, QString>> firstTexts = theFirst.File().FileKeyTexts();
    const FileOutcome<QMap<QString, QString>> secondTexts = theSecond.File().FileKeyTexts();
    myError = !firstTexts ? firstTexts.Reason() : secondTexts.Reason();
    if (!myError.isNull()) {
        return;
    }
    const QMap<QString, QString> &firstKeys = *firstTexts;
    const QMap<QString, QString> &secondKeys = *secondTexts;
    QStringList keys = firstKeys.keys() + secondKeys.keys();
    keys.sort();
    keys.removeDuplicates();
    for (const QString &key : std::as_const(keys)) {
        if (parameterKeys.contains(key)) {
            continue;
        }
        const QString before = firstKeys.value(key);
        const QString after = secondKeys.value(key);
        if (firstKeys.contains(key) != secondKeys.contains(key) || before != after) {
            myForeignKeys.append({key, firstKeys.contains(key) ? before : QString(),
                                  secondKeys.contains(key) ? after : QString()});
        }
    }
}

QString ConfigDiff::SideText(const QString &theText, bool isInFile)
{
    if (isInFile) {
        return theText;
    }
    return theText.isEmpty() ? tr("not in the file") : tr("%1 (not in the file)").arg(theText);
}

QStringList ConfigDiff::Lines() const
{
    QStringList lines;
    for (const Difference &difference : myParameters) {
        lines << ConfigNotice::ChangeLine({difference.Key,
                                           SideText(difference.First, difference.IsInFirst),
                                           SideText(difference.Second, difference.IsInSecond)});
    }
    for (const ConfigChange &change : myForeignKeys) {
        const QString key = ConfigNotice::Shown(change.Key);
        if (change.After.isNull()) {
            lines << tr("%1: only in the first file, %2")
                         .arg(key, ConfigNotice::Shown(change.Before));
        } else if (change.Before.isNull()) {
            lines << tr("%1: only in the second file, %2")
                         .arg(key, ConfigNotice::Shown(change.After));
        } else {
            lines << ConfigNotice::ChangeLine(change);
        }
    }
    return lines;
}
