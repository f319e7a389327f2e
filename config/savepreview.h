#ifndef SAVEPREVIEW_H
#define SAVEPREVIEW_H

#include "configchange.h"

#include <QList>
#include <QStringList>

// What a save would do to the file as it is on disk now, for the question before it.
struct SavePreview {
    // The file differs from what the editor loaded or saved last: another program changed it.
    bool IsChangedOutside = false;
    // What the other program changed, by key.
    QList<ConfigChange> OutsideChanges;
    // Every key that the save adds, changes or removes, sorted by key.
    QList<ConfigChange> Changes;
    // The lines that the save drops or rewrites although their values do not change.
    QStringList RewrittenLines;
};

#endif // SAVEPREVIEW_H
