/*
 * Keeps keys as files or in the desktop's secret store, whose asynchronous jobs run() turns into
 * plain calls. The desktop store looks in its files before it asks the keychain, and falls back to
 * them when a write fails for a reason other than a denial, so a key that went to a file is found
 * again without the keychain.
 */
#include "platform/key_store.h"

#include "platform/disk.h"
#include "platform/folder.h"

#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>

namespace torvela {
namespace {

constexpr QLatin1String service{"torvela"};

QString file_name(const QString& key_name)
{
    return safe_file_name(key_name) + ".key";
}

QKeychain::Error run(QKeychain::Job& job, const QString& key_name)
{
    // A local event loop waits for the job's signal; user input is held back so that no click
    // starts something else meanwhile.
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack and is still read after it finishes, so it must not
    // delete itself.
    job.setAutoDelete(false);
    job.setKey(key_name);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

} // namespace

std::optional<QByteArray> FileKeyStore::find(const QString& name)
{
    QFile file{QDir{folder_}.filePath(file_name(name))};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool FileKeyStore::add(const QString& name, const QByteArray& key)
{
    constexpr auto mine = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString path = QDir{folder_}.filePath(file_name(name));
    Disk disk;
    // The folder is closed to others before the key is written, and an existing key file ends the
    // chain.
    return QDir{}.mkpath(folder_) && QFile::setPermissions(folder_, mine | QFileDevice::ExeOwner) &&
           !QFile::exists(path) && disk.write(path, key, mine) && disk.sync_folder(folder_);
}

DesktopKeyStore::DesktopKeyStore()
    : files_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
             service)
{
}

std::optional<QByteArray> DesktopKeyStore::find(const QString& name)
{
    if (auto key = files_.find(name))
        return key;
    QKeychain::ReadPasswordJob job{service};
    if (run(job, name) != QKeychain::NoError)
        return {};
    return QByteArray::fromBase64(job.textData().toLatin1());
}

bool DesktopKeyStore::add(const QString& name, const QByteArray& key)
{
    QKeychain::WritePasswordJob job{service};
    job.setTextData(QString::fromLatin1(key.toBase64()));
    switch (run(job, name)) {
    case QKeychain::NoError:
        return true;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return false; // There is a secret store, and it said no.
    default:
        return files_.add(name, key);
    }
}

} // namespace torvela
