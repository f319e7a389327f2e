#ifndef WINDOWFOLDERS_H
#define WINDOWFOLDERS_H

#include <QString>

// The paths the window shows and starts its dialogs in, as the system writes them.
class WindowFolders
{
public:
    // theFileName made absolute, in native separators.
    static QString NativeFile(const QString &theFileName);
    // The folder of theFileName in native separators, with one separator at the end: "E:\" for
    // a file in a drive's root, "E:\LOGS\" below it.
    static QString NativeFolder(const QString &theFileName);
    // Where the Load dialog starts for theStoredDirectory (a file after a load, a folder after a
    // save, "." at first): there, unless that is the program's own folder, which holds nothing of
    // the pilot's; then on the instrument's drive at its file when one is connected, else in the
    // user's documents (or home folder, where there is no documents folder).
    static QString LoadDialogStart(const QString &theStoredDirectory);
};

#endif // WINDOWFOLDERS_H
