#ifndef CONFIGNOTICE_H
#define CONFIGNOTICE_H

#include "configchange.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The lines of the notices about a configuration file, the same for the window's message boxes
// and for a check on the command line. Every text of the file is shown cut to a readable length.
class ConfigNotice
{
    Q_DECLARE_TR_FUNCTIONS(ConfigNotice)

public:
    static constexpr int MaxTextLength = 60;
    static constexpr int MaxLines = 30;

    // theText cut to MaxTextLength characters with "…", its control characters and byte order
    // marks made visible.
    static QString Shown(const QString &theText);
    // The lines one below the other; beyond MaxLines, the rest is counted.
    static QString Joined(const QStringList &theLines);

    // "Key: before → after", or the key added or removed.
    static QString ChangeLine(const ConfigChange &theChange);
    static QStringList ChangeLines(const QList<ConfigChange> &theChanges);
    static QString NoNumberLine(const QString &theKey, const QString &theFileText,
                                const QString &theKept);
    static QString CaseVariantLine(const QString &theLineKey, int theLineNumber,
                                   const QString &theParameterKey);
    static QString DuplicateLine(const QString &theKey, const QList<int> &theLineNumbers);
    static QString Windows1252Line(const QString &theKey);
    // "the control character U+0009", "the byte order mark U+FEFF".
    static QString CharacterName(char32_t theCharacter);
    static QString RefusedCharacterLine(const QString &theKey, char32_t theCharacter);
    static QString Windows1252SaveLine();
    static QString DroppedCommentLine(const QString &theLine);
    static QString DroppedLine(const QString &theLine);
    static QString RewrittenLine(const QString &theLine);
    static QString DroppedByteOrderMarkLine();
    static QString RewrittenLineEndsLine();
};

#endif // CONFIGNOTICE_H
