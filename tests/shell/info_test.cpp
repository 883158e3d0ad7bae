/*
 * Checks the mail link built for a request for information and the window that opens it: a user's
 * name stays inside the subject, and after one link the window ignores clicks, keys and closing
 * for a while.
 */
#include "shell/info.h"
#include "support/finestre_test.h"

#include <QTest>
#include <QUrlQuery>

namespace torvela {
namespace {

using InfoTest = FinestreTest;

TEST_F(InfoTest, AUserNameCannotAddFieldsToTheMailLink)
{
    // The %0a in the name must come back as three characters and not as a line break; the outer
    // blanks are dropped.
    const QUrlQuery campi{richiesta_informazioni(" A&bcc=x@example.org#%0a ")};
    EXPECT_FALSE(campi.hasQueryItem("bcc"));
    EXPECT_EQ(campi.queryItemValue("subject", QUrl::FullyDecoded),
              "Richiesta di Informazioni -:-:-:- UTENTE: -A&bcc=x@example.org#%0a-");
    EXPECT_THAT(campi.queryItemValue("body", QUrl::FullyDecoded), HasText(":\n\n -- TORVELA"));
}

TEST_F(InfoTest, AfterTheLinkInputIsIgnoredForAWhileAndTheBannerGoesOn)
{
    int aperti = 0;
    desktop.start(desktop.create<INFO>([&aperti](const QUrl&) { return ++aperti > 0; }));
    clerk.click("Image2");
    const auto crediti = clerk.messages();
    ASSERT_EQ(crediti.size(), 1);
    EXPECT_EQ(crediti[0].title, "Versione 1.00  (beta)");

    clerk.click("Label6");
    clerk.click("Label6");
    clerk.press(Qt::Key_Escape);
    clerk.close_window();
    EXPECT_EQ(aperti, 1);
    // Outlasts the pause, so the next Escape closes the window.
    QTest::qWait(3200);
    clerk.look_at("INFO");
    EXPECT_FALSE(clerk.control<Label>("Image1").pixmap().isNull());
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(clerk.front_name(), "");
}

} // namespace
} // namespace torvela
