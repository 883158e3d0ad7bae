// How a commit stays all or nothing, whenever a call fails or the program dies:
//
//   1. Each new file is written and synced beside the old one, under a staged name.
//   2. The list of their names is staged the same way, then renamed. THAT IS THE COMMIT POINT.
//   3. Each staged file is renamed over the old one.
//   4. The list is removed.
//
// Invariants: while there is no list, no archive has been touched and staged files are rubbish.
// While there is one, every file it names is whole on disk, either staged or already in place.
// The folder is synced between the steps, so a power cut cannot reorder them. Nobody reads or
// stages anything before settle() has brought the folder to rest.
#include "platform/folder.h"

#include "common/refusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace torvela {
namespace {

constexpr QLatin1String staged_suffix{".torvela-new"};
constexpr QLatin1String list_name{"torvela-commit"};

/// Every load lists its folder, and QDir would also sort, filter and stat the entries.
QStringList names_in(const QString& folder)
{
    QStringList names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry{QFile::encodeName(folder).constData(), error};
         !error && entry != std::filesystem::directory_iterator{}; entry.increment(error))
        names << QFile::decodeName(entry->path().filename().c_str());
    return names;
}

/// Asks the permission bits as well, since the administrator could write the file regardless.
bool can_be_replaced(const QFileInfo& file)
{
    return !file.exists() ||
           (file.isFile() && file.isWritable() && file.permission(QFileDevice::WriteOwner));
}

Refusal cannot_write(const QString& path)
{
    return Refusal{"IMPOSSIBILE SCRIVERE IL FILE\n" + path +
                   "\nNON E' STATO REGISTRATO NULLA: CONTROLLA LO SPAZIO SUL DISCO E I PERMESSI, "
                   "POI RIPROVA"};
}

} // namespace

QString locate(QString path)
{
    path.replace(u'\\', u'/');
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const QFileInfo wanted{path};
    const QDir parent{locate(wanted.path())};
    const QStringList names = names_in(parent.path());
    if (!names.contains(wanted.fileName())) {
        for (const QString& name : names) {
            if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
                return parent.filePath(name);
        }
    }
    return parent.filePath(wanted.fileName());
}

QString safe_file_name(QString text)
{
    for (QChar& character : text) {
        if (character < u' ' || QStringView{u"/\\:*?\"<>|"}.contains(character))
            character = u'_';
    }
    return text;
}

Folder::Folder(Disk& disk, const QString& path)
    : disk_(disk), path_(path.isEmpty() ? QDir::currentPath() : locate(path))
{
    if (!settle())
        throw Refusal{"L'ULTIMA REGISTRAZIONE E' AL SICURO MA NON SI RIESCE A COMPLETARLA IN\n" +
                      path_ + "\nCONTROLLA IL DISCO E I PERMESSI, POI RIPROVA"};
}

QString Folder::path_of(const QString& name) const
{
    return locate(path_ + u'/' + name);
}

std::optional<QByteArray> Folder::read(const QString& name) const
{
    QFile file{path_of(name)};
    if (!file.exists())
        return {};
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return content;
    }
    throw Refusal{"IMPOSSIBILE LEGGERE IL FILE\n" + file.fileName() +
                  "\nCONTROLLA IL DISCO E I PERMESSI, POI RIPROVA"};
}

bool Folder::create_if_missing(const QString& name) const
{
    QFile file{path_of(name)};
    return file.exists() || file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

QByteArray Folder::read_or_create(const QString& name) const
{
    if (auto content = read(name))
        return *std::move(content);
    if (!create_if_missing(name))
        throw Refusal{"IMPOSSIBILE CREARE IL FILE\n" + path_of(name) +
                      "\nCONTROLLA CHE LA CARTELLA ESISTA E I SUOI PERMESSI, POI RIPROVA"};
    return {};
}

void Folder::commit(const std::vector<NewFile>& files) const
{
    const auto give_up = [this](const QString& path) {
        settle();
        return cannot_write(path);
    };

    QStringList names;
    for (const NewFile& file : files) {
        names << QFileInfo{path_of(file.name)}.fileName();
        if (!stage(file, names.last()))
            throw give_up(path_of(file.name));
    }
    if (!disk_.write(staged(list_name), names.join(u'\n').toUtf8(), {}) ||
        !disk_.sync_folder(path_) || !disk_.rename(staged(list_name), path_ + u'/' + list_name))
        throw give_up(path_of(names.value(0)));

    // Committed. Whatever fails from here on is finished when the folder is next opened.
    settle();
}

QString Folder::staged(const QString& name) const
{
    return path_ + u'/' + name + staged_suffix;
}

bool Folder::stage(const NewFile& file, const QString& name_on_disk) const
{
    const QFileInfo old{path_ + u'/' + name_on_disk};
    auto permissions = file.permissions;
    if (!permissions && old.exists())
        permissions = old.permissions();
    return can_be_replaced(old) && disk_.write(staged(name_on_disk), file.content, permissions);
}

/// Steps 3 and 4, or the removal of staged files that no list names. False while a list remains.
bool Folder::settle() const
{
    const QStringList present = names_in(path_);
    const bool committed = present.contains(list_name);
    QStringList listed;
    if (committed) {
        QFile list{path_ + u'/' + list_name};
        if (!list.open(QIODevice::ReadOnly) || !disk_.sync_folder(path_))
            return false;
        listed = QString::fromUtf8(list.readAll()).split(u'\n');
    }

    for (const QString& entry : present) {
        if (!entry.endsWith(staged_suffix))
            continue;
        const QString name = entry.chopped(staged_suffix.size());
        if (!listed.contains(name))
            disk_.remove(staged(name));
        else if (!disk_.rename(staged(name), path_ + u'/' + name))
            return false;
    }
    return !committed || (disk_.sync_folder(path_) && disk_.remove(path_ + u'/' + list_name) &&
                          disk_.sync_folder(path_));
}

} // namespace torvela
