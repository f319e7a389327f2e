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
    if (!AllocConsole())
        QSKIP("no console can be made here");
    FILE *console = _wfopen(L"CONOUT$", L"w");
    QVERIFY(console);
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(screen != INVALID_HANDLE_VALUE);
    CONSOLE_SCREEN_BUFFER_INFO before;
    QVERIFY(GetConsoleScreenBufferInfo(screen, &before));
    {
        ConsoleOutput output(console);
        QTextStream stream(&output);
        stream << Text;
    }
    std::wstring shown(size_t(Text.size()), L' ');
    DWORD read = 0;
    QVERIFY(ReadConsoleOutputCharacterW(screen, shown.data(), DWORD(shown.size()),
                                        before.dwCursorPosition, &read));
    CloseHandle(screen);
    std::fclose(console);
    FreeConsole();
    QCOMPARE(QString::fromStdWString(shown.substr(0, read)), Text);
}
#endif

QTEST_GUILESS_MAIN(TestConsoleOutput)
#include "tst_consoleoutput.moc"
