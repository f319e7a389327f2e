#ifndef OUTSIDECHANGEWATCH_H
#define OUTSIDECHANGEWATCH_H

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

// Watches the open file for changes by other programs (the instrument's own software, a text
// editor), including a replacement by rename and a deletion followed by a new file.
class OutsideChangeWatch : public QObject
{
    Q_OBJECT

public:
    explicit OutsideChangeWatch(QObject *theParent);

    // Watches theFileName from now on, instead of the file watched before.
    void Watch(const QString &theFileName);
    // How long a burst of writes must have been quiet before Changed (tests shorten it).
    void SetSettleTime(std::chrono::milliseconds theTime) { mySettling.setInterval(theTime); }

signals:
    // The file changed, was replaced or deleted; once a burst of writes has settled.
    void Changed();

private:
    void Noticed();
    void Rewatch();

    QFileSystemWatcher myWatcher;
    QTimer mySettling;
    QString myFileName;
#ifdef Q_OS_WIN
    // Windows looks at the file's time and size instead (see the constructor).
    void LookAtFile();
    QTimer myLooking;
    QDateTime mySeenTime;
    qint64 mySeenSize = -1;
#endif
};

#endif // OUTSIDECHANGEWATCH_H
