#include "cli/commandline.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return CommandLine().Run(QCoreApplication::arguments());
}
