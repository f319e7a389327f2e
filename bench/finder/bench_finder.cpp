// Open from instrument's search against a plain read of the same folders, in turns in one run.
#include "app/devicefinder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

#include <dirent.h>

namespace
{

const int FolderCount = 1'000;
const int FilesPerFolder = 10;

qint64 Median(std::vector<qint64> theTimes)
{
    std::nth_element(theTimes.begin(), theTimes.begin() + theTimes.size() / 2, theTimes.end());
    return theTimes[theTimes.size() / 2];
}

// The floor: every folder the search looks at, read once by name, the folders told by the
// entry's type as the directory gives it.
int PlainRead(const QByteArray &theRoot)
{
    int entries = 0;
    std::vector<QByteArray> folders;
    if (DIR *root = opendir(theRoot.constData())) {
        while (const dirent *entry = readdir(root)) {
            ++entries;
            if (entry->d_type == DT_DIR && entry->d_name[0] != '.') {
                folders.push_back(theRoot + '/' + entry->d_name);
            }
        }
        closedir(root);
    }
    for (const QByteArray &folder : folders) {
        if (DIR *directory = opendir(folder.constData())) {
            while (readdir(directory)) {
                ++entries;
            }
            closedir(directory);
        }
    }
    return entries;
}

} // namespace

class BenchFinder : public QObject
{
    Q_OBJECT

private slots:
    void findAgainstPlainRead();
};

void BenchFinder::findAgainstPlainRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A card full of flights: 1,000 folders of 10 logs each, a device file in every hundredth.
    for (int folder = 0; folder < FolderCount; ++folder) {
        const QString path =
            dir.filePath(QStringLiteral("F%1").arg(folder, 4, 10, QLatin1Char('0')));
        QVERIFY(QDir().mkdir(path));
        for (int file = 0; file < FilesPerFolder; ++file) {
            const QString name =
                file == 0 && folder % 100 == 0
                    ? QStringLiteral("CVx%1.cfg").arg(folder, 5, 10, QLatin1Char('0'))
                    : QStringLiteral("LOG%1.igc").arg(file, 5, 10, QLatin1Char('0'));
            QFile log(path + QLatin1Char('/') + name);
            QVERIFY(log.open(QIODevice::WriteOnly));
        }
    }
    qputenv("CELVARI_DEVICE_ROOTS", QFile::encodeName(dir.path()));
    const QByteArray root = QFile::encodeName(dir.path());
    QCOMPARE(DeviceFinder::Find().size(), FolderCount / 100);

    std::vector<qint64> findTimes;
    std::vector<qint64> plainTimes;
    QElapsedTimer clock;
    for (int round = 0; round < 100; ++round) {
        clock.start();
        QVERIFY(!DeviceFinder::Find().isEmpty());
        findTimes.push_back(clock.nsecsElapsed());
        clock.start();
        QVERIFY(PlainRead(root) > FolderCount * FilesPerFolder);
        plainTimes.push_back(clock.nsecsElapsed());
    }
    const qint64 find = Median(findTimes);
    const qint64 plain = Median(plainTimes);
    qInfo("open from instrument's search %.2f ms, plain read of the folders %.2f ms: %.2f times",
          find / 1e6, plain / 1e6, double(find) / double(plain));
}

QTEST_GUILESS_MAIN(BenchFinder)
#include "bench_finder.moc"
