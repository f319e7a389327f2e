// libFuzzer target: arbitrary bytes as a configuration file. A load that succeeds leaves every
// parameter within its limits; the line checks find exactly the parameter lines and the keys that
// QSettings reads, with the value QSettings reads where it takes a line as it stands; a save into
// the same file succeeds unless QSettings cannot keep one of its keys (and then writes nothing),
// and a load of it gives the same values, and the saved file states exactly the values held.

#include "config/celvariconfig.h"
#include "config/configfilereader.h"
#include "config/configfilescan.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void Fail(const char *theWhat, const QString &theDetail = QString())
{
    std::fprintf(stderr, "finding: %s %s\n", theWhat, qPrintable(theDetail));
    std::abort();
}

// Qt's warnings about what it could not read (a "@Variant(...)" value of no known type, and
// the like) would only slow the run down.
void IgnoreMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

// A value that QSettings takes as it stands: no quotes, escapes, comment, list or variant.
bool IsPlain(const QString &theText)
{
    return std::none_of(theText.cbegin(), theText.cend(), [](QChar theCharacter) {
        return QStringLiteral("\"\\;,%@").contains(theCharacter);
    });
}

// Whether QSettings writes every key of theSettings so that it reads back as it was read. A save
// checks what it wrote and refuses a file with a key that QSettings cannot keep; of a key not in
// its normal form ("a//b", "/b") QSettings cannot even tell the value.
bool KeepsEveryKey(const QSettings &theSettings, const QString &theCopyName)
{
    const auto isNormal = [](const QString &theKey) {
        return !theKey.isEmpty() && !theKey.startsWith('/') && !theKey.endsWith('/') &&
               !theKey.contains(QStringLiteral("//"));
    };
    const QStringList keys = theSettings.allKeys();
    if (!std::all_of(keys.cbegin(), keys.cend(), isNormal)) {
        return false;
    }
    {
        QSettings copy(theCopyName, QSettings::IniFormat);
        for (const QString &key : keys) {
            copy.setValue(key, theSettings.value(key));
        }
    }
    // Read under a name QSettings has not seen, so that it parses the written bytes.
    const QString readName = theCopyName + QStringLiteral(".again");
    if (QFile::exists(theCopyName) && !QFile::copy(theCopyName, readName)) {
        Fail("cannot copy the kept keys");
    }
    bool isKept = true;
    {
        const QSettings reread(readName, QSettings::IniFormat);
        for (const QString &key : keys) {
            isKept &= ConfigValue::TextOf(reread.value(key)) ==
                      ConfigValue::TextOf(theSettings.value(key));
        }
    }
    QFile::remove(theCopyName);
    QFile::remove(readName);
    return isKept;
}

} // namespace

// AddressSanitizer keeps the stack of every allocation and release for its reports, each distinct
// stack for good. Qt's libraries have no frame pointers, so a stack walked on through their frames
// is a different one nearly every time and the store grows by gigabytes over a long run: only the
// two frames up to the first Qt function are kept. ASAN_OPTIONS=malloc_context_size=30 and
// fast_unwind_on_malloc=0 give whole stacks when a finding needs them.
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=2";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(IgnoreMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *theData, size_t theSize)
{
    static const QTemporaryDir folder;
    static quint64 run = 0;
    // A new name for every input: QSettings keeps what it read of a path, and a rewrite within
    // the same millisecond and of the same size would go unnoticed.
    const QString fileName = folder.filePath(QStringLiteral("CVx%1.cfg").arg(++run));
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char *>(theData),
                                                           qint64(theSize)) != qint64(theSize)) {
            Fail("cannot write the input");
        }
    }

    CelvariConfig config;
    const FileOutcome<> loaded = config.LoadFromFile(fileName, true);
    if (!loaded) {
        // Refused: only for what the checks before reading name, and then nothing changed.
        if (loaded.Reason().startsWith(QStringLiteral("The file cannot be read")) ||
            config.Values() != CelvariConfig().Values()) {
            Fail("load failed", loaded.Reason());
        }
        QFile::remove(fileName);
        return 0;
    }
    for (const ConfigValue *parameter : config.Parameters()) {
        if (!parameter->IsWithinLimits()) {
            Fail("out of limits", parameter->GetKey() + '=' + parameter->GetFileText());
        }
    }
    QStringList keys;
    for (const ConfigValue *parameter : config.Parameters()) {
        keys.append(parameter->GetKey());
    }
    const QByteArray content(reinterpret_cast<const char *>(theData), qint64(theSize));
    const ConfigFileScan scan(content, keys);
    bool keepsEveryKey = true;
    {
        const QString readName = fileName + QStringLiteral(".read");
        QFile readCopy(readName);
        if (!readCopy.open(QIODevice::WriteOnly) || readCopy.write(scan.ContentForReading()) < 0) {
            Fail("cannot write the read copy");
        }
        readCopy.close();
        const QSettings settings(readName, QSettings::IniFormat);
        for (const QString &key : keys) {
            const QString lineText = scan.LineText(key);
            if (lineText.isNull() != !settings.contains(key)) {
                Fail("the line checks and QSettings disagree on a parameter line", key);
            }
            // Where QSettings changes nothing of the text, the checks must see the very value.
            if (!lineText.isNull() && IsPlain(lineText) &&
                settings.value(key).toString() != lineText) {
                Fail("the line checks read another value than QSettings",
                     key + QLatin1Char('=') + lineText);
            }
        }
        QStringList readKeys;
        for (const ConfigFileScan::Line &line : scan.LineUses()) {
            if (line.Use == ConfigFileScan::LineUse::Read) {
                readKeys.append(line.Key);
            }
        }
        QStringList settingsKeys = settings.allKeys();
        readKeys.sort();
        settingsKeys.sort();
        if (readKeys != settingsKeys) {
            Fail("the line checks and QSettings read other keys",
                 readKeys.join('|') + QStringLiteral(" / ") + settingsKeys.join('|'));
        }
        keepsEveryKey = KeepsEveryKey(settings, fileName + QStringLiteral(".kept"));
        QFile::remove(readName);
    }
    config.File().LoadNoticeLines(true);
    if (!config.File().PreviewSave(fileName, true)) {
        Fail("no preview of a save", fileName);
    }

    const FileOutcome<> saved = config.SaveToFile(fileName, true);
    if (!saved) {
        // Refused only for a key that QSettings cannot keep, and then nothing was written.
        const FileOutcome<QByteArray> after = ConfigFileReader::ReadBytes(fileName);
        if (keepsEveryKey || !after || *after != content) {
            Fail("save failed", saved.Reason());
        }
        QFile::remove(fileName);
        return 0;
    }
    // A second save changes no parameter. (QSettings may still rewrite a foreign key that it
    // cannot read back, such as a list with a NUL character.)
    const FileOutcome<SavePreview> preview = config.File().PreviewSave(fileName, true);
    if (!preview) {
        Fail("no preview of a second save", fileName);
    }
    if (preview->IsChangedOutside) {
        Fail("a save is taken for another program's change", fileName);
    }
    for (const ConfigChange &change : preview->Changes) {
        if (config.Find(change.Key)) {
            Fail("a second save would change", change.Key);
        }
    }
    // Read back under a name QSettings has not seen, so that it reads the file itself.
    const QString copyName = fileName + QStringLiteral(".copy");
    if (!QFile::copy(fileName, copyName)) {
        Fail("cannot copy the saved file");
    }
    CelvariConfig reloaded;
    const FileOutcome<> reloadedOutcome = reloaded.LoadFromFile(copyName, true);
    if (!reloadedOutcome) {
        Fail("reload failed", reloadedOutcome.Reason());
    }
    if (reloaded.Values() != config.Values()) {
        Fail("save and load changed values",
             config.Values().join('|') + QStringLiteral(" / ") + reloaded.Values().join('|'));
    }
    if (!reloaded.File().AdjustedValues(true).isEmpty()) {
        Fail("saved file does not state the values held",
             reloaded.File().AdjustedValues(true).first().Key);
    }
    QFile::remove(fileName);
    QFile::remove(copyName);
    return 0;
}
