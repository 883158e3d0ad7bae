// The base of every window: it makes the controls, guards their handlers, and passes control on.
#pragma once

#include "desktop/buttons.h"
#include "desktop/combo_box.h"
#include "desktop/date_picker.h"
#include "desktop/desktop.h"
#include "desktop/focus_watch.h"
#include "desktop/label.h"
#include "desktop/layout.h"
#include "desktop/list_box.h"
#include "desktop/message_box.h"
#include "desktop/text_box.h"

namespace torvela {

/// What a window does while the one it opened is at work.
enum class Meanwhile { hide_me, disable_me, stay };
/// What becomes of a window that gives up control. A kept one comes back with Desktop::recall().
enum class Afterwards { close_me, keep_me };

/// The constructor is the load step: it lays out the page, then reads what it shows. A Refusal
/// thrown there reaches the opener's handler, and nothing opens.
class Window : public QWidget {
public:
    ~Window() override;

    // Each control belongs to the window, and has its design name as object name.
    TextBox& text_box(const QString& name) { return *new TextBox{*this, name}; }
    TextArea& text_area(const QString& name) { return *new TextArea{*this, name}; }
    ComboBox& combo_box(const QString& name) { return *new ComboBox{*this, name}; }
    ListBox& list_box(const QString& name) { return *new ListBox{*this, name}; }
    DatePicker& date_picker(const QString& name) { return *new DatePicker{*this, name}; }
    ScrollBar& scroll_bar(const QString& name) { return *new ScrollBar{*this, name}; }
    CheckBox& check_box(const QString& name, const QString& caption = {});
    OptionGroup& option_group() { return *new OptionGroup{this}; }
    Option& option(const QString& name, const QString& caption, OptionGroup& group);
    Button& button(const QString& name, const QString& picture, const QString& tooltip);
    /// Also pressed by closing the window. It leaves, unless given another click handler.
    Button& exit_button(const QString& name, const QString& tooltip = "USCITA");
    Switch& switch_button(const QString& name, const QString& tooltip);
    Label& label(const QString& name, const QString& text = {});
    Frame& frame(const QString& title, const Item& content);

    // Lines are joined by "\n". Without a title a message has the program's name.
    void tell(const QString& text, const QString& title = {});
    /// For a slip in mid-typing: takes no key, and lies over the heading until it is put away.
    void notify(const QString& text);
    /// Yes or No; Esc is No.
    bool confirm(const QString& text, const QString& title = {});
    /// Yes or No, for when both do something that cannot be undone; Esc is Cancel.
    Answer decide(const QString& text, const QString& title = {});
    /// Yes, No or Cancel.
    Answer ask(const QString& text, const QString& title = {});

    /// Runs a handler, and tells the user of a Refusal that stops it. This is the only place where
    /// one is caught. False when any message was shown.
    bool run(const Handler& handler);
    bool in_handler() const { return handlers_running_ > 0; }
    Button* exit_control() const { return exit_; }
    FocusWatch& focus_watch() const { return *focus_; }

    /// Not there yet while the constructor runs.
    Desktop& desktop() const { return *desktop_; }

    /// Gives control to another window; this one has it back, and is activated, when that is left.
    void open(Window& other, Meanwhile meanwhile);
    template <class W, class... Arguments>
    void open(Meanwhile meanwhile, Arguments&&... arguments)
    {
        open(desktop().create<W>(std::forward<Arguments>(arguments)...), meanwhile);
    }
    /// Puts another window in this one's place: leaving that leads where leaving this would have.
    void hand_over(Window& next, Afterwards afterwards);
    /// Gives control back to the opener.
    void leave(Afterwards afterwards = Afterwards::close_me);
    /// Hides and keeps the window, and gives control to nobody: another has it already.
    void set_aside();

protected:
    Window(const QString& name, const QString& caption);

    /// The heading lies on a white band across the top, the buttons along the bottom.
    void set_page(const Item& heading, const Item& body, const Items& buttons = {});
    /// The width on opening, unless the content needs more. A pixel is 15 twips.
    void set_width(int twips) { opening_width_ = twips / 15; }
    void show_close_box() { setWindowFlag(Qt::WindowCloseButtonHint); }

    /// Runs whenever the program gives the window control: opened, shown or enabled again.
    virtual void activate() {}

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Desktop;
    enum class State { created, at_work, set_aside, closed };

    Answer message(const QString& text, const QString& title,
                   std::initializer_list<Answer> answers);
    void appear();
    void take_control();
    void withdraw(Afterwards afterwards);
    void discard();

    Desktop* desktop_ = nullptr;
    QPointer<Window> opener_;
    Meanwhile opener_meanwhile_ = Meanwhile::stay;
    State state_ = State::created;
    std::unique_ptr<FocusWatch> focus_ = std::make_unique<FocusWatch>(*this);
    Button* exit_ = nullptr;
    QWidget* heading_ = nullptr;
    QPointer<QWidget> notice_;
    int opening_width_ = 0;
    int handlers_running_ = 0;
    int messages_shown_ = 0;
};

} // namespace torvela
