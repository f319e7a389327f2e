// The installed program: its files in their places, and a headless start that finds its catalogues.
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

const char *const ProgramName = "CelvariConfig.exe";
#else
const char *const ProgramName = "CelvariConfig";
#endif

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
    void startsHeadless();
#ifdef Q_OS_WIN
    // From the .rc file: what Explorer shows for the program and the window's icon.
    void programHasIconAndVersion();
#endif
};

void TestInstall::filesInTheirPlaces_data()
{
    QTest::addColumn<QString>("path");
    const QString bin = QStringLiteral(INSTALLED_BIN_DIR);
    const QString data = QStringLiteral(INSTALLED_DATA_DIR);
    QTest::newRow("program") << bin + "/" + ProgramName;
    QTest::newRow("German catalogue") << data + "/celvariconfig/translations/CelvariConfig_de.qm";
    QTest::newRow("French catalogue") << data + "/celvariconfig/translations/CelvariConfig_fr.qm";
#ifdef Q_OS_WIN
    // What Windows has nowhere else: the DLLs and plugins beside the program, Qt's catalogues.
    for (const char *file :
         {"Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll",
          "libwinpthread-1.dll", "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll"})
        QTest::newRow(file) << bin + "/" + file;
    QTest::newRow("Qt's German catalogue") << data + "/celvariconfig/translations/qtbase_de.qm";
    QTest::newRow("Qt's French catalogue") << data + "/celvariconfig/translations/qtbase_fr.qm";
#else
    QTest::newRow("desktop entry") << data + "/applications/" + AppId + ".desktop";
    QTest::newRow("store description") << data + "/metainfo/" + AppId + ".metainfo.xml";
    QTest::newRow("file type") << data + "/mime/packages/" + AppId + ".xml";
    QTest::newRow("scalable icon") << data + "/icons/hicolor/scalable/apps/" + AppId + ".svg";
    QTest::newRow("file type icon")
        << data + "/icons/hicolor/scalable/mimetypes/application-x-celvari-settings.svg";
    QTest::newRow("manual page") << data + "/man/man1/CelvariConfig.1.gz";
    QTest::newRow("copyright") << data + "/doc/celvariconfig/copyright";
    QTest::newRow("changelog") << data + "/doc/celvariconfig/changelog.gz";
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png").arg(data).arg(size).arg(AppId);
#endif
}

void TestInstall::filesInTheirPlaces()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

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
    // Nothing beside the installed program: the second folder the program looks in has them.
    const QStringList folders = LanguageCatalogues::ProgramFolders(INSTALLED_BIN_DIR);
    QVERIFY(!QFile::exists(folders.first() + "/CelvariConfig_" + language + ".qm"));
    QTranslator translator;
    QVERIFY(translator.load("CelvariConfig_" + language, folders.at(1)));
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
    static QTemporaryDir data;
    if (!QFile::exists(data.filePath("mime/mime.cache"))) {
        QVERIFY(QDir(data.path()).mkpath("mime/packages"));
        QVERIFY(QFile::copy(QStringLiteral(INSTALLED_DATA_DIR "/mime/packages/") + AppId + ".xml",
                            data.filePath("mime/packages/" + AppId + ".xml")));
        QCOMPARE(QProcess::execute("update-mime-database", {data.filePath("mime")}), 0);
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()) + ":/usr/share");
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    QCOMPARE(type.name() == "application/x-celvari-settings", deviceFile);
}
#endif

void TestInstall::startsHeadless()
{
    const QString bin = QStringLiteral(INSTALLED_BIN_DIR);
    QSettings settings(bin + "/CelvariConfig.ini", QSettings::IniFormat);
    settings.setValue("Global/Language", "de");
    settings.sync();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifndef Q_OS_WIN
    // Under Wine only Windows' own platform opens windows; on Windows there always is a desktop.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
#endif
    program.setProcessEnvironment(environment);
    program.start(bin + "/" + ProgramName);
    QVERIFY(program.waitForStarted());
    QVERIFY2(!program.waitForFinished(1500), program.readAllStandardError().constData());
    program.kill();
    program.waitForFinished();
    QFile::remove(bin + "/CelvariConfig.ini");
}

#ifdef Q_OS_WIN
void TestInstall::programHasIconAndVersion()
{
    const std::wstring path =
        QDir::toNativeSeparators(QStringLiteral(INSTALLED_BIN_DIR "/") + ProgramName)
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
    QCOMPARE(text(L"OriginalFilename"), QString::fromLatin1(ProgramName));
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(information.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    QCOMPARE(HIWORD(fixed->dwFileVersionMS), WORD(1));
    QCOMPARE(LOWORD(fixed->dwFileVersionMS), WORD(1));
}
#endif

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
