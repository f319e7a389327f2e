#ifndef ABOUTBOX_H
#define ABOUTBOX_H

#include <QCoreApplication>
#include <QString>

class QWidget;

// The program's version, its licence (the package's copyright text) and where it keeps its
// own settings.
class AboutBox
{
    Q_DECLARE_TR_FUNCTIONS(AboutBox)

public:
    static void Show(QWidget *theParent);
    // The box's text, rich text.
    static QString Text();
};

#endif // ABOUTBOX_H
