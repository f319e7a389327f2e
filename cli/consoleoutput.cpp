#include "cli/consoleoutput.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

#ifdef Q_OS_WIN
namespace
{

// The system's handle behind theStream. A window program has no standard handles: GetStdHandle
// says so, where the C library might object to a descriptor that was never opened.
HANDLE SystemHandle(FILE *theStream)
{
    if (theStream == stdout) {
        return GetStdHandle(STD_OUTPUT_HANDLE);
    }
    if (theStream == stderr) {
        return GetStdHandle(STD_ERROR_HANDLE);
    }
    const int descriptor = _fileno(theStream);
    return descriptor < 0 ? INVALID_HANDLE_VALUE
                          : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

} // namespace
#endif

ConsoleOutput::ConsoleOutput(FILE *theStream) : myStream(theStream)
{
#ifdef Q_OS_WIN
    // Only a console answers GetConsoleMode; a redirection to a file or a pipe does not.
    const HANDLE handle = SystemHandle(theStream);
    DWORD mode = 0;
    if (handle && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        myConsole = handle;
    }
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
                written == 0) {
                return -1;
            }
            done += qsizetype(written);
        }
        return theSize;
    }
#endif
    const size_t written = std::fwrite(theData, 1, size_t(theSize), myStream);
    std::fflush(myStream);
    return written == size_t(theSize) ? theSize : -1;
}
