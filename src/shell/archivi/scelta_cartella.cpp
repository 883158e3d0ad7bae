/*
 * Lets the user walk the folder tree with a drive box and a list. The list shows the path from the
 * root to the open folder and then its subfolders, with a parallel list of full paths behind the
 * lines. Opening a folder or choosing a drive goes through vai(), which rebuilds both controls and
 * then calls the owner's handler; a single click calls the handler directly.
 */
#include "shell/archivi/scelta_cartella.h"

#include "desktop/look.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyledItemDelegate>

namespace torvela {
namespace {

QString con_separatore(const QString& cartella)
{
    return cartella.endsWith(u'/') ? cartella : cartella + u'/';
}

/// What stands for drives here: the root, the home folder and the mounted volumes.
QStringList radici()
{
    QStringList trovate{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const bool di_sistema =
            volume.fileSystemType() == "tmpfs" || volume.fileSystemType() == "squashfs";
        // A volume can be mounted on a single file, which could not be opened as a folder.
        if (!di_sistema && QFileInfo{volume.rootPath()}.isDir())
            trovate << volume.rootPath();
    }
    // The root is itself a mounted volume, and the home folder may be one, so they can turn up
    // twice.
    trovate.removeDuplicates();
    return trovate;
}

} // namespace

/// The way from the root down to the open folder, then the folders that it holds.
class SceltaCartella::Albero : public ListBox {
public:
    Albero(Window& finestra, Handler apri) : ListBox(finestra, "Dir1"), apri_(std::move(apri))
    {
        // A view does not own its delegate; the delegate is deleted because its constructor makes
        // the list its parent.
        setItemDelegateForColumn(0, new Rientri{*this});
        setAccessibleName("CARTELLE");
        fits(24, 8).follows_selection().on_double_click(apri_);
    }

    QString aperta() const { return cartelle_[livello_]; }
    // Keys count from 1 and paths from 0. A key that matches no line yields the open folder.
    QString indicata() const { return cartelle_.value(key() - 1, aperta()); }

    void mostra(const QString& cartella)
    {
        QStringList nomi = QStringList{QDir::rootPath()} + cartella.split(u'/', Qt::SkipEmptyParts);
        cartelle_ = {nomi.first()};
        for (const QString& nome : nomi.sliced(1))
            cartelle_ << con_separatore(cartelle_.last()) + nome;
        // This must be set before the loop below, where aperta() reads it to build the subfolders'
        // paths.
        livello_ = static_cast<int>(cartelle_.size()) - 1;

        for (const QString& nome : QDir{cartella}.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Names and paths grow in step, because indicata() uses a line's key to find its path.
            nomi << nome;
            cartelle_ << con_separatore(aperta()) + nome;
        }
        fill(numbered(nomi));
        setCurrentRow(livello_);
    }

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
            run(apri_);
        else
            ListBox::keyPressEvent(evento);
    }

private:
    class Rientri : public QStyledItemDelegate {
    public:
        explicit Rientri(Albero& albero) : QStyledItemDelegate(&albero), albero_(albero) {}

        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
        {
            return {0, albero_.line_height()};
        }

    protected:
        void initStyleOption(QStyleOptionViewItem* aspetto, const QModelIndex& riga) const override
        {
            QStyledItemDelegate::initStyleOption(aspetto, riga);
            const int rientro = 10 * qMin(riga.row(), albero_.livello_ + 1);
            const bool scelta = aspetto->state & QStyle::State_Selected;
            aspetto->features |= QStyleOptionViewItem::HasDecoration;
            aspetto->icon = look::icon("folder", scelta ? look::paper : look::accent);
            aspetto->decorationSize = {16, 16};
            aspetto->rect.adjust(rientro, 0, 0, 0);
            aspetto->font.setBold(riga.row() == albero_.livello_);
        }

    private:
        Albero& albero_;
    };

    Handler apri_;
    QStringList cartelle_; ///< one for each line
    int livello_ = 0;      ///< the line of the open folder
};

SceltaCartella::SceltaCartella(Window& finestra, Handler al_cambio)
    : al_cambio_(std::move(al_cambio)), radici_(radici()),
      unita_(finestra.combo_box("Drive1").list_only()),
      albero_(*new Albero{finestra, [this] { vai(albero_.indicata()); }})
{
    unita_.setAccessibleName("UNITA'");
    unita_.fill(numbered(radici_));
    unita_.on_click([this] { vai(radici_[unita_.key() - 1]); });
    albero_.on_click(al_cambio_);
    // mostra() does not call the handler, so the starting folder does not count as the user's
    // choice.
    mostra(QDir::currentPath());
}

Item SceltaCartella::pagina() const
{
    return column({unita_, grow(albero_), "Doppio clic per aprire una cartella"});
}

QString SceltaCartella::percorso() const
{
    return con_separatore(albero_.indicata());
}

void SceltaCartella::vai(const QString& cartella)
{
    const QFileInfo meta{cartella};
    const bool leggibile = meta.isDir() && meta.isReadable();
    // A folder that cannot be read leaves the open one in place. It is still shown again, which
    // puts the highlight and the drive box back in line with it, and the handler runs because the
    // highlighted folder may have changed.
    mostra(leggibile ? cartella : albero_.aperta());
    al_cambio_();
}

void SceltaCartella::mostra(const QString& cartella)
{
    albero_.mostra(cartella);
    QString radice;
    for (const QString& candidata : radici_) {
        // The longest matching root wins: "/media/usb/dati/" lies under both "/" and "/media/usb",
        // and the second is taken. The added separator keeps "/media/usb" from matching
        // "/media/usb2/".
        if (percorso().startsWith(con_separatore(candidata)) && candidata.size() > radice.size())
            radice = candidata;
    }
    unita_.set_text(radice);
}

} // namespace torvela
