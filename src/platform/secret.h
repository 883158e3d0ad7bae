// Short secrets in a form fit for a text file: "enc1:" + key name + ":" + Base64 of the box.
#pragma once

#include "platform/key_store.h"

#include <QStringList>

#include <optional>

namespace torvela {

bool is_protected(const QString& stored);

/// The secret behind a stored text; one that is still in clear comes back as it is. Nothing when
/// its key cannot be had or the text is damaged.
std::optional<QString> reveal(KeyStore& keys, const QString& stored);

/// Encrypts secrets, all with one key, which is looked for only when first needed.
class Protector {
public:
    /// Takes the key of the first of the stored texts whose key can be had, else makes a new one.
    Protector(KeyStore& keys, QStringList stored) : keys_(keys), stored_(std::move(stored)) {}

    /// An empty secret stays empty. Throws a Refusal when a new key cannot be kept.
    QString protect(const QString& secret);

private:
    void choose_key();

    KeyStore& keys_;
    QStringList stored_;
    QString key_name_;
    QByteArray key_;
};

} // namespace torvela
