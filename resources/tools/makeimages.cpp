// Draws the five pictures of the resource bundle into the folder given as the only argument, or
// with "--icons FOLDER" the program's icons for the desktop and for Windows.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace
{

QImage NewImage(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    // A new QImage holds whatever its memory held; without this fill the pixels that no painter
    // covers would be random.
    image.fill(Qt::transparent);
    return image;
}

// Draws a rounded square in theColor with theName to its right. At 200 by 42 the square has
// 40-pixel sides and the text gets 152 pixels from x = 48; wider text is cut.
QImage Logo(int theWidth, int theHeight, const QString &theName, const QColor &theColor)
{
    QImage image = NewImage(theWidth, theHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(theColor);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, theHeight - 2, theHeight - 2), 6, 6);
    QFont font("Sans", theHeight / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(theColor.darker(130));
    painter.drawText(QRect(theHeight + 6, 0, theWidth - theHeight - 6, theHeight),
                     Qt::AlignVCenter | Qt::AlignLeft, theName);
    return image;
}

// A page with a folded corner and an arrow, in or out of it.
QImage FileIcon(bool isSave)
{
    QImage image = NewImage(30, 30);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.2));
    painter.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(5, 2);
    page.lineTo(19, 2);
    page.lineTo(25, 8);
    page.lineTo(25, 28);
    page.lineTo(5, 28);
    page.closeSubpath();
    painter.drawPath(page);
    painter.setPen(QPen(isSave ? QColor(20, 120, 40) : QColor(30, 90, 200), 3, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    // y grows downwards: a save's arrow runs from 10 down to 24, an open's from 22 up to 8. The
    // barbs end five pixels behind the tip, at 19 or 13.
    const int tipY = isSave ? 24 : 8;
    const int tailY = isSave ? 10 : 22;
    const int barbY = isSave ? tipY - 5 : tipY + 5;
    painter.drawLine(15, tailY, 15, tipY);
    painter.drawLine(10, barbY, 15, tipY);
    painter.drawLine(20, barbY, 15, tipY);
    return image;
}

// A variometer needle over a climb/sink arc, drawn on a 64-pixel grid scaled to theSize.
QImage ApplicationImage(int theSize = 64)
{
    QImage image = NewImage(theSize, theSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The divisor is a double, since 16 / 64 in integers would be 0. Pen widths scale too: the
    // arcs' 5 becomes 1.25 pixels at size 16.
    painter.scale(theSize / 64.0, theSize / 64.0);
    painter.setBrush(QColor(25, 45, 85));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 60, 60));
    painter.setPen(QPen(QColor(80, 200, 90), 5));
    // Angles are sixteenths of a degree, counter-clockwise from three o'clock. Both arcs start at
    // the top; this one runs 135 degrees down the left, the negative one down the right, which
    // leaves 90 degrees open at the bottom.
    painter.drawArc(QRectF(10, 10, 44, 44), 90 * 16, 135 * 16);
    painter.setPen(QPen(QColor(230, 70, 60), 5));
    painter.drawArc(QRectF(10, 10, 44, 44), 90 * 16, -135 * 16);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 32), QPointF(18, 20));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(32, 32), 3, 3);
    return image;
}

const char *const ApplicationId = "io.github.celvari.CelvariConfig";
const int IconSizes[] = {16, 32, 48, 64, 128, 256};

// The desktop's icon theme layout (hicolor/<n>x<n>/apps/<id>.png) and the Windows program icon.
bool WriteIcons(const QDir &theFolder)
{
    for (const int size : IconSizes) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!theFolder.mkpath(dir) || !ApplicationImage(size).save(theFolder.filePath(
                                          dir + QLatin1Char('/') + ApplicationId + ".png"))) {
            return false;
        }
    }
    return ApplicationImage(64).save(theFolder.filePath("CelvariConfig.ico"));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--icons") {
        return WriteIcons(QDir(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
    }
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const bool written =
        Logo(200, 42, "Vexdal", QColor(0, 110, 180)).save(folder.filePath("Vexdal_small.png")) &&
        Logo(200, 32, "Kestmaren", QColor(200, 90, 0))
            .save(folder.filePath("Kestmaren_small.png")) &&
        FileIcon(false).save(folder.filePath("OpenFile.png")) &&
        FileIcon(true).save(folder.filePath("SaveFile.png")) &&
        ApplicationImage().save(folder.filePath("CelvariConfig.png"));
    return written ? 0 : 1;
}
