#ifndef CONFIGFILETEXT_H
#define CONFIGFILETEXT_H

#include <QByteArray>
#include <QString>

// The text encodings that a configuration file comes in besides UTF-8.
class ConfigFileText
{
public:
    // Notepad's "Unicode": a byte order mark, or ASCII text with a NUL byte beside every letter.
    static bool IsUtf16(const QByteArray &theContent);
    // theContent read as Windows-1252, as Windows programs write text that is no UTF-8.
    static QString FromWindows1252(const QByteArray &theContent);
};

#endif // CONFIGFILETEXT_H
