#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include "cli/consoleoutput.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

class CelvariConfig;
class ConfigValue;
class QCommandLineOption;
class QCommandLineParser;

// The modes of the program that need no window: showing, checking and changing a device file
// from a shell or a script. Each run prints its result on standard output and every problem as
// one line on standard error; the exit code is 0 for success, 1 for a file that loading adjusts
// or a save would rewrite (--check) or for two files that differ (--diff), and 2 for an error,
// after which no file has been written.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine();

    // Whether theArguments (the program's name first) ask for a mode without a window: a long
    // option, or one of the options below with a single dash.
    static bool IsRequested(const QStringList &theArguments);

    // Runs what theArguments ask for and returns the program's exit code.
    int Run(const QStringList &theArguments);

private:
    enum ExitCode { Success = 0, Adjusted = 1, Different = 1, Failure = 2 };

    // Before any text: the parser's own messages come from Qt's catalogue.
    void InstallLanguage();
    static QList<QCommandLineOption> Options();
    int RunMode(const QCommandLineParser &theParser);
    int Dump(const QString &theFileName);
    int Check(const QString &theFileName);
    int Diff(const QString &theFirstName, const QString &theSecondName);
    int Get(const QStringList &theKeys, const QString &theFileName);
    int Set(const QStringList &theAssignments, const QString &theFileName);

    bool Load(CelvariConfig &theConfig, const QString &theFileName);
    // The parameter of theKey that this run admits, or nullptr after reporting why there is none.
    ConfigValue *AdmittedParameter(const CelvariConfig &theConfig, const QString &theKey);
    int Fail(const QString &theMessage);

    ConsoleOutput myOutDevice{stdout};
    ConsoleOutput myErrDevice{stderr};
    QTextStream myOut;
    QTextStream myErr;
    QTranslator myTranslator;
    bool myExpert = false;
};

#endif // COMMANDLINE_H
