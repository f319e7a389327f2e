#ifndef SAVELEFTOVERS_H
#define SAVELEFTOVERS_H

#include <QString>

// What a save that was killed before its commit leaves beside the file: its new file, named
// after the file with a dot and six letters. On a card the instrument
// would find them, and each one holds a whole copy.
class SaveLeftovers
{
public:
    // Removes the leftovers of saves onto theFileName that no save has touched for longer than
    // a save takes; files of other names, and folders, stay.
    static void Remove(const QString &theFileName);

    static constexpr int StaleSeconds = 60;
};

#endif // SAVELEFTOVERS_H
