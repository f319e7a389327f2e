#include "fileoutcome.h"

FileFailure FileFailure::NotWritten(const QString &theSystemReason)
{
    return FileFailure(tr("The file could not be written: %1.").arg(SystemReason(theSystemReason)));
}

FileFailure FileFailure::NotRead(const QString &theSystemReason)
{
    return FileFailure(tr("The file cannot be read: %1.").arg(SystemReason(theSystemReason)));
}

FileFailure FileFailure::ChangedOutside()
{
    return FileFailure(tr("Another program changed or deleted the file since it was read. "
                          "Nothing was written."),
                       Cause::ChangedOutside);
}

QString FileFailure::SystemReason(const QString &theReason)
{
    return theReason.endsWith(QLatin1Char('.')) ? theReason.chopped(1) : theReason;
}

FileFailure FileFailure::NothingWritten(const FileFailure &theFailure)
{
    const QString nothing = tr("Nothing was written.");
    if (theFailure.Reason().endsWith(nothing)) {
        return theFailure;
    }
    return FileFailure(theFailure.Reason() + QLatin1Char(' ') + nothing, theFailure.myCause);
}
