#include "cli/commandline.h"

#include "settings/appsettings.h"
#include "settings/languagecatalogues.h"

#include "celvariversion.h"
#include "config/celvariconfig.h"
#include "config/configchange.h"
#include "config/configdiff.h"
#include "config/confignotice.h"
#include "config/filelock.h"
#include "config/savepreview.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSettings>

#include <algorithm>

namespace
{

const char *const DumpOption = "dump";
const char *const CheckOption = "check";
const char *const DiffOption = "diff";
const char *const GetOption = "get";
const char *const SetOption = "set";
const char *const ExpertOption = "expert";
const char *const HelpOption = "help";
const char *const VersionOption = "version";
const char *const ModeOptions[] = {DumpOption, CheckOption, DiffOption, GetOption, SetOption};

// What a save does to the file beyond the values of theNamedKeys, in the words of the window's
// save details: the values of the file's other keys that it changes or removes (not those it
// adds), then the lines it drops or rewrites.
QStringList UnaskedRewrites(const SavePreview &thePreview, const QStringList &theNamedKeys)
{
    QStringList lines;
    for (const ConfigChange &change : thePreview.Changes) {
        if (!change.Before.isNull() && !theNamedKeys.contains(change.Key)) {
            lines.append(ConfigNotice::ChangeLine(change));
        }
    }
    return lines + thePreview.RewrittenLines;
}

} // namespace

CommandLine::CommandLine() : myOut(&myOutDevice), myErr(&myErrDevice) {}

// Needs at least the program's name in theArguments, as the search starts at the second entry. It
// is static and looks at option names alone, so it can be asked before a language is installed.
bool CommandLine::IsRequested(const QStringList &theArguments)
{
    QStringList names;
    for (const QCommandLineOption &option : Options()) {
        names += option.names();
    }
    // The toolkit's own options (-platform, -style) keep a single dash and go to the window; a
    // mistyped long option is reported here rather than opening a window.
    const auto isOurs = [&names](const QString &theArgument) {
        // Any long option counts, known or not. A bare "--" does not, since it only marks the end
        // of the options.
        if (theArgument.startsWith(QLatin1String("--"))) {
            return theArgument != QLatin1String("--");
        }
        // The name is what stands between the dash and the first equals sign: "-get=KEY" gives
        // "get" and matches, "-platform" matches nothing, and a lone "-" gives an empty name,
        // which is no option either.
        return theArgument.startsWith(QLatin1Char('-')) &&
               names.contains(theArgument.mid(1).section(QLatin1Char('='), 0, 0));
    };
    return std::any_of(theArguments.cbegin() + 1, theArguments.cend(), isOurs);
}

QList<QCommandLineOption> CommandLine::Options()
{
    return {
        {{QStringLiteral("h"), QString::fromLatin1(HelpOption)}, tr("Shows this help.")},
        {{QStringLiteral("v"), QString::fromLatin1(VersionOption)}, tr("Shows the version.")},
        {QString::fromLatin1(DumpOption),
         tr("Prints every parameter as Key=value, in device units as a save writes them.")},
        {QString::fromLatin1(CheckOption),
         tr("Prints each value that loading the file adjusts and each line or value that a save "
            "would drop or rewrite; exit code 1 when there is one.")},
        {QString::fromLatin1(DiffOption),
         tr("Compares two files: prints each value that the instrument would read otherwise as "
            "KEY: first → second, then the keys only one file has; exit code 1 when there is "
            "one.")},
        {QString::fromLatin1(GetOption), tr("Prints the value of KEY in device units."), tr("KEY")},
        {QString::fromLatin1(SetOption),
         tr("Sets KEY to VALUE in device units, then saves the file; names on standard error "
            "each line or value that the save drops or rewrites."),
         tr("KEY=VALUE")},
        {QString::fromLatin1(ExpertOption), tr("Admits the expert parameter AudioFilters.")},
    };
}

void CommandLine::InstallLanguage()
{
    // The window's language, as its settings file holds it; English until one is chosen there.
    const QSettings settings(AppSettings::LookUpFilePath(), QSettings::IniFormat);
    const QString language = settings.value(QStringLiteral("Global/Language")).toString();
    if (!language.isEmpty() && language != QLatin1String("en")) {
        LanguageCatalogues::Install(language, myTranslator, QCoreApplication::instance());
    }
}

int CommandLine::Run(const QStringList &theArguments)
{
    // Comes first because the descriptions and the parser's error texts are translated at the
    // moment they are made.
    InstallLanguage();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Shows, checks and changes the settings file of a Celvari instrument. CelvariConfig "
           "takes the same options; without them it opens the editor's window, with the file if "
           "one is given."));
    // Makes "-get" mean the same as "--get", as IsRequested assumes; by default the parser would
    // read it as the three short options g, e and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(Options());
    parser.addPositionalArgument(tr("FILE"), tr("The instrument's settings file."));
    // Unlike process, parse returns on an error instead of ending the program, so a mistake in the
    // arguments leads to this class's own exit code.
    if (!parser.parse(theArguments)) {
        return Fail(parser.errorText());
    }
    // Help and version are answered before modes and files are checked, so they work without
    // either; help wins when both are given.
    if (parser.isSet(QString::fromLatin1(HelpOption))) {
        myOut << parser.helpText();
        return Success;
    }
    if (parser.isSet(QString::fromLatin1(VersionOption))) {
        myOut << "CelvariConfig " CELVARI_VERSION "\n";
        return Success;
    }
    return RunMode(parser);
}

int CommandLine::RunMode(const QCommandLineParser &theParser)
{
    const int modes = int(std::count_if(std::begin(ModeOptions), std::end(ModeOptions),
                                        [&theParser](const char *theName) {
                                            return theParser.isSet(QString::fromLatin1(theName));
                                        }));
    if (modes != 1) {
        return Fail(tr("Give one of --dump, --check, --diff, --get and --set."));
    }
    const QStringList files = theParser.positionalArguments();
    if (theParser.isSet(QString::fromLatin1(DiffOption))) {
        return files.size() == 2 ? Diff(files.at(0), files.at(1))
                                 : Fail(tr("Give exactly two files to compare."));
    }
    if (files.size() != 1) {
        return Fail(tr("Give exactly one file."));
    }
    myExpert = theParser.isSet(QString::fromLatin1(ExpertOption));
    const QString &fileName = files.first();
    if (theParser.isSet(QString::fromLatin1(DumpOption))) {
        return Dump(fileName);
    }
    if (theParser.isSet(QString::fromLatin1(CheckOption))) {
        return Check(fileName);
    }
    if (theParser.isSet(QString::fromLatin1(GetOption))) {
        return Get(theParser.values(QString::fromLatin1(GetOption)), fileName);
    }
    return Set(theParser.values(QString::fromLatin1(SetOption)), fileName);
}

int CommandLine::Dump(const QString &theFileName)
{
    CelvariConfig config;
    if (!Load(config, theFileName)) {
        return Failure;
    }
    for (const ConfigValue *parameter : config.Parameters()) {
        // Expert parameters are left out silently, where --get and --set refuse them with a
        // message.
        if (myExpert || !parameter->IsExpert()) {
            myOut << parameter->GetKey() << '=' << parameter->GetFileText() << '\n';
        }
    }
    return Success;
}

int CommandLine::Check(const QString &theFileName)
{
    CelvariConfig config;
    if (!Load(config, theFileName)) {
        return Failure;
    }
    const FileOutcome<SavePreview> preview = config.File().PreviewSave(theFileName, myExpert);
    if (!preview) {
        return Fail(
            tr("Cannot tell what a save of %1 would drop: %2").arg(theFileName, preview.Reason()));
    }
    // The same lines as the window's notice, then what a save would drop beyond them.
    const QStringList lines = config.File().LoadNoticeLines(myExpert) +
                              UnaskedRewrites(*preview, config.File().LoadNoticeKeys(myExpert));
    for (const QString &line : lines) {
        myOut << line << '\n';
    }
    return lines.isEmpty() ? Success : Adjusted;
}

int CommandLine::Diff(const QString &theFirstName, const QString &theSecondName)
{
    // The instrument reads every value, the expert one too, whatever this run may change.
    myExpert = true;
    CelvariConfig first;
    CelvariConfig second;
    if (!Load(first, theFirstName) || !Load(second, theSecondName)) {
        return Failure;
    }
    const ConfigDiff diff(first, second);
    if (!diff.Error().isNull()) {
        return Fail(
            tr("Cannot compare %1 and %2: %3").arg(theFirstName, theSecondName, diff.Error()));
    }
    for (const QString &line : diff.Lines()) {
        myOut << line << '\n';
    }
    return diff.IsSame() ? Success : Different;
}

// The keys are looked up before the file is loaded, so one bad key ends the run with nothing on
// standard output. The pointers are read after the load, which relies on loading to fill the same
// ConfigValue objects.
int CommandLine::Get(const QStringList &theKeys, const QString &theFileName)
{
    CelvariConfig config;
    QList<const ConfigValue *> parameters;
    for (const QString &key : theKeys) {
        const ConfigValue *parameter = AdmittedParameter(config, key);
        if (!parameter) {
            return Failure;
        }
        parameters.append(parameter);
    }
    if (!Load(config, theFileName)) {
        return Failure;
    }
    // One line per --get, in the order given and without the key, so a script can match values to
    // its keys by position; a repeated key is printed again.
    for (const ConfigValue *parameter : std::as_const(parameters)) {
        myOut << parameter->GetFileText() << '\n';
    }
    return Success;
}

int CommandLine::Set(const QStringList &theAssignments, const QString &theFileName)
{
    // Held from the load to the save, so that a concurrent run's save is not lost.
    const FileLock lock(theFileName, FileLock::ConsoleWaitMilliseconds);
    if (!lock.Outcome()) {
        return Fail(tr("Cannot save %1: %2").arg(theFileName, lock.Outcome().Reason()));
    }
    CelvariConfig config;
    if (!Load(config, theFileName)) {
        return Failure;
    }
    QStringList adjustments;
    QStringList keys;
    for (const QString &assignment : theAssignments) {
        const int equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            return Fail(tr("Not of the form KEY=VALUE: %1").arg(assignment));
        }
        const QString key = assignment.left(equals);
        const QString text = assignment.mid(equals + 1);
        ConfigValue *parameter = AdmittedParameter(config, key);
        if (!parameter) {
            return Failure;
        }
        keys.append(key);
        if (!parameter->SetFileText(text, ConfigValue::Strict)) {
            switch (parameter->GetType()) {
            case ConfigValue::TypeString:
                return Fail(
                    tr("%1: the text holds %2; a text may hold no control character "
                       "and no byte order mark")
                        .arg(key, ConfigNotice::CharacterName(*parameter->FitText(text).Refused)));
            case ConfigValue::TypeUInt64:
                return Fail(tr("%1: %2 is not a list of eight bytes").arg(key, text));
            default:
                return Fail(tr("%1: %2 is not a number").arg(key, text));
            }
        }
        if (!parameter->HoldsFileText(text)) {
            adjustments.append(ConfigNotice::ChangeLine({key, text, parameter->GetFileText()}));
        }
    }
    const FileOutcome<SavePreview> preview = config.File().PreviewSave(theFileName, myExpert);
    if (preview) {
        adjustments += UnaskedRewrites(*preview, keys);
        // What the save cannot keep of the file itself, as the window's question says it.
        for (const QString &note : {preview->OwnerChange, preview->OtherNames}) {
            if (!note.isNull()) {
                adjustments.append(note);
            }
        }
    }
    // Writes only what the lines above report.
    const FileOutcome<> saved =
        config.SaveToFile(theFileName, myExpert, preview ? &*preview : nullptr);
    if (!saved) {
        return Fail(tr("Cannot save %1: %2").arg(theFileName, saved.Reason()));
    }
    for (const QString &line : std::as_const(adjustments)) {
        myErr << line << '\n';
    }
    return Success;
}

bool CommandLine::Load(CelvariConfig &theConfig, const QString &theFileName)
{
    const FileOutcome<> loaded = theConfig.LoadFromFile(theFileName, myExpert);
    if (loaded) {
        return true;
    }
    Fail(tr("Cannot load %1: %2").arg(theFileName, loaded.Reason()));
    return false;
}

ConfigValue *CommandLine::AdmittedParameter(const CelvariConfig &theConfig, const QString &theKey)
{
    ConfigValue *parameter = theConfig.Find(theKey);
    if (!parameter) {
        Fail(tr("Unknown key: %1").arg(theKey));
        return nullptr;
    }
    // Checked after the key is known to exist, so a mistyped key is called unknown and not an
    // expert parameter.
    if (parameter->IsExpert() && !myExpert) {
        Fail(tr("%1 is an expert parameter: add --expert to use it.").arg(theKey));
        return nullptr;
    }
    return parameter;
}

// Returns the exit code so that a caller can report and leave in one statement; the helpers that
// return a bool or a pointer ignore it.
int CommandLine::Fail(const QString &theMessage)
{
    myErr << theMessage << '\n';
    return Failure;
}
