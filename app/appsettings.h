#ifndef APPSETTINGS_H
#define APPSETTINGS_H

#include <QString>

// Where the editor keeps its own settings file "CelvariConfig.ini".
class AppSettings
{
public:
    // Beside the program when it can be kept there (portable use), else in the user's
    // configuration folder: an installed program usually may not write its own folder.
    static QString FilePath();
    static QString FilePathFor(const QString &theProgramDir);
};

#endif // APPSETTINGS_H
