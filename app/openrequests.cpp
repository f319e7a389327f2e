#include "app/openrequests.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace
{

// The one local file of a drag, or an empty text.
QString DraggedFile(const QMimeData *theMimeData)
{
    const QList<QUrl> urls = theMimeData->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        return QString();
    }
    return urls.first().toLocalFile();
}

} // namespace

OpenRequests::OpenRequests(QWidget &theWindow) : QObject(&theWindow), myWindow(theWindow)
{
    myWindow.setAcceptDrops(true);
    myWindow.installEventFilter(this);
}

void OpenRequests::TakeArguments(const QStringList &theArguments)
{
    for (const QString &argument : theArguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-'))) {
            continue;
        }
        // Its notice and questions open over the window: once the window system has placed it.
        QWindow *handle = myWindow.windowHandle();
        if (handle && !handle->isExposed()) {
            myFileToOpen = argument;
            handle->installEventFilter(this);
        } else {
            RequestSoon(argument);
        }
        return;
    }
}

bool OpenRequests::eventFilter(QObject *theWatched, QEvent *theEvent)
{
    const bool isDrag = theEvent->type() == QEvent::DragEnter || theEvent->type() == QEvent::Drop;
    if (theWatched == &myWindow && isDrag) {
        // Only the drag of one local file is taken.
        auto *drop = static_cast<QDropEvent *>(theEvent);
        const QString fileName = DraggedFile(drop->mimeData());
        if (!fileName.isEmpty()) {
            drop->acceptProposedAction();
            if (theEvent->type() == QEvent::Drop) {
                // The file manager is released before any question is asked.
                RequestSoon(fileName);
            }
            return true;
        }
    }
    QWindow *handle = myWindow.windowHandle();
    if (theWatched == handle && theEvent->type() == QEvent::Expose && handle->isExposed()) {
        handle->removeEventFilter(this);
        RequestSoon(std::exchange(myFileToOpen, QString()));
    }
    return QObject::eventFilter(theWatched, theEvent);
}

void OpenRequests::RequestSoon(const QString &theFileName)
{
    QTimer::singleShot(0, this, [this, theFileName] { emit OpenRequested(theFileName); });
}
