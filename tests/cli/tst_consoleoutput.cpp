// What the command line's texts become: UTF-8 bytes in a file or pipe, and on Windows whole
// characters in a console, where UTF-8 bytes would show through the console's code page.
#include "cli/consoleoutput.h"

#include <QTextStream>
#include <QtTest>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace
{

const QString Text = QStringLiteral("Jürgen Schlüssel Éric €");

#ifdef Q_OS_WIN
QString LastError()
{
    return QStringLiteral("system error %1").arg(GetLastError());
}
#endif

} // namespace

class TestConsoleOutput : public QObject
{
    Q_OBJECT

private slots:
    void fileGetsUtf8();
#ifdef Q_OS_WIN
    void consoleShowsWholeCharacters();
#endif
};

void TestConsoleOutput::fileGetsUtf8()
{
    FILE *file = std::tmpfile();
    QVERIFY(file);
    {
        ConsoleOutput output(file);
        QTextStream stream(&output);
        stream << Text << '\n';
    }
    std::rewind(file);
    QByteArray bytes(256, '\0');
    bytes.resize(qsizetype(std::fread(bytes.data(), 1, size_t(bytes.size()), file)));
    std::fclose(file);
    QCOMPARE(bytes, Text.toUtf8() + '\n');
}

#ifdef Q_OS_WIN
// A console of the test's own, read back from its screen buffer.
void TestConsoleOutput::consoleShowsWholeCharacters()
{
    FreeConsole();
    if (!AllocConsole()) {
        QSKIP("no console can be made here");
    }
    // Wine's console host may come up a moment after AllocConsole returns.
    HANDLE screen = INVALID_HANDLE_VALUE;
    CONSOLE_SCREEN_BUFFER_INFO before;
    const auto screenReady = [&screen, &before] {
        if (screen != INVALID_HANDLE_VALUE) {
            CloseHandle(screen);
        }
        screen =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        return screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(screen, &before);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(screenReady(), qPrintable(LastError()), 10000);
    // Read access too, which a console handle needs to tell what it is.
    FILE *console = _wfopen(L"CONOUT$", L"w+");
    QVERIFY2(console, qPrintable(LastError()));
    {
        ConsoleOutput output(console);
        QTextStream stream(&output);
        stream << Text;
    }
    std::wstring shown(size_t(Text.size()), L' ');
    DWORD read = 0;
    QVERIFY2(ReadConsoleOutputCharacterW(screen, shown.data(), DWORD(shown.size()),
                                         before.dwCursorPosition, &read),
             qPrintable(LastError()));
    CloseHandle(screen);
    std::fclose(console);
    FreeConsole();
    QCOMPARE(QString::fromStdWString(shown.substr(0, read)), Text);
}
#endif

QTEST_GUILESS_MAIN(TestConsoleOutput)
#include "tst_consoleoutput.moc"
