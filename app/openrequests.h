#ifndef OPENREQUESTS_H
#define OPENREQUESTS_H

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// The files handed to the window from outside: dropped from a file manager, or named on the
// command line. Each is asked for once the window can show the questions of its opening.
class OpenRequests : public QObject
{
    Q_OBJECT

public:
    // Takes the drops onto theWindow; belongs to theWindow.
    explicit OpenRequests(QWidget &theWindow);

    // The program's arguments, after the toolkit took the options it knows: the first other word
    // names the file.
    void TakeArguments(const QStringList &theArguments);

signals:
    void OpenRequested(const QString &theFileName);

protected:
    bool eventFilter(QObject *theWatched, QEvent *theEvent) override;

private:
    // Not at once: the drop or the start that handed theFileName over is done first.
    void RequestSoon(const QString &theFileName);

    QWidget &myWindow;
    // The file named on the command line, asked for once the window is on the screen.
    QString myFileToOpen;
};

#endif // OPENREQUESTS_H
