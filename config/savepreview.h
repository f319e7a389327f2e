#ifndef SAVEPREVIEW_H
#define SAVEPREVIEW_H

#include "configchange.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Which value a save keeps of a key that both the pilot and another program changed.
enum class ConflictChoice { KeepMine, KeepTheirs };

// What a save would do to the file as it is on disk now, for the question before it.
struct SavePreview {
    // The file differs from what the editor loaded or saved last: another program changed it.
    bool IsChangedOutside = false;
    // Another program deleted the file that the editor loaded or saved last; the save writes it
    // again from the file as it was then.
    bool IsDeleted = false;
    // What the other program changed, by key; the save keeps it, except where the pilot changed
    // the same key.
    QList<ConfigChange> OutsideChanges;
    // The keys that both the pilot and the other program changed, sorted.
    QStringList Conflicts;
    // Every key that the save adds, changes or removes, sorted by key.
    QList<ConfigChange> Changes;
    // The lines that the save drops or rewrites although their values do not change.
    QStringList RewrittenLines;
    // Whom the file belongs to, when the save cannot keep its owner or group; else a null text.
    QString OwnerChange;
    // What the save does to the file's other names (hard links), when it has any; else a null
    // text.
    QString OtherNames;
    // The file's bytes that all this was worked out on; none when there was no file. A save
    // given this preview writes only onto these bytes.
    std::optional<QByteArray> FileContent;
};

#endif // SAVEPREVIEW_H
