// The recent-files list and the start-up settings file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/History.h"
#include "ui/Settings.h"

using vorla::HistoryList;

// Each slot builds its own HistoryList or QTemporaryDir, so the cases share no state except the
// XDG_CONFIG_HOME variable, which one case sets and then unsets.
class HistorySettingsTest : public QObject {
    Q_OBJECT

private slots:
    void pushRemoveAndCut() {
        HistoryList h;
        // f1 to f8 are pushed in order, and Names() lists the newest first, so f8 leads the list.
        for (int k = 1; k <= 8; ++k) h.PushHistory(QString("/p/f%1.dat").arg(k));
        QVERIFY(h.RemoveFromHistory("/P/F5.DAT"));  // letter case ignored
        QVERIFY(!h.RemoveFromHistory("/p/f5.dat"));
        QCOMPARE(h.Count(), 7);
        // Seven names are left, and Cut drops the oldest, f1, leaving six, as the comparison below
        // shows.
        h.Cut();
        QCOMPARE(h.Names(), (QStringList{"/p/f8.dat", "/p/f7.dat", "/p/f6.dat", "/p/f4.dat", "/p/f3.dat",
                                         "/p/f2.dat"}));
        // Only the first of equal names goes.
        h.PushHistory("/p/f2.dat");
        // PushHistory keeps a duplicate, so f2 is now at the front and at the back; the removal
        // takes the front copy, and the older one stays last.
        QVERIFY(h.RemoveFromHistory("/p/f2.dat"));
        QCOMPARE(h.Names().back(), QString("/p/f2.dat"));
        // The ampersand before the number makes 3 the keyboard accelerator of the menu item in Qt.
        QCOMPARE(vorla::HistoryItemCaption(3, "/p/x.dat"), QString("&3 /p/x.dat"));
    }

    void saveAndLoad() {
        QTemporaryDir dir;
        // The sub folder does not exist in the fresh temporary folder, so the successful save
        // below shows that SaveHistory creates it.
        const QString path = dir.filePath("sub/HISTORY.HST");
        HistoryList h;
        for (int k = 1; k <= 7; ++k) h.PushHistory(QString("/p/f%1.dat").arg(k));
        QVERIFY(h.SaveHistory(path));
        HistoryList back;
        back.LoadHistory(path);
        QCOMPARE(back.Names(), h.Names());  // seven names: the list is not cut on saving
        // A missing file leaves the list empty, even though it held seven names before the load.
        back.LoadHistory(dir.filePath("missing.hst"));
        QVERIFY(back.Names().isEmpty());
        // A folder in the way of the file: the list cannot be written.
        QVERIFY(QDir().mkpath(dir.filePath("blocked/HISTORY.HST")));
        QVERIFY(!h.SaveHistory(dir.filePath("blocked/HISTORY.HST")));
    }

    void historyFileLivesBesideTheProgramWhenItCan() {
        QTemporaryDir dir;
        // HistoryFilePath takes the program's folder; when that folder exists, the file is
        // HISTORY.HST inside it.
        QCOMPARE(vorla::HistoryFilePath(dir.path()), QDir(dir.path()).filePath("HISTORY.HST"));
        // For a folder that does not exist, the file goes somewhere outside it but keeps the name
        // HISTORY.HST.
        const QString elsewhere = vorla::HistoryFilePath(dir.filePath("no-such-folder"));
        QVERIFY(!elsewhere.startsWith(dir.path()));
        QVERIFY(elsewhere.endsWith("/HISTORY.HST"));
    }

    // Only the value true, in any letter case and with blanks allowed around the equals sign,
    // turns the disclaimer on, and only under the VORLA_External section.
    void externalSetting_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("disclaimer");
        QTest::newRow("true") << QByteArray("[VORLA_External]\nExternal=true\n") << true;
        QTest::newRow("TRUE") << QByteArray("[VORLA_External]\nExternal=TRUE\n") << true;
        QTest::newRow("True with blanks") << QByteArray("[VORLA_External]\nExternal = True\n") << true;
        QTest::newRow("yes") << QByteArray("[VORLA_External]\nExternal=yes\n") << false;
        QTest::newRow("false") << QByteArray("[VORLA_External]\nExternal=false\n") << false;
        QTest::newRow("missing key") << QByteArray("[VORLA_External]\nOther=true\n") << false;
        QTest::newRow("other section") << QByteArray("[Elsewhere]\nExternal=true\n") << false;
    }

    void externalSetting() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, disclaimer);
        QTemporaryDir dir;
        const QString beside = dir.filePath("vorla.INI");
        QFile f(beside);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        // SettingsFilePath takes the program path without an extension and returns the vorla.INI
        // that exists beside it.
        const QString path = vorla::SettingsFilePath(dir.filePath("vorla"));
        QCOMPARE(path, beside);
        QCOMPARE(vorla::ReadExternalSetting(path), disclaimer);
    }

    void installedProgramKeepsItsFilesInTheUserConfigFolder() {
        // Without a settings file beside the program, and for an installed
        // program (share/vorla beside bin/), the user's folder is used.
        QTemporaryDir prefix;
        // A bin folder beside share/vorla makes the program look installed, and no vorla.INI is
        // written beside it.
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        QVERIFY(QDir(prefix.path()).mkpath("share/vorla"));
        const QString bin = QDir(prefix.path()).filePath("bin");
        // Pointing XDG_CONFIG_HOME into the temporary prefix makes UserConfigFolder resolve to
        // config/vorla there, not to the user's real folder.
        qputenv("XDG_CONFIG_HOME", prefix.filePath("config").toUtf8());
        QCOMPARE(vorla::UserConfigFolder(), prefix.filePath("config/vorla"));
        QCOMPARE(vorla::HistoryFilePath(bin), prefix.filePath("config/vorla/HISTORY.HST"));
        QCOMPARE(vorla::SettingsFilePath(QDir(bin).filePath("vorla")), prefix.filePath("config/vorla/vorla.INI"));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A settings file that does not exist reads as false; the disclaimer text itself quotes the
    // Yes button.
    void missingSettingsFileShowsNoDisclaimer() {
        QTemporaryDir dir;
        QVERIFY(!vorla::ReadExternalSetting(dir.filePath("vorla.INI")));
        QVERIFY(vorla::DisclaimerText().contains("\"Yes\""));
    }
};

QTEST_MAIN(HistorySettingsTest)
#include "HistorySettingsTest.moc"
