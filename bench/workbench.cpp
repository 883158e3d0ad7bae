/*
 * Sets up an installed program in a temporary folder and works its windows as a user would. A
 * Workbench copies the supplied files, then fills the current year and the ten before it. User
 * acts on controls by name, and each action ends in settle(), which handles the pending events so
 * that the painting falls within the action. A message box on the way is noted by the event
 * filter, dismissed, and turned into an exception by settle().
 */
#include "workbench.h"

#include "campione/archivi.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <filesystem>

namespace torvela::bench {
namespace {

// The time is added when the returned guard is destroyed, so the caller must keep it in a named
// variable: a discarded one would stop the watch at once.
auto stopwatch(double& total_ms)
{
    QElapsedTimer timer;
    timer.start();
    return qScopeGuard([&total_ms, timer] { total_ms += timer.nsecsElapsed() / 1e6; });
}

} // namespace

bool TimedDisk::write(const QString& path, const QByteArray& content,
                      std::optional<QFileDevice::Permissions> permissions)
{
    const auto running = stopwatch(sync_ms);
    return Disk::write(path, content, permissions);
}

bool TimedDisk::sync_folder(const QString& path)
{
    const auto running = stopwatch(sync_ms);
    return Disk::sync_folder(path);
}

void PdfPrinter::stampa(const sheet::Sheet& foglio, const QString& nome)
{
    last_pdf = salva_pdf(foglio, archivio().cartella_programma() + "/pdf", nome);
}

Workbench::Workbench(int posti_liberi)
{
    std::filesystem::copy(TORVELA_SUPPLIED_FILES, folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    QDir{folder.path()}.mkdir("dati");
    // The data folder is made and recorded first, as the archives are filled next.
    archivio.salva_cartella(folder.filePath("dati/"));
    archivio_pieno(archivio, posti_liberi);
    // If the current year is 2024, this fills 2023 back to 2014.
    for (int years_ago = 1; years_ago <= 10; ++years_ago)
        annata_piena(archivio.dell_anno(archivio.anno_gestione() - years_ago), 0);
}

Workbenches::Workbenches()
{
    // Runs once all three benches are built. Both tables are changed within one transaction and
    // committed together.
    Transazione t{one_owner.archivio};
    const auto give_to_first_owner = [](auto& table) {
        for (const int riga : table.numeri()) {
            auto record = table[riga];
            record.proprietario = "0001";
            table.sostituisci(riga, record);
        }
    };
    give_to_first_owner(t.tabella<Appartamento>());
    give_to_first_owner(t.tabella<Movimento>());
    t.commit();
}

User::User()
{
    // Set on the whole application, because the message boxes are created by the program and
    // cannot be known beforehand.
    qApp->installEventFilter(this);
}

void User::open(const MakeWindow& make, const Contesto& contesto)
{
    window_ = &make(desktop_, contesto);
    desktop_.start(*window_);
    const QDeadlineTimer deadline{10'000};
    // Exposure and activation arrive as events, so each round must handle them or the wait could
    // not end before its ten seconds.
    while (!window_->windowHandle()->isExposed() || !window_->isActiveWindow()) {
        if (deadline.hasExpired())
            throw std::runtime_error{"the window did not appear"};
        settle();
    }
    settle();
}

void User::click(const QString& name)
{
    control<QAbstractButton>(name).click();
    settle();
}

void User::pick(const QString& name, int line)
{
    if (auto* combo = dynamic_cast<ComboBox*>(&control<QWidget>(name))) {
        // Setting the index from code does not emit activated(), which a user's choice does, so it
        // is emitted by hand. With 12 entries, -1 selects index 11.
        combo->setCurrentIndex(line < 0 ? combo->count() - 1 : line);
        Q_EMIT combo->activated(combo->currentIndex());
    } else {
        auto& list = control<ListBox>(name);
        list.setCurrentRow(line < 0 ? list.count() - 1 : line);
        Q_EMIT list.itemClicked(list.currentItem());
    }
    settle();
}

void User::enter(const QString& name, const QString& text)
{
    // Through Qt's own setters, because a text set by the program is no edit.
    if (auto* combo = dynamic_cast<ComboBox*>(&control<QWidget>(name)))
        combo->setEditText(text);
    else
        control<TextBox>(name).setText(text);
    // No focus really moves, so what the control does on being left is called directly.
    window_->run([&] { control<Control>(name).left(); });
    settle();
}

void User::settle()
{
    // A new layout asks for its painting in the next round.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::processEvents();
    // The message is never cleared: after one, every further step of this user throws.
    if (!message_.isEmpty())
        throw std::runtime_error{message_.toStdString()};
}

bool User::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        message_ = box->text();
        // Put off to the event loop, because at its Show event a modal box has not yet begun to
        // wait for an answer.
        QTimer::singleShot(0, box, &QMessageBox::reject);
    }
    return false;
}

} // namespace torvela::bench
