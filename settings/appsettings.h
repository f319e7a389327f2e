#ifndef APPSETTINGS_H
#define APPSETTINGS_H

#include <QString>

// Where the editor keeps its own settings file "CelvariConfig.ini".
class AppSettings
{
public:
    // The name both programs give themselves before anything else, so that the window and the
    // console program find one settings folder in the user's configuration, whatever their
    // executables are called.
    static QString ApplicationName();

    // Beside the program when it can be kept there (a portable folder, or a writable file there
    // already), else in the user's configuration folder; never beside a program installed in
    // a system folder (/usr, /opt, Program Files), even where it could be written, nor beside one
    // installed with its data in ../share (a prefix such as ~/.local, whose bin/ many share).
    static QString FilePath();
    static QString FilePathFor(const QString &theProgramDir);
    // The same file, found without writing anything (no trial file, no folder made), for the
    // command line, which only reads it; the folder's and the file's permissions stand in for
    // the trial.
    static QString LookUpFilePath();
    static QString LookUpFilePathFor(const QString &theProgramDir);
};

#endif // APPSETTINGS_H
