#ifndef EDITORINPUTFILTER_H
#define EDITORINPUTFILTER_H

#include <QObject>

class QWidget;

// Keeps a value from changing without the pilot's intent. A spin box or a list takes the mouse
// wheel only while it has the keyboard focus; otherwise the wheel goes on to the page, which
// scrolls.
class EditorInputFilter : public QObject
{
    Q_OBJECT

public:
    // Gives theEditor, a spin box or a list, the focus policy and this filter; any other widget
    // is left as it is.
    void Install(QWidget *theEditor);

protected:
    bool eventFilter(QObject *theWatched, QEvent *theEvent) override;
};

#endif // EDITORINPUTFILTER_H
