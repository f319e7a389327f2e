// libFuzzer target: arbitrary bytes as a configuration file. After each load every parameter
// lies within its limits; a save into the same file and a load of it give the same values, and
// the saved file states exactly the values held.

#include "config/celvariconfig.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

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

} // namespace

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
    if (!config.LoadFromFile(fileName, true)) {
        Fail("load failed", config.ErrorString());
    }
    for (const ConfigValue *parameter : config.Parameters) {
        if (!parameter->IsWithinLimits()) {
            Fail("out of limits", parameter->GetKey() + '=' + parameter->GetFileText());
        }
    }
    config.AdjustedValues(fileName, true);
    config.PendingChanges(fileName, true);

    if (!config.SaveToFile(fileName, true)) {
        Fail("save failed", config.ErrorString());
    }
    // A second save changes no parameter. (QSettings may still rewrite a foreign key that it
    // cannot read back, such as a list with a NUL character.)
    const std::optional<QList<ConfigChange>> pending = config.PendingChanges(fileName, true);
    if (!pending) {
        Fail("no preview of a save", fileName);
    }
    for (const ConfigChange &change : *pending) {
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
    if (!reloaded.LoadFromFile(copyName, true)) {
        Fail("reload failed", reloaded.ErrorString());
    }
    if (reloaded.Values() != config.Values()) {
        Fail("save and load changed values",
             config.Values().join('|') + QStringLiteral(" / ") + reloaded.Values().join('|'));
    }
    if (!reloaded.AdjustedValues(copyName, true).isEmpty()) {
        Fail("saved file does not state the values held",
             reloaded.AdjustedValues(copyName, true).first().Key);
    }
    QFile::remove(fileName);
    QFile::remove(copyName);
    return 0;
}
