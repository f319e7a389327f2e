#include "app/aboutbox.h"

#include "celvariversion.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

void AboutBox::Show(QWidget *theParent)
{
    QMessageBox::about(theParent, tr("About CelvariConfig"), Text());
}

QString AboutBox::Text()
{
    QFile licence(QStringLiteral(":/about/copyright"));
    const QString licenceText =
        licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
    return QStringLiteral("<h3>CelvariConfig %1</h3><p>%2</p><p>%3<br><tt>%4</tt></p>"
                          "<p>%5</p><p style=\"white-space: pre-wrap\"><small>%6</small></p>")
        .arg(QStringLiteral(CELVARI_VERSION),
             tr("Editor for the settings file of the Celvari flight instrument.").toHtmlEscaped(),
             tr("The editor keeps its own settings in:").toHtmlEscaped(),
             QDir::toNativeSeparators(AppSettings::FilePath()).toHtmlEscaped(),
             tr("Licence:").toHtmlEscaped(), licenceText.toHtmlEscaped());
}
