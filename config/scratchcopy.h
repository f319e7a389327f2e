#ifndef SCRATCHCOPY_H
#define SCRATCHCOPY_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class QFileDevice;

// A copy of a file's bytes under a new name in a new scratch folder, off the device, so that
// QSettings reads it as it has never seen it. The folder goes with the object; its name holds
// the process id, so that a later run can tell whose it is.
class ScratchCopy
{
public:
    explicit ScratchCopy(const QByteArray &theContent);

    QString FileName() const;
    // Why the copy could not be made, or a null text.
    QString Error() const { return myError; }

    // Writes all of theContent and flushes it; a short write is retried, so that a failure
    // names the system's reason.
    static bool WriteAll(QFileDevice &theFile, const QByteArray &theContent);

    // Removes the scratch folders of this program's processes that ended without removing
    // theirs (killed, or out of power); those of running processes stay.
    static void RemoveStaleFolders();

    // The folder that scratch files of this program go to: in memory where the system has one.
    static QString BaseFolder();

private:
    QTemporaryDir myFolder;
    QString myError;
};

#endif // SCRATCHCOPY_H
