// Where the user's encryption keys are kept, outside the archives and the program.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace torvela {

/// Keys are only ever added, each under a new random name, so none is ever replaced: a locked
/// secret store can look just like an empty one.
class KeyStore {
public:
    virtual ~KeyStore() = default;

    virtual std::optional<QByteArray> find(const QString& name) = 0;
    virtual bool add(const QString& name, const QByteArray& key) = 0;
};

/// One file a key, readable by the user alone.
class FileKeyStore : public KeyStore {
public:
    explicit FileKeyStore(QString folder) : folder_(std::move(folder)) {}

    std::optional<QByteArray> find(const QString& name) override;
    bool add(const QString& name, const QByteArray& key) override;

private:
    QString folder_;
};

/// The desktop's secret store or, where there is none, files in the user's configuration folder.
class DesktopKeyStore : public KeyStore {
public:
    DesktopKeyStore();

    std::optional<QByteArray> find(const QString& name) override;
    bool add(const QString& name, const QByteArray& key) override;

private:
    FileKeyStore files_;
};

} // namespace torvela
