#ifndef CONSOLEOUTPUT_H
#define CONSOLEOUTPUT_H

#include <QIODevice>
#include <QStringDecoder>

#include <cstdio>

// Standard output or standard error as the command line writes them: UTF-8 into files and pipes,
// whatever the system; and on Windows, whose console shows UTF-8 bytes through its code page
// ("JÃ¼rgen" under 850 and 65001 alike), whole characters through the console's own call.
class ConsoleOutput : public QIODevice
{
    Q_OBJECT

public:
    explicit ConsoleOutput(FILE *theStream);

protected:
    qint64 readData(char *theData, qint64 theMaxSize) override;
    qint64 writeData(const char *theData, qint64 theSize) override;

private:
    FILE *myStream;
#ifdef Q_OS_WIN
    // The console's handle when theStream is a console, else null.
    void *myConsole = nullptr;
    // Keeps a character whose bytes come in two writes whole.
    QStringDecoder myDecoder{QStringDecoder::Utf8};
#endif
};

#endif // CONSOLEOUTPUT_H
