#ifndef SAFECOMMIT_H
#define SAFECOMMIT_H

#include "fileoutcome.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

// Replaces the device's file with new bytes so that it holds either its old bytes or the new
// ones, whatever happens meanwhile, and keeps its owner, group and mode as far as the system
// allows.
class SafeCommit
{
    Q_DECLARE_TR_FUNCTIONS(SafeCommit)

public:
    // Why theFileName must not be replaced.
    static FileOutcome<> CheckReplaceable(const QString &theFileName);
    // Whom theFileName belongs to, when a save cannot keep its owner or group; else a null text.
    static QString OwnerChange(const QString &theFileName);
    // What a save does to theFileName's other names, when it has any; else a null text.
    static QString OtherNames(const QString &theFileName);
    // Writes theContent into a new file beside theFileName, flushes it, lets theCheck read it
    // back, and puts it in the file's place provided that the file still holds theExpected
    // (none: that it does not exist); then flushes the folder.
    static FileOutcome<> Write(const QString &theFileName, const QByteArray &theContent,
                               const std::optional<QByteArray> &theExpected,
                               const std::function<FileOutcome<>(const QString &)> &theCheck);
};

#endif // SAFECOMMIT_H
