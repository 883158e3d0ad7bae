/*
 * Runs the printing tests on Qt's offscreen platform, chosen before the application object exists.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication fonts{argc, argv};
    return RUN_ALL_TESTS();
}
