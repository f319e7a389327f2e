#ifndef SCRATCHCOPY_H
#define SCRATCHCOPY_H

#include "fileoutcome.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <optional>

class QFileDevice;

// A copy of a file's bytes under a new name in a new scratch folder, off the device, so that
// QSettings reads it as it has never seen it. The folder goes with the object; its name holds
// the process id, so that a later run can tell whose it is.
class ScratchCopy
{
    Q_DECLARE_TR_FUNCTIONS(ScratchCopy)

public:
    explicit ScratchCopy(const QByteArray &theContent);

    QString FileName() const;
    // Whether the copy holds all of theContent, and why not.
    const FileOutcome<> &Outcome() const { return myOutcome; }

    // Writes all of theContent and flushes it; a short write is retried, so that a failure
    // names the system's reason.
    static bool WriteAll(QFileDevice &theFile, const QByteArray &theContent);

    // Removes the scratch folders of this program's processes that ended without removing
    // theirs (killed, or out of power); those of running processes stay. Only the program's own
    // folder is looked at.
    static void RemoveStaleFolders();

    // The folder of this program's own that its locks and scratch copies go to: made for this
    // user alone under the runtime folder, else under the temporary folder; never "/" or the
    // current folder.
    static FileOutcome<QString> OwnFolder();

    // A copy in that folder could not be written whole, for theSystemReason.
    static FileFailure NotWhole(const QString &theSystemReason);

private:
    std::optional<QTemporaryDir> myFolder;
    FileOutcome<> myOutcome;
};

#endif // SCRATCHCOPY_H
