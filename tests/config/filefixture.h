#ifndef FILEFIXTURE_H
#define FILEFIXTURE_H

#include "config/celvariconfig.h"

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QTest>

// Fails the test with the reason of theOutcome when it is a failure.
#define QVERIFY_OUTCOME(theOutcome)                                                                \
    do {                                                                                           \
        const auto &outcome_ = (theOutcome);                                                       \
        QVERIFY2(bool(outcome_), qPrintable(outcome_.Reason()));                                   \
    } while (false)

// Small helpers for tests that read and write configuration files.
namespace FileFixture
{

// QSettings ends the lines it writes as the system does.
#ifdef Q_OS_WIN
inline const QByteArray WrittenLineEnd = "\r\n";
#else
inline const QByteArray WrittenLineEnd = "\n";
#endif

inline QString FixturePath(const QString &theName)
{
    return QStringLiteral(CONFIG_TEST_DATA "/") + theName;
}

inline bool WriteBytes(const QString &thePath, const QByteArray &theContent)
{
    QFile file(thePath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(theContent) == theContent.size();
}

inline QByteArray ReadBytes(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every key of the file with the text of its value, as the program reads them.
inline QMap<QString, QString> KeyTexts(const QString &thePath)
{
    QMap<QString, QString> texts;
    const QSettings settings(thePath, QSettings::IniFormat);
    for (const QString &key : settings.allKeys()) {
        texts.insert(key, ConfigValue::TextOf(settings.value(key)));
    }
    return texts;
}

// The values of all parameters as the file states them, in catalogue order.
inline QStringList Values(const CelvariConfig &theConfig)
{
    QStringList values;
    for (const ConfigValue *parameter : theConfig.Parameters()) {
        values.append(parameter->GetFileText());
    }
    return values;
}

inline ConfigValue *Parameter(const CelvariConfig &theConfig, const QString &theKey)
{
    for (ConfigValue *parameter : theConfig.Parameters()) {
        if (parameter->GetKey() == theKey) {
            return parameter;
        }
    }
    qFatal("no parameter %s", qPrintable(theKey));
}

} // namespace FileFixture

#endif // FILEFIXTURE_H
