/*
 * Runs the GoogleTest suites under one QApplication, whose constructor reads QT_QPA_PLATFORM,
 * hence the default set before it.
 */
#include "platform/controls/FormFont.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // the windows need no display
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    wavelon::installFontFallbacks();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
