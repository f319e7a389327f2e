#include "cli/consoleoutput.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

ConsoleOutput::ConsoleOutput(FILE *theStream) : myStream(theStream)
{
#ifdef Q_OS_WIN
    // Only a console answers GetConsoleMode; a redirection to a file or a pipe does not.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(theStream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
        myConsole = handle;
#endif
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ConsoleOutput::readData(char *, qint64)
{
    return -1;
}

qint64 ConsoleOutput::writeData(const char *theData, qint64 theSize)
{
#ifdef Q_OS_WIN
    if (myConsole) {
        const QString text = myDecoder.decode(QByteArrayView(theData, theSize));
        const auto *characters = reinterpret_cast<const wchar_t *>(text.utf16());
        qsizetype done = 0;
        while (done < text.size()) {
            DWORD written = 0;
            if (!WriteConsoleW(myConsole, characters + done, DWORD(text.size() - done), &written,
                               nullptr) ||
                written == 0)
                return -1;
            done += qsizetype(written);
        }
        return theSize;
    }
#endif
    const size_t written = std::fwrite(theData, 1, size_t(theSize), myStream);
    std::fflush(myStream);
    return written == size_t(theSize) ? theSize : -1;
}
