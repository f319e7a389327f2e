#ifndef CONFIGCHANGE_H
#define CONFIGCHANGE_H

#include <QString>

// One key of a configuration file with its text before and after: a null Before means the key
// is not in the file, a null After that it is removed.
struct ConfigChange {
    QString Key;
    QString Before;
    QString After;
};

#endif // CONFIGCHANGE_H
