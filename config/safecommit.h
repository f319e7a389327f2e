#ifndef SAFECOMMIT_H
#define SAFECOMMIT_H

#include "fileoutcome.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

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
    // Writes theContent onto theFileName, provided that the file still holds theExpected (none:
    // that it does not exist) just before the commit.
    static FileOutcome<> Write(const QString &theFileName, const QByteArray &theContent,
                               const std::optional<QByteArray> &theExpected);
};

#endif // SAFECOMMIT_H
