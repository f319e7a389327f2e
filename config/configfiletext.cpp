#include "configfiletext.h"

#include <QByteArrayView>

#include <algorithm>

namespace
{

// The letters that Windows programs write in 0x80 to 0x9F; the five bytes Windows leaves unused
// keep their control characters, as Windows reads them.
const char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

bool ConfigFileText::IsUtf16(const QByteArray &theContent)
{
    if (theContent.startsWith("\xFF\xFE") || theContent.startsWith("\xFE\xFF")) {
        return true;
    }
    const QByteArrayView head =
        QByteArrayView(theContent).first(std::min<qsizetype>(theContent.size(), 4096));
    return head.size() >= 2 && head.contains('\0') && head.count('\0') * 4 >= head.size();
}

// Qt Core's own codecs do not include Windows-1252 everywhere; beyond 0x9F it is Latin-1.
QString ConfigFileText::FromWindows1252(const QByteArray &theContent)
{
    QString text(theContent.size(), Qt::Uninitialized);
    QChar *letter = text.data();
    for (const char byte : theContent) {
        const uchar code = uchar(byte);
        *letter++ = code >= 0x80 && code <= 0x9F ? QChar(Windows1252High[code - 0x80])
                                                 : QChar(char16_t(code));
    }
    return text;
}
