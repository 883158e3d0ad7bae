/*
 * Checks the order in which windows, controls and messages hand events to their handlers, using
 * real mouse and key events sent by a simulated clerk. Two windows of the same make, home and
 * bench, write into one log, so a test can compare everything that ran, in sequence, across both.
 * The recurring rule is that the control being left reports first, and what it does then decides
 * whether the click that caused it still counts. Tests read the log through events(), which also
 * empties it, so each check covers only what happened since the last one.
 */
#include "desktop/look.h"
#include "support/clerk.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <QTimer>

#include <utility>

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One control of each kind; every handler writes its name in the log.
class Bench : public Window {
public:
    // The controls are members with initialisers, so they all exist before the body puts them on
    // the page and gives them handlers.
    Bench(const QString& name, QStringList& shared_log) : Window(name, name), log(shared_log)
    {
        set_page(label({}, name), column({first, second, combo, list, date, tick, one, two, notes}),
                 {action, exit});
        combo.fill(numbered({"ROMAGNA", "ROSSI", "ROSSI"}));
        // The keys 7 and 1000 match no position in the list, so a test that reads a key cannot
        // pass by getting an index.
        list.fill({{"A-1", 7}, {"B-2", 1000}});
        date.set_date({2026, 7, 1});

        first.on_leave(note("leave first")).on_change(note("change first"));
        combo.on_leave(note("leave combo")).on_click(note("click combo"));
        list.on_click(note("click list")).on_double_click(note("double list"));
        date.on_click(note("click date")).on_change(note("change date"));
        tick.on_click(note("click tick"));
        two.on_click(note("click two"));
        action.on_click(note("action"));
    }

    // The handler keeps a pointer to its window and must not run after that window is gone.
    Handler note(const QString& text)
    {
        return [this, text] { log << text; };
    }

    void activate() override { log << "activate " + objectName(); }

    QStringList& log;
    TextBox& first = text_box("first");
    // This box bars the comma where the others bar the star, as if its text went to a file that
    // separates fields by commas.
    TextBox& second = text_box("second").separator(u',');
    ComboBox& combo = combo_box("combo");
    ListBox& list = list_box("list");
    DatePicker& date = date_picker("date");
    CheckBox& tick = check_box("tick");
    OptionGroup& options = option_group();
    Option& one = option("one", "1", options);
    Option& two = option("two", "2", options);
    TextArea& notes = text_area("notes");
    Button& action = button("action", "save", "SALVA");
    Button& exit = exit_button("exit");
};

class DesktopTest : public testing::Test {
protected:
    DesktopTest()
    {
        // Home is opened first and stays disabled behind bench. Opening logs activations of its
        // own, so the log is emptied once the events have settled, and every test starts with the
        // focus in "first" and no entries.
        desktop.start(home);
        home.open(bench, Meanwhile::disable_me);
        clerk.settle();
        log.clear();
    }

    QStringList events() { return std::exchange(log, {}); }

    // The order of these members matters: the windows hold a reference to the log, so it is
    // declared before the desktop that owns them and is destroyed after it.
    QStringList log;
    bool ended = false;
    Desktop desktop{[this] { ended = true; }};
    Clerk clerk{desktop};
    Bench& home = desktop.create<Bench>("home", log);
    Bench& bench = desktop.create<Bench>("bench", log);
};

TEST_F(DesktopTest, LeavingRunsOnceBeforeTheNextControlActs)
{
    // The focus is already here, so this click logs nothing; the next one moves it away, and the
    // leaving must come before the action.
    clerk.click("first");
    clerk.click("action");
    EXPECT_THAT(events(), ElementsAre("leave first", "action"));

    clerk.click("first");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(events(), ElementsAre("leave first"));
    EXPECT_EQ(clerk.focused(), "second");
}

TEST_F(DesktopTest, MessagesDropDownsAndOtherWindowsAreNeitherLeavingNorActivation)
{
    bench.tell("<b>a</b>");
    EXPECT_THAT(clerk.said(), ElementsAre("<b>a</b>"));
    // Going to another window and back is not leaving "first": its handler waits until the focus
    // moves inside the window.
    clerk.turn_to("home");
    clerk.turn_to("bench");
    EXPECT_THAT(events(), IsEmpty());

    // Opening the drop-down must not count as leaving the combo, so only the box before it
    // reports.
    clerk.pick("combo", "ROSSI");
    EXPECT_THAT(events(), ElementsAre("leave first", "click combo"));
}

TEST_F(DesktopTest, AMessageOnLeavingMovesTheFocusButDropsTheClick)
{
    // The message opens between the press and the release of the click. The target keeps the focus
    // but must neither act nor stay drawn as pressed.
    bench.first.on_leave([this] { bench.tell("NO"); });
    for (const QString target : {"action", "tick"}) {
        clerk.click("first");
        clerk.click(target);
        EXPECT_THAT(clerk.said(), ElementsAre("NO"));
        EXPECT_EQ(clerk.focused(), target);
        EXPECT_FALSE(clerk.control<QAbstractButton>(target).isDown());
    }
    EXPECT_THAT(events(), IsEmpty());
    clerk.click("action");
    EXPECT_THAT(events(), ElementsAre("action"));
}

TEST_F(DesktopTest, OnlyAChangeByTheUserIsAnEdit)
{
    // The handler is set before the text, so a report of the program's own change would show up in
    // the log.
    bench.second.on_edit(bench.note("edit")).set_text("A");
    bench.combo.on_edit(bench.note("edit combo")).on_leave({}).on_click({});
    clerk.click("second");
    // Typed and erased again, the letter leaves "A" as it was, so leaving the box reports no edit.
    // Picking a line from the combo is no edit either.
    clerk.keys("x");
    clerk.press(Qt::Key_Backspace);
    clerk.pick("combo", "ROSSI");
    clerk.click("second");
    EXPECT_THAT(events(), ElementsAre("leave first"));

    // This time the text differs when the boxes are left, and both report.
    clerk.enter("second", "B");
    clerk.enter("combo", "ROMA");
    clerk.click("second");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(events(), ElementsAre("edit", "edit combo"));
}

TEST_F(DesktopTest, AButtonDoesNotActOnWhatLeavingHasJustPutOnThePage)
{
    bench.list.over(bench.notes);
    // The flag tells whether the button still acts. Tidying the box just left, or filling a locked
    // one, does not stop it; new text in an open box or a list that appears does, since the user
    // has not seen it yet. The cases depend on their order: the third writes the same "1" as the
    // second, so nothing changes and the button acts.
    const std::pair<Handler, bool> cases[] = {
        {[this] { bench.first.to_upper(); }, true},
        {[this] { bench.second.set_text("1"); }, false},
        {[this] { bench.second.set_text("1"); }, true},
        {[this] { bench.second.locked().set_text("2"); }, true},
        {[this] { bench.notes.set_text("3"); }, false},
        {[this] { bench.list.show(); }, false}};
    for (const auto& [on_leave, acts] : cases) {
        bench.first.on_leave(on_leave);
        clerk.type("first", "a");
        clerk.click("action");
        EXPECT_EQ(events().contains("action"), acts);
    }

    bench.list.hide();
    // Clearing the notes changes the page too, as they still hold "3", but the exit button goes
    // ahead regardless.
    bench.first.on_leave([this] { bench.notes.clear(); });
    clerk.click("first");
    clerk.click("exit");
    EXPECT_EQ(clerk.front_name(), "home");
}

TEST_F(DesktopTest, AClickPicksNoLineThatLeavingHasJustPutInTheList)
{
    // The list is refilled while the click on A-1 is under way. That click must not land on C-3,
    // which now stands in its place, so the key stays 0, meaning nothing is chosen.
    bench.first.on_leave([this] { bench.list.fill({{"C-3", 3}, {"D-4", 4}}); });
    clerk.type("first", "a");
    clerk.pick("list", "A-1");
    EXPECT_EQ(bench.list.key(), 0);
    clerk.pick("list", "C-3");
    EXPECT_EQ(bench.list.key(), 3);
    EXPECT_EQ(events().count("click list"), 1);
}

TEST_F(DesktopTest, AnAmountTakesTheKeypadsDecimalKeyAsItsCommaAndNoStrayDot)
{
    const auto keypad_decimal = [this] {
        // The key arrives as a dot marked as coming from the keypad, which is what sets it apart
        // from a dot typed on the main keys.
        QTest::sendKeyEvent(QTest::Click, bench.windowHandle(), Qt::Key_Period, ".",
                            Qt::KeypadModifier);
    };
    bench.first.amount().on_change({});
    clerk.type("first", "80");
    keypad_decimal();
    clerk.keys("50");
    EXPECT_EQ(bench.first.importo(), Importo::centesimi(8050));

    // A dot from the main keys stays a dot, and 80.50 is no amount. The box says so when it is
    // left, reads as zero, and holds back both its own handler and the button.
    clerk.type("first", "80.50");
    clerk.click("action");
    EXPECT_THAT(clerk.said(), ElementsAre(HasText("\"80.50\" NON E' UN IMPORTO")));
    EXPECT_TRUE(bench.first.importo().zero());
    EXPECT_THAT(events(), IsEmpty());

    // Backwards, the exit comes next, which a box kept by its handler does not bar.
    for (const auto& [modifier, next] :
         {std::pair{Qt::NoModifier, "first"}, std::pair{Qt::ShiftModifier, "exit"}}) {
        clerk.press(Qt::Key_Tab, modifier);
        EXPECT_THAT(clerk.said(), ElementsAre(HasText("\"80.50\" NON E' UN IMPORTO")));
        EXPECT_EQ(clerk.focused(), next);
    }
    clerk.type("first", "1.050");
    clerk.click("action");
    EXPECT_THAT(events(), ElementsAre("leave first", "action"));
    EXPECT_EQ(bench.first.importo(), Importo::euro(1050));

    // The box was made with the comma as its separator, which would refuse a decimal comma, so the
    // star takes its place first.
    bench.second.separator(u'*').figure(); // A percentage, say.
    clerk.type("second", "12");
    keypad_decimal();
    clerk.keys("5");
    EXPECT_EQ(clerk.text("second"), "12,5");
}

TEST_F(DesktopTest, AListsHighlightIsItsChoice)
{
    clerk.pick("list", "A-1");
    // The arrow only moves the highlight and the right button chooses nothing, so the key is still
    // 7 until Return confirms the second line.
    clerk.press(Qt::Key_Down);
    const QPoint second_line = bench.list.visualItemRect(bench.list.item(1)).center();
    QTest::mouseClick(bench.list.viewport(), Qt::RightButton, {}, second_line);
    EXPECT_EQ(bench.list.key(), 7);
    clerk.press(Qt::Key_Return);
    EXPECT_EQ(bench.list.key(), 1000);

    // From here the arrow alone chooses, which makes the third click after the pick and Return.
    bench.list.follows_selection();
    clerk.press(Qt::Key_Up);
    EXPECT_EQ(bench.list.key(), 7);
    EXPECT_EQ(events().count("click list"), 3);
}

// Fusion keeps the drawing of a drop-down or a picker under its palette: a palette for each field
// would have every field drawn from scratch the first time it shows in an active window.
TEST_F(DesktopTest, FieldsOfAKindShareOnePaletteInTheAgencysColours)
{
    for (const auto* field : std::initializer_list<const QWidget*>{&bench.combo, &bench.date}) {
        // Equal keys mean one shared palette. Two palettes built separately with the same colours
        // would have different keys, so comparing colours alone would not be enough.
        EXPECT_EQ(field->palette().cacheKey(), home.combo.palette().cacheKey());
        EXPECT_EQ(field->palette().color(QPalette::Base), look::paper);
        EXPECT_EQ(field->palette().color(QPalette::Highlight), look::accent);
    }
}

TEST(ListLineTest, AnAmountEndsAtItsColumnAndTheLineIsAlwaysWhole)
{
    const struct {
        QString line;
        QString drawn;
    } cases[] = {
        {"ROSSI MARIO 80,50", "ROSSI MARIO     80,50"},
        {"DELLA VALLE DI CASTELFRANCO 1.375,00", "DELLA VALLE DI CASTELFRANCO 1.375,00"},
        {"      ROSSI MARIO     1.375,00", " ROSSI MARIO 1.375,00"},
        {"    DELLA VALLE DI CASTELFRANCO -1.375,00", " DELLA VALLE DI CASTELFRANCO -1.375,00"},
    };
    QStringList lines;
    for (const auto& [line, drawn] : cases) {
        // With the column at 21, the 17 characters of "ROSSI MARIO 80,50" gain four blanks before
        // the amount. A line that is too long gives up spare blanks, but no letter or digit.
        EXPECT_EQ(amount_flush_at(line, 21), drawn) << line.toStdString();
        lines << line;
    }

    // The longest line moves the column of the whole list, so the amounts stay aligned.
    const int end = amounts_end_for(lines, 21);
    // The longest line needs one blank, 27 letters and blanks of name, another blank and the 9
    // characters of -1.375,00, which makes 38. Short lists keep the 21 they ask for.
    EXPECT_EQ(end, 38);
    for (const QString& line : lines)
        EXPECT_EQ(amount_flush_at(line, end).size(), end) << line.toStdString();
    EXPECT_EQ(amount_flush_at(cases[1].line, end), "DELLA VALLE DI CASTELFRANCO   1.375,00");
    EXPECT_EQ(amounts_end_for({"ROSSI 1,00"}, 21), 21);
}

TEST_F(DesktopTest, TypingOnAnswersNoMessageAndEscIsNeverNo)
{
    // The clerk would otherwise answer the message by itself, and here the test has to do it by
    // hand.
    qApp->removeEventFilter(&clerk);
    const auto answer_to = [this](const Handler& last_action) {
        // The timer fires inside the message's own event loop, because decide() returns only once
        // the box is answered. For the same reason it may capture the action by reference.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            // Someone still typing when the message appears would hit these keys. Neither the
            // letters nor the blanks may press a button.
            QTest::keyClicks(box->focusWidget(), "a ns ");
            QTest::qWait(150); // A button pressed by its letter takes this long.
            ASSERT_TRUE(box->isVisible());
            last_action();
        });
        return bench.decide("?");
    };
    const auto key = [](Qt::Key which) {
        return
            [which] { QTest::keyClick(QApplication::activeModalWidget()->focusWidget(), which); };
    };
    EXPECT_EQ(answer_to(key(Qt::Key_Return)), Answer::yes);
    EXPECT_EQ(answer_to(key(Qt::Key_Escape)), Answer::cancel);
    EXPECT_EQ(answer_to([] { QApplication::activeModalWidget()->close(); }), Answer::cancel);
}

TEST_F(DesktopTest, KeepingTheFocusBarsEveryButtonButTheExit)
{
    // The handler takes the focus back to its own box, as a compulsory field does. Both clicks
    // below bring up the message, but only the one on the exit gets through.
    bench.first.on_leave([this] {
        bench.tell("OBBLIGATORIO");
        bench.first.focus();
    });
    clerk.click("action");
    EXPECT_EQ(clerk.focused(), "first");
    clerk.click("exit");
    EXPECT_EQ(clerk.said().size(), 2);
    EXPECT_THAT(events(), ElementsAre("activate home"));
}

TEST_F(DesktopTest, HidingTheControlInUseEntersNoOther)
{
    // A hidden control loses the focus. If it passed to the combo, the click on the action would
    // log "leave combo" as well.
    bench.second.on_click([this] { bench.second.hide(); });
    clerk.click("second");
    clerk.click("action");
    EXPECT_THAT(events(), ElementsAre("leave first", "action"));

    bench.second.show();
    clerk.click("second");
    // The place in the tab order is kept although the box has hidden itself again, so Tab goes on
    // to the control after it.
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(clerk.focused(), "combo");
}

TEST_F(DesktopTest, CodeRunsClickAndChangeHandlersButNotAPickers)
{
    // The second round sets the same values again and must add nothing to the log. The picker's
    // date does change in the first round, and it still stays silent.
    for (int twice = 0; twice < 2; ++twice) {
        bench.first.set_text("A");
        bench.tick.set_checked(true);
        bench.two.select();
        bench.date.set_date({2026, 8, 1});
    }
    bench.list.select(1000);
    EXPECT_THAT(events(), ElementsAre("change first", "click tick", "click two", "click list"));
    EXPECT_EQ(bench.list.key(), 1000);
}

TEST_F(DesktopTest, ARefusalStopsEveryHandlerOnItsWay)
{
    bench.tick.on_click([] { throw Refusal{"PIENO", "TITOLO"}; });
    bench.action.on_click([this] {
        // Setting the tick runs its handler within this one, and the refusal thrown there unwinds
        // both: one message is shown and the next line is not reached.
        bench.tick.set_checked(true);
        log << "went on";
    });
    clerk.click("action");
    EXPECT_THAT(clerk.messages(), ElementsAre(Message{"PIENO", "TITOLO"}));
    EXPECT_THAT(events(), ElementsAre("leave first"));

    // A refusal of this kind shows its message first and then calls the function the desktop was
    // given for ending the program.
    bench.action.on_click([] { throw Refusal{"FINE", {}, Refusal::Then::end_program}; });
    clerk.click("action");
    EXPECT_THAT(clerk.said(), ElementsAre("FINE"));
    EXPECT_TRUE(ended);
}

TEST_F(DesktopTest, APickerReportsItsClickAndThenTheDateSettledOn)
{
    bench.date.set_disabled_colour(look::ink);
    clerk.pick_date("date", {2026, 9, 30});
    EXPECT_THAT(events(), ElementsAre("leave first", "click date", "change date"));
    EXPECT_EQ(clerk.text("date"), "30/09/2026");
    // The calendar draws the days of the months around in that colour.
    const QPalette calendar = bench.date.calendarWidget()->palette();
    EXPECT_NE(calendar.color(QPalette::Disabled, QPalette::Text), look::ink);

    // An arrow key settles on a new day at once, so it reports just as a pick from the calendar
    // does.
    clerk.press(Qt::Key_Down);
    EXPECT_THAT(events(), ElementsAre("click date", "change date"));

    // Leaving the field and coming back puts the typing at its start, so the whole date can be
    // written over.
    clerk.press(Qt::Key_Tab);
    clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    clerk.keys("15/10/2026");
    EXPECT_THAT(events(), IsEmpty()) << "a typed date counts when it is left or entered";
    clerk.click("action");
    EXPECT_THAT(events(), ElementsAre("click date", "change date", "action"));
    EXPECT_EQ(bench.date.date(), QDate(2026, 10, 15));

    bench.date.focus();
    // Four digits are day and month, the year on show is kept, and Enter settles the date without
    // leaving the field.
    clerk.keys("3108\n");
    EXPECT_THAT(events(), ElementsAre("click date", "change date"));
    EXPECT_EQ(bench.date.date(), QDate(2026, 8, 31));
}

TEST_F(DesktopTest, ADayTypedIsNotCutToTheMonthShownBefore)
{
    // Every case starts from February 2026, which has 28 days, so 3110 would come out as 28
    // October if the day were cut before the month is known. A day too high for its own month is
    // cut to it, as 3106 to 30 June. A year of two digits is taken in this century, and an
    // unfinished one such as 202 leaves the year on show.
    const std::pair<QString, QDate> cases[] = {
        {"3110", {2026, 10, 31}},      {"30/06/2026", {2026, 6, 30}}, {"31072027", {2027, 7, 31}},
        {"29/02/2028", {2028, 2, 29}}, {"3/4/2026", {2026, 4, 3}},    {"5/11", {2026, 11, 5}},
        {"3106", {2026, 6, 30}},       {"2", {2026, 2, 2}},           {"5/1", {2026, 1, 5}},
        {"10/08/0026", {2026, 8, 10}}, {"31/08/27", {2027, 8, 31}},   {"10/08/202", {2026, 8, 10}}};
    for (const auto& [typed, expected] : cases) {
        bench.date.set_date({2026, 2, 1});
        bench.date.focus();
        clerk.keys(typed);
        clerk.press(Qt::Key_Tab);
        EXPECT_EQ(bench.date.date(), expected) << typed;
    }
}

TEST_F(DesktopTest, ADoubleClickIsPrecededByItsClick)
{
    // With no handler for double clicks, the second press counts as another click. Once there is
    // one, it takes the place of that second click.
    bench.first.on_click(bench.note("click"));
    clerk.double_click("first");
    EXPECT_THAT(events(), ElementsAre("click", "click"));

    bench.first.on_double_click(bench.note("double"));
    clerk.double_click("first");
    clerk.double_pick("list", "B-2");
    EXPECT_THAT(events(),
                ElementsAre("click", "double", "leave first", "click list", "double list"));
}

TEST_F(DesktopTest, TypingInADropDownPicksNothingUntilConfirmed)
{
    // ROMA is only the beginning of an entry, yet the text stays as typed. Even the full name
    // ROSSI picks nothing, and two entries bear it.
    clerk.enter("combo", "ROMA");
    EXPECT_EQ(clerk.text("combo"), "ROMA");
    clerk.enter("combo", "ROSSI");
    EXPECT_THAT(events(), ElementsAre("leave first", "leave combo", "leave combo"));

    clerk.type("combo", "ros");
    // The arrows pass the first ROSSI and stop on the second, whose key is 3; only Return reports
    // the click.
    clerk.press(Qt::Key_Down);
    clerk.press(Qt::Key_Down);
    clerk.press(Qt::Key_Return);
    EXPECT_THAT(events(), ElementsAre("click combo"));
    EXPECT_EQ(bench.combo.key(), 3);
}

TEST_F(DesktopTest, BoxesRefuseWhatTheirFileCannotHold)
{
    for (const QString box : {"first", "combo", "notes"}) {
        // The star goes because it is the separator here, and Ł goes as well, while è, the comma
        // and the euro sign stay. The notice is part of the window and not a message, so typing is
        // not interrupted.
        clerk.type(box, "a*è,Ł €");
        EXPECT_EQ(clerk.text(box), "aè, €");
        EXPECT_THAT(clerk.text("notice"), HasText("Ł"));
        clerk.click("notice_ok");
    }
    clerk.enter("second", "a*, b");
    EXPECT_EQ(clerk.text("second"), "a* b");
    EXPECT_THAT(clerk.text("notice"), HasText(" , "));
    EXPECT_TRUE(clerk.visible("notice"));
}

TEST_F(DesktopTest, ClosingIsTheExitButtonUnlessDisabled)
{
    clerk.turn_to("home");
    // Home is still disabled behind bench, so the request to close it has no effect.
    clerk.close_window();
    EXPECT_TRUE(home.isVisible());

    clerk.turn_to("bench");
    // Closing bench does what its exit button does: the box in use is left, home is enabled and
    // activated, and bench is gone.
    clerk.close_window();
    EXPECT_THAT(events(), ElementsAre("leave first", "activate home"));
    EXPECT_TRUE(home.isEnabled());
    EXPECT_EQ(clerk.window("bench"), nullptr);
}

TEST_F(DesktopTest, ADoubleClickActsOnceAndDoesNotFallThroughToWhatItUncovers)
{
    // Each half goes to the window then at the front. Qt Test would keep them apart in time.
    const auto click_twice = [this](const QWidget& control) {
        const QPoint place = control.mapToGlobal(QPoint{10, 10});
        for (const int lag : {0, QTest::mouseDoubleClickInterval}) {
            QTest::lastMouseTimestamp -= lag;
            // The front window is looked up again for the second half, since the first may have
            // closed or covered the one clicked.
            QWindow* front = clerk.front().windowHandle();
            QTest::mouseClick(front, Qt::LeftButton, {}, front->mapFromGlobal(place));
            clerk.settle();
        }
    };
    // The focus is moved off "first" beforehand and the log emptied, so its leaving does not mix
    // with what follows.
    bench.action.focus();
    events();
    // The list hides at the first half and uncovers the box beneath it, which must not receive the
    // second.
    bench.list.over(bench.second).on_click([this] { bench.list.hide(); });
    bench.second.on_click(bench.note("click second"));
    bench.list.show();
    click_twice(bench.list);
    EXPECT_THAT(events(), IsEmpty());

    click_twice(bench.action);
    EXPECT_THAT(events(), ElementsAre("action"));
    // The handler moves the focus to the notes, and the second half must not bring it back to the
    // button.
    bench.action.on_click([this] { bench.notes.focus(); });
    click_twice(bench.action);
    EXPECT_EQ(clerk.focused(), "notes");
    // A stepping button is the exception: quick repeated clicks are meant to count, so both halves
    // act.
    click_twice(bench.action.stepping().on_click(bench.note("action")));
    EXPECT_THAT(events(), ElementsAre("action", "action"));

    // Home is laid exactly under bench, so the second half falls on its exit button and would
    // close it too.
    home.setGeometry(bench.geometry());
    click_twice(bench.exit);
    EXPECT_EQ(clerk.front_name(), "home");
}

TEST_F(DesktopTest, AWindowHandedOverLeadsBackToTheFirstOpener)
{
    bench.first.set_text("kept");
    // Bench is set aside and not destroyed, and the new window takes its place in front of home.
    // Leaving it therefore leads to home, and the companion it opened goes with it.
    bench.hand_over(desktop.create<Bench>("next", log), Afterwards::keep_me);
    clerk.front().open<Bench>(Meanwhile::stay, "companion", log);
    clerk.turn_to("next");
    clerk.click("exit");
    EXPECT_EQ(clerk.front_name(), "home");
    EXPECT_EQ(clerk.window("companion"), nullptr);

    // The window set aside comes back as it was, with its text in place.
    home.open(*clerk.window("bench"), Meanwhile::hide_me);
    EXPECT_EQ(clerk.text("first"), "kept");
    bench.leave(Afterwards::keep_me);
    // Set aside once more, bench is now dropped for good, and home is the only window left.
    desktop.discard_set_aside();
    EXPECT_THAT(desktop.windows(), ElementsAre(&home));
}

} // namespace
} // namespace torvela
