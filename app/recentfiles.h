#ifndef RECENTFILES_H
#define RECENTFILES_H

#include <QObject>
#include <QStringList>

class QMenu;

// The files opened last, newest first, kept in the editor's settings file and offered in a menu;
// a file that is gone shows greyed.
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxCount = 6;

    // Fills theMenu each time it opens; belongs to theMenu.
    explicit RecentFiles(QMenu &theMenu);

    // theFileName was opened: it goes first, and the settings file keeps the list at once.
    void Add(const QString &theFileName);
    QStringList Files() const;

signals:
    void FileChosen(const QString &theFileName);

private:
    void FillMenu();

    QMenu &myMenu;
};

#endif // RECENTFILES_H
