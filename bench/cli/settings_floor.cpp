// The least a console program does for "--get KEY FILE": read FILE through QSettings and print
// one value.
#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        return 2;
    }
    const QSettings settings(arguments.at(2), QSettings::IniFormat);
    QTextStream(stdout) << settings.value(arguments.at(1)).toString() << '\n';
    return 0;
}
