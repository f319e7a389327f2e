// The installed programs: their files in their places, and a start that finds the catalogues and
// the settings file the two programs share.
#include "settings/languagecatalogues.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>

const char *const WindowProgram = "CelvariConfig.exe";
const char *const ConsoleProgram = "celvariconfig-cli.exe";
#else
const char *const WindowProgram = "CelvariConfig";
const char *const ConsoleProgram = "celvariconfig-cli";
#endif

// The base name of the files that the desktop looks up by application: menu entry, store
// description, file type and icons.
const QString AppId = QStringLiteral("io.github.celvari.CelvariConfig");

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void filesInTheirPlaces_data();
    void filesInTheirPlaces();
    void cataloguesFoundFromProgram_data();
    void cataloguesFoundFromProgram();
#ifndef Q_OS_WIN
    // The desktop's file type database; on Windows the installer registers the type
    // (tests/windows).
    void deviceFilesHaveTheirType_data();
    void deviceFilesHaveTheirType();
#endif
    void programsShareTheirSettings();
#ifdef Q_OS_WIN
    // From the .rc file: what Explorer shows for the program and the window's icon.
    void programHasIconAndVersion();
#endif
};

void TestInstall::filesInTheirPlaces_data()
{
    QTest::addColumn<QString>("path");
    const QString bin = QStringLiteral(INSTALLED_BIN_DIR);
    const QString catalogues = QStringLiteral(INSTALLED_CATALOGUE_DIR);
    QTest::newRow("program") << bin + "/" + WindowProgram;
    QTest::newRow("console program") << bin + "/" + ConsoleProgram;
    QTest::newRow("German catalogue") << catalogues + "/CelvariConfig_de.qm";
    QTest::newRow("French catalogue") << catalogues + "/CelvariConfig_fr.qm";
#ifdef Q_OS_WIN
    // What Windows has nowhere else: the DLLs and plugins beside the program, Qt's catalogues;
    // and what a pilot opening the folder reads first.
    for (const char *file :
         {"Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll",
          "libwinpthread-1.dll", "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll",
          "qtbase_de.qm", "qtbase_fr.qm", "README.txt", "LICENSE.txt"})
        QTest::newRow(file) << bin + "/" + file;
#else
    const QString data = QStringLiteral(INSTALLED_DATA_DIR);
    QTest::newRow("desktop entry") << data + "/applications/" + AppId + ".desktop";
    QTest::newRow("store description") << data + "/metainfo/" + AppId + ".metainfo.xml";
    QTest::newRow("file type") << data + "/mime/packages/" + AppId + ".xml";
    QTest::newRow("scalable icon") << data + "/icons/hicolor/scalable/apps/" + AppId + ".svg";
    QTest::newRow("file type icon")
        << data + "/icons/hicolor/scalable/mimetypes/application-x-celvari-settings.svg";
    QTest::newRow("manual page") << data + "/man/man1/CelvariConfig.1.gz";
    QTest::newRow("copyright") << data + "/doc/celvariconfig/copyright";
    QTest::newRow("changelog") << data + "/doc/celvariconfig/changelog.gz";
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png").arg(data).arg(size).arg(AppId);
    }
#endif
}

void TestInstall::filesInTheirPlaces()
{
    QFETCH(QString, path);
    // The path is the message, so a failure says where the file was expected.
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

// A known menu text for each language, "&" included, since the shortcut letter is part of the
// translation.
void TestInstall::cataloguesFoundFromProgram_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("de") << "de"
                        << "&Datei";
    QTest::newRow("fr") << "fr"
                        << "&Fichier";
}

void TestInstall::cataloguesFoundFromProgram()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    // The first of the program's folders that has the catalogue is where the installation put it.
    QString found;
    QTranslator translator;
    for (const QString &folder : LanguageCatalogues::ProgramFolders(INSTALLED_BIN_DIR)) {
        if (translator.load("CelvariConfig_" + language, folder)) {
            found = folder;
            break;
        }
    }
    QCOMPARE(QDir(found).canonicalPath(), QDir(INSTALLED_CATALOGUE_DIR).canonicalPath());
    QCOMPARE(translator.translate("MainWindow", "&File"), file);
}

#ifndef Q_OS_WIN
void TestInstall::deviceFilesHaveTheirType_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("deviceFile");
    QTest::newRow("device file") << "CVx00042.cfg" << true;
    QTest::newRow("other case") << "cvxPILOT.CFG" << true;
    QTest::newRow("force file") << "CVxforce.cfg" << true;
    QTest::newRow("four characters") << "CVx0042.cfg" << false;
    QTest::newRow("six characters") << "CVx000042.cfg" << false;
    QTest::newRow("other prefix") << "ABC00042.cfg" << false;
}

// The installed type, compiled as a desktop does it into a scratch database that QMimeDatabase
// reads (its first use in this process comes after XDG_DATA_DIRS points there).
void TestInstall::deviceFilesHaveTheirType()
{
    QFETCH(QString, fileName);
    QFETCH(bool, deviceFile);
    // Static, because all rows share one database: the first row builds it, and the folder lasts
    // until the program ends.
    static QTemporaryDir data;
    // update-mime-database writes mime.cache, so its presence means that an earlier row has done
    // the work.
    if (!QFile::exists(data.filePath("mime/mime.cache"))) {
        QVERIFY(QDir(data.path()).mkpath("mime/packages"));
        QVERIFY(QFile::copy(QStringLiteral(INSTALLED_DATA_DIR "/mime/packages/") + AppId + ".xml",
                            data.filePath("mime/packages/" + AppId + ".xml")));
        // Anything but 0 fails the row, also when the tool is not installed: execute() then gives
        // a negative number.
        QCOMPARE(QProcess::execute("update-mime-database", {data.filePath("mime")}), 0);
        // The scratch folder stands first, so its type is preferred, and the system's own types
        // stay available behind it.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()) + ":/usr/share");
    }
    // Goes by the name alone, so the files in the rows need not exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    QCOMPARE(type.name() == "application/x-celvari-settings", deviceFile);
}
#endif

// Both installed programs keep one settings file: the window stores its start-up settings in the
// file that holds the chosen language, and the console program speaks that language. On Linux the
// file is in the user's configuration folder, never beside the installed programs; the Windows
// tree is the portable folder, which keeps it beside them.
void TestInstall::programsShareTheirSettings()
{
    const QString bin = QStringLiteral(INSTALLED_BIN_DIR);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // Under Wine only Windows' own platform opens windows; on Windows there always is a desktop.
    const QString settingsFile = bin + "/CelvariConfig.ini";
#else
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QString settingsFile = home.filePath("config/CelvariConfig/CelvariConfig.ini");
#endif
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue("Global/Language", "de");
    }

    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(bin + "/" + WindowProgram);
    QVERIFY(window.waitForStarted());
    const auto stored = [&settingsFile] {
        return QSettings(settingsFile, QSettings::IniFormat).contains("Global/Directory");
    };
    QTRY_VERIFY_WITH_TIMEOUT(stored() || window.state() == QProcess::NotRunning, 20000);
    const QByteArray errors = window.readAllStandardError();
    QVERIFY2(window.state() == QProcess::Running, errors.constData());
    window.kill();
    window.waitForFinished();
    QVERIFY(stored());

    QProcess console;
    console.setProcessEnvironment(environment);
    console.start(bin + "/" + ConsoleProgram, {"--help"});
    QVERIFY(console.waitForFinished(30000));
    QVERIFY2(console.readAllStandardOutput().contains("Zeigt diese Hilfe"),
             console.readAllStandardError().constData());
#ifndef Q_OS_WIN
    QVERIFY(!QFile::exists(bin + "/CelvariConfig.ini"));
#endif
    QFile::remove(settingsFile);
}

#ifdef Q_OS_WIN
void TestInstall::programHasIconAndVersion()
{
    const std::wstring path =
        QDir::toNativeSeparators(QStringLiteral(INSTALLED_BIN_DIR "/") + WindowProgram)
            .toStdWString();
    QVERIFY(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0) > 0);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    QVERIFY(size > 0);
    QByteArray information(int(size), '\0');
    QVERIFY(GetFileVersionInfoW(path.c_str(), 0, size, information.data()));
    const auto text = [&information](const wchar_t *theName) {
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + theName;
        wchar_t *value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(information.data(), query.c_str(), reinterpret_cast<void **>(&value),
                            &length))
            return QString();
        return QString::fromWCharArray(value);
    };
    QCOMPARE(text(L"ProductName"), QStringLiteral("CelvariConfig"));
    QCOMPARE(text(L"ProductVersion"), QStringLiteral("1.01"));
    QCOMPARE(text(L"OriginalFilename"), QString::fromLatin1(WindowProgram));
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(information.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    QCOMPARE(HIWORD(fixed->dwFileVersionMS), WORD(1));
    QCOMPARE(LOWORD(fixed->dwFileVersionMS), WORD(1));
}
#endif

// Without a QApplication: the test opens no window itself, and the program it starts is a process
// of its own.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
