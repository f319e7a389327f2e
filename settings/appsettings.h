#ifndef APPSETTINGS_H
#define APPSETTINGS_H

#include <QString>

// Where the editor keeps its own settings file "CelvariConfig.ini".
class AppSettings
{
public:
    // Beside the program when it can be kept there (a portable folder, or a writable file there
    // already), else in the user's configuration folder; never beside a program installed in
    // a system folder (/usr, /opt, Program Files), even where it could be written.
    static QString FilePath();
    static QString FilePathFor(const QString &theProgramDir);
    // The same file, found without writing anything (no trial file, no folder made), for the
    // command line, which only reads it; the folder's and the file's permissions stand in for
    // the trial.
    static QString LookUpFilePath();
    static QString LookUpFilePathFor(const QString &theProgramDir);
};

#endif // APPSETTINGS_H
