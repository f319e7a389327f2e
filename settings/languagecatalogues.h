#ifndef LANGUAGECATALOGUES_H
#define LANGUAGECATALOGUES_H

#include <QString>
#include <QStringList>

class QObject;
class QTranslator;

// Where the catalogues of a language are found, and their installation in the application: the
// program's own texts and Qt's (standard buttons, the file dialog).
class LanguageCatalogues
{
public:
    // The program's catalogues: beside the program (portable folder, Windows, build tree), then
    // where a Linux package puts them.
    static QStringList ProgramFolders(const QString &theProgramDir);
    // Where a Linux package or a prefix install keeps them, beside bin/.
    static QString InstalledFolder(const QString &theProgramDir);
    // Qt's catalogues: where Qt keeps them, then the program's folders.
    static QStringList QtFolders(const QString &theProgramDir);

    // Loads theProgramCatalogue with the program's texts in theLanguage and installs it, found or
    // not; Qt's own catalogue, when found, is installed too and lives as long as theOwner.
    static void Install(const QString &theLanguage, QTranslator &theProgramCatalogue,
                        QObject *theOwner);
};

#endif // LANGUAGECATALOGUES_H
