#pragma once

#include "ui/main/WheelNotches.h"

#include <QObject>

#include <functional>

class QWidget;

namespace wavelon {

// The mouse wheel anywhere over the main window, its controls included (they keep
// their presses from the window's surface, and so would keep the wheel): notches over
// the progress bar go to `seek`, all others to `volume`.
class MainWindowWheel final : public QObject {
public:
    MainWindowWheel(QWidget& window, const QWidget& progressBar, std::function<void(int)> seek,
                    std::function<void(int)> volume);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    const QWidget& progressBar_;
    std::function<void(int)> seek_;
    std::function<void(int)> volume_;
    WheelNotches notches_;
};

}  // namespace wavelon
