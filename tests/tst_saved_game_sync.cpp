// The kept game is on the disk before it takes the old one's name, and the name lasts: watched
// from inside the program that writes it through the game's own file code, every write flushes
// the new file before the rename that puts it in place, and the folder after that rename. A kill
// cannot tell this; a power cut could leave an empty or an old file without it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString Writer = QStringLiteral(QUINTOLO_WRITER);
const QString SyncLog = QStringLiteral(QUINTOLO_SYNC_LOG_LIBRARY);

// The identity that the log gives a file or folder: device and inode.
QString Id(const QString& path) {
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return QStringLiteral("%1:%2").arg(st.st_dev).arg(st.st_ino);
}

} // namespace

class SavedGameSyncTest : public QObject {
    Q_OBJECT
private slots:
    void flushedBeforeTheRenameAndTheFolderAfter();
};

void SavedGameSyncTest::flushedBeforeTheRenameAndTheFolderAfter() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("calls"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("QUINTOLO_SYNC_LOG"), log);
    env.insert(QStringLiteral("LD_PRELOAD"), SyncLog);
    // The sanitizers' runtime would insist on being loaded first.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
                                                   QStringLiteral(":verify_asan_link_order=0"));
    QProcess writer;
    writer.setProcessEnvironment(env);
    writer.start(Writer, {});
    QVERIFY2(writer.waitForFinished(30000), "the writer ended within 30 s");
    QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0,
             writer.readAllStandardError().constData());

    const QString folder = dir.filePath(QStringLiteral("state/quintolo"));
    const QString kept = QDir::cleanPath(folder + QStringLiteral("/saved-game"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), writer.readAllStandardOutput());
    QFile calls(log);
    QVERIFY2(calls.open(QIODevice::ReadOnly), "the library logged nothing");
    const QStringList lines = QString::fromUtf8(calls.readAll()).split(QLatin1Char('\n'));
    const QString all = lines.join(QLatin1Char('\n'));

    // Each rename onto the kept file's name: the file it renames was flushed since the rename
    // before, and the folder is flushed before the next one.
    const QString folderFlushed = QStringLiteral("fsync ") + Id(folder);
    QList<qsizetype> renames;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList words = lines[i].split(QLatin1Char(' '));
        if (words.size() == 3 && words[0] == QLatin1String("rename") &&
            QDir::cleanPath(words[2]) == kept) {
            renames << i;
        }
    }
    QVERIFY2(renames.size() == 3,
             qPrintable(QStringLiteral("three writes, three renames:\n") + all));
    for (qsizetype r = 0; r < renames.size(); ++r) {
        const qsizetype at = renames[r];
        const qsizetype from = r == 0 ? 0 : renames[r - 1] + 1;
        const qsizetype to = r + 1 < renames.size() ? renames[r + 1] : lines.size();
        const QString fileFlushed = QStringLiteral("fsync ") + lines[at].split(QLatin1Char(' '))[1];
        const QString write = QStringLiteral("write %1: ").arg(r + 1);
        const QString before = write + QStringLiteral("the file is not flushed before its rename");
        QVERIFY2(lines.mid(from, at - from).contains(fileFlushed), qPrintable(before + '\n' + all));
        const QString after = write + QStringLiteral("the folder is not flushed after the rename");
        QVERIFY2(lines.mid(at + 1, to - at - 1).contains(folderFlushed),
                 qPrintable(after + '\n' + all));
    }
    // The last file renamed is the one that stands.
    QCOMPARE(lines[renames.back()].split(QLatin1Char(' '))[1], Id(kept));
}

QTEST_GUILESS_MAIN(SavedGameSyncTest)
#include "tst_saved_game_sync.moc"
