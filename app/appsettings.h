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
};

#endif // APPSETTINGS_H
