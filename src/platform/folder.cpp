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
// stages anything before settle() has brought the folder to rest, and nobody settles a folder
// without holding it.
#include "platform/folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace torvela {
namespace {

constexpr QLatin1String staged_suffix{".torvela-new"};
constexpr QLatin1String list_name{"torvela-commit"};

/// The name as written if it is there, else the first that differs from it only in case.
std::optional<QString> match(const QStringList& names, const QString& wanted)
{
    if (names.contains(wanted))
        return wanted;
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

/// Asks the permission bits as well, since the administrator could write the file regardless.
bool can_be_replaced(const QFileInfo& file)
{
    return file.isFile() && file.isWritable() && file.permission(QFileDevice::WriteOwner);
}

Refusal cannot_list(const QString& folder)
{
    return Refusal{"IMPOSSIBILE LEGGERE LA CARTELLA\n" + folder +
                   "\nCONTROLLA CHE ESISTA, IL DISCO E I PERMESSI, POI RIPROVA"};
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
    const QStringList names = Disk{}.list(parent.path()).value_or(QStringList{});
    return parent.filePath(match(names, wanted.fileName()).value_or(wanted.fileName()));
}

bool no_such_folder(const QString& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(QFile::encodeName(locate(path)).constData(), error);
    return status_known(status) && !is_directory(status);
}

QStringList names_in(Disk& disk, const QString& folder)
{
    auto names = disk.list(folder);
    if (!names)
        throw cannot_list(folder);
    names->removeIf(
        [](const QString& name) { return name == list_name || name.endsWith(staged_suffix); });
    return *std::move(names);
}

QString safe_file_name(QString text)
{
    for (QChar& character : text) {
        if (character < u' ' || QStringView{u"/\\:*?\"<>|"}.contains(character))
            character = u'_';
    }
    return text;
}

Folder::Folder(Disk& disk, const QString& path, Refusal::Then if_in_use)
    : disk_(disk), path_(locate(path))
{
    std::error_code error;
    hold_ = disk.holds().take(path_, error);
    if (error == std::errc::operation_would_block)
        throw Refusal{"UN'ALTRA COPIA DEL PROGRAMMA STA USANDO LA CARTELLA\n" + path_ +
                          "\nLAVORA IN QUELLA COPIA, OPPURE CHIUDILA E RIPROVA",
                      "CARTELLA IN USO", if_in_use};

    const auto present = hold_ ? disk.list(path_) : std::nullopt;
    if (!present)
        throw cannot_list(path_);
    if (!settle(*present))
        throw Refusal{"L'ULTIMA REGISTRAZIONE E' AL SICURO MA NON SI RIESCE A COMPLETARLA IN\n" +
                      path_ + "\nCONTROLLA IL DISCO E I PERMESSI, POI RIPROVA"};
}

QString Folder::path_of(const QString& name) const
{
    return path_ + u'/' + name;
}

std::optional<QByteArray> Folder::read(const QString& name) const
{
    const auto found = match(names(), name);
    if (!found)
        return {};
    if (auto content = disk_.read(path_of(*found)))
        return content;
    throw Refusal{"IMPOSSIBILE LEGGERE IL FILE\n" + path_of(*found) +
                  "\nCONTROLLA IL DISCO E I PERMESSI, POI RIPROVA"};
}

bool Folder::create_if_missing(const QString& name) const
{
    return match(names(), name) ||
           QFile{path_of(name)}.open(QIODevice::WriteOnly | QIODevice::NewOnly);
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
    // Whatever fails here is done when the folder is next opened.
    const auto try_to_settle = [this] {
        if (const auto present = disk_.list(path_))
            settle(*present);
    };
    const auto give_up = [&](const QString& name) {
        try_to_settle();
        return cannot_write(path_of(name));
    };

    const QStringList present = names();
    QStringList listed;
    for (const NewFile& file : files) {
        const auto replaced = match(present, file.name);
        listed << replaced.value_or(file.name);
        if (!stage(file, replaced))
            throw give_up(listed.last());
    }
    if (!disk_.write(staged(list_name), listed.join(u'\n').toUtf8(), {}) ||
        !disk_.sync_folder(path_) || !disk_.rename(staged(list_name), path_of(list_name)))
        throw give_up(listed.value(0));
    try_to_settle();
}

QString Folder::staged(const QString& name) const
{
    return path_of(name) + staged_suffix;
}

bool Folder::stage(const NewFile& file, const std::optional<QString>& replaced) const
{
    if (!replaced)
        return disk_.write(staged(file.name), file.content, file.permissions);
    const QFileInfo old{path_of(*replaced)};
    return can_be_replaced(old) && disk_.write(staged(*replaced), file.content,
                                               file.permissions.value_or(old.permissions()));
}

/// Steps 3 and 4, or the removal of staged files that no list names. False while a list remains.
bool Folder::settle(const QStringList& present) const
{
    const bool committed = present.contains(list_name);
    QStringList listed;
    if (committed) {
        const auto list = disk_.read(path_of(list_name));
        if (!list || !disk_.sync_folder(path_))
            return false;
        listed = QString::fromUtf8(*list).split(u'\n');
    }

    for (const QString& entry : present) {
        if (!entry.endsWith(staged_suffix))
            continue;
        const QString name = entry.chopped(staged_suffix.size());
        if (!listed.contains(name))
            disk_.remove(staged(name));
        else if (!disk_.rename(staged(name), path_of(name)))
            return false;
    }
    return !committed || (disk_.sync_folder(path_) && disk_.remove(path_of(list_name)) &&
                          disk_.sync_folder(path_));
}

} // namespace torvela
