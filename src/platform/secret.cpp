/*
 * Turns secrets into marked text and back with libsodium's secretbox. The key's name travels in
 * the text, so reveal() can ask the store for the key that protect() used. A box is the nonce
 * followed by the authentication tag and the ciphertext.
 */
#include "platform/secret.h"

#include "common/refusal.h"

#include <sodium.h>

namespace torvela {
namespace {

constexpr QLatin1String mark{"enc1:"};
constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype mac_size = crypto_secretbox_MACBYTES;
constexpr qsizetype key_size = crypto_secretbox_KEYBYTES;

unsigned char* raw(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void start_sodium()
{
    if (sodium_init() < 0)
        throw Refusal{"LA CIFRATURA NON E' DISPONIBILE: RIAVVIA IL PROGRAMMA"};
}

QByteArray random_bytes(qsizetype count)
{
    start_sodium();
    QByteArray bytes(count, Qt::Uninitialized);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

QString key_name_of(const QString& stored)
{
    // From "enc1:ab12:Zm9v" this takes "ab12".
    return stored.section(u':', 1, 1);
}

/// Empty when the key cannot be had.
QByteArray key_of(KeyStore& keys, const QString& stored)
{
    const QByteArray key = keys.find(key_name_of(stored)).value_or(QByteArray{});
    // The cipher reads exactly key_size bytes, so a key of another length counts as missing.
    return key.size() == key_size ? key : QByteArray{};
}

} // namespace

bool is_protected(const QString& stored)
{
    return stored.startsWith(mark);
}

std::optional<QString> reveal(KeyStore& keys, const QString& stored)
{
    if (!is_protected(stored))
        return stored;
    QByteArray key = key_of(keys, stored);
    QByteArray box = QByteArray::fromBase64(stored.section(u':', 2).toLatin1());
    // Without the size check the length below could turn negative; a box of just nonce and tag
    // holds an empty secret.
    if (key.isEmpty() || box.size() < nonce_size + mac_size)
        return {};

    start_sodium();
    QByteArray secret(box.size() - nonce_size - mac_size, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(raw(secret), raw(box) + nonce_size, box.size() - nonce_size,
                                   raw(box), raw(key)) != 0)
        return {};
    return QString::fromUtf8(secret);
}

QString Protector::protect(const QString& secret)
{
    if (secret.isEmpty())
        return {};
    if (key_.isEmpty())
        choose_key();

    QByteArray clear = secret.toUtf8();
    // A fresh nonce for each secret: using one twice with the same key would expose both texts.
    QByteArray box = random_bytes(nonce_size);
    box.resize(nonce_size + mac_size + clear.size());
    crypto_secretbox_easy(raw(box) + nonce_size, raw(clear), clear.size(), raw(box), raw(key_));
    return mark + key_name_ + u':' + QString::fromLatin1(box.toBase64());
}

void Protector::choose_key()
{
    QStringList tried; // Each try may make the desktop ask for the user's password.
    for (const QString& stored : std::as_const(stored_)) {
        if (!is_protected(stored) || tried.contains(key_name_of(stored)))
            continue;
        key_name_ = key_name_of(stored);
        key_ = key_of(keys_, stored);
        if (!key_.isEmpty())
            return;
        tried << key_name_;
    }

    const QByteArray key = random_bytes(key_size);
    // Hexadecimal digits contain no ":", which would upset the splitting of the stored text.
    key_name_ = QString::fromLatin1(random_bytes(8).toHex());
    if (!keys_.add(key_name_, key))
        throw Refusal{"IMPOSSIBILE PROTEGGERE IL CODICE DI ACCESSO: SBLOCCA IL PORTACHIAVI DEL "
                      "SISTEMA E RIPROVA"};
    // Set only once the store has kept the key, so that after a refusal the next protect() chooses
    // again.
    key_ = key;
}

} // namespace torvela
