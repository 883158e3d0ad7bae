/*
 * Drives the program's windows as a person would, with mouse and keyboard events sent to controls
 * that are looked up by name in the front window. Actions let pending events run before and after,
 * so the next step sees their effects. Message boxes are caught by an event filter on the
 * application, which records their text and presses the button that the test announced beforehand.
 * A test therefore gives its answers before the action that asks, and collects the messages before
 * the clerk is destroyed.
 */
#include "support/clerk.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <utility>

namespace torvela {
namespace {

/// A 768-pixel screen less a title bar and a task bar.
constexpr QSize room{1366, 704};

/// Ends the test: whatever follows would only fail for the same reason.
[[noreturn]] void give_up(const QString& why)
{
    // An exception also leaves helpers that return a value, which a fatal test assertion cannot
    // do.
    throw std::runtime_error{why.toStdString()};
}

QPoint middle_of(const QWidget& widget)
{
    // A check box or radio button may be stretched far beyond its caption, and Qt ignores clicks
    // on the blank part, so the click goes to the indicator at the left.
    if (widget.inherits("QCheckBox") || widget.inherits("QRadioButton"))
        return {7, widget.height() / 2};
    return widget.rect().center();
}

QPoint arrow_of(const QWidget& widget)
{
    return {widget.width() - 8, widget.height() / 2};
}

QWindow* keyboard_window(const Window& front)
{
    // An open drop-down or calendar gets the keys before the window under it.
    const QWidget* popup = QApplication::activePopupWidget();
    return (popup ? popup : &front)->windowHandle();
}

QMessageBox::ButtonRole role_of(Answer answer)
{
    // Cancel does not come through here, as it is given with the Escape key.
    return answer == Answer::yes ? QMessageBox::YesRole : QMessageBox::NoRole;
}

} // namespace

void PrintTo(const Message& message, std::ostream* out)
{
    *out << '[' << message.title << "] \"" << message.text << '"';
}

Clerk::Clerk(Desktop& desktop) : desktop_(desktop)
{
    // On the application the filter sees the events of all its widgets, so it finds a message box
    // whoever opens it.
    qApp->installEventFilter(this);
}

Clerk::~Clerk()
{
    // Collecting the messages empties the list, so whatever is left here was not looked at by the
    // test.
    EXPECT_THAT(messages_, testing::IsEmpty()) << "messages that the test did not expect";
    EXPECT_TRUE(answers_.empty()) << "a question that the test expected was not asked";
}

Window* Clerk::front_or_null() const
{
    for (Window* window : desktop_.windows()) {
        if (window->isVisible())
            return window == turned_from_ && turned_to_ && turned_to_->isVisible()
                       ? turned_to_.data()
                       : window;
    }
    return nullptr;
}

Window& Clerk::front() const
{
    if (Window* window = front_or_null())
        return *window;
    give_up("no window is visible");
}

QString Clerk::front_name() const
{
    const Window* window = front_or_null();
    return window ? window->objectName() : QString{};
}

Window* Clerk::window(const QString& name) const
{
    for (Window* window : desktop_.windows()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

void Clerk::turn_to(const QString& name)
{
    // An earlier choice must be cleared first, or the next line would take it for the window
    // really in front.
    turned_to_ = nullptr;
    turned_from_ = front_or_null();
    turned_to_ = window(name);
    if (front_name() != name)
        give_up(name + " is not on the screen");
    settle();
}

void Clerk::settle()
{
    // Handling one event can post others, hence several rounds. Deferred deletions are sent
    // explicitly because processEvents leaves them for an outer event loop.
    for (int round = 0; round < 3; ++round) {
        // There is no window manager to give the focus back after a drop-down or a message.
        Window* window = front_or_null();
        if (window && !QApplication::activePopupWidget() && QApplication::activeWindow() != window)
            window->activateWindow();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Clerk::click_at(QWidget& widget, QPoint point, bool twice)
{
    QWidget& window = *widget.window();
    const QPoint place = widget.mapTo(&window, point);
    // The deepest child under the point must be the widget or something inside it; otherwise a
    // real click would land elsewhere.
    const QWidget* hit = window.childAt(place);
    if (!widget.isVisible() || (hit != &widget && !widget.isAncestorOf(hit)))
        give_up(widget.objectName() + " is hidden or covered");

    // The press may already close and destroy the window. The pointer then becomes null and no
    // release is sent.
    const QPointer<QWindow> handle = window.windowHandle();
    if (twice) {
        QTest::mouseDClick(handle, Qt::LeftButton, {}, place);
    } else {
        QTest::mousePress(handle, Qt::LeftButton, {}, place);
        if (handle)
            QTest::mouseRelease(handle, Qt::LeftButton, {}, place);
    }
    settle();
}

void Clerk::click(const QString& name)
{
    // The control is looked up after this, since pending events may still change the front window.
    settle();
    click_at(control(name), middle_of(control(name)));
}

void Clerk::double_click(const QString& name)
{
    settle();
    click_at(control(name), middle_of(control(name)), true);
}

void Clerk::type(const QString& name, const QString& text)
{
    click(name);
    if (focused() != name)
        give_up(name + " did not take the focus, which is in " + focused());
    // With the old text selected, the first key replaces it. Empty text sends no such key, so
    // Delete has to clear the field.
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(Qt::Key_Delete);
    keys(text);
}

void Clerk::enter(const QString& name, const QString& text)
{
    type(name, text);
    // Leaving the field lets the program react to a finished entry.
    press(Qt::Key_Tab);
}

void Clerk::keys(const QString& text)
{
    // Qt's key codes for letters are those of the capitals, so "a" is sent as Key_A with the text
    // "a". The target is looked up for each character because a key may open or close a window.
    for (const QChar character : text) {
        const auto key =
            character == u'\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, keyboard_window(front()), key, QString{character}, {});
        settle();
    }
}

void Clerk::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    settle();
    QTest::keyClick(keyboard_window(front()), key, modifiers);
    settle();
}

int Clerk::line_with(const QString& name, const QString& text)
{
    settle();
    const QStringList all = lines(name);
    // An exact match goes first: asked for ROSSI, a search by content alone could stop at an
    // earlier ROSSINI.
    auto line = std::ranges::find(all, text);
    if (line == all.end())
        line = std::ranges::find_if(all, [&](const QString& one) { return one.contains(text); });
    if (line == all.end())
        give_up(name + " has no line with " + text + " among:\n" + all.join(u'\n'));
    return static_cast<int>(line - all.begin());
}

void Clerk::click_line(const QString& name, int row, bool twice)
{
    if (auto* combo = qobject_cast<QComboBox*>(&control(name))) {
        // With the keyboard: a drop-down ignores a click that comes as fast as ours.
        click_at(*combo, arrow_of(*combo));
        if (!QApplication::activePopupWidget())
            give_up(name + " did not drop down");
        combo->view()->setCurrentIndex(combo->model()->index(row, 0));
        press(Qt::Key_Return);
        return;
    }
    auto& list = control<QListWidget>(name);
    // The row may be out of view. The click goes near the left edge, because a long row's centre
    // could lie outside the visible part.
    list.scrollToItem(list.item(row));
    click_at(*list.viewport(), {10, list.visualItemRect(list.item(row)).center().y()}, twice);
}

void Clerk::pick(const QString& name, const QString& text)
{
    click_line(name, line_with(name, text), false);
}

void Clerk::pick_line(const QString& name, int row)
{
    settle();
    click_line(name, row, false);
}

void Clerk::double_pick(const QString& name, const QString& text)
{
    click_line(name, line_with(name, text), true);
}

void Clerk::pick_date(const QString& name, QDate date)
{
    settle();
    auto& picker = control<QDateEdit>(name);
    click_at(picker, arrow_of(picker));
    if (!QApplication::activePopupWidget())
        give_up(name + " did not open its calendar");
    picker.calendarWidget()->setCurrentPage(date.year(), date.month());
    settle();

    auto& days = *picker.calendarWidget()->findChild<QTableView*>();
    const QAbstractItemModel& model = *days.model();
    bool in_month = false;
    for (int cell = 0; cell < model.rowCount() * model.columnCount(); ++cell) {
        const QModelIndex day = model.index(cell / model.columnCount(), cell % model.columnCount());
        // The grid also shows the end of the month before. For 30 July 2026 it shows 30 June
        // first, which is skipped because no 1 has come yet. The same number in the following
        // month comes later, after the search has ended.
        in_month |= day.data() == 1;
        if (in_month && day.data() == date.day())
            return click_at(*days.viewport(), days.visualRect(day).center());
    }
}

void Clerk::scroll(const QString& name, int position)
{
    settle();
    auto& bar = control<QScrollBar>(name);
    if (!bar.isVisible())
        give_up(name + " is hidden");
    bar.setFocus();
    // One arrow key is pressed for each unit of distance: from 2 to 5 means three times Right, and
    // an unchanged position presses none.
    const Qt::Key key = position > bar.value() ? Qt::Key_Right : Qt::Key_Left;
    for (int steps = qAbs(position - bar.value()); steps > 0; --steps)
        press(key);
}

void Clerk::close_window()
{
    settle();
    // Closing through the window handle lets the window handle the request itself, as with its
    // title bar button.
    front().windowHandle()->close();
    settle();
}

void Clerk::will_answer(std::initializer_list<Answer> answers)
{
    // Answers queue up in the order in which the questions will come.
    answers_.insert(answers_.end(), answers);
}

std::vector<Message> Clerk::messages()
{
    return std::exchange(messages_, {});
}

QStringList Clerk::said()
{
    QStringList texts;
    for (const Message& message : messages())
        texts << message.text;
    return texts;
}

bool Clerk::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show)
        QTimer::singleShot(0, box, [this, box] { answer(*box); });
    return false;
}

void Clerk::answer(QMessageBox& box)
{
    messages_.push_back({box.text(), box.windowTitle()});
    // A box with a single button is closed with it and uses up no answer. The same button closes a
    // question without an answer, so that the test fails instead of hanging.
    QAbstractButton* chosen = box.escapeButton();
    if (box.buttons().size() > 1 && answers_.empty()) {
        ADD_FAILURE() << "no answer for: " << box.text();
    } else if (box.buttons().size() > 1 && answers_.front() == Answer::cancel) {
        answers_.pop_front();
        return QTest::keyClick(&box, Qt::Key_Escape);
    } else if (box.buttons().size() > 1) {
        for (QAbstractButton* button : box.buttons()) {
            // If no button has the wanted role, the escape button remains chosen.
            if (box.buttonRole(button) == role_of(answers_.front()))
                chosen = button;
        }
        answers_.pop_front();
    }
    chosen->click();
}

QWidget& Clerk::control(const QString& name) const
{
    if (auto* found = front().findChild<QWidget*>(name))
        return *found;
    give_up(front_name() + " has no control " + name);
}

QString Clerk::text(const QString& name) const
{
    for (const char* property : {"text", "currentText", "plainText", "title"}) {
        // The first property that the control has decides, even if its text is empty.
        if (const QVariant value = control(name).property(property); value.isValid())
            return value.toString();
    }
    give_up(name + " shows no text");
}

QStringList Clerk::lines(const QString& name) const
{
    const auto* combo = qobject_cast<QComboBox*>(&control(name));
    // Reading the model includes rows scrolled out of view and those of a drop-down that is
    // closed.
    const QAbstractItemModel& model = *(combo ? combo->model() : control<QListView>(name).model());
    QStringList all;
    for (int row = 0; row < model.rowCount(); ++row)
        all << model.index(row, 0).data().toString();
    return all;
}

QString Clerk::focused() const
{
    const QWidget* widget = front().focusWidget();
    return widget ? widget->objectName() : QString{};
}

void Clerk::look_at(const QString& picture_name)
{
    settle();
    Window& window = front();
    // Limiting the size to the room changes it as soon as the width or the height is too large, so
    // a window of 1366 x 705 fails.
    EXPECT_EQ(window.size().boundedTo(room), window.size())
        << picture_name << " is " << window.width() << " x " << window.height();

    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Qt's own inner widgets, such as the parts of a list, are left out of the layout checks.
        const bool ours =
            dynamic_cast<const Control*>(widget) || dynamic_cast<const Label*>(widget);
        if (!ours || !widget->isVisible())
            continue;
        const QString what = widget->objectName() + " " + widget->property("text").toString();
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << what;
        // A widget that no layout has placed stays at the window's top left corner.
        EXPECT_FALSE(widget->parentWidget() == &window && widget->pos().isNull())
            << what << " is in no layout";
        const bool captioned = widget->inherits("QLabel") || widget->inherits("QAbstractButton");
        if (captioned && !widget->property("text").toString().isEmpty()) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << what << " is clipped";
        }
    }

    // Pictures are saved only when the variable names a folder; the checks above run either way.
    if (const QString folder = qEnvironmentVariable("TORVELA_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(folder + u'/' + picture_name + ".png");
}

} // namespace torvela
